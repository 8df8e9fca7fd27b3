#pragma once

#include "format/GroupHandler.h"

// "a": read like "g"; its "href" and "target" become the link of the one
// element it holds, which then stands in its place with the link's own
// attributes, or of the group of the elements when it holds several.
class LinkHandler : public GroupHandler
{
public:
    ReadValue createResult(ReadContext &context, XmlPullParser &parser,
                           PropertyMap &properties) const override;
};
