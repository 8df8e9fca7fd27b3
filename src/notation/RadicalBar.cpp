/*
 * Grows the bar's font and stroke to suit the radicand, then draws the line relative to the bar's
 * own origin once the runs are placed.
 */
#include "notation/RadicalBar.h"

#include "notation/RunRange.h"
#include "notation/WrappingBox.h"
#include "util/ShapeBuilder.h"

void RadicalBar::setUpFont(const TextFont &font, qreal contentAscent)
{
    const TextFont derived = WrappingBox::coveringFont(getFont().value_or(font), 2.0, contentAscent);
    setFont(derived);
    setShapeStroke(basicStroke(qreal(derived.size()) / 32.0 + 0.5));
}

void RadicalBar::build(const RunRange &range)
{
    const TextRun *sign = getPrev();
    qreal e = 0.0;
    qreal right = 0.0;
    if (sign && range.contains(sign)) {
        // The end comes first: this covers the runs after the sign up to, but not including, the
        // bar.
        const RunRange radicand = range.subRange(getIndex(), sign->getIndex() + 1);
        e = getYOffset() + radicand.getMaxAscent() - 0.5 * radicand.getMaxLeading();
        right = radicand.getMaxRight();
    } else {
        e = getYOffset() + range.getMaxAscent();
        right = range.getMaxRight();
    }
    // With e at 20, a right edge at 100 and the origin at 40, the line runs from -2.4 to 61.2.
    setPath(ShapeBuilder::line(-0.12 * e, -e, right - getX() - getXOffset() - getDx() + 0.06 * e, -e));
    invalidate();
}
