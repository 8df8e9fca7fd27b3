/*
 * Passes on the elements gathered under OBJECT_LIST_KEY as its result.
 */
#include "format/DisplayHandler.h"

ReadValue DisplayHandler::createResult(ReadContext &, XmlPullParser &,
                                       PropertyMap &properties) const
{
    return properties.list(OBJECT_LIST_KEY);
}
