/*
 * Holds the values of a radial gradient, adding an optional focus to what the base record stores,
 * and reports the same kind name as the paint made from it.
 */
#include "paint/RadialGradientPaintParam.h"

#include "paint/RadialGradientPaintAgent.h"

// Leaves the focus unset, which the paint later reads as the centre point.
RadialGradientPaintParam::RadialGradientPaintParam(float startX, float startY, float endX, float endY,
                                                   const QList<QColor> &colors, const QList<float> &fractions,
                                                   int cycleMethod)
    : GradientPaintParam(startX, startY, endX, endY, colors, fractions, cycleMethod)
{
}

RadialGradientPaintParam::RadialGradientPaintParam(float startX, float startY, float endX, float endY,
                                                   const std::optional<QPointF> &focus,
                                                   const QList<QColor> &colors, const QList<float> &fractions,
                                                   int cycleMethod)
    : GradientPaintParam(startX, startY, endX, endY, colors, fractions, cycleMethod)
    , m_focus(focus)
{
}

QString RadialGradientPaintParam::getKind() const
{
    // Taken from the paint class so that record, paint and generator share one name.
    return RadialGradientPaintAgent::kind();
}
