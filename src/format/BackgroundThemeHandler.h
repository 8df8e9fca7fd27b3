#pragma once

#include "format/ContainerHandler.h"

// "bgtheme": a page background theme (PageBackgroundPtr) of the elements
// inside (one element, or a group of them), with its "bgcolor", its
// "dimension" (when both sides are above 1) and its "id", under which it is
// entered in the read's context. Before its attributes are read it takes
// "bgcolor", "height", "width" and "dimension" from the enclosing element.
// References to elements inside are replaced by their copies as the theme
// is made. Without elements the result is nothing.
class BackgroundThemeHandler : public ContainerHandler
{
public:
    void inheritFromParent(ReadContext &context, PropertyMap &properties) const override;
    ReadValue createResult(ReadContext &context, XmlPullParser &parser,
                           PropertyMap &properties) const override;
};
