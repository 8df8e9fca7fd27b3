#pragma once

#include "paint/PaintParam.h"

#include <QColor>
#include <QList>
#include <QTransform>

#include <optional>

// What the two gradient records share: start and end point, the colour stops
// (one fraction per colour), the cycle method (0 pad, 1 reflect, 2 repeat),
// the gradient transform (identity when made), the colour space of the
// interpolation (sRGB when made; false means linear RGB) and whether the
// geometry is in fractions of the bounds of the element it paints.
class GradientPaintParam : public PaintParam
{
public:
    float getStartX() const { return m_startX; }
    float getStartY() const { return m_startY; }
    float getEndX() const { return m_endX; }
    float getEndY() const { return m_endY; }
    const QList<QColor> &getColors() const { return m_colors; }
    const QList<float> &getFractions() const { return m_fractions; }
    int getCycleMethod() const { return m_cycleMethod; }

    const QTransform &getTransform() const { return m_transform; }
    // A copy of `transform`; none gives the identity.
    void setTransform(const std::optional<QTransform> &transform);

    bool isSRGB() const { return m_sRGB; }
    void setSRGB(bool sRGB) { m_sRGB = sRGB; }

    // True for a gradient whose coordinates are fractions of the bounds of
    // each element it paints (made per element by the reader).
    bool isBoundingBoxUnits() const { return m_boundingBoxUnits; }
    void setBoundingBoxUnits(bool boundingBoxUnits) { m_boundingBoxUnits = boundingBoxUnits; }

protected:
    GradientPaintParam(float startX, float startY, float endX, float endY, const QList<QColor> &colors,
                       const QList<float> &fractions, int cycleMethod);
    GradientPaintParam(const GradientPaintParam &) = default;
    GradientPaintParam &operator=(const GradientPaintParam &) = default;

private:
    float m_startX;
    float m_startY;
    float m_endX;
    float m_endY;
    QList<QColor> m_colors;
    QList<float> m_fractions;
    int m_cycleMethod;
    QTransform m_transform;
    bool m_sRGB = true;
    bool m_boundingBoxUnits = false;
};
