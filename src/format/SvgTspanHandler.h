#pragma once

#include "format/ElementHandler.h"

// A "tspan" (or "a") inside SVG text: one run of the inline style markup,
// "{$" + its style items + "$" + its content + "}", or its content alone
// when it has no style item. Its result is an SvgTextPiece.
class SvgTspanHandler : public ElementHandler
{
public:
    static const SvgTspanHandler &getInstance();

    QString getListKey(const QString &childName) const override;
    void readChildren(ReadContext &context, XmlPullParser &parser, PropertyMap &properties) const override;
    ReadValue createResult(ReadContext &context, XmlPullParser &parser, PropertyMap &properties) const override;
    const TagHandler *getChildHandler(const ReadContext &context, const QString &childName) const override;
    // "x", "y", "dx" and "dy" may hold a list of lengths: the first counts.
    const AttributeParser *getAttributeParser(const ReadContext &context, const QString &name) const override;
    const TagHandler *getSameNameChildHandler() const override;

    // The style items of a span's properties, each ended by ";".
    static QString styleItems(ReadContext &context, const PropertyMap &properties);
};
