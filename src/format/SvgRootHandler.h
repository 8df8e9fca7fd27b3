#pragma once

#include "format/ContainerHandler.h"
#include "format/NestedSvgHandler.h"

// The root of an SVG document: its "width" and "height" (both from 1 to
// DimensionParser::MAX_SIDE), else its view box, give the default page
// size; percentages do not size the page. The nested "svg" pages and pages
// of the document are appended, then one page of the drawing elements
// (when there are any). Its view box is fitted into its size. Its map
// stays the parent map after it.
class SvgRootHandler : public ContainerHandler
{
public:
    bool keepsParentProperties() const override;
    // An "svg" inside the root is a nested one.
    const TagHandler *getSameNameChildHandler() const override;
    void readAttributes(ReadContext &context, XmlPullParser &parser,
                        PropertyMap &properties) const override;
    ReadValue createResult(ReadContext &context, XmlPullParser &parser,
                           PropertyMap &properties) const override;

private:
    NestedSvgHandler m_nested;
};
