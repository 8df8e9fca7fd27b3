#pragma once

#include "paint/GradientPaintParam.h"

#include <QPointF>

// A linear gradient from the start point to the end point.
class LinearGradientPaintParam : public GradientPaintParam
{
public:
    LinearGradientPaintParam(float startX, float startY, float endX, float endY, const QList<QColor> &colors,
                             const QList<float> &fractions, int cycleMethod);
    // The focus is accepted for symmetry with the radial record and not kept.
    LinearGradientPaintParam(float startX, float startY, float endX, float endY,
                             const std::optional<QPointF> &focus, const QList<QColor> &colors,
                             const QList<float> &fractions, int cycleMethod);

    QString getKind() const override;
};
