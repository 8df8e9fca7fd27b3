/*
 * Sizes and draws the stroke along content that is already placed. The font must be set up first,
 * as it fixes the head size that build uses for a path relative to the arrow's own origin.
 * Building lets go of the enclosed runs, so they can be measured just once.
 */
#include "notation/OverArrow.h"

#include "notation/ExtArrow.h"
#include "notation/RunRange.h"
#include "notation/WrappingBox.h"
#include "util/TextEngine.h"

#include <algorithm>

OverArrow::OverArrow(bool isOver, bool hasHeads, int arrowKind, const TextRunList &enclosedRuns)
    : m_isOver(isOver)
    , m_hasHeads(hasHeads)
    , m_arrowKind(arrowKind)
    , m_enclosedRuns(enclosedRuns)
{
}

void OverArrow::setUpFont(const TextFont &font, qreal contentAscent)
{
    const TextFont own = getFont().value_or(font);
    // Measured before the font grows, with a floor of 2: a descent of 5 gives 3.5, one of 2 gives
    // 2 rather than 1.4.
    m_headSize = std::max(0.7 * TextEngine::lineMetrics(own).descent, 2.0);
    const TextFont derived = WrappingBox::coveringFont(own, 2.0, contentAscent);
    setFont(derived);
    setShapeStroke(basicStroke(qreal(derived.size()) / 32.0 + 0.5));
}

void OverArrow::build(const RunRange &range)
{
    QRectF content;
    for (const TextRunPtr &run : m_enclosedRuns)
        content = content.united(run->bounds2D());
    const qreal length = content.right() - (getX() + getXOffset() + getDx());
    const RunRange measured = RunRange::create(range.getFont(), m_enclosedRuns.size(), 0, m_enclosedRuns);
    // With no offset, an ascent of 12 and a descent of 4, y is -12 over the content and 4 under
    // it.
    const qreal y = m_isOver ? -(getYOffset() + measured.getMaxAscent()) : measured.getMaxDescent() - getYOffset();
    setPath(ExtArrow::arrowPath(length, y, m_headSize, m_arrowKind, m_hasHeads));
    invalidate();
    m_enclosedRuns.clear();
}
