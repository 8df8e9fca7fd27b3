/*
 * Tucks the index over the left part of its sign by x offsets alone.
 */
#include "notation/RadicalSign.h"

RadicalSign::RadicalSign()
{
    setGlyphFont(TextFont(QStringLiteral("Lucida Sans"), false, false, 12.0f));
}

void RadicalSign::build(const RunRange &range)
{
    Q_UNUSED(range);
    if (m_indexRuns.isEmpty())
        return;
    QRectF index;
    for (const TextRunPtr &run : m_indexRuns)
        index = index.united(run->bounds2D());
    const qreal reach = INDEX_REACH * bounds2D().width();
    qreal moved = reach;
    // With a sign 10 wide the reach is 6: an index 4 wide goes right by 2 and the sign left by 4;
    // an index 9 wide stays and the sign goes left by 6.
    if (reach >= index.width()) {
        for (const TextRunPtr &run : m_indexRuns)
            run->setXOffset(run->getXOffset() + reach - index.width());
        moved = index.width();
    }
    setXOffset(getXOffset() - moved);
    invalidate();
    for (const TextRunPtr &run : m_indexRuns)
        run->invalidate();
    // With the runs let go, a second build returns early and shifts nothing twice.
    m_indexRuns.clear();
}
