#pragma once

#include "format/XTextHandler.h"

// The "xglyph" element: read as "xtext" is, into a text art element (made
// by the generator of "TextArt"), whose outline is built when its text is
// set.
class XGlyphHandler : public XTextHandler
{
public:
    void inheritFromParent(ReadContext &context, PropertyMap &properties) const override;
};
