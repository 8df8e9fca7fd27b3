// Arrowheads on elements: fitting on setArrowStyles, the outline bounds and
// hit tests that include them, following transforms, groups, and painting
// after the outline under the outline opacity.
#include "ArrowTestSupport.h"

#include "paint/PaintAgentFactory.h"
#include "stroke/BasicStrokeParam.h"
#include "stroke/StrokeFactory.h"
#include "util/ShapeBuilder.h"
#include "xcomponent/ArrowheadFactory.h"
#include "xcomponent/ElementGraphics.h"
#include "xcomponent/XCompound.h"
#include "xcomponent/XShape.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <functional>

namespace {

using arrowtest::segments;

constexpr float kPi = 3.1415927f;

// Predefined head i at both ends, or only at the end.
QList<ArrowStyle> bothEnds(int head)
{
    return ArrowheadFactory::getPredefinedStyleSets()[2 * head + 1];
}

QList<ArrowStyle> endOnly(int head)
{
    return ArrowheadFactory::getPredefinedStyleSets()[2 * head];
}

std::shared_ptr<XShape> line(double x1, double y1, double x2, double y2)
{
    auto shape = std::make_shared<XShape>();
    shape->setShape(ShapeBuilder::line(x1, y1, x2, y2));
    return shape;
}

QImage painted(const std::function<void(QPainter &)> &paint)
{
    QImage image(200, 100, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    paint(painter);
    painter.end();
    return image;
}

int grey(const QImage &image, int x, int y)
{
    return qGray(image.pixel(x, y));
}

} // namespace

TEST(ArrowElement, BoundsAndHitTestsIncludeTheHeads)
{
    auto plain = line(0, 50, 100, 50);
    EXPECT_FALSE(plain->intersectsPoint(95, 55));

    auto arrowed = line(0, 50, 100, 50);
    arrowed->setArrowStyles(bothEnds(5));
    const QRectF bounds = ElementGraphics::getOutlineBounds(*arrowed);
    EXPECT_NEAR(bounds.x(), -0.1857, 0.01);
    EXPECT_NEAR(bounds.y(), 45.2615, 0.01);
    EXPECT_NEAR(bounds.width(), 100.3714, 0.01);
    EXPECT_NEAR(bounds.height(), 9.4770, 0.01);
    EXPECT_EQ(arrowed->getHitBounds(), QRect(-1, 45, 102, 10));
    EXPECT_EQ(arrowed->getRepaintBounds(), QRect(-6, 40, 112, 20));
    EXPECT_TRUE(arrowed->intersectsPoint(95, 56.9));
    EXPECT_FALSE(arrowed->intersectsPoint(95, 57.1));

    // The stroked outline itself holds the heads, and so do the element's bounds.
    const QPainterPath outline = ElementGraphics::getOutlineShape(*arrowed);
    EXPECT_TRUE(outline.contains(QPointF(95.5, 52.5)));
    EXPECT_FALSE(ElementGraphics::getOutlineShape(*plain).contains(QPointF(95.5, 52.5)));
    EXPECT_LT(arrowed->getBounds2D().top(), 46.5);
    EXPECT_GT(arrowed->getBounds2D().bottom(), 54.5);

    // Taking them off shrinks the bounds again.
    arrowed->setArrowStyles({});
    EXPECT_TRUE(arrowed->getArrowStyles().isEmpty());
    EXPECT_EQ(arrowed->getHitBounds(), plain->getHitBounds());
}

TEST(ArrowElement, StylesAreCopiedAndFittedToTheElement)
{
    // Styles placed on one element and handed to another are fitted anew.
    auto first = line(0, 50, 100, 50);
    first->setArrowStyles(endOnly(4));
    auto second = line(0, 0, 0, 40);
    second->setArrowStyles(first->getArrowStyles());
    ASSERT_EQ(second->getArrowStyles().size(), 1);
    EXPECT_EQ(second->getArrowStyles()[0].getArrowhead(), first->getArrowStyles()[0].getArrowhead());
    EXPECT_EQ(segments(second->getArrowStyles()[0].getPlacedShape()), "M 0 40, L -4 30, L 4 30, Z");
    EXPECT_EQ(segments(first->getArrowStyles()[0].getPlacedShape()), "M 100 50, L 90 54, L 90 46, Z");

    // The page outline is the one fitted to.
    auto moved = line(0, 0, 100, 0);
    moved->translate(0, 50);
    moved->setArrowStyles(bothEnds(4));
    EXPECT_EQ(segments(moved->getArrowStyles()[0].getPlacedShape()), "M 0 50, L 10 46, L 10 54, Z");

    // A clone carries copies fitted to its own outline.
    const XComponentPtr copy = first->clone();
    ASSERT_EQ(copy->getArrowStyles().size(), 1);
    EXPECT_EQ(segments(copy->getArrowStyles()[0].getPlacedShape()), "M 100 50, L 90 54, L 90 46, Z");
    EXPECT_EQ(copy->getHitBounds(), first->getHitBounds());
}

TEST(ArrowElement, HeadsFollowEveryChangeOfTheOutline)
{
    auto arrowed = line(0, 50, 100, 50);
    arrowed->setArrowStyles(bothEnds(5));
    const QRect before = arrowed->getHitBounds();

    arrowed->translate(0, 10);
    EXPECT_EQ(segments(arrowed->getArrowStyles()[1].getPlacedShape()), "M 100 60, L 90 64, L 90 56, Z");
    EXPECT_EQ(arrowed->getHitBounds(), before.translated(0, 10));
    EXPECT_TRUE(arrowed->intersectsPoint(95, 66.9));

    arrowed->setShape(ShapeBuilder::line(0, 50, 0, 0));
    EXPECT_EQ(segments(arrowed->getArrowStyles()[1].getPlacedShape()), "M 0 10, L 4 20, L -4 20, Z");

    arrowed->setTransform(QTransform::fromScale(2, 2));
    EXPECT_EQ(segments(arrowed->getArrowStyles()[1].getPlacedShape()), "M 0 0, L 4 10, L -4 10, Z");

    // A line shrunk to a point drops its heads and gets them back with a length.
    arrowed->setTransform(std::nullopt);
    arrowed->setShape(ShapeBuilder::line(20, 20, 20, 20));
    EXPECT_TRUE(arrowed->getArrowStyles()[1].getPlacedShape().isEmpty());
    EXPECT_EQ(arrowed->getHitBounds(), QRect(18, 18, 4, 4));
    arrowed->setShape(ShapeBuilder::line(20, 20, 40, 20));
    EXPECT_EQ(segments(arrowed->getArrowStyles()[1].getPlacedShape()), "M 40 20, L 30 24, L 30 16, Z");
}

TEST(ArrowElement, WithTheTransformAppliedToAllTheHeadsSitOnTheOwnOutline)
{
    auto arrowed = line(0, 0, 50, 0);
    arrowed->setTransform(QTransform::fromScale(2, 2));
    arrowed->setApplyTransformAll(true);
    arrowed->setArrowStyles(endOnly(4));
    EXPECT_EQ(*arrowed->getArrowStyles()[0].getPlacedOn(), GeneralPathD(ShapeBuilder::line(0, 0, 50, 0)));
    EXPECT_EQ(segments(arrowed->getArrowStyles()[0].getPlacedShape()), "M 50 0, L 40 4, L 40 -4, Z");
    // Scaled with the element: 16 high, and one unit of stroke twice over.
    arrowed->setStrokeControl(XComponent::STROKE_PRECISE);
    const QRectF bounds = ElementGraphics::getOutlineBounds(*arrowed);
    EXPECT_GT(bounds.height(), 17.5);
    EXPECT_LT(bounds.height(), 20);

    arrowed->setApplyTransformAll(false);
    EXPECT_EQ(segments(arrowed->getArrowStyles()[0].getPlacedShape()), "M 100 0, L 90 4, L 90 -4, Z");
    EXPECT_LT(ElementGraphics::getOutlineBounds(*arrowed).height(), 10);
}

TEST(ArrowElement, RepaintingAnUnchangedLineMeasuresNothing)
{
    auto arrowed = line(20, 50, 180, 50);
    arrowed->setArrowStyles(bothEnds(5));
    painted([&](QPainter &g) { arrowed->paint(g); });
    arrowed->getHitBounds();
    arrowed->getBounds2D();

    std::uint64_t before = ArrowStyle::measureCount();
    for (int i = 0; i < 3; ++i) {
        painted([&](QPainter &g) { arrowed->paint(g); });
        painted([&](QPainter &g) { arrowed->paintContent(g, true); });
    }
    arrowed->invalidateRendering();
    arrowed->getHitBounds();
    EXPECT_EQ(ArrowStyle::measureCount(), before);

    // A move measures each head once, however often it is painted after.
    before = ArrowStyle::measureCount();
    arrowed->translate(5, 0);
    arrowed->getHitBounds();
    painted([&](QPainter &g) { arrowed->paint(g); });
    painted([&](QPainter &g) { arrowed->paint(g); });
    EXPECT_EQ(ArrowStyle::measureCount() - before, 2u);
}

TEST(ArrowElement, AGroupHandsTheStylesToItsMembers)
{
    auto group = std::make_shared<XCompound>();
    auto across = line(0, 0, 100, 0);
    auto down = line(0, 0, 0, 100);
    group->addChild(across);
    group->addChild(down);
    group->setArrowStyles(endOnly(4));
    ASSERT_EQ(across->getArrowStyles().size(), 1);
    ASSERT_EQ(down->getArrowStyles().size(), 1);
    EXPECT_EQ(segments(across->getArrowStyles()[0].getPlacedShape()), "M 100 0, L 90 4, L 90 -4, Z");
    EXPECT_EQ(segments(down->getArrowStyles()[0].getPlacedShape()), "M 0 100, L -4 90, L 4 90, Z");
    EXPECT_TRUE(group->intersectsPoint(95, 5.5));
}

TEST(ArrowElement, HeadsArePaintedAfterTheOutline)
{
    // A precise line of width 1 on the pixel row 50, from x = 20 to 180.
    auto arrowed = line(20, 50.5, 180, 50.5);
    arrowed->setStrokeControl(XComponent::STROKE_PRECISE);
    for (const bool direct : {false, true}) {
        auto paint = [&](QPainter &g) {
            if (direct)
                arrowed->paintContent(g, true);
            else
                arrowed->paint(g);
        };
        SCOPED_TRACE(direct ? "direct" : "with the paint objects");

        arrowed->setArrowStyles({});
        const QImage bare = painted(paint);
        EXPECT_EQ(grey(bare, 100, 50), 0);
        EXPECT_EQ(grey(bare, 172, 51), 255);

        // The filled triangle at the end (tip at 180, base at 170).
        arrowed->setArrowStyles(endOnly(5));
        const QImage filled = painted(paint);
        EXPECT_EQ(grey(filled, 172, 51), 0);
        EXPECT_EQ(grey(filled, 176, 50), 0);
        EXPECT_EQ(grey(filled, 174, 56), 255);
        EXPECT_EQ(grey(filled, 25, 52), 255); // nothing at the start

        // The white-filled one covers the line inside it: it comes after.
        arrowed->setArrowStyles(endOnly(6));
        const QImage hollow = painted(paint);
        EXPECT_EQ(grey(hollow, 176, 50), 255);
        EXPECT_EQ(grey(hollow, 172, 51), 255);
        EXPECT_EQ(grey(hollow, 165, 50), 0);
        EXPECT_LT(grey(hollow, 170, 52), 200); // its black base, half a pixel each side
    }
}

TEST(ArrowElement, HeadsAreTranslucentUnderTheOutlineOpacity)
{
    auto arrowed = line(20, 50.5, 180, 50.5);
    arrowed->setStrokeControl(XComponent::STROKE_PRECISE);
    arrowed->setArrowStyles(endOnly(5));
    arrowed->setStrokeOpacity(0.5f);
    for (const bool direct : {false, true}) {
        SCOPED_TRACE(direct ? "direct" : "with the paint objects");
        const QImage image = painted([&](QPainter &g) {
            if (direct)
                arrowed->paintContent(g, true);
            else
                arrowed->paint(g);
        });
        EXPECT_NEAR(grey(image, 100, 50), 128, 2); // the line
        EXPECT_NEAR(grey(image, 172, 51), 128, 2); // the head alone
        EXPECT_NEAR(grey(image, 176, 50), 64, 3);  // the head over the line
    }

    // Without outline opacity neither the outline nor the heads show.
    arrowed->setStrokeOpacity(0.0f);
    const QImage none = painted([&](QPainter &g) { arrowed->paint(g); });
    EXPECT_EQ(grey(none, 172, 51), 255);
    EXPECT_EQ(grey(none, 100, 50), 255);
}

TEST(ArrowElement, HeadsUseTheElementsPaintsAndLineStyle)
{
    // A triangle 40 long and 32 wide, filled with the element's fill paint
    // and outlined in its outline paint, at both ends of a line from 20 to
    // 180: bases at x = 140 and x = 60.
    const auto head = std::make_shared<const Arrowhead>(
        ArrowheadFactory::createArrowhead(QStringLiteral("triangle"), 40, 32, 0, QColor(), 0, QColor())->getShape(),
        QPointF(0, 0), Arrowhead::PAINT_FILL, QColor(), Arrowhead::PAINT_OUTLINE, QColor());
    auto arrowed = line(20, 50.5, 180, 50.5);
    arrowed->setStrokeControl(XComponent::STROKE_PRECISE);
    arrowed->setStrokePaint(PaintAgentFactory::createDefaultPaintAgent(Qt::blue));
    arrowed->setLineStyle(StrokeFactory::createStroke(
        BasicStrokeParam(4, GenericStroke::CAP_BUTT, GenericStroke::JOIN_MITER)));
    arrowed->setArrowStyles({ArrowStyle(1.0f, 0.0f, head), ArrowStyle(0.0f, kPi, head)});

    // No fill paint: the heads are outlined only, 4 wide.
    QImage image = painted([&](QPainter &g) { arrowed->paint(g); });
    EXPECT_EQ(image.pixel(160, 54), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(40, 54), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(140, 60), qRgb(0, 0, 255));
    EXPECT_EQ(image.pixel(141, 60), qRgb(0, 0, 255));
    EXPECT_EQ(image.pixel(143, 60), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(59, 60), qRgb(0, 0, 255));

    arrowed->setFillPaint(PaintAgentFactory::createDefaultPaintAgent(Qt::red));
    image = painted([&](QPainter &g) { arrowed->paint(g); });
    EXPECT_EQ(image.pixel(160, 54), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(40, 54), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(140, 60), qRgb(0, 0, 255));
}
