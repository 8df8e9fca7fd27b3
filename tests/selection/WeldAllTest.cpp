/*
 * Calls weldPair and weldAll directly and compares the union with the operands. Each union is
 * checked by area, and the larger cases also by region or by pixel, because two different outlines
 * can have the same area. The operands carry their own transforms and fill rules, so the tests
 * cover both the way into the reference object's space and the holes that have to survive there.
 */
#include "action/ActionAdd.h"
#include "action/ReferenceSpace.h"
#include "paint/ColorPaintAgent.h"
#include "util/AreaUtil.h"
#include "util/ShapeBuilder.h"
#include "util/TextEngine.h"
#include "util/TextFont.h"
#include "util/TransformUtil.h"
#include "xcomponent/XShape.h"

#include <QImage>
#include <QPainter>
#include <QTransform>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>

namespace {

std::shared_ptr<XShape> shapeOf(const GeneralPath &path, const QTransform &transform = QTransform())
{
    auto shape = std::make_shared<XShape>();
    shape->setShape(path);
    shape->setFillPaint(std::make_shared<ColorPaintAgent>(QColor(Qt::red)));
    shape->setTransform(transform);
    return shape;
}

// The rectangle starts at the origin and gets its place from the transform alone, so a weld that
// ignores transforms puts it in the wrong place.
std::shared_ptr<XShape> rectAt(double x, double y, double w, double h)
{
    return shapeOf(ShapeBuilder::rectangle(0, 0, w, h), QTransform::fromTranslate(x, y));
}

// A pair of circles about (cx, cy) in one even-odd path: a ring.
GeneralPath ring(double cx, double cy, double outer, double inner)
{
    // Both circles come from the same builder and run the same way round, so the non-zero rule
    // would fill the hole. The rule is therefore part of the shape, and a weld has to read the
    // operand by it.
    GeneralPath path(GeneralPath::WIND_EVEN_ODD);
    path.append(ShapeBuilder::ellipse(cx - outer, cy - outer, 2 * outer, 2 * outer), false);
    path.append(ShapeBuilder::ellipse(cx - inner, cy - inner, 2 * inner, 2 * inner), false);
    return path;
}

// The page outline of the element filled black on white, without
// antialiasing, so that a pixel is either in the region or not.
QImage rendered(XComponent &element, QSize size = QSize(400, 300))
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels, so the white has to be painted before the outline.
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.fillPath(element.getTransformedShape().toPainterPath(), Qt::black);
    return image;
}

bool filled(const QImage &image, int x, int y)
{
    return image.pixelColor(x, y) == QColor(Qt::black);
}

QPainterPath pageOutline(XComponent &element)
{
    return element.getTransformedShape().toPainterPath();
}

// No segment of the path ends where it starts and no node repeats the one
// before it.
void expectNoDegenerateSegments(const GeneralPath &path, const char *name)
{
    // current is the end of the last segment and start the beginning of the sub-path. A close
    // draws back to start, so current has to return there before the next segment is compared with
    // it.
    QPointF current;
    QPointF start;
    for (qsizetype i = 0; i < path.segmentCount(); ++i) {
        const auto segment = path.segment(i);
        if (segment.type == GeneralPath::SEG_CLOSE) {
            current = start;
            continue;
        }
        const QPointF end = segment.endPoint();
        if (segment.type == GeneralPath::SEG_MOVETO) {
            start = current = end;
            // A move has to be followed by a segment that draws. Another move, a close or the end
            // of the path straight after it would leave a sub-path of one point.
            EXPECT_TRUE(i + 1 < path.segmentCount() && path.segmentType(i + 1) != GeneralPath::SEG_MOVETO
                        && path.segmentType(i + 1) != GeneralPath::SEG_CLOSE)
                << name << ": empty sub-path at " << i;
            continue;
        }
        // QPointF compares approximately, so a segment that is only a rounding error long is
        // reported as well.
        EXPECT_FALSE(end == current) << name << ": zero-length segment " << i;
        current = end;
    }
}

// Tells a joined outline from operands that merely lie side by side: two touching rectangles have
// the right area but two sub-paths.
int subpathCount(const GeneralPath &path)
{
    int count = 0;
    for (qsizetype i = 0; i < path.segmentCount(); ++i)
        count += path.segmentType(i) == GeneralPath::SEG_MOVETO ? 1 : 0;
    return count;
}

} // namespace

TEST(WeldAllTest, TheFirstObjectGivesStyleAndTransformAndTheOthersJoinItsArea)
{
    auto target = rectAt(100, 100, 100, 50);
    target->setStrokePaint(std::make_shared<ColorPaintAgent>(QColor(Qt::blue)));
    auto ghost = rectAt(170, 100, 50, 50);
    ghost->setFillPaint(std::make_shared<ColorPaintAgent>(QColor(Qt::green)));

    // The ghost is passed first, but the target gives the fill and the transform. The target is
    // 100 x 50, the ghost 50 x 50 and their overlap 30 x 50, so the union is 5000 + 2500 - 1500 =
    // 6000.
    const XComponentPtr welded = ActionAdd::weldPair(ghost, target);
    ASSERT_TRUE(welded);
    EXPECT_EQ(welded->getTypeName(), XShape::typeName());
    EXPECT_EQ(welded->getTransform(), QTransform::fromTranslate(100, 100));
    auto fill = std::dynamic_pointer_cast<ColorPaintAgent>(welded->getFillPaint());
    ASSERT_TRUE(fill);
    EXPECT_EQ(fill->getColor(), QColor(Qt::red));
    EXPECT_EQ(welded->getShape().getWindingRule(), GeneralPath::WIND_NON_ZERO);
    EXPECT_NEAR(AreaUtil::area(pageOutline(*welded)), 6000.0, 6.0);
    EXPECT_EQ(subpathCount(welded->getShape()), 1);
    EXPECT_EQ(ActionAdd::weldAll({}), nullptr);
}

// Qt composes row vectors: the other object's transform must come first and
// the inverse of the reference's after it. A rotated reference shows the
// difference; a reference that cannot be inverted leaves the others in
// their own transforms' space.
TEST(WeldAllTest, OthersAreBroughtIntoTheReferenceSpace)
{
    struct Case {
        const char *name;
        QTransform reference;
    };
    // Two translations give the same result in either order, so the first case alone would not
    // notice a wrong one. In the second case the target stands upright at (125, 75, 50, 100) and
    // shares a 5 x 50 strip with the ghost, which makes a union of 7250.
    const Case cases[] = {
        {"translated", QTransform::fromTranslate(100, 100)},
        {"rotated about its centre", [] {
             QTransform t = QTransform::fromTranslate(100, 100);
             TransformUtil::preConcatenate(t, TransformUtil::rotation(std::numbers::pi / 2, 150, 125));
             return t;
         }()},
        {"rotated and scaled", [] {
             QTransform t = QTransform::fromTranslate(120, 90);
             TransformUtil::rotate(t, 0.4);
             TransformUtil::scale(t, 1.5, 0.75);
             return t;
         }()},
    };
    for (const Case &c : cases) {
        auto target = shapeOf(ShapeBuilder::rectangle(0, 0, 100, 50), c.reference);
        auto ghost = rectAt(170, 100, 50, 50);
        const XComponentPtr welded = ActionAdd::weldPair(ghost, target);
        ASSERT_TRUE(welded) << c.name;
        EXPECT_EQ(welded->getTransform(), c.reference) << c.name;
        // The expected region is united from the two page outlines, without going through the
        // reference space, so an error in that step cannot hide in both results.
        const QPainterPath expected = AreaUtil::unite(pageOutline(*target), pageOutline(*ghost));
        const double area = AreaUtil::area(expected);
        EXPECT_TRUE(AreaUtil::sameRegion(pageOutline(*welded), expected, area * 1e-3)) << c.name;
    }

    // The matrix part is zero, so every point maps to (100, 100) and there is no inverse. The area
    // is therefore read from the shape itself; the page outline would have none.
    auto flat = shapeOf(ShapeBuilder::rectangle(0, 0, 100, 50), QTransform(0, 0, 0, 0, 100, 100));
    auto other = rectAt(10, 10, 20, 20);
    const XComponentPtr welded = ActionAdd::weldAll({flat, other});
    ASSERT_TRUE(welded);
    EXPECT_NEAR(AreaUtil::area(welded->getShape().toPainterPath()), 5000.0, 1.0)
        << "the other joins by its own transform: (10, 10, 20, 20) lies inside (0, 0, 100, 50)";
    EXPECT_EQ(ReferenceSpace::transformInto(*other, *flat), other->getTransform());
}

// The union is the region the operands cover under their own fill rules:
// nested contours, holes and glyph counters survive it.
TEST(WeldAllTest, UnionsKeepHolesAndLoseNoContour)
{
    const TextFont font(QStringLiteral("DejaVu Sans"), true, false, 72.0f);
    const GeneralPath bob = TextEngine::glyphOutline(font, QStringLiteral("Bob"), QPointF(20, 120));
    // Without glyphs the text case would compare empty outlines and prove nothing. Its area is
    // measured from the outline, so the test does not rely on the metrics of the font.
    ASSERT_FALSE(bob.isEmpty());
    const double bobArea = AreaUtil::area(bob.toPainterPath());

    struct Pixel {
        QPoint at;
        bool filled;
    };
    struct Case {
        const char *name;
        std::function<XComponentList()> objects;
        double area;
        double tolerance;
        QList<Pixel> pixels;
    };
    // In the first case the small circle lies wholly inside the large one, and (100, 75) is within
    // both: if the inner contour became a hole, that pixel would be white. In the second the ring
    // is 6400 pi and the square adds 400; (110, 150) is 40 from the centre, in the hole between
    // the square and the inner radius of 60.
    const Case cases[] = {
        {"concentric circles",
         [] {
             return XComponentList{shapeOf(ShapeBuilder::ellipse(50, 50, 100, 100)),
                                   shapeOf(ShapeBuilder::ellipse(70, 70, 60, 60))};
         },
         std::numbers::pi * 2500, 0.005 * std::numbers::pi * 2500,
         {{{100, 100}, true}, {{100, 75}, true}, {{100, 125}, true}, {{160, 100}, false}}},
        {"ring and a square in its hole",
         [] {
             return XComponentList{shapeOf(ring(150, 150, 100, 60)), shapeOf(ShapeBuilder::rectangle(140, 140, 20, 20))};
         },
         std::numbers::pi * (10000 - 3600) + 400, 0.005 * std::numbers::pi * 10000,
         {{{150, 150}, true}, {{110, 150}, false}, {{150, 110}, false}, {{150, 70}, true}}},
        {"a text outline and a far rectangle",
         [bob] {
             return XComponentList{shapeOf(bob), shapeOf(ShapeBuilder::rectangle(320, 200, 40, 40))};
         },
         bobArea + 1600, 0.005 * (bobArea + 1600), {{{340, 220}, true}}},
        {"rectangles sharing an edge",
         [] { return XComponentList{rectAt(100, 100, 100, 50), rectAt(200, 100, 50, 50)}; }, 7500, 0.5,
         {{{150, 125}, true}, {{200, 125}, true}, {{225, 125}, true}, {{225, 160}, false}}},
    };
    for (const Case &c : cases) {
        // The list is kept after the weld because the same objects are painted below for
        // comparison.
        const XComponentList objects = c.objects();
        const XComponentPtr welded = ActionAdd::weldAll(objects);
        ASSERT_TRUE(welded) << c.name;
        EXPECT_EQ(welded->getShape().getWindingRule(), GeneralPath::WIND_NON_ZERO) << c.name;
        EXPECT_NEAR(AreaUtil::area(pageOutline(*welded)), c.area, c.tolerance) << c.name;
        expectNoDegenerateSegments(welded->getShape(), c.name);
        const QImage image = rendered(*welded);
        for (const Pixel &p : c.pixels)
            EXPECT_EQ(filled(image, p.at.x(), p.at.y()), p.filled) << c.name << " at " << p.at.x() << ", " << p.at.y();
        // Every pixel the operands fill, the union fills, and no other.
        QImage expected(image.size(), QImage::Format_ARGB32_Premultiplied);
        expected.fill(Qt::white);
        {
            // Painting the objects one after the other in the same black gives their union, each
            // read by its own fill rule. The block ends the painter before the pixels are read.
            QPainter painter(&expected);
            for (const XComponentPtr &object : objects)
                painter.fillPath(object->getTransformedShape().toPainterPath(), Qt::black);
        }
        // Counts over all 400 x 300 pixels, which also finds a lost contour that none of the
        // listed points touches.
        int differing = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                differing += image.pixel(x, y) != expected.pixel(x, y) ? 1 : 0;
        // Pixels on an edge may fall either way.
        EXPECT_LT(differing, 60) << c.name;
    }

    // The right edge of one is the left edge of the other at x = 200. A single sub-path shows that
    // this edge is gone from the outline.
    const XComponentPtr adjacent = ActionAdd::weldAll({rectAt(100, 100, 100, 50), rectAt(200, 100, 50, 50)});
    EXPECT_EQ(subpathCount(adjacent->getShape()), 1);
}
