#pragma once

#include "format/ContainerHandler.h"

// The handler of "display": it only collects its children under the list
// keys of the container handler. Its result is the list of the elements
// among its children (under "xobject.list"), or nothing when there are none;
// the page and root handlers add those elements where the display stands.
class DisplayHandler : public ContainerHandler
{
public:
    ReadValue createResult(ReadContext &context, XmlPullParser &parser,
                           PropertyMap &properties) const override;
};
