#pragma once

#include <QString>

// The unit at the end of a length or font-size text. The text is
// lower-cased and trimmed (characters up to U+0020), then its end is tested
// for "in", "cm", "mm", "pc", "pt", "px", "em", "%" in that order; the rest
// is the number text.
class LengthUnit
{
public:
    enum class Unit { Inch, Centimetre, Millimetre, Pica, Point, Pixel, Em, Percent, None };

    struct Split
    {
        Unit unit = Unit::None;
        QString number;
    };

    LengthUnit() = delete;

    static Split split(const QString &text);

    // Pixels per unit for the absolute units (in, cm, mm, pc, pt, px, none).
    static double pixelsPer(Unit unit);
    // The font size of the element whose attributes are read, when it has
    // one: the "font-size" of the context's parent properties.
    static constexpr double DEFAULT_FONT_SIZE = 12.0;
};
