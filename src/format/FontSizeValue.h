#pragma once

#include <QString>

// A font size as the format gives it: a number and its unit, points or
// pixels (a point counts 4/3 pixels).
struct FontSizeValue
{
    enum class Unit { Point, Pixel };

    float size = 12.0f;
    Unit unit = Unit::Point;

    // The size in pixels.
    float toPixels() const;
    // A copy with another size and the same unit.
    FontSizeValue withSize(float newSize) const { return FontSizeValue{newSize, unit}; }
    // "pt" or "px".
    QString unitName() const;

    bool operator==(const FontSizeValue &) const = default;
};
