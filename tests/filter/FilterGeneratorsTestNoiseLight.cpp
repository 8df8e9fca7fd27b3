// Turbulence, displacement and lighting, end to end through an element's
// filter.
#include "FilterGeneratorsTestSupport.h"

#include "filter/DiffuseLightingParam.h"
#include "filter/DisplacementMapParam.h"
#include "filter/DistantLight.h"
#include "filter/FilterFactory.h"
#include "filter/FloodParam.h"
#include "filter/PointLight.h"
#include "filter/SpecularLightingParam.h"
#include "filter/SpotLight.h"
#include "filter/TurbulenceParam.h"

#include <gtest/gtest.h>

namespace {

using namespace generatorstest;

const QString sourceAlpha = QStringLiteral("SourceAlpha");

// The element filtered by chain over userRegion in user space, on a grid of
// resX x resY pixels when both are above 0.
Filtered filteredOnGrid(const std::shared_ptr<FilterTestShape> &element, const QList<FilterParamPtr> &chain,
                        const QRectF &userRegion, int resX = -1, int resY = -1)
{
    auto filter = std::make_shared<FilterDefinition>();
    filter->setObjectBoundingBoxUnits(false);
    filter->setFilterRegion(userRegion);
    filter->setFilterResX(resX);
    filter->setFilterResY(resY);
    filter->setPrimitives(chain);
    element->setFilter(filter);
    return {element, filter->renderFilteredObject(*element, FilterContext::exportDeadlineMs)};
}

std::shared_ptr<TurbulenceParam> fractal(double frequency, int octaves, int seed, bool stitch = false)
{
    return std::make_shared<TurbulenceParam>(frequency, frequency, octaves, seed, stitch, true);
}

std::shared_ptr<FloodParam> whiteFlood(const QString &result)
{
    return named(std::make_shared<FloodParam>(Qt::white), QString(), result);
}

TEST(FilterGeneratorsNoiseLight, EachKindIsRegistered)
{
    const auto light = std::make_shared<DistantLight>();
    const struct
    {
        const char *element;
        FilterParamPtr primitive;
        int inputs;
    } cases[] = {
        {"feDisplacementMap", std::make_shared<DisplacementMapParam>(), 2},
        {"feTurbulence", fractal(0.1, 1, 0), 0},
        {"feDiffuseLighting", std::make_shared<DiffuseLightingParam>(1, 1, light), 1},
        {"feSpecularLighting", std::make_shared<SpecularLightingParam>(1, 1, 1, light), 1},
    };
    for (const auto &c : cases) {
        const QString element = QString::fromLatin1(c.element);
        const FilterGeneratorPtr byKind = FilterFactory::getGeneratorFor(*c.primitive);
        ASSERT_TRUE(byKind) << c.element;
        EXPECT_EQ(FilterFactory::getGenerator(element), byKind) << c.element;
        EXPECT_TRUE(FilterFactory::isFilterElement(c.primitive->getKind())) << c.element;
        EXPECT_EQ(byKind->getKind(), c.primitive->getKind());
        EXPECT_EQ(byKind->getElementName(), element);
        EXPECT_EQ(byKind->getInputCount(), c.inputs) << c.element;
    }
}

TEST(FilterGeneratorsNoiseLight, TurbulenceReachesThePageWithTheReferenceValues)
{
    // The noise of the reference code at three pixels of a region of 100 x
    // 100 at the origin, as straight sRGB on the page.
    auto element = FilterTestShape::rectangle(0, 0, 100, 100);
    const Filtered out = filteredOnGrid(element, {fractal(0.05, 2, 0)}, QRectF(0, 0, 100, 100));
    ASSERT_TRUE(out.isRendered());
    const struct
    {
        QPoint at;
        int r, g, b, a;
    } pixels[] = {
        {{10, 10}, 195, 146, 194, 88},
        {{37, 61}, 172, 192, 197, 117},
        {{80, 25}, 177, 179, 212, 164},
    };
    for (const auto &p : pixels) {
        // One level more than the reference's tolerance: the page keeps
        // eight-bit premultiplied colour.
        EXPECT_TRUE(near(out.at(p.at.x(), p.at.y()), QColor(p.r, p.g, p.b), 2, false)) << p.at.x() << "," << p.at.y();
        EXPECT_NEAR(out.alphaAt(p.at.x(), p.at.y()), p.a, 1) << p.at.x() << "," << p.at.y();
    }
    // The noise reads no input: the element is never painted.
    EXPECT_EQ(element->paintCount, 0);
    EXPECT_FALSE(element->getFilter()->isTranslationInvariant());
}

TEST(FilterGeneratorsNoiseLight, TurbulenceStaysFixedToUserSpace)
{
    // The default region around the element moves with it; the noise stays
    // where it is on the page.
    const auto noiseOf = [](double x) {
        return filtered(FilterTestShape::rectangle(x, 10, 80, 80), {fractal(0.05, 2, 0)});
    };
    const Filtered here = noiseOf(10);
    const Filtered moved = noiseOf(13);
    ASSERT_TRUE(here.isRendered());
    ASSERT_TRUE(moved.isRendered());
    int differsAlongTheElement = 0;
    for (int y = 20; y < 80; y += 7) {
        for (int x = 20; x < 80; x += 7) {
            ASSERT_EQ(here.at(x, y), moved.at(x, y)) << x << "," << y;
            if (here.at(x, y) != moved.at(x + 3, y))
                ++differsAlongTheElement;
        }
    }
    EXPECT_GT(differsAlongTheElement, 50);

    // Stitching tiles the noise on the filter region: its last lattice
    // cells wrap to the first, so there the noise follows the region; the
    // rest of it stays fixed to the page.
    const auto stitched = [](double x) {
        return filteredOnGrid(FilterTestShape::rectangle(0, 0, 10, 10),
                              {std::make_shared<TurbulenceParam>(0.047, 0.047, 3, 0, true, false)},
                              QRectF(x, 0, 100, 100));
    };
    const Filtered tiled = stitched(0);
    const Filtered tiledMoved = stitched(20);
    ASSERT_TRUE(tiled.isRendered());
    ASSERT_TRUE(tiledMoved.isRendered());
    int differsAtTheTilesEnd = 0;
    for (int y = 0; y < 100; y += 3) {
        for (int x = 20; x < 60; x += 3)
            ASSERT_EQ(tiled.at(x, y), tiledMoved.at(x, y)) << x << "," << y;
        for (int x = 80; x < 100; x += 3)
            differsAtTheTilesEnd += tiled.at(x, y) != tiledMoved.at(x, y) ? 1 : 0;
    }
    EXPECT_GT(differsAtTheTilesEnd, 100);
}

TEST(FilterGeneratorsNoiseLight, TurbulenceFollowsATranslatedGrid)
{
    // A filter resolution of one pixel per unit over a region away from the
    // origin runs the chain on a grid translated against user space: the
    // noise at each page pixel stays the same. So do the stitching tile and
    // a grid of two pixels per unit, within the resampling back.
    const QRectF region(-20, -30, 150, 150);
    for (bool stitch : {false, true}) {
        const auto noise = [&](int resX, int resY) {
            return filteredOnGrid(FilterTestShape::rectangle(0, 0, 10, 10), {fractal(0.05, 2, 0, stitch)}, region,
                                  resX, resY);
        };
        const Filtered plain = noise(-1, -1);
        const Filtered ownGrid = noise(150, 150);
        ASSERT_TRUE(plain.isRendered());
        ASSERT_TRUE(ownGrid.isRendered());
        for (int y = -30; y < 120; y += 9) {
            for (int x = -20; x < 130; x += 9)
                ASSERT_TRUE(near(ownGrid.at(x, y), plain.at(x, y), 1)) << x << "," << y << " stitch " << stitch;
        }
    }
}

// A white opaque rectangle x 40..59, y 20..39 over the region (0, 0, 100,
// 60), displaced by a flood of mapColour as the map.
Filtered displacedByFlood(const QColor &mapColour, int xChannel, int yChannel, double scale)
{
    auto displacement = std::make_shared<DisplacementMapParam>(xChannel, yChannel, scale);
    displacement->setIn(QStringLiteral("SourceGraphic"));
    displacement->setIn2(QStringLiteral("map"));
    return filteredOnGrid(FilterTestShape::rectangle(40, 20, 20, 20, Qt::white),
                          {named(std::make_shared<FloodParam>(mapColour), QString(), QStringLiteral("map")),
                           displacement},
                          QRectF(0, 0, 100, 60));
}

// The first and last x of row y whose alpha is 255, and the same along
// column x; -1 when there is none.
std::pair<int, int> opaqueAlongX(const Filtered &out, int y)
{
    int first = -1;
    int last = -1;
    for (int x = 0; x < 100; ++x) {
        if (out.alphaAt(x, y) == 255) {
            if (first < 0)
                first = x;
            last = x;
        }
    }
    return {first, last};
}

std::pair<int, int> opaqueAlongY(const Filtered &out, int x)
{
    int first = -1;
    int last = -1;
    for (int y = 0; y < 60; ++y) {
        if (out.alphaAt(x, y) == 255) {
            if (first < 0)
                first = y;
            last = y;
        }
    }
    return {first, last};
}

TEST(FilterGeneratorsNoiseLight, DisplacementByAConstantMapShifts)
{
    using P = DisplacementMapParam;
    const struct
    {
        const char *name;
        QColor map;
        int xChannel, yChannel;
        double scale;
        std::pair<int, int> xSpan; // along the rectangle's new middle row
        std::pair<int, int> ySpan; // along its new middle column
        int dx, dy;
    } cases[] = {
        // P'(x, y) = P(x + 20 (1 - 1/2), y + 20 (1 - 1/2)): left and up by 10.
        {"white, R and G", Qt::white, P::R, P::G, 20, {30, 49}, {10, 29}, -10, -10},
        // Red 0 pushes right, alpha 1 up.
        {"black, R and A", Qt::black, P::R, P::A, 20, {50, 69}, {10, 29}, 10, -10},
        {"white, B and a negative scale", Qt::white, P::B, P::G, -20, {50, 69}, {30, 49}, 10, 10},
        // The map is read straight: a translucent white moves as far as
        // opaque white.
        {"translucent white", QColor(255, 255, 255, 128), P::R, P::G, 20, {30, 49}, {10, 29}, -10, -10},
        {"scale 0", Qt::white, P::R, P::G, 0, {40, 59}, {20, 39}, 0, 0},
    };
    for (const auto &c : cases) {
        const Filtered out = displacedByFlood(c.map, c.xChannel, c.yChannel, c.scale);
        ASSERT_TRUE(out.isRendered()) << c.name;
        EXPECT_EQ(opaqueAlongX(out, 30 + c.dy), c.xSpan) << c.name;
        EXPECT_EQ(opaqueAlongY(out, 50 + c.dx), c.ySpan) << c.name;
        // Whole-pixel moves are exact: nothing half covered.
        EXPECT_EQ(out.alphaAt(c.xSpan.first - 1, 30 + c.dy), 0) << c.name;
        EXPECT_EQ(out.alphaAt(c.xSpan.second + 1, 30 + c.dy), 0) << c.name;
    }

    // Linear 0.503 barely moves it: under 0.1 pixels.
    const Filtered barely = displacedByFlood(QColor(188, 188, 188), P::R, P::G, 20);
    ASSERT_TRUE(barely.isRendered());
    EXPECT_GE(barely.alphaAt(59, 30), 230);
    EXPECT_LE(barely.alphaAt(39, 30), 25);
    EXPECT_EQ(barely.alphaAt(50, 30), 255);

    // Scale 5 moves by 2.5 pixels: the edges are halves (bilinear), the
    // corner a quarter.
    const Filtered half = displacedByFlood(Qt::white, P::R, P::G, 5);
    ASSERT_TRUE(half.isRendered());
    const struct
    {
        QPoint at;
        int alpha;
    } pixels[] = {
        {{36, 30}, 0}, {{37, 30}, 128}, {{38, 30}, 255}, {{57, 30}, 128}, {{58, 30}, 0},
        {{50, 16}, 0}, {{50, 17}, 128}, {{50, 18}, 255}, {{50, 37}, 128}, {{37, 17}, 64},
    };
    for (const auto &p : pixels)
        EXPECT_NEAR(half.alphaAt(p.at.x(), p.at.y()), p.alpha, 1) << p.at.x() << "," << p.at.y();
}

TEST(FilterGeneratorsNoiseLight, DisplacementWithoutAMapPassesTheInputThrough)
{
    // in2 names nothing (an unknown result, or none at all): the source
    // comes through unmoved, padded to the region.
    for (const QString &in2 : {QStringLiteral("noSuchResult"), QString()}) {
        auto displacement = std::make_shared<DisplacementMapParam>(DisplacementMapParam::R, DisplacementMapParam::G,
                                                                   20.0);
        displacement->setIn(QStringLiteral("SourceGraphic"));
        displacement->setIn2(in2);
        const Filtered out = filteredOnGrid(FilterTestShape::rectangle(40, 20, 20, 20, Qt::white), {displacement},
                                            QRectF(0, 0, 100, 60));
        ASSERT_TRUE(out.isRendered()) << qPrintable(in2);
        EXPECT_EQ(QRect(out.rendering.origin, out.rendering.image.size()), QRect(0, 0, 100, 60));
        EXPECT_EQ(opaqueAlongX(out, 30), std::make_pair(40, 59)) << qPrintable(in2);
        EXPECT_EQ(opaqueAlongY(out, 50), std::make_pair(20, 39)) << qPrintable(in2);
        EXPECT_EQ(out.alphaAt(39, 30), 0);
        EXPECT_TRUE(near(out.at(50, 30), QColor(Qt::white), 0));
    }
}

TEST(FilterGeneratorsNoiseLight, DisplacementByNoiseReadsTheSourceOnce)
{
    auto element = FilterTestShape::rectangle(0, 0, 100, 100, Qt::white);
    auto displacement = std::make_shared<DisplacementMapParam>(DisplacementMapParam::R, DisplacementMapParam::G,
                                                               30.0);
    displacement->setIn(QStringLiteral("SourceGraphic"));
    displacement->setIn2(QStringLiteral("noise"));
    const Filtered out = filteredOnGrid(
        element, {named(fractal(0.02, 1, 0), QString(), QStringLiteral("noise")), displacement},
        QRectF(0, 0, 100, 100));
    ASSERT_TRUE(out.isRendered());
    EXPECT_EQ(element->paintCount, 1);
    // Inside, the white source moved about stays white; near the edges some
    // of the outside comes in.
    EXPECT_TRUE(near(out.at(50, 50), QColor(Qt::white), 0));
}

// A distant light over a flat opaque surface: the colour is kd N.L, here
// sin(elevation), times the light's linear colour.
TEST(FilterGeneratorsNoiseLight, DistantLightOnAFlatSurfaceGivesNDotL)
{
    const struct
    {
        const char *name;
        double elevation;
        QColor light;
        int expected;
    } cases[] = {
        {"30 degrees", 30, Qt::white, 188},
        {"45 degrees", 45, Qt::white, 219},
        {"90 degrees, grey", 90, QColor(128, 128, 128), 128},
        {"below the surface", -30, Qt::white, 0},
    };
    for (const auto &c : cases) {
        // The opaque shape covers the region and its border: no slope
        // anywhere.
        auto element = FilterTestShape::rectangle(0, 0, 100, 100, QColor(40, 90, 160));
        auto diffuse = std::make_shared<DiffuseLightingParam>(5.0, 1.0,
                                                              std::make_shared<DistantLight>(30, c.elevation, c.light));
        const Filtered out = filteredOnGrid(element, {diffuse}, QRectF(10, 10, 80, 80));
        ASSERT_TRUE(out.isRendered()) << c.name;
        for (const QPoint &p : {QPoint(10, 10), QPoint(50, 50), QPoint(89, 30), QPoint(89, 89)})
            EXPECT_TRUE(near(out.at(p.x(), p.y()), QColor(c.expected, c.expected, c.expected), 1))
                << c.name << " at " << p.x() << "," << p.y();
        EXPECT_EQ(out.alphaAt(50, 50), 255) << c.name;
        EXPECT_EQ(out.alphaAt(9, 50), 0) << c.name;
    }

    // Specular, ks 1, exponent 1, grey from straight above: N.H = 1, every
    // channel the grey's linear 0.216 and so is alpha: white at alpha 55.
    auto element = FilterTestShape::rectangle(0, 0, 100, 100, Qt::white);
    auto specular = std::make_shared<SpecularLightingParam>(
        1.0, 1.0, 1.0, std::make_shared<DistantLight>(0, 90, QColor(128, 128, 128)));
    const Filtered highlight = filteredOnGrid(element, {specular}, QRectF(10, 10, 80, 80));
    ASSERT_TRUE(highlight.isRendered());
    EXPECT_TRUE(near(highlight.at(50, 50), QColor(255, 255, 255, 55), 1));
    EXPECT_TRUE(near(highlight.at(10, 89), QColor(255, 255, 255, 55), 1));
}

TEST(FilterGeneratorsNoiseLight, LightingAtTheEdgesOfAShape)
{
    // The alpha of the rectangle (20, 20, 60, 60) lit from azimuth 30,
    // elevation 30 with surfaceScale 5; the Sobel kernels at its edges.
    auto element = FilterTestShape::rectangle(20, 20, 60, 60, Qt::white);
    auto diffuse = named(std::make_shared<DiffuseLightingParam>(5.0, 1.0, std::make_shared<DistantLight>(30, 30)),
                         sourceAlpha, QStringLiteral("lit"));
    const Filtered out = filteredOnGrid(element, {diffuse}, QRectF(0, 0, 100, 100));
    ASSERT_TRUE(out.isRendered());
    const struct
    {
        QPoint at;
        int grey;
    } pixels[] = {
        {{19, 50}, 0},   {{20, 50}, 0},   {{50, 19}, 0},   {{20, 20}, 0},   {{79, 50}, 235},
        {{80, 50}, 235}, {{50, 79}, 191}, {{50, 80}, 191}, {{79, 79}, 245}, {{50, 50}, 188},
        // Flat outside the shape, up to the region's border.
        {{0, 0}, 188},   {{99, 99}, 188},
    };
    for (const auto &p : pixels)
        EXPECT_TRUE(near(out.at(p.at.x(), p.at.y()), QColor(p.grey, p.grey, p.grey), 1))
            << p.at.x() << "," << p.at.y();
}

// Diffuse light of a point or spot light on a flat white flood over the
// region, surfaceScale 1, along row 50 from x = 40.
struct LitRow {
    const char *name;
    LightPtr light;
    QList<std::pair<QPoint, int>> pixels;
};

QList<LitRow> positionedLights()
{
    const auto point = std::make_shared<PointLight>(50, 50, 3);
    const auto spot = std::make_shared<SpotLight>(50, 50, 50, 70, 50, 0, 2, 30);
    QList<std::pair<QPoint, int>> pointRow;
    const int values[] = {152, 164, 178, 196, 219, 243, 255, 243, 219, 196, 178, 164, 152};
    for (int i = 0; i < 13; ++i)
        pointRow.append({QPoint(44 + i, 50), values[i]});
    return {
        {"point", point, pointRow},
        {"spot",
         spot,
         {{{70, 50}, 246},
          {{60, 50}, 249},
          {{80, 50}, 235},
          {{50, 50}, 239},
          {{90, 50}, 219},
          {{70, 70}, 226},
          {{40, 50}, 0}}},
    };
}

Filtered litFlood(const LightPtr &light, const QRectF &region, int resX = -1, int resY = -1,
                  double surfaceScale = 1.0)
{
    auto diffuse = named(std::make_shared<DiffuseLightingParam>(surfaceScale, 1.0, light), QStringLiteral("flat"),
                         QStringLiteral("lit"));
    return filteredOnGrid(FilterTestShape::rectangle(0, 0, 10, 10), {whiteFlood(QStringLiteral("flat")), diffuse},
                          region, resX, resY);
}

TEST(FilterGeneratorsNoiseLight, PointAndSpotLightsStandInUserSpace)
{
    // Each light lit over the region (0, 0, 100, 100), over a region away
    // from the origin, and on a grid of its own translated against user
    // space (one pixel per unit over (-20, -30, 150, 150)): the lit pixels
    // stay at the same page pixels.
    const struct
    {
        const char *name;
        QRectF region;
        int res;
    } grids[] = {
        {"at the origin", QRectF(0, 0, 100, 100), -1},
        {"a moved region", QRectF(-20, -30, 150, 150), -1},
        {"a translated grid", QRectF(-20, -30, 150, 150), 150},
    };
    for (const LitRow &row : positionedLights()) {
        for (const auto &grid : grids) {
            const Filtered out = litFlood(row.light, grid.region, grid.res, grid.res);
            ASSERT_TRUE(out.isRendered()) << row.name << ", " << grid.name;
            for (const auto &[at, grey] : row.pixels)
                EXPECT_TRUE(near(out.at(at.x(), at.y()), QColor(grey, grey, grey), 1))
                    << row.name << ", " << grid.name << " at " << at.x() << "," << at.y();
        }
    }
}

TEST(FilterGeneratorsNoiseLight, PointLightOnAScaledGrid)
{
    // Two grid pixels per unit: the light's position and height scale with
    // the grid, so over a surface at height 0 the brightest spot stays under
    // the light and the falloff keeps its shape in user units (within the
    // averaging back onto the page). The surface's own height, surfaceScale
    // times alpha, is in grid pixels.
    const auto light = std::make_shared<PointLight>(30, 40, 3);
    const Filtered fine = litFlood(light, QRectF(0, 0, 100, 100), 200, 200, 0.0);
    const Filtered plain = litFlood(light, QRectF(0, 0, 100, 100), -1, -1, 0.0);
    ASSERT_TRUE(fine.isRendered());
    ASSERT_TRUE(plain.isRendered());
    EXPECT_GE(fine.at(30, 40).red(), 250);
    for (int x = 20; x <= 40; ++x)
        EXPECT_TRUE(near(fine.at(x, 40), plain.at(x, 40), 12)) << x;
    EXPECT_LT(fine.at(36, 40).red(), 205);
}

TEST(FilterGeneratorsNoiseLight, HugeValuesGiveAnImage)
{
    using P = DisplacementMapParam;
    const auto displaced = [](double scale) {
        auto displacement = std::make_shared<P>(P::R, P::A, scale);
        displacement->setIn(QStringLiteral("SourceGraphic"));
        displacement->setIn2(QStringLiteral("map"));
        return QList<FilterParamPtr>{named(std::make_shared<FloodParam>(QColor(255, 128, 0, 200)), QString(),
                                           QStringLiteral("map")),
                                     displacement};
    };
    const auto farLight = std::make_shared<PointLight>(1e300, -1e300, 1e300);
    const auto spot = std::make_shared<SpotLight>(50, 50, 1e300, 50, 50, -1e300, 1e300, 1e-300);
    const struct
    {
        const char *name;
        QList<FilterParamPtr> chain;
    } cases[] = {
        {"noise of frequency 1e30", {fractal(1e30, 100000, 2147483647)}},
        {"turbulence of frequency -1e30", {std::make_shared<TurbulenceParam>(-1e30, 1e-300, 100000, -2147483647 - 1,
                                                                             true, false)}},
        {"displacement by 1e308", displaced(1e308)},
        {"displacement by -1e308", displaced(-1e308)},
        {"diffuse", {std::make_shared<DiffuseLightingParam>(1e30, 1e300, farLight)}},
        {"specular", {std::make_shared<SpecularLightingParam>(-1e30, 1e300, 1e6, farLight)}},
        {"specular spot", {std::make_shared<SpecularLightingParam>(1e30, 1e300, -1e6, spot)}},
    };
    for (const auto &c : cases) {
        // Drawn at twice its size: the grid's scale pushes user-unit values
        // beyond the double range.
        auto element = FilterTestShape::rectangle(10, 10, 30, 30, Qt::white);
        element->separate = true;
        element->setTransform(QTransform::fromScale(2, 2));
        const Filtered out = filtered(element, c.chain);
        EXPECT_TRUE(out.isRendered()) << c.name;
    }
}

} // namespace
