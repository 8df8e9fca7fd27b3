#pragma once

#include "format/XObjectHandler.h"

class XText;

// The "xtext" element: a text element (made by the generator of "Text")
// with the common attributes, its font, orientation, wrapping, alignment,
// line spacing, syntax flag, text path and flow regions; the text of its
// "text-content" child is set last. Without a text the element is dropped.
class XTextHandler : public XObjectHandler
{
public:
    void inheritFromParent(ReadContext &context, PropertyMap &properties) const override;
    ReadValue createResult(ReadContext &context, XmlPullParser &parser, PropertyMap &properties) const override;

    // The properties of the element's own attributes and children applied to
    // text (everything but the common attributes and the text itself).
    static void applyTextProperties(XText &text, const PropertyMap &properties);
};
