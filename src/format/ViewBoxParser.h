#pragma once

#include "format/AttributeParser.h"

#include <QRectF>

// The "viewBox" value: min-x, min-y, width and height, separated by blanks,
// parentheses, commas, tabs or line breaks, as a QRectF. A text that does
// not give four finite numbers, or a box whose width or height is not
// above 0, is rejected (the attribute is then ignored with a warning).
class ViewBoxParser : public AttributeParser
{
public:
    ReadValue parse(ReadContext &context, const QString &text) const override;

    // Throws FormatException for a text that gives no usable box.
    static QRectF viewBox(const QString &text);
};
