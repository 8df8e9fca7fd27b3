#pragma once

#include "format/AttributeParser.h"

// A number read as a float ("fill-opacity", "opacity", ...).
class NumberValueParser : public AttributeParser
{
public:
    ReadValue parse(ReadContext &context, const QString &text) const override;
};
