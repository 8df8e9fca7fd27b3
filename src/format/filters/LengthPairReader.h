#pragma once

#include <QString>

#include <optional>
#include <utility>

class PrimitiveAttributes;

// A pair of lengths of a filter primitive ("stdDeviation", "radius"): the
// value split at blanks, tabs, line ends and commas, the first piece a
// horizontal length, the second a vertical one, one piece setting both.
class LengthPairReader
{
public:
    LengthPairReader() = delete;

    // The pair of name, or nullopt when the attribute is missing. A piece
    // that does not parse keeps what was read before it (fallback for the
    // first), with a warning.
    static std::optional<std::pair<double, double>> read(const PrimitiveAttributes &attributes, const QString &name,
                                                         std::pair<double, double> fallback);
};
