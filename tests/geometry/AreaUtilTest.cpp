/*
 * Checks the area, comparison and boolean operations of AreaUtil on painter paths, with expected
 * values worked out apart from the code under test. The first tests use fixed shapes and points
 * and concentrate on holes: under the non-zero rule a hole stays open only if its contour winds
 * against the outer one. The last test is a sweep: Figure gives a shape both as a path and as
 * plain arithmetic, apply runs an operation on the paths, and holds and expectedArea say what the
 * result should be for a pixel and for the whole.
 */
#include "util/AreaUtil.h"
#include "util/GeneralPath.h"
#include "util/ShapeBuilder.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <cmath>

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
    // Both rectangles have an area of 100 and they share a strip 5 wide and 10 high, so the region
    // is 100 + 100 - 50 = 150. Adding up the contours' own areas would give 200.
    QPainterPath twoOverlapping = rect(0, 0, 10, 10);
    twoOverlapping.addPath(rect(5, 0, 10, 10));
    twoOverlapping.setFillRule(Qt::WindingFill);
    QPainterPath nestedOddEven = rect(0, 0, 30, 30);
    nestedOddEven.addPath(rect(10, 10, 10, 10));
    nestedOddEven.setFillRule(Qt::OddEvenFill);
    // The same two contours under the other rule: odd-even leaves 900 - 100 = 800, while non-zero,
    // with both contours wound alike, fills the inside and gives 900.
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
    // The strip missing at the bottom is 20 wide and 0.1 high, an area of 2. The default tolerance
    // must be below that, while 2.5 in the next line accepts it.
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
        // The point 15, 15 is in the island, which spans 13 to 17; 11, 11 is in the hole but
        // outside the island. For non-zero the contours must alternate in direction, so that the
        // winding count is, for instance, 1 in the frame, 0 in the hole and 1 in the island.
        EXPECT_TRUE(withIsland.contains(QPointF(15, 15))) << rule;
        EXPECT_FALSE(withIsland.contains(QPointF(11, 11))) << rule;
        EXPECT_NEAR(AreaUtil::area(withIsland), 900 - 100 + 16, 1e-9) << rule;
    }
    // The bare Qt result switched to non-zero loses its hole: the fault the helper avoids.
    QPainterPath bare = outer.subtracted(inner);
    bare.setFillRule(Qt::WindingFill);
    // Both contours count 1 at this point, which makes 2, and non-zero takes that as inside.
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
    // The radii are 50 and 25 around 50, 50. The point 10, 50 lies 40 from the centre and so in
    // the ring. The area check allows a difference of 10 because a path approximates a circle by
    // Bezier curves.
    EXPECT_FALSE(ring.contains(QPointF(50, 50)));
    EXPECT_TRUE(ring.contains(QPointF(10, 50)));
    EXPECT_NEAR(AreaUtil::area(ring), std::numbers::pi * (2500 - 625), 10);

    // Two same-direction ellipses read odd-even: re-wound for non-zero, the inner one runs backwards.
    QPainterPath nested = disc;
    nested.addPath(hole);
    const QPainterPath rewound = AreaUtil::withFillRule(nested, Qt::WindingFill);
    EXPECT_EQ(rewound.fillRule(), Qt::WindingFill);
    // Turning a contour round must keep its curves as curves; flattening them into lines would
    // change the number of elements.
    EXPECT_EQ(rewound.elementCount(), nested.elementCount());
    EXPECT_FALSE(rewound.contains(QPointF(50, 50)));
    EXPECT_TRUE(rewound.contains(QPointF(10, 50)));
    EXPECT_TRUE(AreaUtil::sameRegion(rewound, ring, 10));
}

// Holes that touch their outer contour or run along it, as Qt's operations
// hand them back, read odd-even: re-wound, they stay holes.
TEST(AreaUtil, HolesAlongTheirOuterContourAreRewound)
{
    // Three sides of the second rectangle lie on the first one's outline, and the diamond below
    // has two corners on it. Such a corner is neither inside nor outside the outer contour, so the
    // nesting cannot be told from an arbitrary corner of the hole.
    QPainterPath flush = rect(0, 0, 100, 100);
    flush.addPath(rect(50, 0, 50, 100));
    QPainterPath touching = rect(0, 0, 100, 100);
    QPainterPath diamond;
    diamond.moveTo(0, 50);
    diamond.lineTo(50, 10);
    diamond.lineTo(100, 50);
    diamond.lineTo(50, 90);
    diamond.closeSubpath();
    touching.addPath(diamond);
    struct Case {
        const char *name;
        QPainterPath evenOdd;
        QPointF inHole;
        QPointF filled;
        double area;
    };
    // The diamond is 100 wide and 80 high, so it takes 100 * 80 / 2 = 4000 out of the square's
    // 10000.
    const Case cases[] = {
        {"hole flush with a side", flush, {75, 50}, {25, 50}, 5000},
        {"hole touching two sides", touching, {50, 50}, {5, 5}, 10000 - 4000},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QPainterPath rewound = AreaUtil::withFillRule(c.evenOdd, Qt::WindingFill);
        EXPECT_FALSE(rewound.contains(c.inHole));
        EXPECT_TRUE(rewound.contains(c.filled));
        EXPECT_NEAR(AreaUtil::area(rewound), c.area, 1e-6);
    }
}

namespace {

// A rectangle, a diamond or a disc that answers whether a point lies inside
// it and whether a point lies near a curve of its boundary. No pixel centre
// lies on the boundary of a rectangle on whole numbers, nor on that of a
// diamond whose half width and half height are 50 and 40.
struct Figure {
    enum class Kind { Rectangle, Diamond, Disc, RightHalfDisc };
    Kind kind;
    double x, y, w, h; // the bounds; a disc's are a square

    static Figure rectangle(double x, double y, double w, double h) { return {Kind::Rectangle, x, y, w, h}; }
    // On an edge 4 * dx + 5 * dy = 200 holds for the distances dx and dy from the middle. With
    // whole x and y, both distances of a pixel centre end in .5, so the first product is whole,
    // the second ends in .5, and the sum cannot be 200.
    static Figure diamond(double x, double y) { return {Kind::Diamond, x, y, 100, 80}; }
    static Figure disc(double cx, double cy, double r) { return {Kind::Disc, cx - r, cy - r, 2 * r, 2 * r}; }
    static Figure rightHalfDisc(double cx, double cy, double r)
    {
        // The bounds are those of the full disc and not of the half, so w / 2 stays the radius and
        // x + r the centre in the methods below.
        return {Kind::RightHalfDisc, cx - r, cy - r, 2 * r, 2 * r};
    }

    QPainterPath path() const
    {
        switch (kind) {
        case Kind::Rectangle: return ShapeBuilder::rectangle(x, y, w, h).toPainterPath();
        case Kind::Diamond: {
            QPainterPath p;
            p.moveTo(x, y + h / 2);
            p.lineTo(x + w / 2, y);
            p.lineTo(x + w, y + h / 2);
            p.lineTo(x + w / 2, y + h);
            p.closeSubpath();
            p.setFillRule(Qt::WindingFill);
            return p;
        }
        case Kind::Disc: return ShapeBuilder::ellipse(x, y, w, h).toPainterPath();
        // The half circle from -90 to 90 degrees passes through 0, the right side, and the chord
        // closes it along the vertical diameter, in agreement with contains.
        case Kind::RightHalfDisc: return ShapeBuilder::arc(x, y, w, h, -90, 180, ShapeBuilder::ARC_CHORD).toPainterPath();
        }
        return {};
    }
    double area() const
    {
        const double r = w / 2;
        switch (kind) {
        case Kind::Rectangle: return w * h;
        case Kind::Diamond: return w * h / 2;
        case Kind::Disc: return std::numbers::pi * r * r;
        case Kind::RightHalfDisc: return std::numbers::pi * r * r / 2;
        }
        return 0;
    }
    bool contains(const QPointF &p) const
    {
        if (kind == Kind::Rectangle)
            return p.x() > x && p.x() < x + w && p.y() > y && p.y() < y + h;
        // The distances from the middle, as shares of the half width and half height, add up to 1
        // on the edge. With the middle at 70, 70 the point 50.5, 60.5 gives 0.39 + 0.2375, which
        // is inside.
        if (kind == Kind::Diamond)
            return std::abs(p.x() - (x + w / 2)) / (w / 2) + std::abs(p.y() - (y + h / 2)) / (h / 2) < 1;
        const double r = w / 2;
        const bool inDisc = std::hypot(p.x() - (x + r), p.y() - (y + r)) < r;
        return kind == Kind::Disc ? inDisc : inDisc && p.x() > x + r;
    }
    // Whether p lies so near a curved boundary that flattening the curve
    // may put it on either side.
    bool nearCurve(const QPointF &p) const
    {
        if (kind == Kind::Rectangle || kind == Kind::Diamond)
            return false;
        // The band reaches half a unit to both sides of the whole circle. For the half disc that
        // includes the left arc it does not have, which merely leaves those pixels unchecked too.
        const double r = w / 2;
        return std::abs(std::hypot(p.x() - (x + r), p.y() - (y + r)) - r) < 0.5;
    }
};

enum class Operation { Unite, Intersect, Subtract, ExclusiveOr };

const char *nameOf(Operation operation)
{
    switch (operation) {
    case Operation::Unite: return "unite";
    case Operation::Intersect: return "intersect";
    case Operation::Subtract: return "subtract";
    case Operation::ExclusiveOr: return "exclusiveOr";
    }
    return "";
}

QPainterPath apply(Operation operation, const QPainterPath &a, const QPainterPath &b, Qt::FillRule rule)
{
    switch (operation) {
    case Operation::Unite: return AreaUtil::unite(a, b, rule);
    case Operation::Intersect: return AreaUtil::intersect(a, b, rule);
    case Operation::Subtract: return AreaUtil::subtract(a, b, rule);
    case Operation::ExclusiveOr: return AreaUtil::exclusiveOr(a, b, rule);
    }
    return {};
}

bool holds(Operation operation, bool inA, bool inB)
{
    switch (operation) {
    case Operation::Unite: return inA || inB;
    case Operation::Intersect: return inA && inB;
    case Operation::Subtract: return inA && !inB;
    case Operation::ExclusiveOr: return inA != inB;
    }
    return false;
}

// Works by inclusion and exclusion. A square of 10000 and a cutter of 5000 inside it give 10000
// for unite and 5000 for the other three; with the two swapped, subtract gives 5000 - 5000 = 0.
double expectedArea(Operation operation, double a, double b, double both)
{
    switch (operation) {
    case Operation::Unite: return a + b - both;
    case Operation::Intersect: return both;
    case Operation::Subtract: return a - both;
    case Operation::ExclusiveOr: return a + b - 2 * both;
    }
    return 0;
}

} // namespace

// Every operation on pairs whose outlines are flush, share edges, nest or
// lie apart gives the region it means under either fill rule: by area, and
// by the pixels a fill of the result paints.
TEST(AreaUtil, OperationsGiveTheirRegionForTouchingNestedAndDisjointOutlines)
{
    constexpr double pi = std::numbers::pi;
    struct Pair {
        const char *name;
        Figure a, b;
        double overlap; // the area a and b have in common
    };
    // The figures must fit into the 200 by 200 image painted below. Where one lies wholly inside
    // the other, the overlap is its own area: 4000 for the diamond, pi * 40 * 40 = pi * 1600 for a
    // nested disc of radius 40.
    const Pair pairs[] = {
        {"rectangles, cutter flush with one side", Figure::rectangle(20, 20, 100, 100),
         Figure::rectangle(70, 20, 50, 100), 5000},
        {"rectangles, cutter flush in a corner", Figure::rectangle(20, 20, 100, 100),
         Figure::rectangle(70, 70, 50, 50), 2500},
        {"rectangles sharing an edge side by side", Figure::rectangle(20, 20, 100, 100),
         Figure::rectangle(120, 20, 60, 100), 0},
        {"rectangles overlapping along shared sides", Figure::rectangle(20, 20, 100, 100),
         Figure::rectangle(70, 20, 100, 100), 5000},
        {"rectangle nested in another", Figure::rectangle(20, 20, 100, 100), Figure::rectangle(45, 45, 50, 50), 2500},
        {"diamond touching two sides of a square from inside", Figure::rectangle(20, 20, 100, 100),
         Figure::diamond(20, 30), 4000},
        {"rectangles apart", Figure::rectangle(20, 20, 100, 100), Figure::rectangle(140, 140, 40, 40), 0},
        {"disc touching the inside of another", Figure::disc(100, 100, 80), Figure::disc(140, 100, 40),
         pi * 1600},
        {"disc and its half: a shared arc", Figure::disc(100, 100, 80), Figure::rightHalfDisc(100, 100, 80),
         pi * 3200},
        {"disc nested in another", Figure::disc(100, 100, 80), Figure::disc(100, 100, 40), pi * 1600},
        {"discs apart", Figure::disc(50, 50, 40), Figure::disc(150, 150, 40), 0},
        {"discs touching from outside", Figure::disc(50, 100, 40), Figure::disc(130, 100, 40), 0},
        {"disc touching every side of a square", Figure::rectangle(20, 20, 160, 160), Figure::disc(100, 100, 80),
         pi * 6400},
    };
    const Operation operations[] = {Operation::Unite, Operation::Intersect, Operation::Subtract,
                                    Operation::ExclusiveOr};
    for (const Pair &pair : pairs) {
        // Subtract gives another region when its operands change places, while the other three
        // must give the same one. With 13 pairs, 2 orders, 4 operations and 2 rules the body runs
        // 208 times.
        for (const bool swapped : {false, true}) {
            const Figure &first = swapped ? pair.b : pair.a;
            const Figure &second = swapped ? pair.a : pair.b;
            for (const Operation operation : operations) {
                for (const Qt::FillRule rule : {Qt::WindingFill, Qt::OddEvenFill}) {
                    SCOPED_TRACE(::testing::Message() << pair.name << (swapped ? " (swapped), " : ", ")
                                                      << nameOf(operation) << ", "
                                                      << (rule == Qt::WindingFill ? "non-zero" : "even-odd"));
                    const QPainterPath result = apply(operation, first.path(), second.path(), rule);
                    EXPECT_EQ(result.fillRule(), rule);

                    const double expected = expectedArea(operation, first.area(), second.area(), pair.overlap);
                    // The share of 0.5 percent allows for curves that the path approximates; the
                    // added 1e-6 keeps a usable limit where the expected area is 0, as when the
                    // outer square is subtracted from the one nested in it.
                    EXPECT_NEAR(AreaUtil::area(result), expected, 0.005 * expected + 1e-6);

                    QImage image(200, 200, QImage::Format_ARGB32);
                    image.fill(Qt::white);
                    {
                        // The block ends the painter before the pixels are read. Antialiasing is
                        // off by default, so a pixel is either black or white and its centre
                        // decides.
                        QPainter painter(&image);
                        painter.fillPath(result, Qt::black);
                    }
                    int wrong = 0;
                    QPoint firstWrong;
                    for (int y = 0; y < image.height(); ++y) {
                        for (int x = 0; x < image.width(); ++x) {
                            const QPointF centre(x + 0.5, y + 0.5);
                            if (first.nearCurve(centre) || second.nearCurve(centre))
                                continue;
                            const bool painted = image.pixel(x, y) == qRgb(0, 0, 0);
                            if (painted != holds(operation, first.contains(centre), second.contains(centre))) {
                                // Counting goes on after the first wrong pixel, so a failure
                                // reports the extent and one place to look instead of a line for
                                // each pixel.
                                if (wrong++ == 0)
                                    firstWrong = QPoint(x, y);
                            }
                        }
                    }
                    EXPECT_EQ(wrong, 0) << "first at " << firstWrong.x() << ", " << firstWrong.y();
                }
            }
        }
    }
}
