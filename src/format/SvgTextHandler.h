#pragma once

#include "format/XObjectHandler.h"

class XText;

// The SVG "text" element: a text element whose syntax is on and whose text
// is the markup of its pieces and spans. Its font comes from "font-family"
// (the first family; the generic families as the logical ones),
// "font-size" (16 pixels by default), "font-weight" and "font-style"; it is
// placed by translate(x, y) before its own transform and moved left by half
// or all of its width for "text-anchor" "middle" or "end". A
// "text-decoration" wraps the whole markup in one run; "writing-mode" "tb",
// "tb-rl" or "vertical-rl" gives vertical plain text. A "systemLanguage"
// without "en" and an empty text give nothing.
class SvgTextHandler : public XObjectHandler
{
public:
    QString getListKey(const QString &childName) const override;
    void readChildren(ReadContext &context, XmlPullParser &parser, PropertyMap &properties) const override;
    const TagHandler *getChildHandler(const ReadContext &context, const QString &childName) const override;
    // "x", "y", "dx" and "dy" may hold a list of lengths: the first counts.
    const AttributeParser *getAttributeParser(const ReadContext &context, const QString &name) const override;
    ReadValue createResult(ReadContext &context, XmlPullParser &parser, PropertyMap &properties) const override;

    // The logical family of an SVG font-family list.
    static QString familyOf(const QString &list);
};
