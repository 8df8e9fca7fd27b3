/*
 * Hands the element's text to StyleSheetReader; the rules travel through the context, not the
 * result.
 */
#include "format/StyleElementHandler.h"

#include "format/StyleSheetReader.h"
#include "format/XmlPullParser.h"

ReadValue StyleElementHandler::handle(ReadContext &context, XmlPullParser &parser) const
{
    StyleSheetReader::readStyleSheet(context, parser.readElementText());
    return ReadValue();
}
