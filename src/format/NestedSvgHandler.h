#pragma once

#include "format/PageHandler.h"

// An "svg" inside a document: read by the page rule, with the current view
// box's size as its "dimension" when it has none. With "element-type"
// "page" (or "page-navigator") it is a page in its own right: the result
// is the page, which is also appended to the read's list of nested "svg"
// pages for the root. Any other nested "svg" is drawing content: the
// result is the list of its elements (fitted into its viewport and moved
// by its "x" and "y"), which the enclosing element takes where it stands.
class NestedSvgHandler : public PageHandler
{
public:
    // An "svg" inside a nested "svg" is read by the same handler.
    const TagHandler *getSameNameChildHandler() const override;
    ReadValue createResult(ReadContext &context, XmlPullParser &parser,
                           PropertyMap &properties) const override;
};
