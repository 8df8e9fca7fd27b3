#pragma once

#include "format/AttributeParser.h"

// The winding rule of "fill-rule" as an int: "evenodd" and "even-odd" give
// even-odd (0), anything else non-zero (1).
class FillRuleParser : public AttributeParser
{
public:
    ReadValue parse(ReadContext &context, const QString &text) const override;
};
