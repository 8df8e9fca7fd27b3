#pragma once

#include "filter/ops/GridLight.h"

#include <QColor>
#include <QTransform>

#include <memory>

// The light source of a lighting primitive, with the lighting colour. The
// colour is kept as the sRGB colour it was given, so that it is written back
// as it was read; its linear value, for the arithmetic, is derived once when
// it is set.
class Light
{
public:
    enum class Kind { Distant, Point, Spot };

    virtual ~Light();
    Light &operator=(const Light &) = delete;

    virtual Kind getKind() const = 0;

    // The colour as given (its alpha is not used).
    QColor getColor() const { return m_color; }
    void setColor(const QColor &color);
    // Red, green and blue of the colour in linear RGB, 0..1.
    const GridLight::Vector &getLinearColor() const { return m_linearColor; }

    // The light on an evaluation grid: userToGrid maps user space to grid
    // pixels (positive scales and a translation); positions go through it,
    // heights are scaled by sqrt(sx * sy).
    virtual GridLight onGrid(const QTransform &userToGrid) const = 0;

protected:
    explicit Light(const QColor &color);
    Light(const Light &) = default;

private:
    QColor m_color;
    GridLight::Vector m_linearColor;
};

using LightPtr = std::shared_ptr<Light>;
