#pragma once

#include "format/ElementHandler.h"

// The zdq "basicMarker" definition (in a "define" section): one arrowhead,
// entered under its "id" for the "appendMarker" elements that place it.
//   d             its shape as path data ("fill-rule" "evenodd" for an
//                 even-odd shape); without one there is no arrowhead
//   anchor-point  "x y" (none: the centre of the shape's bounds)
//   fill-mode, stroke-mode
//                 whole numbers (Arrowhead's modes; 0 when absent)
//   fill, stroke  its own colours (colour syntax), none when absent
//   line-style    "url(#id)" of a "basicLineStyle": its own stroke, used
//                 instead of the element's line style
// The element inherits nothing from the elements around it; its content is
// passed over.
class BasicMarkerHandler : public ElementHandler
{
public:
    static inline const QString ELEMENT_NAME = QStringLiteral("basicMarker");
    static inline const QString ID_KEY = QStringLiteral("id");
    static inline const QString SHAPE_KEY = QStringLiteral("d");
    static inline const QString FILL_RULE_KEY = QStringLiteral("fill-rule");
    static inline const QString ANCHOR_KEY = QStringLiteral("anchor-point");
    static inline const QString FILL_MODE_KEY = QStringLiteral("fill-mode");
    static inline const QString STROKE_MODE_KEY = QStringLiteral("stroke-mode");
    static inline const QString FILL_KEY = QStringLiteral("fill");
    static inline const QString STROKE_KEY = QStringLiteral("stroke");
    static inline const QString LINE_STYLE_KEY = QStringLiteral("line-style");

    QString getListKey(const QString &childName) const override;
    // The own colours by the colour syntax, the anchor by the point syntax,
    // the modes as whole numbers; the rest by the read's table.
    const AttributeParser *getAttributeParser(const ReadContext &context, const QString &name) const override;
    void inheritFromParent(ReadContext &context, PropertyMap &properties) const override;
    ReadValue createResult(ReadContext &context, XmlPullParser &parser, PropertyMap &properties) const override;
    // Content is passed over.
    const TagHandler *getChildHandler(const ReadContext &context, const QString &childName) const override;
};
