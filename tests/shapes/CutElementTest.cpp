// The element base's cutting and stretching routines on real shapes and
// groups.
#include "paint/PaintAgentFactory.h"
#include "stroke/BasicStrokeParam.h"
#include "stroke/StrokeFactory.h"
#include "util/AreaUtil.h"
#include "util/ShapeBuilder.h"
#include "xcomponent/XCompound.h"
#include "xcomponent/XShape.h"

#include <gtest/gtest.h>

namespace {

// Sets a fill and nothing else; stroke paint, stroke control and line style keep the element's
// defaults.
std::shared_ptr<XShape> rectangle(double x, double y, double w, double h, const QColor &fill)
{
    auto shape = std::make_shared<XShape>();
    shape->setShape(ShapeBuilder::rectangle(x, y, w, h));
    shape->setFillPaint(PaintAgentFactory::createDefaultPaintAgent(fill));
    return shape;
}

QPainterPath area(double x, double y, double w, double h)
{
    return ShapeBuilder::rectangle(x, y, w, h).toPainterPath();
}

// Includes the element's own transform but not that of a group around it. The groups here are
// given no transform, so the result can be compared with page coordinates.
QPainterPath pageArea(const XComponentPtr &element)
{
    return element->getTransformedShape().toPainterPath();
}

} // namespace

// The cutter spans x 50 to 150 and y -10 to 110, so it takes the right part of "hit" and stays
// clear of "spared", which starts at x 300.
TEST(CutElement, AGroupKeepsUntouchedMembersAndItsCutPieces)
{
    auto hit = rectangle(0, 0, 100, 100, Qt::red);
    auto spared = rectangle(300, 0, 50, 50, Qt::blue);
    auto group = std::make_shared<XCompound>();
    group->setChildren({hit, spared});
    group->setTooltip(QStringLiteral("kept"));

    XComponentList removed;
    const XComponentPtr result =
        XComponent::cutElement(group, area(50, -10, 100, 120), &removed, nullptr, false, 0, false);
    ASSERT_TRUE(result);
    // A cut that changes something returns a new group, which carries over properties such as the
    // tooltip.
    EXPECT_NE(result, group);
    EXPECT_EQ(result->getTypeName(), QStringLiteral("Group"));
    EXPECT_EQ(result->getTooltip(), QStringLiteral("kept"));
    const XComponentList members = result->getChildren();
    ASSERT_EQ(members.size(), 2);
    EXPECT_EQ(members[0]->getTypeName(), QStringLiteral("GeomShape"));
    EXPECT_NE(members[0], hit);
    EXPECT_EQ(members[0]->getFillPaint(), hit->getFillPaint());
    // The square is expected half a unit further right and down, from 0.5 to 100.5. Split at x 50,
    // it leaves a width of 49.5 here and 50.5 in the removed piece.
    EXPECT_TRUE(AreaUtil::sameRegion(pageArea(members[0]), area(0.5, 0.5, 49.5, 100), 1e-6));
    // Shared pointers compare by identity, so the untouched member must be the same object and not
    // a copy.
    EXPECT_EQ(members[1], spared);
    EXPECT_EQ(members[1]->getFillPaint(), spared->getFillPaint());

    ASSERT_EQ(removed.size(), 1);
    EXPECT_EQ(removed[0]->getFillPaint(), hit->getFillPaint());
    EXPECT_TRUE(AreaUtil::sameRegion(pageArea(removed[0]), area(50, 0.5, 50.5, 100), 1e-6));

    // The group itself is untouched.
    EXPECT_EQ(group->getChildren(), XComponentList({hit, spared}));
}

TEST(CutElement, AGroupCutAwayEntirelyIsGone)
{
    auto group = std::make_shared<XCompound>();
    group->setChildren({rectangle(0, 0, 10, 10, Qt::red), rectangle(20, 0, 10, 10, Qt::red)});
    // A null result means that nothing is left. The list for removed pieces is optional and may be
    // null, as here.
    EXPECT_FALSE(XComponent::cutElement(group, area(-50, -50, 200, 200), nullptr, nullptr, false, 0, false));
    // Missed altogether: the group itself.
    EXPECT_EQ(XComponent::cutElement(group, area(500, 500, 5, 5), nullptr, nullptr, false, 0, false), group);
}

// The stroke is turned into a filled area of its own, so one shape gives two kept pieces and two
// removed ones, in both lists the fill first and the outline second.
TEST(CutElement, DeepCutGivesFillPiecesAndOutlinePieces)
{
    auto shape = rectangle(0, 0, 100, 100, Qt::red);
    const PaintAgentPtr outline = PaintAgentFactory::createDefaultPaintAgent(Qt::black);
    shape->setStrokePaint(outline);
    shape->setStrokeControl(2);
    shape->setLineStyle(StrokeFactory::createStroke(BasicStrokeParam(4)));

    XComponentList removed;
    const XComponentPtr result = XComponent::cutElementDeep(shape, area(50, -10, 100, 120), &removed, nullptr,
                                                            false, 0, true, true);
    ASSERT_TRUE(result);
    const XComponentList pieces = result->getChildren();
    ASSERT_EQ(pieces.size(), 2);
    EXPECT_EQ(pieces[0]->getFillPaint(), shape->getFillPaint());
    EXPECT_EQ(pieces[1]->getFillPaint(), outline);
    for (const XComponentPtr &piece : pieces) {
        EXPECT_EQ(piece->getTypeName(), QStringLiteral("GeomShape"));
        // The pieces carry no stroke paint and the default line style; the former outline now
        // appears as the fill of the second piece.
        EXPECT_FALSE(piece->getStrokePaint());
        EXPECT_EQ(piece->getLineStyle(), XComponent::defaultLineStyle());
    }
    EXPECT_TRUE(AreaUtil::sameRegion(pageArea(pieces[0]), area(0, 0, 50, 100), 1e-6));
    // The outline's remaining part: the stroke's left U, 4 wide.
    EXPECT_NEAR(AreaUtil::area(pageArea(pieces[1])), 104 * 52 - 96 * 48, 1e-3);
    ASSERT_EQ(removed.size(), 2);
    EXPECT_EQ(removed[0]->getFillPaint(), shape->getFillPaint());
    EXPECT_EQ(removed[1]->getFillPaint(), outline);
}

TEST(StretchElement, AGroupStretchesEachMember)
{
    auto a = rectangle(0, 0, 50, 50, Qt::red);
    auto b = rectangle(50, 50, 50, 50, Qt::blue);
    b->translate(10, 0);
    auto group = std::make_shared<XCompound>();
    group->setChildren({a, b});
    // The boxes give a factor of 2 in x and 0.5 in y. Member b covers x 60 to 110 and y 50 to 100
    // on the page, so it ends at x 120 to 220 and y 25 to 50.
    XComponent::stretchElement(group, QRectF(0, 0, 110, 100), QRectF(0, 0, 220, 50));
    EXPECT_EQ(a->getTransformedShape().getTightBounds(), QRectF(0, 0, 100, 25));
    EXPECT_EQ(b->getTransformedShape().getTightBounds(), QRectF(120, 25, 100, 25));
    // The stretch goes into the geometry and leaves the transform alone, so b's own outline must
    // now start at x 110 for the shift by 10 to reach 120.
    EXPECT_EQ(b->getTransform(), QTransform::fromTranslate(10, 0));
}
