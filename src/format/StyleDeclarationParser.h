#pragma once

#include "format/AttributeParser.h"

// The parser of "style" attributes and of the declaration blocks of CSS
// rules: "name: value; name: value". Pieces are split at ";"; the first ":"
// of a piece splits its name from its value; a piece without a colon, or
// with it first or last, is ignored. A value is parsed by the read's
// attribute parser for its name (a value that parser rejects is left out
// with a warning), else kept as text. The result is a map of name to value,
// or nothing when no piece was usable.
class StyleDeclarationParser : public AttributeParser
{
public:
    static const StyleDeclarationParser &getInstance();

    ReadValue parse(ReadContext &context, const QString &text) const override;
};
