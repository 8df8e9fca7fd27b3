// The shape element apart from painting: kind and generator, copies, the
// unscaled test, and what dispose leaves.
#include "xcomponent/XGenerator.h"
#include "paint/PaintAgentFactory.h"
#include "stroke/BasicStrokeParam.h"
#include "stroke/StrokeFactory.h"
#include "util/ShapeBuilder.h"
#include "xcomponent/XShape.h"

#include <gtest/gtest.h>

#include <numbers>

TEST(XShape, IsMadeByItsGeneratorEmpty)
{
    const XComponentPtr made = XGenerator::findGenerator(QStringLiteral("GeomShape"));
    ASSERT_TRUE(made);
    EXPECT_TRUE(std::dynamic_pointer_cast<XShape>(made));
    EXPECT_EQ(made->getTypeName(), QStringLiteral("GeomShape"));
    EXPECT_TRUE(made->getShape().isEmpty());
    EXPECT_TRUE(made->getTransformedShape().isEmpty());
    EXPECT_EQ(made->getShape().getWindingRule(), GeneralPath::WIND_NON_ZERO);
    // A second lookup of the same name has to yield a different identifier, so a lookup may not
    // keep handing out one shared component.
    EXPECT_NE(made->getId(), XGenerator::findGenerator(QStringLiteral("GeomShape"))->getId());
}

// The source gets a value for each attribute compared below, so an attribute that clone forgets
// shows up as a mismatch. The translation by (5, 6) makes the transformed outline differ from the
// plain one, which gives the comparison of both something to catch.
TEST(XShape, CloneCopiesOutlineAttributesAndClipWithANewIdentifier)
{
    auto shape = std::make_shared<XShape>();
    shape->setShape(ShapeBuilder::ellipse(0, 0, 40, 20));
    shape->setWindingRule(GeneralPath::WIND_EVEN_ODD);
    shape->translate(5, 6);
    const PaintAgentPtr fill = PaintAgentFactory::createDefaultPaintAgent(Qt::red);
    shape->setFillPaint(fill);
    shape->setLineStyle(StrokeFactory::createStroke(BasicStrokeParam(4)));
    shape->setFillOpacity(0.25f);
    shape->setTooltip(QStringLiteral("tip"));
    shape->setClip(ShapeBuilder::rectangle(0, 0, 10, 10));

    const XComponentPtr copy = shape->clone();
    ASSERT_TRUE(std::dynamic_pointer_cast<XShape>(copy));
    EXPECT_NE(copy->getId(), shape->getId());
    EXPECT_EQ(copy->getShape(), shape->getShape());
    EXPECT_EQ(copy->getTransform(), shape->getTransform());
    EXPECT_EQ(copy->getTransformedShape(), shape->getTransformedShape());
    EXPECT_EQ(copy->getFillPaint(), fill); // paints are shared
    EXPECT_EQ(copy->getLineStyle(), shape->getLineStyle());
    EXPECT_EQ(copy->getFillOpacity(), 0.25f);
    EXPECT_EQ(copy->getTooltip(), QStringLiteral("tip"));
    // The clip is held by pointer and may be null, so its presence is asserted before the next
    // line dereferences it; the outlines are then compared by value.
    ASSERT_TRUE(copy->getClip());
    EXPECT_EQ(*copy->getClip(), *shape->getClip());
    EXPECT_EQ(copy->getBounds2D(), shape->getBounds2D());
    EXPECT_EQ(copy->getHitBounds(), shape->getHitBounds());

    // The copy's outline is its own.
    copy->setShape(ShapeBuilder::rectangle(0, 0, 1, 1));
    EXPECT_EQ(shape->getShape().segmentCount(), ShapeBuilder::ellipse(0, 0, 40, 20).segmentCount());
}

// The table brackets two tolerances. A scale may miss 1 by 0.00009 but not by 0.0002, and a shear
// of 0.000009 passes while 0.00002 fails. Translation does not count. The sign does: a mirror by
// -1 keeps all lengths and is still not unscaled, and neither is a quarter turn.
TEST(XShape, IsUnscaledAllowsOnlyTinyScalesAndShears)
{
    const struct {
        QTransform transform;
        bool unscaled;
    } cases[] = {
        {QTransform(), true},
        {QTransform::fromTranslate(100.5, -3), true},
        {QTransform(1.00009, 0, 0, 0.99991, 0, 0), true},
        {QTransform(1.0002, 0, 0, 1, 0, 0), false},
        {QTransform(1, 0, 0, 1.0002, 0, 0), false},
        {QTransform(1, 0.000009, -0.000009, 1, 0, 0), true},
        {QTransform(1, 0.00002, 0, 1, 0, 0), false}, // m12: shear y
        {QTransform(1, 0, 0.00002, 1, 0, 0), false}, // m21: shear x
        {QTransform::fromScale(2, 2), false},
        {QTransform::fromScale(-1, 1), false},
        {QTransform().rotate(90), false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(XShape::isUnscaled(c.transform), c.unscaled) << c.transform.m11() << " " << c.transform.m12() << " "
                                                               << c.transform.m21() << " " << c.transform.m22();
}

TEST(XShape, CachesFollowArrowheadsAndRefreshOnDemand)
{
    auto line = std::make_shared<XShape>();
    line->setShape(ShapeBuilder::line(0, 0, 50, 0));
    const QRect before = line->getHitBounds();
    line->setArrowStyles({ArrowStyle(1.0f, 0.0f, nullptr)});
    ASSERT_EQ(line->getArrowStyles().size(), 1);
    EXPECT_EQ(line->getHitBounds(), before); // unplaced arrowheads add nothing
    // The equality above could also come from a cached value, so the bounds are recomputed and
    // compared once more.
    line->refreshHitBounds();
    EXPECT_EQ(line->getHitBounds(), before);
    line->invalidateRendering();
    // Nothing has moved the line, so after the invalidation the transformed outline is the plain
    // one converted to doubles.
    EXPECT_EQ(line->getTransformedShape(), GeneralPathD(line->getShape()));
}

// The shape must stay usable for queries after dispose. With no outline and no line style, the hit
// bounds are an empty box at the origin grown by 2 on every side: from -2 to 2, hence 4 wide and 4
// high.
TEST(XShape, DisposeDropsOutlineCachesAndReferences)
{
    auto shape = std::make_shared<XShape>();
    shape->setShape(ShapeBuilder::rectangle(0, 0, 10, 10));
    shape->setFillPaint(PaintAgentFactory::createDefaultPaintAgent(Qt::red));
    shape->updateNodes();
    shape->dispose();
    EXPECT_TRUE(shape->isDisposed());
    EXPECT_TRUE(shape->getShape().isEmpty());
    EXPECT_TRUE(shape->getTransformedShape().isEmpty());
    EXPECT_FALSE(shape->getFillPaint());
    EXPECT_FALSE(shape->getLineStyle());
    // Bounds of nothing, without a line style, do not fail.
    EXPECT_EQ(shape->getHitBounds(), QRect(-2, -2, 4, 4));
}
