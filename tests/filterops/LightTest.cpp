/*
 * Tests light sources from their user-space description to the light that reaches a surface point.
 * A Light holds its settings and colour; onGrid() turns it into a GridLight in pixel coordinates,
 * whose illuminate() fills in a unit vector towards the light and the colour arriving there. The
 * expected numbers come from simple right triangles and known angles. The last test covers the
 * kinds and the translation invariance of the filter parameters, two of which hold a light.
 */
#include <QTransform>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "filter/ColorSpace.h"
#include "filter/DiffuseLightingParam.h"
#include "filter/DistantLight.h"
#include "filter/PointLight.h"
#include "filter/SpecularLightingParam.h"
#include "filter/SpotLight.h"
#include "filter/TurbulenceParam.h"

TEST(Light, KeepsTheColourItWasGiven)
{
    PointLight light(10, 20, 30, QColor(128, 128, 128));
    EXPECT_EQ(light.getColor(), QColor(128, 128, 128));
    EXPECT_NEAR(light.getLinearColor()[0], 0.2158605, 1e-6);
    // Converting the linear value back must land on the same byte, so the linear copy loses
    // nothing at 8 bits.
    EXPECT_EQ(ColorSpace::byteFromLinear(float(light.getLinearColor()[1])), 128);

    light.setColor(QColor(QStringLiteral("tomato")));
    EXPECT_EQ(light.getColor(), QColor(255, 99, 71));
    EXPECT_NEAR(light.getLinearColor()[2], ColorSpace::srgbToLinear(71 / 255.0), 1e-12);

    // Another colour model is taken through its RGB values.
    light.setColor(QColor::fromHsv(0, 255, 255));
    EXPECT_DOUBLE_EQ(light.getLinearColor()[0], 1.0);
    EXPECT_DOUBLE_EQ(light.getLinearColor()[1], 0.0);
}

TEST(Light, DefaultsAreThoseOfAnElementWithoutAttributes)
{
    const DistantLight distant;
    EXPECT_EQ(distant.getKind(), Light::Kind::Distant);
    EXPECT_EQ(distant.getAzimuth(), 0.0);
    EXPECT_EQ(distant.getElevation(), 0.0);
    EXPECT_EQ(distant.getColor(), QColor(Qt::white));

    const PointLight point;
    EXPECT_EQ(point.getKind(), Light::Kind::Point);
    EXPECT_EQ(point.getX(), 0.0);
    EXPECT_EQ(point.getY(), 0.0);
    EXPECT_EQ(point.getZ(), 0.0);

    const SpotLight spot;
    EXPECT_EQ(spot.getKind(), Light::Kind::Spot);
    EXPECT_EQ(spot.getPointsAtZ(), 0.0);
    EXPECT_EQ(spot.getSpecularExponent(), 1.0);
    EXPECT_EQ(spot.getLimitingConeAngle(), 180.0);
}

TEST(Light, PlacedOnTheGrid)
{
    // x and y through the grid's scale and origin, z by sqrt(2 * 8).
    const QTransform userToGrid = QTransform::fromTranslate(5, -3).scale(2, 8);
    GridLight::Vector toLight;
    GridLight::Vector color;
    // The scale applies before the translation: x = 10 * 2 + 5 = 25 and y = 20 * 8 - 3 = 157. The
    // height becomes 30 * sqrt(16) = 120, which the sideways step of 120 below turns into a 45
    // degree ray.
    const GridLight point = PointLight(10, 20, 30).onGrid(userToGrid);
    EXPECT_EQ(point.kind(), GridLight::Kind::Point);
    point.illuminate(25, 157, 0, toLight, color);
    EXPECT_NEAR(toLight[0], 0.0, 1e-12);
    EXPECT_NEAR(toLight[1], 0.0, 1e-12);
    EXPECT_NEAR(toLight[2], 1.0, 1e-12);
    point.illuminate(25 + 120, 157, 0, toLight, color);
    EXPECT_NEAR(toLight[0], -std::sqrt(0.5), 1e-12); // 120 across, 120 up
    EXPECT_EQ(color, (GridLight::Vector{1.0, 1.0, 1.0}));

    // The spot's axis goes through the mapped target: straight down here.
    const GridLight spot = SpotLight(10, 20, 30, 10, 20, 0, 1, 10).onGrid(userToGrid);
    spot.illuminate(25, 157, 0, toLight, color);
    EXPECT_NEAR(color[0], 1.0, 1e-12);
    // atan(30 / 120) is about 14 degrees, outside the limiting cone of 10, so the colour is
    // exactly 0 and not merely small.
    spot.illuminate(25 + 30, 157, 0, toLight, color); // 14 degrees off the axis
    EXPECT_EQ(color[0], 0.0);

    // A distant light is the same on every grid: azimuth 90 is towards +y.
    const GridLight distant = DistantLight(90, 0).onGrid(userToGrid);
    // The uneven scale of 2 and 8 must not bend the direction. The tolerance is needed because the
    // cosine of 90 degrees is not exactly 0 in floating point.
    distant.illuminate(0, 0, 0, toLight, color);
    EXPECT_NEAR(toLight[0], 0.0, 1e-12);
    EXPECT_NEAR(toLight[1], 1.0, 1e-12);
    EXPECT_NEAR(toLight[2], 0.0, 1e-12);
}

TEST(Light, SpotFallsOffWithItsExponent)
{
    // From (0, 0, 10) towards the origin: at (10, 0, 0) the ray is 45
    // degrees off the axis, c = cos 45.
    GridLight::Vector toLight;
    GridLight::Vector color;
    // The 45 degree ray lies inside the 60 degree cone, so only the exponent dims it: cos 45 cubed
    // is about 0.354, and the green of 0.5 becomes about 0.177.
    const GridLight spot = GridLight::spot({0, 0, 10}, {0, 0, 0}, 3.0, 60.0, {1.0, 0.5, 0.0});
    spot.illuminate(10, 0, 0, toLight, color);
    const double c = std::pow(std::sqrt(0.5), 3.0);
    EXPECT_NEAR(color[0], c, 1e-12);
    EXPECT_NEAR(color[1], 0.5 * c, 1e-12);
    EXPECT_EQ(color[2], 0.0);
    // Behind the spot nothing arrives, whatever the cone.
    const GridLight wide = GridLight::spot({0, 0, 10}, {0, 0, 0}, 1.0, 180.0, {1.0, 1.0, 1.0});
    // The spot sits at z = 10 facing down and the point is above it, so the cosine to the axis is
    // -1. A cone of 180 degrees does not exclude that angle, and without a separate check the
    // exponent of 1 would give a negative colour.
    wide.illuminate(0, 0, 20, toLight, color);
    EXPECT_EQ(color[0], 0.0);
}

TEST(Light, NormalizedKeepsDirectionsOfAnySize)
{
    // Squaring 3e300 overflows to infinity and squaring 3e-300 underflows to 0, so a plain square
    // root of summed squares fails at both ends. The 3-4-5 ratios make the exact answers 0.6 and
    // 0.8.
    const GridLight::Vector big = GridLight::normalized(3e300, 4e300, 0.0);
    EXPECT_DOUBLE_EQ(big[0], 0.6);
    EXPECT_DOUBLE_EQ(big[1], 0.8);
    const GridLight::Vector tiny = GridLight::normalized(0.0, 3e-300, 4e-300);
    EXPECT_DOUBLE_EQ(tiny[1], 0.6);
    EXPECT_DOUBLE_EQ(tiny[2], 0.8);
    // A zero vector stays zero, where dividing by its length would give values that are not
    // numbers.
    EXPECT_EQ(GridLight::normalized(0.0, 0.0, 0.0), (GridLight::Vector{0.0, 0.0, 0.0}));
}

TEST(FilterParam, KindsAndTranslationInvariance)
{
    const DiffuseLightingParam diffuse(1.5, 2.0, std::make_shared<DistantLight>(30, 40));
    EXPECT_EQ(diffuse.getKind(), "filterByDiffuseLighting");
    EXPECT_TRUE(diffuse.isTranslationInvariant());
    EXPECT_EQ(diffuse.getSurfaceScale(), 1.5);
    EXPECT_EQ(diffuse.getDiffuseConstant(), 2.0);
    EXPECT_EQ(diffuse.getLight()->getKind(), Light::Kind::Distant);

    const SpecularLightingParam specular(1.0, 0.5, 20.0, std::make_shared<SpotLight>());
    EXPECT_EQ(specular.getKind(), "filterBySpecularLighting");
    EXPECT_TRUE(specular.isTranslationInvariant());
    EXPECT_EQ(specular.getSpecularExponent(), 20.0);

    // The two flags differ on purpose, so exchanging them would show up below. Unlike the lighting
    // parameters above, turbulence depends on where it is evaluated, so its result cannot simply
    // be moved along.
    const TurbulenceParam turbulence(0.05, 0.1, 2, 0, true, false);
    EXPECT_EQ(turbulence.getKind(), "filterByTurbulence");
    EXPECT_FALSE(turbulence.isTranslationInvariant());
    EXPECT_EQ(turbulence.getBaseFrequencyY(), 0.1);
    EXPECT_TRUE(turbulence.getStitchTiles());
    EXPECT_FALSE(turbulence.isFractalNoise());
}
