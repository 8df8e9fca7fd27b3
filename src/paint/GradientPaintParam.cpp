/*
 * Keeps the values of a gradient for the generators to read when they make the paint.
 */
#include "paint/GradientPaintParam.h"

// Lists of unequal length are stored unchanged; GradientStopBuilder::build answers none for them.
GradientPaintParam::GradientPaintParam(float startX, float startY, float endX, float endY,
                                       const QList<QColor> &colors, const QList<float> &fractions, int cycleMethod)
    : m_startX(startX)
    , m_startY(startY)
    , m_endX(endX)
    , m_endY(endY)
    , m_colors(colors)
    , m_fractions(fractions)
    , m_cycleMethod(cycleMethod)
{
}

void GradientPaintParam::setTransform(const std::optional<QTransform> &transform)
{
    m_transform = transform.value_or(QTransform());
}
