#include "util/AreaUtil.h"
#include "util/GeneralPath.h"
#include "util/ShapeBuilder.h"

#include <gtest/gtest.h>

#include <numbers>

namespace {

QPainterPath rect(double x, double y, double w, double h)
{
    return ShapeBuilder::rectangle(x, y, w, h).toPainterPath();
}

} // namespace

TEST(AreaUtil, AreaCountsOverlapsOnceAndHolesNegative)
{
    struct Case {
        const char *name;
        QPainterPath path;
        double area;
        double tolerance;
    };
    QPainterPath twoOverlapping = rect(0, 0, 10, 10);
    twoOverlapping.addPath(rect(5, 0, 10, 10));
    twoOverlapping.setFillRule(Qt::WindingFill);
    QPainterPath nestedOddEven = rect(0, 0, 30, 30);
    nestedOddEven.addPath(rect(10, 10, 10, 10));
    nestedOddEven.setFillRule(Qt::OddEvenFill);
    QPainterPath nestedWinding = nestedOddEven;
    nestedWinding.setFillRule(Qt::WindingFill);
    const Case cases[] = {
        {"empty", QPainterPath(), 0, 0},
        {"rect", rect(1, 2, 3, 4), 12, 1e-9},
        {"overlap counted once", twoOverlapping, 150, 1e-9},
        {"hole under odd-even", nestedOddEven, 800, 1e-9},
        {"no hole under non-zero", nestedWinding, 900, 1e-9},
        {"circle", ShapeBuilder::ellipse(0, 0, 100, 100).toPainterPath(), std::numbers::pi * 2500, 5},
        {"line", ShapeBuilder::line(0, 0, 10, 10).toPainterPath(), 0, 1e-9},
    };
    for (const Case &c : cases)
        EXPECT_NEAR(AreaUtil::area(c.path), c.area, c.tolerance) << c.name;
}

// Pairs that cover the same region however they are built, and pairs that do not.
TEST(AreaUtil, SameRegionIsSymmetricDifferenceArea)
{
    // Two halves united give the whole.
    const QPainterPath whole = rect(0, 0, 20, 10);
    const QPainterPath halves = AreaUtil::unite(rect(0, 0, 10, 10), rect(10, 0, 10, 10));
    EXPECT_TRUE(AreaUtil::sameRegion(whole, halves));
    // A rectangle and the same rectangle traced from another corner in the other direction.
    QPainterPath reversed;
    reversed.moveTo(20, 10);
    reversed.lineTo(20, 0);
    reversed.lineTo(0, 0);
    reversed.lineTo(0, 10);
    reversed.closeSubpath();
    EXPECT_TRUE(AreaUtil::sameRegion(whole, reversed));
    EXPECT_FALSE(AreaUtil::sameRegion(whole, rect(0, 0, 20, 9.9)));
    EXPECT_TRUE(AreaUtil::sameRegion(whole, rect(0, 0, 20, 9.9), 2.5));
    // A frame built by subtraction and by even-odd nesting.
    QPainterPath frameOddEven = rect(0, 0, 30, 30);
    frameOddEven.addPath(rect(10, 10, 10, 10));
    frameOddEven.setFillRule(Qt::OddEvenFill);
    EXPECT_TRUE(AreaUtil::sameRegion(AreaUtil::subtract(rect(0, 0, 30, 30), rect(10, 10, 10, 10)), frameOddEven));
    EXPECT_TRUE(AreaUtil::isEmptyArea(AreaUtil::intersect(rect(0, 0, 10, 10), rect(10, 0, 10, 10))));
    EXPECT_FALSE(AreaUtil::isEmptyArea(rect(0, 0, 1, 1)));
}

// Qt's boolean result is odd-even with its hole wound like the outer contour;
// asking for non-zero must keep the hole.
TEST(AreaUtil, ResultsKeepTheirRegionUnderTheRequestedRule)
{
    const QPainterPath outer = rect(0, 0, 30, 30);
    const QPainterPath inner = rect(10, 10, 10, 10);
    const QPainterPath island = rect(13, 13, 4, 4);
    for (const Qt::FillRule rule : {Qt::WindingFill, Qt::OddEvenFill}) {
        QPainterPath frame = AreaUtil::subtract(outer, inner, rule);
        EXPECT_EQ(frame.fillRule(), rule);
        EXPECT_FALSE(frame.contains(QPointF(15, 15))) << rule;
        EXPECT_TRUE(frame.contains(QPointF(5, 5))) << rule;
        // An island in the hole: depth 2, filled again.
        const QPainterPath withIsland = AreaUtil::unite(frame, island, rule);
        EXPECT_TRUE(withIsland.contains(QPointF(15, 15))) << rule;
        EXPECT_FALSE(withIsland.contains(QPointF(11, 11))) << rule;
        EXPECT_NEAR(AreaUtil::area(withIsland), 900 - 100 + 16, 1e-9) << rule;
    }
    // The bare Qt result switched to non-zero loses its hole: the fault the helper avoids.
    QPainterPath bare = outer.subtracted(inner);
    bare.setFillRule(Qt::WindingFill);
    EXPECT_TRUE(bare.contains(QPointF(15, 15)));
    // The same re-winding on a GeneralPath read back from the result.
    const GeneralPath model = GeneralPath::fromPainterPath(AreaUtil::subtract(outer, inner));
    EXPECT_EQ(model.getWindingRule(), GeneralPath::WIND_NON_ZERO);
    EXPECT_FALSE(model.contains(QPointF(15, 15)));
    EXPECT_TRUE(model.contains(QPointF(5, 5)));
}

TEST(AreaUtil, CurvedResultsAreRewoundToo)
{
    const QPainterPath disc = ShapeBuilder::ellipse(0, 0, 100, 100).toPainterPath();
    const QPainterPath hole = ShapeBuilder::ellipse(25, 25, 50, 50).toPainterPath();
    const QPainterPath ring = AreaUtil::subtract(disc, hole, Qt::WindingFill);
    EXPECT_FALSE(ring.contains(QPointF(50, 50)));
    EXPECT_TRUE(ring.contains(QPointF(10, 50)));
    EXPECT_NEAR(AreaUtil::area(ring), std::numbers::pi * (2500 - 625), 10);

    // Two same-direction ellipses read odd-even: re-wound for non-zero, the inner one runs backwards.
    QPainterPath nested = disc;
    nested.addPath(hole);
    const QPainterPath rewound = AreaUtil::withFillRule(nested, Qt::WindingFill);
    EXPECT_EQ(rewound.fillRule(), Qt::WindingFill);
    EXPECT_EQ(rewound.elementCount(), nested.elementCount());
    EXPECT_FALSE(rewound.contains(QPointF(50, 50)));
    EXPECT_TRUE(rewound.contains(QPointF(10, 50)));
    EXPECT_TRUE(AreaUtil::sameRegion(rewound, ring, 10));
}
