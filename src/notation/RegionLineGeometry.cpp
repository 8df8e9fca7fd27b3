/*
 * Passes line steps and raises on to its own copy of the walker; the first baseline is saved at
 * construction because the walker's moves on.
 */
#include "notation/RegionLineGeometry.h"

RegionLineGeometry::RegionLineGeometry(const PathWalker &walker)
    : m_walker(walker)
    , m_firstBaseline(walker.baselineY())
{
}

void RegionLineGeometry::lowerLine(qreal d)
{
    m_walker.advance(d, false);
}

qreal RegionLineGeometry::nextLine(qreal baseline, qreal d)
{
    // The walker keeps the baseline of its own.
    Q_UNUSED(baseline);
    m_walker.advance(d, true);
    return m_walker.baselineY();
}
