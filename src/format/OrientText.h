#pragma once

#include <QString>

#include <optional>

// The "orient" of a marker: an arrowhead's rotation (radians, a float) as
// degrees. Written as the shortest number text whose value × pi / 180 reads
// back as the same float; read as a number of degrees, "forward" and "auto"
// as 0 and "backward" as 180.
class OrientText
{
public:
    OrientText() = delete;

    static QString format(float rotation);
    // nullopt for a text that is none of these.
    static std::optional<float> parse(const QString &text);
};
