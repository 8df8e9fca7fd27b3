#pragma once

#include "format/ElementHandler.h"

// "appendMarker", a child of the shape elements: one arrow style of the
// shape (collected under "appendMarker.list").
//   src      "url(#id)" of a "basicMarker" read earlier
//   fracPos  the position along the outline (a number or a percentage)
//   orient   the rotation in degrees; "forward" and "auto" 0, "backward"
//            180
// A "src" the read does not hold as an arrowhead drops the child, with the
// not-rendered warning. The element inherits nothing; its content is passed
// over.
class AppendMarkerHandler : public ElementHandler
{
public:
    static inline const QString ELEMENT_NAME = QStringLiteral("appendMarker");
    static inline const QString SOURCE_KEY = QStringLiteral("src");
    static inline const QString POSITION_KEY = QStringLiteral("fracPos");
    static inline const QString ORIENT_KEY = QStringLiteral("orient");

    QString getListKey(const QString &childName) const override;
    // The position by the fraction syntax; "src" as text (looked up here).
    const AttributeParser *getAttributeParser(const ReadContext &context, const QString &name) const override;
    void inheritFromParent(ReadContext &context, PropertyMap &properties) const override;
    const TagHandler *getChildHandler(const ReadContext &context, const QString &childName) const override;
    // An ArrowStyle, or nothing.
    ReadValue createResult(ReadContext &context, XmlPullParser &parser, PropertyMap &properties) const override;
};
