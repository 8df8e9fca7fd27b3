/*
 * Checks the rectangles derived from an element's outline: the integer hit bounds, the wider
 * repaint bounds and the filter region that can enlarge them. Point hits are tested against the
 * same outlines, with values just inside and just outside the limit.
 */
#include "TestElements.h"

#include "util/ShapeBuilder.h"

#include <gtest/gtest.h>

namespace {

TEST(XComponentBounds, HitAndRepaintBounds)
{
    auto element = TestShape::rectangle(0, 0, 100, 50);
    EXPECT_EQ(element->getHitBounds(), QRect(0, 0, 100, 50));
    // The hit bounds grown by 5 on each side: 100 + 10 by 50 + 10.
    EXPECT_EQ(element->getRepaintBounds(), QRect(-5, -5, 110, 60));
    EXPECT_EQ(element->getLocalBounds2D(), QRectF(0, 0, 100, 50));
}

// The square reaches 2 to each side of the point and must overlap the bounds, not just touch them.
// At x = 101.9 it starts at 99.9, inside the width of 100; at 102 it starts at 100 and misses.
TEST(XComponentBounds, HitTestUsesAStrictFourByFourSquare)
{
    auto wide = TestShape::rectangle(0, 0, 100, 50);
    // A zero-size element at (10, 10).
    auto point = TestShape::make(ShapeBuilder::line(0, 0, 0, 0));
    point->translate(10, 10);
    // Bounds without size are widened to 4 by 4 around their place, so the point can still be hit.
    EXPECT_EQ(point->getHitBounds(), QRect(8, 8, 4, 4));

    const struct
    {
        XComponent *element;
        double x, y;
        bool hit;
    } cases[] = {
        {wide.get(), 101.9, 25, true}, {wide.get(), 102, 25, false}, {wide.get(), 50, -1.9, true},
        {wide.get(), 50, -2, false},   {point.get(), 13.9, 10, true}, {point.get(), 14, 10, false},
        {point.get(), 6.1, 6.1, true}, {point.get(), 6, 10, false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.element->intersectsPoint(c.x, c.y), c.hit) << c.x << ", " << c.y;
}

TEST(XComponentBounds, IntegerBoundsEncloseFractionalOutlines)
{
    auto element = TestShape::rectangle(0.5, 0.25, 10, 10.5);
    // x runs from 0.5 to 10.5 and y from 0.25 to 10.75, so both round outwards to 0 and 11.
    EXPECT_EQ(element->getHitBounds(), QRect(0, 0, 11, 11));
    // A thin horizontal outline widens downwards by 2 above.
    auto line = TestShape::make(ShapeBuilder::line(0, 10, 100, 10));
    EXPECT_EQ(line->getHitBounds(), QRect(0, 8, 100, 4));
}

TEST(XComponentBounds, FilterRegionGrowsTheRepaintBounds)
{
    auto element = TestShape::rectangle(0, 0, 100, 50);
    element->addFilterPrimitive(std::make_shared<TestPrimitive>());
    ASSERT_TRUE(element->getFilter());
    // The region adds a tenth of the size on each side: 10 in x and 5 in y.
    EXPECT_EQ(element->getFilter()->getFilterRegion(false, *element), QRectF(-10, -5, 120, 60));
    EXPECT_EQ(element->getPaintedFilterRegion(), QRectF(-10, -5, 120, 60));
    // With a filter the margin is 10 around the region, not 5 around the outline.
    EXPECT_EQ(element->getRepaintBounds(), QRect(-20, -15, 140, 80));

    // With applyTransformAll the region is made in own coordinates and mapped.
    element->setApplyTransformAll(true);
    element->scaleAbout(2, 2, 0, 0);
    EXPECT_EQ(element->getFilter()->getFilterRegion(true, *element), QRectF(-10, -5, 120, 60));
    // The own region doubled by the scale; the margin of 10 is added afterwards, in page units.
    EXPECT_EQ(element->getPaintedFilterRegion(), QRectF(-20, -10, 240, 120));
    EXPECT_EQ(element->getRepaintBounds(), QRect(-30, -20, 260, 140));
}

TEST(XComponentBounds, EmptyFilterKeepsThePlainRepaintBounds)
{
    auto element = TestShape::rectangle(0, 0, 100, 50);
    element->setFilter(std::make_shared<FilterDefinition>());
    // The flag tells that a filter is set, the effect that it has primitives to run.
    EXPECT_TRUE(element->hasFilterFlag());
    EXPECT_FALSE(element->hasFilterEffect());
    EXPECT_EQ(element->getRepaintBounds(), QRect(-5, -5, 110, 60));
}

} // namespace
