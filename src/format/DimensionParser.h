#pragma once

#include "format/AttributeParser.h"

#include <QSize>

#include <optional>

// A page size: the first two numbers of the text (separated by blanks,
// parentheses, commas, tabs or line breaks), each truncated toward zero.
// Each side must lie within 1..MAX_SIDE.
class DimensionParser : public AttributeParser
{
public:
    static constexpr int MAX_SIDE = 100000;

    // A QSize; nothing for an empty text.
    ReadValue parse(ReadContext &context, const QString &text) const override;

    // nullopt for an empty text; throws FormatException otherwise when the
    // text does not give a size.
    static std::optional<QSize> dimension(const QString &text);
};
