/*
 * Checks the diffuse and specular lighting kernels, the surface normals they light and the power
 * helper, against values worked out by hand. A test builds an input whose alpha serves as a height
 * map, turns a light into a GridLight with onGrid, and passes both to an apply call, which gives
 * an image or null. Diffuse results are opaque and mostly read back as 8-bit sRGB greys; specular
 * results carry their strength in alpha. The LightingSurface tests look at heights and normals
 * directly, without a light. The last tests cover extreme numbers, cancellation and agreement with
 * std::pow.
 */
#include <QTransform>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

#include "NoiseLightingTestSupport.h"
#include "filter/DistantLight.h"
#include "filter/FilterContext.h"
#include "filter/PointLight.h"
#include "filter/SpotLight.h"
#include "filter/ops/DiffuseLightingOp.h"
#include "filter/ops/ExponentPower.h"
#include "filter/ops/GridLight.h"
#include "filter/ops/LightingSurface.h"
#include "filter/ops/SpecularLightingOp.h"

using namespace noiselighting;

namespace {

// Serves both as the output region and as the rectangle the contexts are made with. Expected
// pixels such as (99, 50) depend on its size.
const QRect region(0, 0, 100, 100);

// The identity transform leaves the light in pixel units, so the angles given are the angles the
// kernel sees.
GridLight distant(double azimuth, double elevation, const QColor &color = Qt::white)
{
    return DistantLight(azimuth, elevation, color).onGrid(QTransform());
}

// Alpha is 1 throughout, so the surface is a flat plane at height surfaceScale and its normal
// points straight up.
FilterImagePtr whiteFlood(FilterContext &context, const QRect &rect = region)
{
    return flood(rect, Qt::white, context);
}

// An alpha-only image of a function of the pixel.
FilterImagePtr alphaMap(const QRect &rect, FilterContext &context, const std::function<float(int, int)> &alpha)
{
    return makeFilterImage(rect, context, [&](int x, int y) { return FilterPixel{0.0f, 0.0f, 0.0f, alpha(x, y)}; });
}

// Every pixel of an opaque grey result as one 8-bit sRGB level; -1 where
// the channels differ or alpha is not 1.
std::vector<int> greyLevels(const FilterImage &image)
{
    // Levels are collected row by row from the top. Since no expected level is negative, a -1
    // makes the comparison with the expected vector fail, so one comparison covers level,
    // neutrality and opacity together.
    std::vector<int> levels;
    for (int y = image.y(); y < image.y() + image.height(); ++y) {
        for (int x = image.x(); x < image.x() + image.width(); ++x) {
            const FilterPixel p = image.pixel(x, y);
            const Rgb8 c = srgb8(p);
            levels.push_back(p.a == 1.0f && c[0] == c[1] && c[1] == c[2] ? c[0] : -1);
        }
    }
    return levels;
}

// The checks here are non-fatal: a tinted or translucent pixel is reported, and its red level is
// still returned for the caller's own comparison.
int grey(const FilterImage &image, int x, int y)
{
    const Rgb8 c = srgb8(image.pixel(x, y));
    EXPECT_EQ(c[0], c[1]);
    EXPECT_EQ(c[1], c[2]);
    EXPECT_EQ(image.pixel(x, y).a, 1.0f);
    return c[0];
}

} // namespace

TEST(DiffuseLightingOp, FlatSurfaceIsNDotLEverywhere)
{
    struct Case {
        double elevation;
        QColor color;
        int level;
    };
    // On a flat surface N.L is the sine of the elevation. At 30 degrees that is linear 0.5, which
    // encodes as 1.055 * 0.5^(1/2.4) - 0.055 = 0.735, or level 188. The last case has a negative
    // N.L, which must clamp to black and not wrap or turn positive.
    const Case cases[] = {
        {30, Qt::white, 188},          // N.L = 0.5
        {45, Qt::white, 219},          // 0.707
        {90, QColor(128, 128, 128), 128}, // the colour, to linear and back
        {-30, Qt::white, 0},           // from below
    };
    FilterContext context(region);
    const FilterImagePtr input = whiteFlood(context);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.elevation);
        const FilterImagePtr lit =
            DiffuseLightingOp::apply(*input, 1.0, 1.0, distant(0, c.elevation, c.color), region, context);
        ASSERT_TRUE(lit);
        EXPECT_EQ(lit->rect(), region);
        // Border rows and columns included: their kernels see the same flat
        // surface.
        EXPECT_EQ(greyLevels(*lit), std::vector<int>(region.width() * region.height(), c.level));
    }
}

TEST(DiffuseLightingOp, EdgesOfARaisedRectangle)
{
    FilterContext context(region);
    const FilterImagePtr input = alphaRect(region, QRect(20, 20, 60, 60), context);
    // The light vector is (0.75, 0.433, 0.5). A straight edge is a step of alpha 1 at surfaceScale
    // 5, so the normal on the right edge is (5, 0, 1) / 5.099 and N.L = (3.75 + 0.5) / 5.099 =
    // 0.83, level 235. The left edge has (-5, 0, 1), a negative product and so level 0.
    const FilterImagePtr lit = DiffuseLightingOp::apply(*input, 5.0, 1.0, distant(30, 30), region, context);
    ASSERT_TRUE(lit);
    struct Case {
        QPoint pixel;
        int level;
    };
    // Pixels come in pairs such as 79 and 80, because the 3x3 kernel sees the same step from the
    // pixel inside the edge and from the one outside. At the corner (79, 79) three quarters of the
    // weight counts on either axis: the normal is (3.75, 3.75, 1) / 5.397, N.L is 0.915 and the
    // level 245.
    const Case cases[] = {
        {{19, 50}, 0},   {{20, 50}, 0},   {{50, 19}, 0},   {{20, 20}, 0},   {{79, 50}, 235},
        {{80, 50}, 235}, {{50, 79}, 191}, {{50, 80}, 191}, {{79, 79}, 245}, {{50, 50}, 188},
        // The region's corners and edges are flat.
        {{0, 0}, 188},   {{99, 0}, 188},  {{0, 99}, 188},  {{99, 50}, 188},
    };
    for (const Case &c : cases)
        EXPECT_NEAR(grey(*lit, c.pixel.x(), c.pixel.y()), c.level, 1) << c.pixel.x() << "," << c.pixel.y();
}

TEST(DiffuseLightingOp, PointAndSpotLights)
{
    FilterContext context(region);
    const FilterImagePtr input = whiteFlood(context);

    // The light above the top-left corner of pixel (50, 50), 2 above the
    // surface.
    const GridLight point = PointLight(50, 50, 3).onGrid(QTransform());
    const FilterImagePtr lit = DiffuseLightingOp::apply(*input, 1.0, 1.0, point, region, context);
    ASSERT_TRUE(lit);
    // The flat surface is at height 1 and the light at 3, so N.L = 2 / sqrt(d * d + 4) for a pixel
    // d columns away. One pixel off gives 0.894, level 243; six pixels off gives 0.316, level 152.
    // The row is symmetric about x = 50 because a pixel is lit at its integer coordinate, not at
    // its centre.
    const int row[] = {152, 164, 178, 196, 219, 243, 255, 243, 219, 196, 178, 164, 152};
    for (int i = 0; i < 13; ++i)
        EXPECT_NEAR(grey(*lit, 44 + i, 50), row[i], 1) << "x " << 44 + i;

    // Position (50, 50, 50), aimed at (70, 50, 0), exponent 2, cone 30 degrees.
    const GridLight spot = SpotLight(50, 50, 50, 70, 50, 0, 2, 30).onGrid(QTransform());
    const FilterImagePtr spotLit = DiffuseLightingOp::apply(*input, 1.0, 1.0, spot, region, context);
    ASSERT_TRUE(spotLit);
    // Pixel 60 is brighter than the aimed-at pixel 70: it loses a little to the exponent (0.984
    // squared is 0.968) but is lit more steeply, N.L 0.980 against 0.926. Pixel 40 is about 33
    // degrees off the axis, past the 30 degree cone, and so exactly 0.
    const std::pair<QPoint, int> spots[] = {
        {{70, 50}, 246}, {{60, 50}, 249}, {{80, 50}, 235}, {{50, 50}, 239},
        {{90, 50}, 219}, {{70, 70}, 226}, {{40, 50}, 0}, // outside the cone
    };
    for (const auto &[p, level] : spots)
        EXPECT_NEAR(grey(*spotLit, p.x(), p.y()), level, 1) << p.x() << "," << p.y();
}

TEST(DiffuseLightingOp, SpotConeCutsOff)
{
    // A spot straight down from (50, 50, 10) with a cone of 45 degrees: lit
    // within 10 pixels of (50, 50) at height 0, dark beyond.
    FilterContext context(region);
    // Zero alpha keeps the surface at height 0. With a white flood the surface would rise to 1 and
    // the lit radius would shrink from 10 to 9 pixels.
    const FilterImagePtr input = alphaMap(region, context, [](int, int) { return 0.0f; });
    const GridLight spot = SpotLight(50, 50, 10, 50, 50, 0, 1, 45).onGrid(QTransform());
    const FilterImagePtr lit = DiffuseLightingOp::apply(*input, 1.0, 1.0, spot, region, context);
    ASSERT_TRUE(lit);
    EXPECT_GT(grey(*lit, 59, 50), 0);
    EXPECT_EQ(grey(*lit, 61, 50), 0);
    EXPECT_GT(grey(*lit, 50, 41), 0);
    EXPECT_EQ(grey(*lit, 50, 39), 0);
    EXPECT_EQ(grey(*lit, 58, 58), 0); // 11.3 away on the diagonal
}

// N.L is positive here, so the product with the constant -1 is negative. Colour clamps to 0 while
// alpha stays 1: diffuse output is opaque black, not transparent.
TEST(DiffuseLightingOp, NegativeConstantsGiveBlack)
{
    FilterContext context(region);
    const FilterImagePtr input = whiteFlood(context);
    const FilterImagePtr lit = DiffuseLightingOp::apply(*input, 1.0, -1.0, distant(0, 60), region, context);
    ASSERT_TRUE(lit);
    EXPECT_EQ(lit->pixel(40, 40), (FilterPixel{0.0f, 0.0f, 0.0f, 1.0f}));
}

TEST(LightingSurface, RampsHaveOneNormalUpToTheBorder)
{
    // A plane A = 0.01 x + 0.02 y: every kernel (inner, edge, corner) gives
    // the slope of the plane, twice the step per pixel.
    const QRect rect(3, -2, 10, 8);
    FilterContext context(rect);
    // Alpha is measured from the rectangle's own corner, which is not at the origin, so mixing up
    // image coordinates and region-relative ones would show.
    const FilterImagePtr input = alphaMap(rect, context, [&](int x, int y) {
        return 0.01f * float(x - rect.x()) + 0.02f * float(y - rect.y());
    });
    const double scale = 3.0;
    // With scale 3 the unnormalised normal is (-0.06, -0.12, 1): the kernel spans two pixels,
    // hence twice the alpha step of 0.01 and 0.02.
    const GridLight::Vector expected = GridLight::normalized(-scale * 0.02, -scale * 0.04, 1.0);
    LightingSurface surface(*input, rect, scale, 0, rect.height());
    for (int row = 0; row < rect.height(); ++row) {
        // A row holds three doubles per pixel, x, y and z, and is counted from the top of the
        // region.
        const double *n = surface.normals(row);
        for (int x = 0; x < rect.width(); ++x) {
            SCOPED_TRACE(testing::Message() << x << "," << row);
            EXPECT_NEAR(n[3 * x], expected[0], 1e-6);
            EXPECT_NEAR(n[3 * x + 1], expected[1], 1e-6);
            EXPECT_NEAR(n[3 * x + 2], expected[2], 1e-6);
        }
    }
    // The arguments are row, then column: row 3 adds 0.06 and column 2 adds 0.02 to the alpha.
    EXPECT_NEAR(surface.height(3, 2), scale * (0.02 + 0.06), 1e-6);

    // Rising downwards tilts the normal towards -y.
    EXPECT_LT(expected[1], 0.0);

    // A band in the middle reads its neighbours above and below.
    LightingSurface band(*input, rect, scale, 3, 5);
    const double *n = band.normals(3);
    EXPECT_NEAR(n[0], expected[0], 1e-6);
    EXPECT_NEAR(n[1], expected[1], 1e-6);
}

// With a single column there is no horizontal neighbour to take a difference with, so x must be
// exactly 0, while y still has the full slope of twice 0.1.
TEST(LightingSurface, NarrowRegionsHaveNoSlopeAcross)
{
    const QRect column(0, 0, 1, 6);
    FilterContext context(column);
    const FilterImagePtr input = alphaMap(column, context, [](int, int y) { return 0.1f * float(y); });
    LightingSurface surface(*input, column, 1.0, 0, column.height());
    for (int row = 0; row < column.height(); ++row) {
        const double *n = surface.normals(row);
        EXPECT_EQ(n[0], 0.0);
        EXPECT_NEAR(n[1], GridLight::normalized(0.0, -0.2, 1.0)[1], 1e-6);
    }
    const QRect single(4, 4, 1, 1);
    // This region lies outside the one-column input and has no neighbours on either axis. The
    // normal must be exactly (0, 0, 1).
    LightingSurface one(*input, single, 1.0, 0, 1);
    const double *n = one.normals(0);
    EXPECT_EQ(n[0], 0.0);
    EXPECT_EQ(n[1], 0.0);
    EXPECT_EQ(n[2], 1.0);
}

TEST(LightingSurface, InputSmallerThanTheRegionIsTransparentAround)
{
    // A flood over the middle: raised edges inside, flat region border.
    FilterContext context(region);
    // The flood covers 25 to 74, so pixel 24 and pixel 75 are the first transparent ones on either
    // side, and their kernels reach the raised part.
    const FilterImagePtr input = whiteFlood(context, QRect(25, 25, 50, 50));
    const FilterImagePtr lit = DiffuseLightingOp::apply(*input, 5.0, 1.0, distant(0, 30), region, context);
    ASSERT_TRUE(lit);
    EXPECT_EQ(grey(*lit, 0, 0), 188);
    EXPECT_EQ(grey(*lit, 50, 50), 188);
    EXPECT_EQ(grey(*lit, 24, 50), 0);   // the slope up, facing away
    EXPECT_GT(grey(*lit, 75, 50), 188); // the slope down, facing the light
}

// Specular light is meant to be added over something else, so its alpha is not 1 but the largest
// of the three colour channels.
TEST(SpecularLightingOp, AlphaIsTheBrightestChannel)
{
    FilterContext context(region);
    const FilterImagePtr input = whiteFlood(context);
    // Grey 128 (linear 0.216) from straight above: H = N, so the colour
    // itself: straight white at alpha 55.
    const FilterImagePtr grey =
        SpecularLightingOp::apply(*input, 1.0, 1.0, 1.0, distant(0, 90, QColor(128, 128, 128)), region, context);
    ASSERT_TRUE(grey);
    EXPECT_EQ(straight8(grey->pixel(10, 90)), (Rgba8{255, 255, 255, 55}));

    // A coloured light at half strength: alpha from red, the channels kept
    // as they were computed (already premultiplied).
    const QColor color(255, 188, 137);
    const FilterImagePtr tinted = SpecularLightingOp::apply(*input, 1.0, 0.5, 1.0, distant(0, 90, color), region, context);
    ASSERT_TRUE(tinted);
    // Red is linear 1 and the constant 0.5, so red and alpha are both 0.5. Green and blue are
    // scaled by the same 0.5 and not multiplied by alpha again.
    const FilterPixel p = tinted->pixel(33, 66);
    EXPECT_FLOAT_EQ(p.a, 0.5f);
    EXPECT_FLOAT_EQ(p.r, 0.5f);
    EXPECT_NEAR(p.g, 0.5 * ColorSpace::srgbToLinear(188 / 255.0), 1e-6);
    EXPECT_NEAR(p.b, 0.5 * ColorSpace::srgbToLinear(137 / 255.0), 1e-6);
    EXPECT_TRUE(allFinitePremultiplied(*tinted));
}

TEST(SpecularLightingOp, HighlightFollowsTheHalfwayVector)
{
    FilterContext context(region);
    const FilterImagePtr input = whiteFlood(context);
    // Elevation 30: H is 30 degrees off the normal, N.H = cos 30.
    for (double exponent : {1.0, 4.0, 20.0}) {
        const FilterImagePtr lit = SpecularLightingOp::apply(*input, 1.0, 1.0, exponent, distant(0, 30), region, context);
        ASSERT_TRUE(lit);
        // The eye looks straight down, so H lies halfway between the normal and a light 60 degrees
        // off it. Exponent 1 gives 0.866, exponent 4 gives 0.5625 and exponent 20 about 0.056.
        EXPECT_NEAR(lit->pixel(50, 50).a, std::pow(std::cos(std::numbers::pi / 6), exponent), 1e-6) << exponent;
    }
    // A surface facing away from the halfway vector has no highlight.
    const FilterImagePtr ramp = alphaMap(region, context, [](int x, int) { return 0.01f * float(x); });
    // The ramp's normal is along (-20, 0, 1) and H along (1, 0, 1), so N.H is negative. Without a
    // clamp the even exponent 2 would turn it into a bright highlight.
    const FilterImagePtr away = SpecularLightingOp::apply(*ramp, 1000.0, 1.0, 2.0, distant(0, 0), region, context);
    ASSERT_TRUE(away);
    EXPECT_EQ(away->pixel(50, 50), FilterPixel{});
    // A spot's cone also bounds the highlight.
    const GridLight spot = SpotLight(50, 50, 10, 50, 50, 0, 1, 20).onGrid(QTransform());
    const FilterImagePtr spotLit = SpecularLightingOp::apply(*input, 1.0, 1.0, 1.0, spot, region, context);
    ASSERT_TRUE(spotLit);
    EXPECT_GT(spotLit->pixel(50, 50).a, 0.9f);
    EXPECT_EQ(spotLit->pixel(60, 50), FilterPixel{});
}

TEST(LightingOps, HugeValuesGiveFiniteImages)
{
    FilterContext context(region);
    const FilterImagePtr input = alphaRect(region, QRect(30, 30, 40, 40), context);
    const double inf = std::numeric_limits<double>::infinity();
    // Coordinates of 1e300 overflow a double once squared for a length. Other entries give a
    // zero-length vector, for the spot's axis or from surface to light, which cannot be normalised
    // without care.
    const GridLight lights[] = {
        PointLight(1e300, -1e300, 1e300).onGrid(QTransform::fromScale(4, 4)),
        SpotLight(50, 50, 1e300, 50, 50, -1e300, -1e6, 10).onGrid(QTransform()),
        SpotLight(50, 50, 50, 50, 50, 50, 1e6, 90).onGrid(QTransform()), // pointing at itself
        SpotLight(-1e300, 0, 0, 1e300, 0, 0, 1e300, 1e300).onGrid(QTransform()),
        PointLight(50, 50, 5).onGrid(QTransform()), // on the raised surface at surfaceScale 5
        distant(inf, -inf),
    };
    const double scales[] = {1e30, -1e30, 1e300, inf, 5.0, 0.0};
    const double exponents[] = {1e6, -1e6, 0.0, inf, -inf};
    int run = 0;
    for (const GridLight &light : lights) {
        for (double scale : scales) {
            SCOPED_TRACE(testing::Message() << "light " << run << " scale " << scale);
            const FilterImagePtr diffuse = DiffuseLightingOp::apply(*input, scale, 1e300, light, region, context);
            ASSERT_TRUE(diffuse);
            EXPECT_TRUE(allFinitePremultiplied(*diffuse));
            for (double exponent : exponents) {
                const FilterImagePtr specular =
                    SpecularLightingOp::apply(*input, scale, inf, exponent, light, region, context);
                ASSERT_TRUE(specular);
                EXPECT_TRUE(allFinitePremultiplied(*specular)) << "exponent " << exponent;
            }
        }
        ++run;
    }
}

TEST(LightingOps, StopWhenCancelled)
{
    FilterContext context(region);
    const FilterImagePtr input = whiteFlood(context);
    // The flood is made first, so that just the two apply calls run on a cancelled context. Both
    // must return null, and the context keeps the reason.
    context.cancel();
    EXPECT_FALSE(DiffuseLightingOp::apply(*input, 1.0, 1.0, distant(0, 30), region, context));
    EXPECT_FALSE(SpecularLightingOp::apply(*input, 1.0, 1.0, 1.0, distant(0, 30), region, context));
    EXPECT_EQ(context.failure(), FilterContext::Failure::Cancelled);
}

TEST(ExponentPower, AgreesWithPow)
{
    // A mix of whole, negative, fractional and very large exponents, with 64 and 65 side by side
    // on either side of a power of two.
    const double exponents[] = {0, 1, 2, 3, 7, 20, 64, -1, -5, -64, 65, 0.5, 2.5, -0.25, 1e6, -1e6};
    const double bases[] = {1.0, 0.999, 0.8660254037844387, 0.5, 1e-3, 1e-100, 3.0};
    for (double e : exponents) {
        const ExponentPower power(e);
        for (double x : bases) {
            const double expected = std::pow(x, e);
            const double got = power.of(x);
            // A ratio needs a finite, non-zero expected value. 1e-100 to the power -5 overflows to
            // infinity and to the power 7 underflows to 0, so those cases check just that the
            // result is huge or tiny. The others are held to a relative error of 1e-13.
            if (std::isinf(expected))
                EXPECT_TRUE(std::isinf(got) || got > 1e300) << x << "^" << e;
            else if (expected < 1e-300)
                EXPECT_LT(got, 1e-290) << x << "^" << e;
            else
                EXPECT_NEAR(got / expected, 1.0, 1e-13) << x << "^" << e;
        }
    }
    // A NaN exponent acts as 1 and returns the base unchanged; acting as 0 would give 1 here.
    EXPECT_EQ(ExponentPower(std::nan("")).of(0.25), 0.25);
}
