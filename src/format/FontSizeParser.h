#pragma once

#include "format/AttributeParser.h"
#include "format/FontSizeValue.h"

// A font size (FontSizeValue): "in" and "pc" and "pt" give points, "cm",
// "mm", "px", "%" and plain numbers pixels; "em" scales the parent's font
// size in its unit (12 points per em without one).
class FontSizeParser : public AttributeParser
{
public:
    ReadValue parse(ReadContext &context, const QString &text) const override;

    // Throws FormatException for a text that is no font size.
    static FontSizeValue fontSize(ReadContext &context, const QString &text);
};
