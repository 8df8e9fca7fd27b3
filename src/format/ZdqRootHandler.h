#pragma once

#include "format/ContainerHandler.h"

// The root of a zdq document: the presentation of "root-layout" (or a new
// one) with the pages of the document in order; elements directly under
// the root make one more page (of the template's size, background and
// colour), which is the current page when there are no other pages. Its
// map stays the parent map after it.
class ZdqRootHandler : public ContainerHandler
{
public:
    bool keepsParentProperties() const override;
    void readAttributes(ReadContext &context, XmlPullParser &parser,
                        PropertyMap &properties) const override;
    ReadValue createResult(ReadContext &context, XmlPullParser &parser,
                           PropertyMap &properties) const override;
};
