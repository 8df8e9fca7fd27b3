#pragma once

#include "format/AttributeParser.h"

// The "fill-method" flag (a bool): true for "stretch", false otherwise.
class FillMethodParser : public AttributeParser
{
public:
    ReadValue parse(ReadContext &context, const QString &text) const override;
};
