/*
 * Paints nothing and makes room through its x offset alone, which build derives from the label's
 * width before it releases the label's runs.
 */
#include "notation/LabelSpacer.h"

#include <algorithm>

LabelSpacer::LabelSpacer(float indent, const TextRunList &enclosedRuns)
    : m_indent(indent)
    , m_enclosedRuns(enclosedRuns)
{
}

void LabelSpacer::draw(const QBrush &defaultFill, const QPen &defaultStroke, QPainter &g) const
{
    Q_UNUSED(defaultFill);
    Q_UNUSED(defaultStroke);
    Q_UNUSED(g);
}

void LabelSpacer::build(const RunRange &range)
{
    Q_UNUSED(range);
    QRectF label;
    for (const TextRunPtr &run : m_enclosedRuns)
        label = label.united(run->bounds2D());
    // With an indent of 30, a label 22 wide adds 8, while one 28 wide adds 5 instead of 2.
    setXOffset(getXOffset() + std::max(qreal(m_indent) - label.width(), LEAST_GAP));
    invalidate();
    m_enclosedRuns.clear();
}
