#pragma once

#include "paint/PaintAgent.h"

#include <QColor>
#include <QList>
#include <QPointF>
#include <QTransform>

#include <optional>

class QGradient;
class QRectF;

// What the linear and the radial gradient share: start and end point (for the
// radial kind the centre and a point on the circle), the colour stops (one
// fraction per colour), the cycle method (0 pad, 1 reflect, 2 repeat), the
// gradient transform, the colour space of the interpolation (sRGB, or linear
// RGB when the flag is clear) and, for the radial kind, the focus. The brush
// is built once, when the paint is made; a gradient that cannot be built
// paints nothing (Qt::NoBrush).
//
// A bounding-box gradient has its geometry in fractions of the bounds of the
// element it paints; the element is given its own copy, fitted to its outline,
// by fitToBounds.
class GradientPaintAgent : public PaintAgent
{
public:
    QBrush getPaint() const override { return m_paint; }
    bool isDefaultRendering() const override { return true; }

    float getStartX() const { return m_startX; }
    float getStartY() const { return m_startY; }
    float getEndX() const { return m_endX; }
    float getEndY() const { return m_endY; }
    const QList<QColor> &getColors() const { return m_colors; }
    const QList<float> &getFractions() const { return m_fractions; }
    int getCycleMethod() const { return m_cycleMethod; }
    const QTransform &getTransform() const { return m_transform; }
    bool isSRGB() const { return m_sRGB; }
    // The focus as given (radial kind only; none means the centre).
    const std::optional<QPointF> &getFocus() const { return m_focus; }

    // True when the geometry is in fractions of the bounds of each element
    // this gradient paints: such a gradient is never painted itself, each
    // element gets the copy fitToBounds makes for it.
    bool isBoundingBoxUnits() const override { return m_boundingBoxUnits; }
    // For the code that makes the paint, before it is shared.
    void setBoundingBoxUnits(bool boundingBoxUnits) { m_boundingBoxUnits = boundingBoxUnits; }

    // The gradient that paints an element whose outline (before the element
    // transform) has `bounds`: for a bounding-box gradient a plain copy (new
    // id) whose transform is this gradient's own transform followed by the
    // map of the unit square onto `bounds`, which asks for binding; null when
    // `bounds` is empty or not finite. Any other gradient answers itself.
    PaintAgentPtr fitToBounds(const QRectF &bounds) const override;

    // True for a fitted copy: its geometry is in the element's own
    // coordinates, so the element must paint it under its transform.
    bool asksForBinding() const override { return m_asksForBinding; }

protected:
    GradientPaintAgent(float startX, float startY, float endX, float endY, const std::optional<QPointF> &focus,
                       const QList<QColor> &colors, const QList<float> &fractions, int cycleMethod,
                       const QTransform &transform, bool sRGB);
    GradientPaintAgent(const GradientPaintAgent &) = default;

    // A new gradient of the same kind and values with `transform`.
    virtual std::shared_ptr<GradientPaintAgent> withTransform(const QTransform &transform) const = 0;

    // `gradient` with this paint's stops, spread and transform as a brush;
    // Qt::NoBrush when the stops, the cycle method or the transform make no
    // paint.
    QBrush makeBrush(QGradient &gradient) const;
    void setPaint(const QBrush &paint) { m_paint = paint; }

private:
    float m_startX;
    float m_startY;
    float m_endX;
    float m_endY;
    QList<QColor> m_colors;
    QList<float> m_fractions;
    int m_cycleMethod;
    QTransform m_transform;
    bool m_sRGB;
    std::optional<QPointF> m_focus;
    QBrush m_paint;
    bool m_boundingBoxUnits = false;
    bool m_asksForBinding = false;
};
