/*
 * Hands the element to the skipping handler and returns an empty value.
 */
#include "format/XStyleHandler.h"

#include "format/SkipElementHandler.h"

ReadValue XStyleHandler::handle(ReadContext &context, XmlPullParser &parser) const
{
    SkipElementHandler::getInstance().handle(context, parser);
    return ReadValue();
}
