#include "util/ShapeBuilder.h"

#include "PathText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using geometrytest::pathText;

// The builders' segment order, start points and directions, as listed for the
// model (printed to 6 significant digits).
TEST(ShapeBuilder, SegmentListsOfTheBasicShapes)
{
    struct Case {
        const char *name;
        GeneralPath path;
        const char *expected;
    };
    const Case cases[] = {
        {"rect", ShapeBuilder::rectangle(10, 20, 30, 40), "M 10 20, L 40 20, L 40 60, L 10 60, L 10 20, Z"},
        {"roundRect", ShapeBuilder::roundRectangle(0, 0, 100, 50, 20, 10),
         "M 0 5, L 0 45, C 0 47.7614 4.47715 50 10 50, L 90 50, C 95.5228 50 100 47.7614 100 45, L 100 5, "
         "C 100 2.23858 95.5228 0 90 0, L 10 0, C 4.47715 0 0 2.23858 0 5, Z"},
        {"ellipse", ShapeBuilder::ellipse(0, 0, 100, 50),
         "M 100 25, C 100 38.8071 77.6142 50 50 50, C 22.3858 50 0 38.8071 0 25, "
         "C 0 11.1929 22.3858 0 50 0, C 77.6142 0 100 11.1929 100 25, Z"},
        {"chord", ShapeBuilder::arc(0, 0, 100, 50, 0, 90, ShapeBuilder::ARC_CHORD),
         "M 100 25, C 100 11.1929 77.6142 0 50 0, Z"},
        {"pie", ShapeBuilder::arc(0, 0, 100, 50, 0, 90, ShapeBuilder::ARC_PIE),
         "M 100 25, C 100 11.1929 77.6142 0 50 0, L 50 25, Z"},
        {"open", ShapeBuilder::arc(0, 0, 100, 50, 0, 90, ShapeBuilder::ARC_OPEN),
         "M 100 25, C 100 11.1929 77.6142 0 50 0"},
        {"line", ShapeBuilder::line(1, 2, 3, 4), "M 1 2, L 3 4"},
        // Arc sizes are diameters, clamped to the width and height.
        {"roundRect clamped", ShapeBuilder::roundRectangle(0, 0, 10, 10, 40, -40),
         "M 0 5, L 0 5, C 0 7.76142 2.23858 10 5 10, L 5 10, C 7.76142 10 10 7.76142 10 5, L 10 5, "
         "C 10 2.23858 7.76142 0 5 0, L 5 0, C 2.23858 0 0 2.23858 0 5, Z"},
    };
    for (const Case &c : cases) {
        EXPECT_TRUE(geometrytest::matchesSegments(c.path, c.expected)) << c.name << ": " << pathText(c.path);
        EXPECT_EQ(c.path.getWindingRule(), GeneralPath::WIND_NON_ZERO) << c.name;
    }
}

TEST(ShapeBuilder, RoundRectangleCornersRunDownTheLeftEdgeFirst)
{
    // Qt's addRoundedRect runs the other way: the second point must be below the first.
    const GeneralPath p = ShapeBuilder::roundRectangle(0, 0, 100, 50, 20, 10);
    EXPECT_GT(p.segment(1).endPoint().y(), p.segment(0).endPoint().y());
}

// An open arc of 100° is two cubics of 50°, each on the ellipse at its ends,
// with the platform's control-point factor for 50°.
TEST(ShapeBuilder, ArcSplitsIntoEqualPieces)
{
    const GeneralPathD p = ShapeBuilder::arcD(0, 0, 100, 50, 0, 100, ShapeBuilder::ARC_OPEN);
    ASSERT_EQ(p.segmentCount(), 3);
    EXPECT_EQ(p.segmentType(1), GeneralPathD::SEG_CUBICTO);
    EXPECT_EQ(p.segmentType(2), GeneralPathD::SEG_CUBICTO);
    auto onEllipse = [](double degrees) {
        const double a = -degrees / 180.0 * std::numbers::pi;
        return QPointF(50 + 50 * std::cos(a), 25 + 25 * std::sin(a));
    };
    const QPointF mid = p.segment(1).endPoint();
    const QPointF end = p.segment(2).endPoint();
    EXPECT_NEAR(mid.x(), onEllipse(50).x(), 1e-9);
    EXPECT_NEAR(mid.y(), onEllipse(50).y(), 1e-9);
    EXPECT_NEAR(end.x(), onEllipse(100).x(), 1e-9);
    EXPECT_NEAR(end.y(), onEllipse(100).y(), 1e-9);
    // First control point: tangent from the start, length k = 4/3 tan(25°/2 in radians…) of the radius.
    const double half = 25.0 / 180.0 * std::numbers::pi;
    const double k = 4.0 / 3.0 * std::sin(half) / (1.0 + std::cos(half));
    EXPECT_NEAR(p.segment(1).points[0].x(), 100, 1e-9);
    EXPECT_NEAR(p.segment(1).points[0].y(), 25 - k * 25, 1e-9);

    // The float builder holds the same values rounded to float.
    const GeneralPath f = ShapeBuilder::arc(0, 0, 100, 50, 0, 100, ShapeBuilder::ARC_OPEN);
    EXPECT_EQ(GeneralPath(p), f);
}

TEST(ShapeBuilder, ArcExtentIsClampedAndCountsPieces)
{
    struct Case {
        double extent;
        int cubics;
    };
    const Case cases[] = {{90, 1}, {90.0001, 2}, {-180, 2}, {270, 3}, {359, 4}, {360, 4}, {720, 4}, {-1000, 4}, {0, 0}, {1, 1}};
    for (const Case &c : cases) {
        const GeneralPath p = ShapeBuilder::arc(0, 0, 100, 100, 30, c.extent, ShapeBuilder::ARC_OPEN);
        EXPECT_EQ(p.segmentCount(), 1 + c.cubics) << c.extent;
    }
    // A clamped full turn ends where it starts, running clockwise on screen for a negative extent.
    const GeneralPathD full = ShapeBuilder::arcD(0, 0, 100, 100, 0, -720, ShapeBuilder::ARC_OPEN);
    EXPECT_NEAR(full.segment(4).endPoint().x(), 100, 1e-12);
    EXPECT_NEAR(full.segment(4).endPoint().y(), 50, 1e-12);
    EXPECT_GT(full.segment(1).endPoint().y(), 50); // first quarter goes down (toward larger y)
}

TEST(ShapeBuilder, NegativeSizesGiveEmptyPaths)
{
    EXPECT_TRUE(ShapeBuilder::rectangle(0, 0, -1, 5).isEmpty());
    EXPECT_TRUE(ShapeBuilder::rectangle(0, 0, 5, -1).isEmpty());
    EXPECT_TRUE(ShapeBuilder::roundRectangle(0, 0, -1, 5, 2, 2).isEmpty());
    EXPECT_TRUE(ShapeBuilder::roundRectangle(0, 0, 5, -1, 2, 2).isEmpty());
    EXPECT_TRUE(ShapeBuilder::ellipse(0, 0, -1, 5).isEmpty());
    EXPECT_TRUE(ShapeBuilder::ellipseD(0, 0, 5, -1).isEmpty());
    EXPECT_TRUE(ShapeBuilder::arc(0, 0, -1, 5, 0, 90, ShapeBuilder::ARC_PIE).isEmpty());
    // Zero sizes are shapes of their own.
    EXPECT_EQ(ShapeBuilder::rectangle(0, 0, 0, 0).segmentCount(), 6);
    EXPECT_THROW(ShapeBuilder::arc(0, 0, 1, 1, 0, 90, 3), std::invalid_argument);
}

TEST(ShapeBuilder, FloatCoordinatesReadBackAsFloats)
{
    const GeneralPath p = ShapeBuilder::rectangle(0.1, 0.2, 1, 1);
    const float *c = p.segmentCoords(0);
    EXPECT_EQ(c[0], 0.1f);
    EXPECT_EQ(c[1], 0.2f);
    EXPECT_EQ(p.segment(0).points[0], QPointF(double(0.1f), double(0.2f)));
    EXPECT_EQ(p.segmentCoords(1)[0], static_cast<float>(0.1 + 1.0));
    // The double twin keeps the doubles.
    EXPECT_EQ(ShapeBuilder::rectangleD(0.1, 0.2, 1, 1).segmentCoords(0)[0], 0.1);
}
