#pragma once

#include "format/AttributeParser.h"

#include <QPointF>

#include <optional>

// A point: the first two numbers of the text, separated by blanks, tabs,
// line breaks, commas or semicolons.
class PointParser : public AttributeParser
{
public:
    // A QPointF; nothing for an empty text.
    ReadValue parse(ReadContext &context, const QString &text) const override;

    // nullopt for an empty text; throws FormatException when there are not
    // two finite numbers.
    static std::optional<QPointF> point(const QString &text);
};
