/*
 * Checks the arrowhead and the style that puts one on a line. The style holds a position, a
 * rotation and a shared arrowhead, and its copies keep these but not the line it was placed on.
 * The arrowhead tests cover the default anchor, the paint settings and the generated ids.
 */
#include "xcomponent/ArrowStyle.h"

#include "util/ShapeBuilder.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(ArrowStyle, PositionIsClampedAndCopiesAreUnplaced)
{
    // Shared by all styles below, so the comparisons with head test for the same object, not for
    // an equal one.
    const auto head = std::make_shared<const Arrowhead>(ShapeBuilder::rectangle(-3, -2, 6, 4),
                                                        std::nullopt, Arrowhead::PAINT_OWN,
                                                        QColor(Qt::white), Arrowhead::PAINT_OUTLINE,
                                                        QColor());
    // The position is kept within 0 to 1. NaN fails every ordered comparison, so a plain clamp
    // could let it through; here it must become 0.
    const struct
    {
        float given;
        float kept;
    } cases[] = {{-0.5f, 0.0f}, {2.0f, 1.0f}, {0.25f, 0.25f},
                 {std::numeric_limits<float>::quiet_NaN(), 0.0f}};
    for (const auto &c : cases) {
        ArrowStyle style(c.given, 3.1415927f, head);
        EXPECT_EQ(style.getPosition(), c.kept) << c.given;
        EXPECT_EQ(style.getRotation(), 3.1415927f);
        EXPECT_EQ(style.getArrowhead(), head);

        // Placed before copying, so that the empty result on the copy shows the placement was
        // dropped.
        style.placeOn(ShapeBuilder::lineD(0, 0, 100, 0));
        const ArrowStyle copy = style.copy();
        EXPECT_EQ(copy.getPosition(), c.kept);
        EXPECT_EQ(copy.getRotation(), style.getRotation());
        EXPECT_EQ(copy.getArrowhead(), head);
        EXPECT_FALSE(copy.getPlacedOn());
    }
}

TEST(Arrowhead, AnchorDefaultsToTheCentreOfTheShape)
{
    // The shape runs from -10 to 0 across and from -4 to 4 down, which puts its centre at (-5, 0).
    const Arrowhead centred(ShapeBuilder::rectangle(-10, -4, 10, 8), std::nullopt,
                            Arrowhead::PAINT_NONE, QColor(), Arrowhead::PAINT_OUTLINE,
                            QColor());
    EXPECT_EQ(centred.getAnchor(), QPointF(-5, 0));
    EXPECT_TRUE(centred.isUseOutlineStroke());
    EXPECT_FALSE(centred.getStroke());
    EXPECT_EQ(centred.getId().size(), 16);

    // The same shape with an explicit anchor, which replaces the computed centre.
    const Arrowhead tip(ShapeBuilder::rectangle(-10, -4, 10, 8), QPointF(0, 0),
                        Arrowhead::PAINT_OWN, QColor(Qt::white), Arrowhead::PAINT_OUTLINE,
                        QColor(), nullptr, false);
    EXPECT_EQ(tip.getAnchor(), QPointF(0, 0));
    EXPECT_FALSE(tip.isUseOutlineStroke());
    EXPECT_EQ(tip.getFillMode(), Arrowhead::PAINT_OWN);
    EXPECT_EQ(tip.getFillPaint(), QColor(Qt::white));
    EXPECT_FALSE(tip.getDrawPaint().isValid());
    // Ids belong to the object, not the shape: two equal rectangles still differ.
    EXPECT_NE(tip.getId(), centred.getId());
}

} // namespace
