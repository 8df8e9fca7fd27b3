/*
 * Passes the points, stops and cycle method of a linear gradient to the shared gradient record,
 * which keeps them.
 */
#include "paint/LinearGradientPaintParam.h"

#include "paint/LinearGradientPaintAgent.h"

LinearGradientPaintParam::LinearGradientPaintParam(float startX, float startY, float endX, float endY,
                                                   const QList<QColor> &colors, const QList<float> &fractions,
                                                   int cycleMethod)
    : GradientPaintParam(startX, startY, endX, endY, colors, fractions, cycleMethod)
{
}

// Gives the same record as the constructor without a focus; the unnamed parameter is dropped.
LinearGradientPaintParam::LinearGradientPaintParam(float startX, float startY, float endX, float endY,
                                                   const std::optional<QPointF> & /*focus*/,
                                                   const QList<QColor> &colors, const QList<float> &fractions,
                                                   int cycleMethod)
    : GradientPaintParam(startX, startY, endX, endY, colors, fractions, cycleMethod)
{
}

QString LinearGradientPaintParam::getKind() const
{
    // Taken from the agent class, so record, agent and generator answer the same text.
    return LinearGradientPaintAgent::kind();
}
