/*
 * Gives paint kinds their common behaviour: identity comparison, and filling or outlining a path.
 * fill and both draw overloads follow one sequence: normalise the opacity, fetch the brush, leave
 * early when nothing would show, then paint between save and restore so the caller's painter state
 * survives.
 */
#include "paint/PaintAgent.h"

#include "stroke/GenericStroke.h"
#include "util/IdGenerator.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <functional>

namespace {
// From this opacity on a paint counts as opaque.
constexpr double kOpaqueFrom = 0.99;
} // namespace

PaintAgent::PaintAgent()
    : m_id(IdGenerator::newId())
{
}

bool PaintAgent::equals(const PaintAgent &other) const
{
    return this == &other;
}

qint32 PaintAgent::hashCode() const
{
    // An identity hash: the address folded to 32 bits.
    const std::size_t h = std::hash<const void *>()(static_cast<const void *>(this));
    // Both halves of a 64-bit hash take part: an h of 0x00007f0012345678 folds to 0x12342978.
    const auto folded = static_cast<std::uint32_t>(h ^ (static_cast<std::uint64_t>(h) >> 32));
    return static_cast<qint32>(folded);
}

double PaintAgent::effectiveOpacity(double alpha)
{
    if (!(alpha > 0.0)) // also NaN
        return 0.0;
    // 0.98 stays 0.98, while 0.99 and anything above it, such as 1.5, becomes exactly 1.0, so the
    // result stays within 0 to 1.
    return alpha < kOpaqueFrom ? alpha : 1.0;
}

void PaintAgent::fill(QPainter &painter, const QPainterPath &shape, double alpha) const
{
    const double opacity = effectiveOpacity(alpha);
    const QBrush brush = getPaint();
    if (opacity <= 0.0 || brush.style() == Qt::NoBrush)
        return;
    painter.save();
    painter.setOpacity(opacity);
    painter.fillPath(shape, brush);
    painter.restore();
}

void PaintAgent::draw(QPainter &painter, const QPainterPath &shape, double alpha) const
{
    const double opacity = effectiveOpacity(alpha);
    const QBrush brush = getPaint();
    if (opacity <= 0.0 || brush.style() == Qt::NoBrush || painter.pen().style() == Qt::NoPen)
        return;
    painter.save();
    painter.setOpacity(opacity);
    QPen pen = painter.pen();
    pen.setBrush(brush);
    painter.setPen(pen);
    // drawPath also fills the path with the painter's current brush, so that brush is switched off
    // to leave only the outline.
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(shape);
    painter.restore();
}

void PaintAgent::draw(QPainter &painter, const QPainterPath &shape, double alpha, const GenericStroke &stroke,
                      StrokeControl control) const
{
    const double opacity = effectiveOpacity(alpha);
    const QBrush brush = getPaint();
    if (opacity <= 0.0 || brush.style() == Qt::NoBrush)
        return;
    painter.save();
    painter.setOpacity(opacity);
    stroke.draw(painter, shape, brush, control);
    painter.restore();
}

PaintAgentPtr PaintAgent::fitToBounds(const QRectF &bounds) const
{
    Q_UNUSED(bounds);
    return clone();
}
