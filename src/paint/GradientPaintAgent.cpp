/*
 * Turns the shared gradient data into a QBrush and derives per-element copies of gradients given
 * in fractions of bounds. A derived kind supplies the QGradient with its points, and makeBrush
 * checks spread, transform and stops before changing it. fitToBounds composes a new transform and
 * passes it to withTransform, so the brush is built for the fitted geometry rather than adjusted
 * afterwards.
 */
#include "paint/GradientPaintAgent.h"

#include "paint/GradientStopBuilder.h"
#include "util/TransformUtil.h"

#include <QGradient>
#include <QRectF>

#include <cmath>

namespace {

// A number outside 0 to 2 gives none, which makeBrush turns into an empty brush instead of falling
// back to padding.
std::optional<QGradient::Spread> spreadFor(int cycleMethod)
{
    switch (cycleMethod) {
    case 0:
        return QGradient::PadSpread;
    case 1:
        return QGradient::ReflectSpread;
    case 2:
        return QGradient::RepeatSpread;
    default:
        return std::nullopt;
    }
}

bool isFinite(const QTransform &t)
{
    for (const qreal v : {t.m11(), t.m12(), t.m13(), t.m21(), t.m22(), t.m23(), t.m31(), t.m32(), t.m33()}) {
        if (!std::isfinite(v))
            return false;
    }
    return true;
}

// The focus is kept in single precision, as the rest of the geometry.
std::optional<QPointF> toFloat(const std::optional<QPointF> &point)
{
    if (!point)
        return std::nullopt;
    return QPointF(static_cast<float>(point->x()), static_cast<float>(point->y()));
}

} // namespace

// Leaves m_paint empty: the derived constructor must call setPaint once these fields are set.
GradientPaintAgent::GradientPaintAgent(float startX, float startY, float endX, float endY,
                                       const std::optional<QPointF> &focus, const QList<QColor> &colors,
                                       const QList<float> &fractions, int cycleMethod, const QTransform &transform,
                                       bool sRGB)
    : m_startX(startX)
    , m_startY(startY)
    , m_endX(endX)
    , m_endY(endY)
    , m_colors(colors)
    , m_fractions(fractions)
    , m_cycleMethod(cycleMethod)
    , m_transform(transform)
    , m_sRGB(sRGB)
    , m_focus(toFloat(focus))
{
}

PaintAgentPtr GradientPaintAgent::fitToBounds(const QRectF &bounds) const
{
    if (!m_boundingBoxUnits)
        return clone();
    const bool usable = std::isfinite(bounds.x()) && std::isfinite(bounds.y()) && std::isfinite(bounds.width())
                        && std::isfinite(bounds.height()) && bounds.width() > 0 && bounds.height() > 0;
    if (!usable)
        return nullptr;
    // The gradient's own transform works in the unit square, before the
    // square is mapped onto the bounds.
    QTransform fitted = m_transform;
    // With an identity transform and bounds at (10, 20) sized 100 by 50, the unit point (0.5, 0.5)
    // lands on (60, 45).
    TransformUtil::preConcatenate(fitted, QTransform(bounds.width(), 0, 0, bounds.height(), bounds.x(), bounds.y()));
    std::shared_ptr<GradientPaintAgent> copy = withTransform(fitted);
    // The copy's m_boundingBoxUnits stays false, so fitting it again just clones it.
    copy->m_asksForBinding = true;
    return copy;
}

QBrush GradientPaintAgent::makeBrush(QGradient &gradient) const
{
    const std::optional<QGradient::Spread> spread = spreadFor(m_cycleMethod);
    if (!spread || !isFinite(m_transform) || !m_transform.isInvertible())
        return QBrush();
    const std::optional<QGradientStops> stops = GradientStopBuilder::build(m_colors, m_fractions, m_sRGB);
    if (!stops)
        return QBrush();
    gradient.setSpread(*spread);
    gradient.setStops(*stops);
    QBrush brush(gradient);
    brush.setTransform(m_transform);
    return brush;
}
