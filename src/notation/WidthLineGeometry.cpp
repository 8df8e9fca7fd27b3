/*
 * Computes baselines by plain addition and keeps no running position.
 */
#include "notation/WidthLineGeometry.h"

#include <cmath>

// A zero, negative, infinite or NaN width turns wrapping off even if wrap is true, but lineRight
// still returns it.
WidthLineGeometry::WidthLineGeometry(bool wrap, qreal width)
    : m_wraps(wrap && std::isfinite(width) && width > 0.0)
    , m_width(width)
{
}

void WidthLineGeometry::lowerLine(qreal d)
{
    // The runs of the line move themselves.
    Q_UNUSED(d);
}

qreal WidthLineGeometry::nextLine(qreal baseline, qreal d)
{
    return baseline + d;
}
