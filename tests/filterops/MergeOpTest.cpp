/*
 * Checks that merging a list of images stacks them with the first at the bottom, clips them to the
 * region, skips null entries and returns null once evaluation is stopped. Small uniform images are
 * merged and read pixel by pixel, with CompositeOp as the independent reference where layers
 * overlap.
 */
#include <gtest/gtest.h>

#include "ColourOpsTestSupport.h"
#include "filter/ops/CompositeOp.h"
#include "filter/ops/MergeOp.h"

using namespace colourops;

TEST(MergeOp, StacksInOrderFirstAtTheBottom)
{
    FilterContext context;
    const QRect unit(0, 0, 1, 1);
    const FilterImagePtr red = uniform(unit, flood(255, 0, 0, 0.5), context);
    const FilterImagePtr blue = uniform(unit, flood(0, 0, 255, 0.5), context);

    const FilterImagePtr redThenBlue = MergeOp::apply({red, blue}, unit, context);
    ASSERT_TRUE(redThenBlue);
    // Blue over red is premultiplied linear red 0.25, blue 0.5, alpha 0.75. Un-premultiplied and
    // encoded, red is 0.61, and over white 0.75 * 0.61 + 0.25 gives 181. The opposite order swaps
    // the red and blue levels, so it cannot pass the same check.
    const std::array<int, 3> painted = overWhite(redThenBlue->pixel(0, 0));
    EXPECT_TRUE(within(painted, {181, 64, 224}, 1)) << text(painted);

    const FilterImagePtr blueThenRed = MergeOp::apply({blue, red}, unit, context);
    ASSERT_TRUE(blueThenRed);
    EXPECT_FALSE(within(overWhite(blueThenRed->pixel(0, 0)), {181, 64, 224}, 1));
    // The same as blue over red.
    const FilterImagePtr over = CompositeOp::apply(*blue, *red, CompositeRule(), unit, context);
    EXPECT_TRUE(near(redThenBlue->pixel(0, 0), over->pixel(0, 0)));
}

TEST(MergeOp, InputsOverOtherRectanglesAndMissingInputs)
{
    FilterContext context;
    const FilterPixel a = flood(200, 60, 30, 0.8);
    const FilterPixel b = flood(40, 120, 220, 0.6);
    const FilterPixel c = flood(10, 250, 10, 1.0);
    const QRect rectA(0, 0, 3, 1);
    const QRect rectB(2, 0, 3, 1);
    const QRect rectC(4, 0, 1, 1);
    const FilterImagePtr ia = uniform(rectA, a, context);
    const FilterImagePtr ib = uniform(rectB, b, context);
    const FilterImagePtr ic = uniform(rectC, c, context);
    const QRect region(-1, 0, 7, 1);

    // Null entries are skipped.
    const FilterImagePtr result = MergeOp::apply({nullptr, ia, ib, nullptr, ic}, region, context);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->rect(), region);
    const FilterImagePtr bOverA = CompositeOp::apply(*ib, *ia, CompositeRule(), QRect(2, 0, 1, 1), context);
    // Indexed by x + 1, as the region starts at -1. Both ends are covered by no input; x = 2 is
    // where the first two overlap, and at x = 4 the opaque last input hides the one below.
    const FilterPixel expected[] = {{}, a, a, bOverA->pixel(2, 0), b, c, {}};
    for (int x = region.left(); x <= region.right(); ++x) {
        EXPECT_TRUE(near(result->pixel(x, 0), expected[x + 1])) << x << ": " << result->pixel(x, 0);
    }

    // One input is copied into the region; none gives transparent.
    const FilterImagePtr single = MergeOp::apply({ib}, region, context);
    ASSERT_TRUE(single);
    for (int x = region.left(); x <= region.right(); ++x)
        EXPECT_EQ(single->pixel(x, 0), ib->pixel(x, 0)) << x;
    // An empty list and a list of nulls give a real, transparent image. A null result is kept for
    // stopped evaluation, as the next test shows.
    for (const QList<FilterImagePtr> &none : {QList<FilterImagePtr>{}, QList<FilterImagePtr>{nullptr}}) {
        const FilterImagePtr empty = MergeOp::apply(none, region, context);
        ASSERT_TRUE(empty);
        EXPECT_EQ(empty->rect(), region);
        for (int x = region.left(); x <= region.right(); ++x)
            EXPECT_EQ(empty->pixel(x, 0), FilterPixel{});
    }
}

TEST(MergeOp, StoppedEvaluationGivesNoImage)
{
    FilterContext context;
    const FilterImagePtr a = uniform(QRect(0, 0, 40, 40), flood(1, 2, 3), context);
    context.cancel();
    EXPECT_FALSE(MergeOp::apply({a, a}, a->rect(), context));
    // Cancellation wins even with nothing to merge, where the empty list would otherwise give a
    // transparent image.
    EXPECT_FALSE(MergeOp::apply({}, a->rect(), context));
}
