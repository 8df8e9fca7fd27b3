/*
 * Yields no value itself and also handles nested elements of its own name.
 */
#include "format/DefineHandler.h"

const TagHandler *DefineHandler::getSameNameChildHandler() const
{
    return this;
}

ReadValue DefineHandler::createResult(ReadContext &, XmlPullParser &, PropertyMap &) const
{
    return ReadValue();
}
