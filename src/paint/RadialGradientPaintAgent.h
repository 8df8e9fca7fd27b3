#pragma once

#include "paint/GradientPaintAgent.h"
#include "paint/RadialGradientPaintParam.h"

// A radial gradient around the start point through the end point (radius at
// least 0.1), seen from the focus (the centre when none is given). A focus on
// or outside the circle is drawn from just inside it, at 0.99 of the radius
// in its direction.
class RadialGradientPaintAgent : public GradientPaintAgent
{
public:
    using Coordinates = RadialGradientPaintParam::Coordinates;

    // The kind name, "RadialGradient".
    static QString kind();
    // The least radius a radial gradient is drawn with.
    static constexpr float minimumRadius() { return 0.1f; }

    // Identity transform, interpolation in sRGB.
    RadialGradientPaintAgent(float startX, float startY, float endX, float endY, const std::optional<QPointF> &focus,
                             const QList<QColor> &colors, const QList<float> &fractions, int cycleMethod);
    RadialGradientPaintAgent(float startX, float startY, float endX, float endY, const std::optional<QPointF> &focus,
                             const QList<QColor> &colors, const QList<float> &fractions, int cycleMethod,
                             const QTransform &transform, bool sRGB);

    PaintAgentPtr clone() const override;
    QString getKind() const override;

    float getRadius() const { return m_radius; }

    // For a bounding-box gradient: which of cx, cy, fx and fy were given.
    Coordinates getGivenCoordinates() const { return m_givenCoordinates; }
    // For the code that makes the paint, before it is shared.
    void setGivenCoordinates(Coordinates given) { m_givenCoordinates = given; }

protected:
    std::shared_ptr<GradientPaintAgent> withTransform(const QTransform &transform) const override;

private:
    QBrush buildPaint() const;

    float m_radius;
    Coordinates m_givenCoordinates;
};
