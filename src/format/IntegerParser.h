#pragma once

#include "format/AttributeParser.h"

// A decimal whole number (an int), such as "depth".
class IntegerParser : public AttributeParser
{
public:
    ReadValue parse(ReadContext &context, const QString &text) const override;
};
