// Folding an element's transform into its geometry.
#include "util/ShapeBuilder.h"
#include "xcomponent/ElementGraphics.h"
#include "xcomponent/XCompound.h"
#include "xcomponent/XShape.h"

#include <QTransform>

#include <gtest/gtest.h>

namespace {

// Keeps the 40 by 20 rectangle at the origin and the placement in the transform alone. The unequal
// sides make swapped axes visible.
std::shared_ptr<XShape> placedRect(const QTransform &transform)
{
    auto shape = std::make_shared<XShape>();
    shape->setShape(ShapeBuilder::rectangle(0.0, 0.0, 40, 20));
    shape->setTransform(transform);
    return shape;
}

// Bounds after the element's own transform, so values from before and after folding can be
// compared directly.
QRectF outline(XComponent &element)
{
    return element.getTransformedShape().getTightBounds();
}

} // namespace

TEST(ApplyTransformToGeometry, TheOutlineStaysWhereItWasWithAnIdentityTransform)
{
    // The last call applies first: scaling gives 80 by 20, the quarter turn 20 by 80 with x from
    // -20 to 0, and the move puts the bounds at 80, 50 with size 20 by 80.
    const QTransform transform = QTransform::fromTranslate(100, 50).rotate(90).scale(2, 1);
    const auto shape = placedRect(transform);
    const QRectF before = outline(*shape);
    ElementGraphics::applyTransformToGeometry(true, *shape);
    EXPECT_TRUE(shape->getTransform().isIdentity());
    EXPECT_TRUE(shape->isApplyTransformAll());
    EXPECT_NEAR(outline(*shape).x(), before.x(), 1e-4);
    EXPECT_NEAR(outline(*shape).y(), before.y(), 1e-4);
    EXPECT_NEAR(outline(*shape).width(), before.width(), 1e-4);
    EXPECT_NEAR(outline(*shape).height(), before.height(), 1e-4);
}

TEST(ApplyTransformToGeometry, AGroupFoldsOnlyTheMembersWhosePaintsDoNotFollowTheirTransform)
{
    const auto loose = placedRect(QTransform::fromTranslate(10, 10));
    const auto bound = placedRect(QTransform::fromTranslate(60, 10));
    // This flag is what exempts the member: its transform must survive, while "loose" ends with an
    // identity transform and its geometry moved to 10, 10.
    bound->setApplyTransformAll(true);
    XCompound group;
    group.addChild(loose);
    group.addChild(bound);
    ElementGraphics::applyTransformToGeometry(true, group);
    EXPECT_TRUE(loose->getTransform().isIdentity());
    EXPECT_EQ(outline(*loose), QRectF(10, 10, 40, 20));
    EXPECT_EQ(bound->getTransform(), QTransform::fromTranslate(60, 10));
    EXPECT_EQ(outline(*bound), QRectF(60, 10, 40, 20));
}
