#pragma once

#include "format/ContainerHandler.h"

// A document root for reading tests: it collects the elements read inside it
// into one page of a new presentation, which it stores as the read's result.
class PageRootHandler : public ContainerHandler
{
public:
    bool keepsParentProperties() const override { return true; }
    ReadValue createResult(ReadContext &context, XmlPullParser &parser, PropertyMap &properties) const override;
};
