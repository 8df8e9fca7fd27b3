#pragma once

#include <QList>
#include <QString>

// The scale a ruler shows in one unit: ticks at a fixed step of page pixels,
// numbered from the page origin (negative left of or above it), each long,
// medium or short by its number, with a label on every long one.
//
// | unit         | step  | long at  | medium at | label                  |
// | 0 pixel      | 10.0  | i % 10   | i % 5     | i x 10 (page pixels)   |
// | 1 inch       | 12    | i % 8    | i % 4     | i / 8 (inches)         |
// | 2 centimetre | 7.56  | i % 5    | none      | i / 5 (centimetres)    |
// | 3 point      | 12.0  | i % 8    | i % 4     | i / 8 x 72 (points)    |
class RulerScale
{
public:
    // Where a tick starts across the ruler; it runs to BASE_LINE.
    static constexpr int LONG_TOP = 8;
    static constexpr int MEDIUM_TOP = 10;
    static constexpr int SHORT_TOP = 12;
    static constexpr int BASE_LINE = 16;

    struct Tick
    {
        // View pixels along the ruler.
        double position = 0.0;
        // LONG_TOP, MEDIUM_TOP or SHORT_TOP.
        int top = SHORT_TOP;
        bool labelled = false;
        // The label's number (meaningful when labelled).
        qint64 number = 0;
    };

    // Units outside 0..3 are inches.
    explicit RulerScale(int unit);

    int getUnit() const { return m_unit; }
    // Page pixels between two ticks.
    double getStep() const;

    // Tick i at view position (i x step + offset) x zoom, for every i whose
    // position lies in 0..length, in increasing order. None for a zoom that
    // is not a positive finite number or an offset that is not finite.
    QList<Tick> ticks(double offset, double zoom, double length) const;
    Tick tick(qint64 index, double offset, double zoom) const;

private:
    int m_unit;
};
