#pragma once

#include "paint/GradientPaintParam.h"

#include <QFlags>
#include <QPointF>

// A radial gradient: the start point is the centre, the end point lies on the
// circle; the focus defaults to the centre.
class RadialGradientPaintParam : public GradientPaintParam
{
public:
    // The coordinates a bounding-box gradient was given explicitly, so that a
    // gradient referring to it knows which ones it may take over.
    enum Coordinate {
        CenterX = 0x1,
        CenterY = 0x2,
        FocusX = 0x4,
        FocusY = 0x8,
    };
    Q_DECLARE_FLAGS(Coordinates, Coordinate)

    RadialGradientPaintParam(float startX, float startY, float endX, float endY, const QList<QColor> &colors,
                             const QList<float> &fractions, int cycleMethod);
    RadialGradientPaintParam(float startX, float startY, float endX, float endY,
                             const std::optional<QPointF> &focus, const QList<QColor> &colors,
                             const QList<float> &fractions, int cycleMethod);

    QString getKind() const override;

    const std::optional<QPointF> &getFocus() const { return m_focus; }

    Coordinates getGivenCoordinates() const { return m_givenCoordinates; }
    void setGivenCoordinates(Coordinates given) { m_givenCoordinates = given; }

private:
    std::optional<QPointF> m_focus;
    Coordinates m_givenCoordinates;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(RadialGradientPaintParam::Coordinates)
