#pragma once

#include "format/ContainerHandler.h"

// "clipPath": an element (an XShape, not drawn) whose outline is the union
// of the outlines of the elements inside, each in its own transform, then
// mapped by the clip path's own "transform". It is entered in the read's
// context under its id; elements that refer to it by "clip-path" take its
// outline as their clip. The result is nothing.
class ClipPathHandler : public ContainerHandler
{
public:
    ReadValue createResult(ReadContext &context, XmlPullParser &parser,
                           PropertyMap &properties) const override;

    // The union of the page outlines of elements (one element's outline as
    // it is, with its segments and winding rule).
    static GeneralPath unionOutline(const XComponentList &elements);
};
