// Stroked outlines of shapes and the bounds made from them: outline bounds,
// hit bounds, repaint bounds, and how they follow every change.
#include "stroke/BasicStrokeParam.h"
#include "stroke/StrokeFactory.h"
#include "util/GraphicUtilities.h"
#include "util/ShapeBuilder.h"
#include "xcomponent/ElementGraphics.h"
#include "xcomponent/XShape.h"

#include <gtest/gtest.h>

#include <numbers>

namespace {

// Only the outline is set, so everything else keeps the element's defaults. The default stroke is
// one unit wide, which is where the extra unit in the rectangle bounds below comes from: an
// outline of 100 x 50 gives 101 x 51.
std::shared_ptr<XShape> makeShape(const GeneralPath &outline)
{
    auto shape = std::make_shared<XShape>();
    shape->setShape(outline);
    return shape;
}

// Butt caps add nothing past the ends of a line, so a line of length 100 keeps bounds exactly 100
// long and only its thickness is open to widening.
GenericStrokePtr buttStroke(float width)
{
    return StrokeFactory::createStroke(BasicStrokeParam(width, GenericStroke::CAP_BUTT, GenericStroke::JOIN_MITER));
}

} // namespace

TEST(OutlineBounds, AThinLineIsWidenedToFourAboutItsStroke)
{
    auto line = makeShape(ShapeBuilder::line(0, 10, 100, 10));
    line->setLineStyle(buttStroke(1));
    // The stroke of width 1 covers y from 9.5 to 10.5. That is too thin to hit easily, so the band
    // becomes 4 high and runs from 7.5 to 11.5.
    EXPECT_EQ(ElementGraphics::getOutlineBounds(*line), QRectF(0, 7.5, 100, 4));
    // Hit bounds are the outline bounds rounded outwards: 7.5 goes down to 7 and 11.5 up to 12,
    // which makes the height 5.
    EXPECT_EQ(line->getHitBounds(), QRect(0, 7, 100, 5));
    // The point test reaches past the hit bounds, which end at y = 12: its limit below the line
    // lies between 13.9 and 14.1.
    EXPECT_TRUE(line->intersectsPoint(50, 13.9));
    EXPECT_FALSE(line->intersectsPoint(50, 14.1));

    // Measured on its own outline the normalised stroke sits half a unit on.
    line->setApplyTransformAll(true);
    EXPECT_EQ(ElementGraphics::getOutlineBounds(*line), QRectF(0.5, 8, 100, 4));
    // Stroke control 2 takes the half-unit shift away, so the band is back at 0 and 7.5 although
    // the transform still applies to everything.
    line->setStrokeControl(2);
    EXPECT_EQ(ElementGraphics::getOutlineBounds(*line), QRectF(0, 7.5, 100, 4));

    // A vertical one is widened sideways.
    auto vertical = makeShape(ShapeBuilder::line(30, 0, 30, 80));
    vertical->setLineStyle(buttStroke(1));
    EXPECT_EQ(ElementGraphics::getOutlineBounds(*vertical), QRectF(27.5, 0, 4, 80));
}

TEST(OutlineBounds, AZeroLengthLineKeepsItsPlace)
{
    auto dot = makeShape(ShapeBuilder::line(10, 10, 10, 10));
    dot->setLineStyle(buttStroke(1));
    // Both directions have no extent here, so both are widened to 4, two units to each side of
    // (10, 10).
    EXPECT_EQ(ElementGraphics::getOutlineBounds(*dot), QRectF(8, 8, 4, 4));
    EXPECT_EQ(dot->getHitBounds(), QRect(8, 8, 4, 4));
    EXPECT_TRUE(dot->intersectsPoint(10, 10));
    // A line without length must not be taken for one at the origin, which could happen if its
    // empty rectangle were dropped from the calculation.
    EXPECT_FALSE(dot->intersectsPoint(0, 0));
    // The stroke's own bounds: the empty rectangle at the (shifted) point.
    EXPECT_EQ(dot->getBounds2D(), QRectF(10.5, 10.5, 0, 0));
}

TEST(OutlineBounds, RectangleBoundsHitBoundsAndRepaintBounds)
{
    auto rect = makeShape(ShapeBuilder::rectangle(0, 0, 100, 50));
    // The stroke reaches from -0.5 to 100.5, and the normalising shift of half a unit moves that
    // to 0 to 101.
    EXPECT_EQ(rect->getBounds2D(), QRectF(0, 0, 101, 51));
    EXPECT_EQ(ElementGraphics::getOutlineShape(*rect).boundingRect(), QRectF(0, 0, 101, 51));
    EXPECT_EQ(ElementGraphics::getOutlineShapeOf(*rect), QRect(0, 0, 101, 51));
    // The outline bounds take the shift back, so they start at -0.5 again. Rounded outwards, -0.5
    // to 100.5 becomes -1 to 101, hence the width of 102 in the next check.
    EXPECT_EQ(ElementGraphics::getOutlineBounds(*rect), QRectF(-0.5, -0.5, 101, 51));
    EXPECT_EQ(ElementGraphics::getOutlineBoundsOf(*rect), QRect(-1, -1, 102, 52));
    EXPECT_EQ(rect->getHitBounds(), QRect(-1, -1, 102, 52));
    // Repaint bounds are the hit bounds with a margin of 5 on each side: -1 - 5 = -6 and 102 + 10
    // = 112.
    EXPECT_EQ(rect->getRepaintBounds(), QRect(-6, -6, 112, 62));
    EXPECT_EQ(ElementGraphics::getOutlineShape(*rect).fillRule(), Qt::WindingFill);

    // Precise strokes are not shifted.
    rect->setStrokeControl(2);
    EXPECT_EQ(rect->getBounds2D(), QRectF(-0.5, -0.5, 101, 51));
}

TEST(OutlineBounds, EveryChangeMovesTheBoundsAtOnce)
{
    auto rect = makeShape(ShapeBuilder::rectangle(0, 0, 100, 50));
    ASSERT_EQ(rect->getBounds2D(), QRectF(0, 0, 101, 51));

    // Bounds are read before and after each change with no refresh in between, so a cached value
    // that outlives a change shows up here.
    rect->translate(10, 20);
    EXPECT_EQ(rect->getBounds2D(), QRectF(10, 20, 101, 51));
    EXPECT_EQ(rect->getHitBounds(), QRect(9, 19, 102, 52));

    // Clearing the transform makes the rotation start from the plain outline instead of adding to
    // the translation.
    rect->setTransform(std::nullopt);
    rect->rotateAbout(std::numbers::pi / 2, 50, 25);
    // Now 50 wide and 100 high about (50, 25).
    EXPECT_TRUE(rect->intersectsPoint(50, -20));
    // This point lay inside the unturned rectangle. After the quarter turn the outline spans only
    // x from 25 to 75.
    EXPECT_FALSE(rect->intersectsPoint(90, 25));
    const QRectF turned = rect->getBounds2D();
    EXPECT_NEAR(turned.width(), 51, 1e-9);
    EXPECT_NEAR(turned.height(), 101, 1e-9);

    rect->setTransform(std::nullopt);
    rect->setLineStyle(buttStroke(9));
    // Half of 9 is 4.5 on each side, so -4.5 to 104.5 rounds outwards to -5 to 105, a width of
    // 110.
    EXPECT_EQ(rect->getHitBounds(), QRect(-5, -5, 110, 60));
    rect->setShape(ShapeBuilder::rectangle(0, 0, 10, 10));
    EXPECT_EQ(rect->getHitBounds(), QRect(-5, -5, 20, 20));

    // The scaled outline is 20 x 30 and the 4.5 units of stroke around it stay unscaled: -4.5 to
    // 24.5 across gives -5 to 25.
    rect->setTransformValues(QTransform::fromScale(2, 3));
    EXPECT_EQ(rect->getHitBounds(), QRect(-5, -5, 30, 40)); // stroked on the page
    rect->setApplyTransformAll(true);
    EXPECT_EQ(rect->getHitBounds(), QRect(-8, -12, 38, 57)); // stroke scaled too, shifted (1, 1.5)

    // The changes pile up on one shape, and after each the stored bounds must equal those computed
    // from a new outline. The unary plus turns every lambda into a plain function pointer, which
    // gives the list one element type.
    for (auto op : {+[](XShape &s) { s.scale(2, 2); }, +[](XShape &s) { s.shear(0.5, 0); },
                    +[](XShape &s) { s.flipHorizontal(100, 0); }, +[](XShape &s) { s.flipVertical(0, 100); },
                    +[](XShape &s) { s.rotate(1); }, +[](XShape &s) { s.scaleAbout(3, 1, 7, 7); },
                    +[](XShape &s) { s.shearAbout(0, 0.25, 3, 3); }}) {
        op(*rect);
        const QRectF expected =
            ElementGraphics::getOutlineShape(*rect).boundingRect();
        EXPECT_EQ(rect->getBounds2D(), expected);
        EXPECT_EQ(rect->getHitBounds(), ElementGraphics::getOutlineBoundsOf(*rect));
        EXPECT_EQ(rect->getTransformedShape(),
                  GeneralPathD::transformedFrom(rect->getShape(), rect->getTransform()));
    }
}

TEST(OutlineBounds, IntegerBoundsFloorCeilAndStayInRange)
{
    // Across, 0.5 to 1.5 widens to 0 to 2. Down, -0.5 to 0.5 widens to -1 to 1.
    EXPECT_EQ(GraphicUtilities::integerBounds(QRectF(0.5, -0.5, 1, 1)), QRect(0, -1, 2, 2));
    EXPECT_EQ(GraphicUtilities::integerBounds(QRectF(3, 4, 0, 0)), QRect(3, 4, 0, 0));
    // Rounding noise of a stroker does not add a pixel.
    EXPECT_EQ(GraphicUtilities::integerBounds(QRectF(-1.4e-14, 0, 101.00000000000003, 51)), QRect(0, 0, 101, 51));
    const QRect huge = GraphicUtilities::integerBounds(QRectF(-1e300, 0, 2e300, 1e20));
    // Edges are limited to a billion either way. QRect's right edge is inclusive, hence 999999999,
    // and the width of 2000000000 leaves room in an int for the margin added below.
    EXPECT_EQ(huge.left(), -1000000000);
    EXPECT_EQ(huge.right(), 999999999);
    EXPECT_EQ(huge.adjusted(-5, -5, 5, 5).width(), huge.width() + 10);
}

TEST(ShapeNodes, FollowThePageOutline)
{
    auto rect = makeShape(ShapeBuilder::rectangle(10, 20, 30, 40));
    rect->translate(5, 5);
    rect->updateNodes();
    // Kind 0 is a move, 1 a line and 4 a close. The close carries no point, so six kinds go with
    // five points.
    EXPECT_EQ(rect->getNodeKinds(), (QList<int>{0, 1, 1, 1, 1, 4}));
    EXPECT_EQ(rect->getNodePoints(), (QList<QPointF>{{15, 25}, {45, 25}, {45, 65}, {15, 65}, {15, 25}}));
    // Rebuilt from the node list and set back, the outline is the same.
    rect->setTransform(std::nullopt);
    // The node points already contain the translation by (5, 5). Had the transform not been
    // cleared first, it would be applied a second time.
    rect->setShape(GraphicUtilities::buildPath(rect->getNodeKinds(), rect->getNodePoints()));
    EXPECT_EQ(rect->getTransformedShape().getTightBounds(), QRectF(15, 25, 30, 40));
}
