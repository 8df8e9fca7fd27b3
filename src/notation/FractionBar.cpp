/*
 * Lines up the two parts of a fraction and sets the line between them as the bar's path. The
 * constructor only holds the runs; build measures them, shifts the narrower part and empties both
 * lists, as the shift adds to the offsets the runs already have.
 */
#include "notation/FractionBar.h"

#include "notation/RunRange.h"
#include "util/ShapeBuilder.h"

namespace {

QRectF boundsUnion(const TextRunList &runs)
{
    // A null rectangle leaves the other operand of united unchanged, so no runs give a null
    // result.
    QRectF united;
    for (const TextRunPtr &run : runs)
        united = united.united(run->bounds2D());
    return united;
}

void addXOffset(const TextRunList &runs, qreal d)
{
    for (const TextRunPtr &run : runs)
        run->setXOffset(run->getXOffset() + d);
}

} // namespace

FractionBar::FractionBar(const TextRunList &numeratorRuns, const TextRunList &denominatorRuns)
    : m_numeratorRuns(numeratorRuns)
    , m_denominatorRuns(denominatorRuns)
{
}

void FractionBar::build(const RunRange &range)
{
    const TextFont &font = range.getFont();
    setShapeStroke(basicStroke(qreal(font.size()) / 32.0 + 0.5));

    const QRectF numerator = boundsUnion(m_numeratorRuns);
    qreal right = numerator.right();
    const bool hasDenominator = !m_denominatorRuns.isEmpty();
    if (hasDenominator) {
        const QRectF denominator = boundsUnion(m_denominatorRuns);
        // Widths of 40 and 24 move the narrower part by 8; equal widths move neither. The wider
        // part stays put, so its right edge remains valid for the bar.
        if (denominator.width() < numerator.width()) {
            addXOffset(m_denominatorRuns, (numerator.width() - denominator.width()) / 2.0);
        } else if (denominator.width() > numerator.width()) {
            right = denominator.right();
            addXOffset(m_numeratorRuns, (denominator.width() - numerator.width()) / 2.0);
        }
    }

    qreal y = 0.0;
    if (hasDenominator) {
        const RunRange denominator = RunRange::create(font, m_denominatorRuns.size(), 0, m_denominatorRuns);
        y = -(getYOffset() + denominator.getMaxAscent());
    } else {
        const RunRange numerator = RunRange::create(font, m_numeratorRuns.size(), 0, m_numeratorRuns);
        y = 3.0 * numerator.getMaxLeading() + numerator.getMaxDescent() - getYOffset();
    }
    // The path is relative to the bar's own position, while right is not: with right at 60 and the
    // bar at 20, the line is 40 long.
    setPath(ShapeBuilder::line(0.0, y, right - (getX() + getXOffset() + getDx()), y));
    invalidate();
    m_numeratorRuns.clear();
    m_denominatorRuns.clear();
}
