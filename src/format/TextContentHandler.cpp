#include "format/TextContentHandler.h"

#include "format/XmlPullParser.h"

ReadValue TextContentHandler::handle(ReadContext &, XmlPullParser &parser) const
{
    return parser.readElementText();
}
