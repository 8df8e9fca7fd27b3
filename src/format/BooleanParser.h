#pragma once

#include "format/AttributeParser.h"

// A flag (a bool): "true" in any letter case, false for anything else.
class BooleanParser : public AttributeParser
{
public:
    ReadValue parse(ReadContext &context, const QString &text) const override;
};
