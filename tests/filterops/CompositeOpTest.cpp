/*
 * Checks how CompositeOp and BlendOp combine two images under a CompositeRule. The helpers
 * composite and blend run one premultiplied linear pixel per input through an operation and return
 * the resulting pixel, which the tests compare directly or after conversion to straight 8-bit
 * sRGB. Larger images then cover regions that reach beyond the inputs, where the single-pixel
 * result serves as the reference for overlapping pixels. Cancelled contexts must yield no image.
 */
#include <gtest/gtest.h>

#include "ColourOpsTestSupport.h"
#include "filter/ops/BlendOp.h"
#include "filter/ops/CompositeOp.h"

using namespace colourops;

namespace {

const QRect unit(0, 0, 1, 1);
// in = A: rgb(200, 60, 30) at 0.8; in2 = B: rgb(40, 120, 220) at 0.6.
const FilterPixel floodA = flood(200, 60, 30, 0.8);
// The two alphas differ, so results that depend on which input is on top also differ in alpha:
// atop keeps the lower input's, 0.6 here and 0.8 when swapped.
const FilterPixel floodB = flood(40, 120, 220, 0.6);

// Argument a becomes `in`, the upper image, and b becomes `in2`. A missing result is read as -1 in
// each channel, which no expected pixel holds.
FilterPixel composite(const FilterPixel &a, const FilterPixel &b, const CompositeRule &rule)
{
    FilterContext context;
    const FilterImagePtr in = uniform(unit, a, context);
    const FilterImagePtr in2 = uniform(unit, b, context);
    const FilterImagePtr result = CompositeOp::apply(*in, *in2, rule, unit, context);
    return result ? result->pixel(0, 0) : FilterPixel{-1.0f, -1.0f, -1.0f, -1.0f};
}

// Same read-out as composite, with the mode wrapped in a rule because BlendOp takes a
// CompositeRule as well.
FilterPixel blend(const FilterPixel &a, const FilterPixel &b, CompositeRule::Type mode)
{
    FilterContext context;
    const FilterImagePtr in = uniform(unit, a, context);
    const FilterImagePtr in2 = uniform(unit, b, context);
    const FilterImagePtr result = BlendOp::apply(*in, *in2, CompositeRule(mode), unit, context);
    return result ? result->pixel(0, 0) : FilterPixel{-1.0f, -1.0f, -1.0f, -1.0f};
}

} // namespace

// Un-premultiplied sRGB results of the two floods, within 2.
TEST(CompositeOp, OperatorsOnTwoTranslucentFloods)
{
    // The alphas follow from 0.8 and 0.6: over 0.8 + 0.6 * 0.2 = 0.92 (235), in 0.48 (122), out
    // 0.8 * 0.4 = 0.32 (82), xor 0.32 + 0.12 = 0.44 (112). The arithmetic row gives 0.5 * 0.48 +
    // 0.3 * 0.8 + 0.4 * 0.6 + 0.05 = 0.77 (196).
    struct Case {
        const char *name;
        CompositeRule rule;
        Rgba8 expected;
    } cases[] = {
        {"over", CompositeRule(), {188, 72, 91, 235}},
        {"in", CompositeRule(CompositeRule::Type::In), {200, 60, 30, 122}},
        {"out", CompositeRule(CompositeRule::Type::Out), {200, 60, 30, 82}},
        {"atop", CompositeRule(CompositeRule::Type::Atop), {182, 77, 109, 153}},
        {"xor", CompositeRule(CompositeRule::Type::Xor), {174, 82, 125, 112}},
        {"arithmetic 0.5 0.3 0.4 0.05", CompositeRule::arithmetic(0.5f, 0.3f, 0.4f, 0.05f), {138, 105, 148, 196}},
        {"a blend mode is taken as over", CompositeRule(CompositeRule::Type::Multiply), {188, 72, 91, 235}},
    };
    for (const Case &c : cases) {
        const Rgba8 actual = straight8(composite(floodA, floodB, c.rule));
        EXPECT_TRUE(within(actual, c.expected, 2)) << c.name << ": " << text(actual);
    }
}

TEST(CompositeOp, ArithmeticClampsAndKeepsColourWithinAlpha)
{
    // Opaque inputs that share no colour channel: the product term is 0 for colour and 1 for
    // alpha, so each coefficient can be followed by hand.
    const FilterPixel red{1.0f, 0.0f, 0.0f, 1.0f};
    const FilterPixel blue{0.0f, 0.0f, 1.0f, 1.0f};
    struct Case {
        const char *name;
        CompositeRule rule;
        FilterPixel expected;
    } cases[] = {
        {"large coefficients clamp to 1", CompositeRule::arithmetic(0.0f, 2.0f, 2.0f, 0.5f), {1, 0.5f, 1, 1}},
        {"negative sums clamp to 0", CompositeRule::arithmetic(0.0f, 1.0f, 1.0f, -1.0f), {0, 0, 0, 1}},
        {"all channels clamp", CompositeRule::arithmetic(-3.0f, 5.0f, 5.0f, -2.0f), {1, 0, 1, 1}},
        {"k4 alone", CompositeRule::arithmetic(0.0f, 0.0f, 0.0f, 0.3f), {0.3f, 0.3f, 0.3f, 0.3f}},
        // A - B: red 1 but alpha 0, so the colour goes to 0 too.
        {"colour above alpha", CompositeRule::arithmetic(0.0f, 1.0f, -1.0f, 0.0f), {0, 0, 0, 0}},
        {"product", CompositeRule::arithmetic(1.0f, 0.0f, 0.0f, 0.0f), {0, 0, 0, 1}},
        {"the rule made without coefficients is the sum", CompositeRule(CompositeRule::Type::Arithmetic),
         {1, 0, 1, 1}},
    };
    // Each channel is k1 * A * B + k2 * A + k3 * B + k4 on premultiplied values, then clamped.
    // With -3, 5, 5, -2 red is 5 - 2 = 3, clamped to 1, green is -2, clamped to 0, and alpha is -3
    // + 5 + 5 - 2 = 5, clamped to 1.
    for (const Case &c : cases) {
        const FilterPixel actual = composite(red, blue, c.rule);
        EXPECT_TRUE(near(actual, c.expected)) << c.name << ": " << actual;
    }
}

// A is `in` and lies on top: swapping the inputs changes atop and out.
TEST(CompositeOp, InIsOnTop)
{
    const Rgba8 atopBA = straight8(composite(floodB, floodA, CompositeRule(CompositeRule::Type::Atop)));
    EXPECT_FALSE(within(atopBA, Rgba8{182, 77, 109, 153}, 2)) << text(atopBA);
    // Atop takes the alpha of the lower image, now A: 0.8 * 255 = 204.
    EXPECT_NEAR(atopBA[3], 204, 1);
    // Out keeps the upper image's colour and scales its alpha by what the lower one leaves free:
    // 0.6 * (1 - 0.8) = 0.12, or 31.
    const Rgba8 outBA = straight8(composite(floodB, floodA, CompositeRule(CompositeRule::Type::Out)));
    EXPECT_TRUE(within(outBA, Rgba8{40, 120, 220, 31}, 1)) << text(outBA);
}

// Inputs over other rectangles than the region are transparent beyond them.
TEST(CompositeOp, InputsOverOtherRectangles)
{
    FilterContext context;
    const QRect rectA(0, 0, 4, 2);
    const QRect rectB(2, 1, 4, 3);
    const FilterImagePtr in = uniform(rectA, floodA, context);
    const FilterImagePtr in2 = uniform(rectB, floodB, context);
    // The inputs overlap only at x 2 to 3 in row 1, and the region adds a border touched by
    // neither, so all four coverage cases occur.
    const QRect region(-1, -1, 8, 6);
    struct Case {
        CompositeRule rule;
        // The constant term k4 applies even where both inputs are transparent, so the arithmetic
        // row expects 0.25 everywhere outside the overlap.
        FilterPixel onlyA, onlyB, neither;
    } cases[] = {
        {CompositeRule(), floodA, floodB, {}},
        {CompositeRule(CompositeRule::Type::In), {}, {}, {}},
        {CompositeRule(CompositeRule::Type::Xor), floodA, floodB, {}},
        {CompositeRule::arithmetic(0.0f, 0.0f, 0.0f, 0.25f), {0.25f, 0.25f, 0.25f, 0.25f},
         {0.25f, 0.25f, 0.25f, 0.25f}, {0.25f, 0.25f, 0.25f, 0.25f}},
    };
    for (const Case &c : cases) {
        const FilterImagePtr result = CompositeOp::apply(*in, *in2, c.rule, region, context);
        ASSERT_TRUE(result);
        EXPECT_EQ(result->rect(), region);
        // The overlap must equal the one-pixel result, whatever the position or the input
        // rectangles.
        const FilterPixel both = composite(floodA, floodB, c.rule);
        // QRect's bottom and right are the last row and column inside it, hence the inclusive
        // bounds.
        for (int y = region.top(); y <= region.bottom(); ++y) {
            for (int x = region.left(); x <= region.right(); ++x) {
                const bool hasA = rectA.contains(x, y);
                const bool hasB = rectB.contains(x, y);
                const FilterPixel expected = hasA ? (hasB ? both : c.onlyA) : (hasB ? c.onlyB : c.neither);
                ASSERT_TRUE(near(result->pixel(x, y), expected))
                    << int(c.rule.type()) << " at " << x << "," << y << ": " << result->pixel(x, y);
            }
        }
    }
}

TEST(BlendOp, ModesOnTwoTranslucentFloods)
{
    // Alpha is 0.92 in every row, as for over; the modes change only colour. Multiply on red, with
    // premultiplied linear values 0.462 and 0.0127, adds 0.4 * 0.462 + 0.2 * 0.0127 + 0.462 *
    // 0.0127 = 0.193; divided by 0.92 that is 0.21, or 126 in sRGB.
    struct Case {
        const char *name;
        CompositeRule::Type mode;
        Rgba8 expected;
    } cases[] = {
        {"normal", CompositeRule::Type::Over, {188, 72, 91, 235}},
        {"multiply", CompositeRule::Type::Multiply, {126, 60, 90, 235}},
        {"screen", CompositeRule::Type::Screen, {189, 110, 183, 235}},
        {"darken", CompositeRule::Type::Darken, {128, 71, 91, 235}},
        {"lighten", CompositeRule::Type::Lighten, {188, 104, 183, 235}},
        {"a composite operator is taken as normal", CompositeRule::Type::Atop, {188, 72, 91, 235}},
    };
    for (const Case &c : cases) {
        const Rgba8 actual = straight8(blend(floodA, floodB, c.mode));
        EXPECT_TRUE(within(actual, c.expected, 2)) << c.name << ": " << text(actual);
    }
    // a is `in`: swapping the inputs of normal puts B on top.
    const Rgba8 swapped = straight8(blend(floodB, floodA, CompositeRule::Type::Over));
    EXPECT_FALSE(within(swapped, Rgba8{188, 72, 91, 235}, 2)) << text(swapped);
}

TEST(BlendOp, TransparentInputsAndRectangles)
{
    FilterContext context;
    const FilterImagePtr in = uniform(QRect(0, 0, 2, 2), floodA, context);
    const FilterImagePtr in2 = uniform(QRect(2, 0, 2, 2), floodB, context);
    // The inputs sit side by side without overlap, and column 4 lies beyond both. Columns 0, 3 and
    // 4 sample A alone, B alone and neither.
    const QRect region(0, 0, 5, 2);
    for (CompositeRule::Type mode : {CompositeRule::Type::Over, CompositeRule::Type::Multiply,
                                     CompositeRule::Type::Screen, CompositeRule::Type::Darken,
                                     CompositeRule::Type::Lighten}) {
        // Blending with transparent leaves the other image as it is.
        const FilterImagePtr result = BlendOp::apply(*in, *in2, CompositeRule(mode), region, context);
        ASSERT_TRUE(result);
        EXPECT_EQ(result->rect(), region);
        for (int y = 0; y < 2; ++y) {
            EXPECT_TRUE(near(result->pixel(0, y), floodA)) << int(mode) << ": " << result->pixel(0, y);
            EXPECT_TRUE(near(result->pixel(3, y), floodB)) << int(mode) << ": " << result->pixel(3, y);
            EXPECT_TRUE(near(result->pixel(4, y), FilterPixel{})) << int(mode) << ": " << result->pixel(4, y);
        }
    }
}

TEST(CompositeOp, StoppedEvaluationGivesNoImage)
{
    FilterContext context;
    const FilterImagePtr in = uniform(QRect(0, 0, 40, 40), floodA, context);
    const FilterImagePtr in2 = uniform(QRect(0, 0, 30, 50), floodB, context);
    // Cancelling after both inputs exist leaves the operations as the only work done on a stopped
    // context.
    context.cancel();
    EXPECT_FALSE(CompositeOp::apply(*in, *in2, CompositeRule(), in->rect(), context));
    // Arithmetic and the blend modes are checked apart from over, so that each of them is seen to
    // honour the cancel.
    EXPECT_FALSE(CompositeOp::apply(*in, *in2, CompositeRule::arithmetic(1, 1, 1, 1), in->rect(), context));
    EXPECT_FALSE(BlendOp::apply(*in, *in2, CompositeRule(CompositeRule::Type::Screen), in->rect(), context));
    // The recorded reason tells a cancelled run from a null result with another cause.
    EXPECT_EQ(context.failure(), FilterContext::Failure::Cancelled);
}
