/*
 * Keeps the values of a basic shape in six shared slots whose meaning depends on the kind, and
 * rebuilds the outline from them on demand. The factories fill the slots and buildOutline reads
 * them back by the same layout, so both must change together.
 */
#include "xcomponent/ShapeOrigin.h"

#include "util/ShapeBuilder.h"

ShapeOrigin::ShapeOrigin(Kind kind, float a, float b, float c, float d, float e, float f, int arcType)
    : m_kind(kind), m_a(a), m_b(b), m_c(c), m_d(d), m_e(e), m_f(f), m_arcType(arcType)
{
}

ShapeOrigin ShapeOrigin::rectangle(float x, float y, float width, float height)
{
    return ShapeOrigin(Kind::Rectangle, x, y, width, height);
}

ShapeOrigin ShapeOrigin::roundRectangle(float x, float y, float width, float height, float rx, float ry)
{
    return ShapeOrigin(Kind::RoundRectangle, x, y, width, height, rx, ry);
}

ShapeOrigin ShapeOrigin::ellipse(float cx, float cy, float rx, float ry)
{
    return ShapeOrigin(Kind::Ellipse, cx, cy, rx, ry);
}

ShapeOrigin ShapeOrigin::line(float x1, float y1, float x2, float y2)
{
    return ShapeOrigin(Kind::Line, x1, y1, x2, y2);
}

ShapeOrigin ShapeOrigin::arc(float cx, float cy, float rx, float ry, float start, float extent, int type)
{
    // Folding other values into ARC_OPEN here makes two open arcs with equal values compare equal.
    if (type != ShapeBuilder::ARC_CHORD && type != ShapeBuilder::ARC_PIE)
        type = ShapeBuilder::ARC_OPEN;
    return ShapeOrigin(Kind::Arc, cx, cy, rx, ry, start, extent, type);
}

GeneralPath ShapeOrigin::buildOutline() const
{
    // Widened first, so the sums and doublings below run in double precision.
    const double a = m_a, b = m_b, c = m_c, d = m_d, e = m_e, f = m_f;
    switch (m_kind) {
    case Kind::Rectangle:
        return ShapeBuilder::rectangle(a, b, c, d);
    case Kind::RoundRectangle:
        return ShapeBuilder::roundRectangle(a, b, c, d, 2.0 * e, 2.0 * f);
    case Kind::Ellipse:
        // Centre (10, 10) with radii 4 and 3 becomes corner (6, 7) and size 8 x 6.
        return ShapeBuilder::ellipse(a - c, b - d, 2.0 * c, 2.0 * d);
    case Kind::Line:
        return ShapeBuilder::line(a, b, c, d);
    case Kind::Arc:
        return ShapeBuilder::arc(a - c, b - d, 2.0 * c, 2.0 * d, e, f, m_arcType);
    case Kind::General:
        break;
    }
    return GeneralPath();
}
