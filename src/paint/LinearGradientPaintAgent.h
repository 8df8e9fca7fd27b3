#pragma once

#include "paint/GradientPaintAgent.h"

// A linear gradient from the start point to the end point. When the two
// points coincide it paints its last colour.
class LinearGradientPaintAgent : public GradientPaintAgent
{
public:
    // The kind name, "LinearGradient".
    static QString kind();

    // Identity transform, interpolation in sRGB.
    LinearGradientPaintAgent(float startX, float startY, float endX, float endY, const QList<QColor> &colors,
                             const QList<float> &fractions, int cycleMethod);
    LinearGradientPaintAgent(float startX, float startY, float endX, float endY, const QList<QColor> &colors,
                             const QList<float> &fractions, int cycleMethod, const QTransform &transform, bool sRGB);

    PaintAgentPtr clone() const override;
    QString getKind() const override;

protected:
    std::shared_ptr<GradientPaintAgent> withTransform(const QTransform &transform) const override;

private:
    QBrush buildPaint() const;
};
