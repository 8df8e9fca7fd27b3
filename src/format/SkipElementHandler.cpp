/*
 * Reads and drops parser events until the end tag of the current element, and leaves the parser
 * standing on that tag.
 */
#include "format/SkipElementHandler.h"

#include "format/XmlPullParser.h"

const SkipElementHandler &SkipElementHandler::getInstance()
{
    static const SkipElementHandler instance;
    return instance;
}

ReadValue SkipElementHandler::handle(ReadContext &, XmlPullParser &parser) const
{
    const QString name = parser.getName();
    // Taken before the first next(), while the parser is still on the start tag. The depth keeps a
    // nested element of the same name from ending the loop early.
    const int depth = parser.getDepth();
    for (;;) {
        const XmlPullParser::EventType event = parser.next();
        if (event == XmlPullParser::END_DOCUMENT)
            break;
        if (event == XmlPullParser::END_TAG && parser.getDepth() == depth
            && parser.getName() == name)
            break;
    }
    return ReadValue();
}
