/*
 * Sizes a frame in two steps: setUpFont fixes font and stroke, and build later measures the runs,
 * asks the subclass for the path and moves the runs.
 */
#include "notation/ContentFrame.h"

#include "notation/WrappingBox.h"

ContentFrame::ContentFrame(const TextRunList &enclosedRuns)
    : m_enclosedRuns(enclosedRuns)
{
}

void ContentFrame::setUpFont(const TextFont &font, qreal contentAscent)
{
    const TextFont derived = WrappingBox::coveringFont(getFont().value_or(font), 1.25, contentAscent);
    setFont(derived);
    setShapeStroke(basicStroke(qreal(derived.size()) / 32.0 + 0.5));
}

void ContentFrame::build(const RunRange &range)
{
    Q_UNUSED(range);
    QRectF content;
    for (const TextRunPtr &run : m_enclosedRuns)
        content = content.united(run->bounds2D());
    // The path is relative to the frame's origin, so the measured bounds must be too.
    content.translate(-(getX() + getXOffset() + getDx()), -(getY() + getYOffset() + getDy()));
    qreal shift = 0.0;
    setPath(framePath(content, shift));
    // Shifted only after measuring, or the path would move along.
    for (const TextRunPtr &run : m_enclosedRuns) {
        run->setXOffset(run->getXOffset() + shift);
        run->invalidate();
    }
    invalidate();
    m_enclosedRuns.clear();
}
