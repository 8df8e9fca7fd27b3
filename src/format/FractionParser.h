#pragma once

#include "format/AttributeParser.h"

// A number or a percentage as a double: "50%" is 0.5 (the number before the
// first "%" over 100).
class FractionParser : public AttributeParser
{
public:
    // A double.
    ReadValue parse(ReadContext &context, const QString &text) const override;

    // Throws FormatException for a text that is not a finite number.
    static double fraction(const QString &text);
};
