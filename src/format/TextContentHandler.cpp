/*
 * Answers the element's inner text, read directly from the parser.
 */
#include "format/TextContentHandler.h"

#include "format/XmlPullParser.h"

ReadValue TextContentHandler::handle(ReadContext &context, XmlPullParser &parser) const
{
    Q_UNUSED(context);
    return parser.readElementText();
}
