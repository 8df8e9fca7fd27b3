/*
 * Checks the transfer functions that ComponentTransferOp applies to the channels of an image. Most
 * cases run on a single pixel: applyTo builds the image, runs the operation and reads the pixel
 * back, and onRed narrows that to one function on one value. Pixels go in and come out
 * premultiplied and linear while the functions see straight colour, so expectations are
 * premultiplied again or read as 8-bit sRGB over white.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "ColourOpsTestSupport.h"
#include "filter/ops/ComponentTransferOp.h"

using namespace colourops;

namespace {

const QRect unit(0, 0, 1, 1);
// A default-constructed function leaves its channel unchanged.
const TransferFunction id;

// A missing result is read as -1 in each channel, which lies outside 0..1 and so fails the
// caller's comparison without dereferencing a null image.
FilterPixel applyTo(const FilterPixel &pixel, const TransferFunction &r, const TransferFunction &g,
                    const TransferFunction &b, const TransferFunction &a)
{
    FilterContext context;
    const FilterImagePtr input = uniform(unit, pixel, context);
    const FilterImagePtr result = ComponentTransferOp::apply(*input, r, g, b, a, unit, context);
    return result ? result->pixel(0, 0) : FilterPixel{-1.0f, -1.0f, -1.0f, -1.0f};
}

// The function on the red channel of an opaque pixel of straight red c.
float onRed(const TransferFunction &f, float c)
{
    // At alpha 1 premultiplied and straight values are equal, so the red read back is the
    // function's value itself.
    return applyTo(straight(c, 0.0f, 0.0f, 1.0f), f, id, id, id).r;
}

} // namespace

// Seagreen (46, 139, 87), opaque, painted over white after the filter.
TEST(ComponentTransferOp, SeagreenThroughEachKind)
{
    // The functions act on linear values, not on the 8-bit ones: G 139 is about 0.258 linear,
    // doubled 0.516, which is 190 in sRGB.
    struct Case {
        const char *name;
        TransferFunction r, g, b;
        std::array<int, 3> expected;
    } cases[] = {
        {"all identity", id, id, id, {46, 139, 87}},
        {"gamma amplitude 2 on G", id, TransferFunction::gamma(2.0f, 1.0f, 0.0f), id, {46, 190, 87}},
        {"table 1 0 on R", TransferFunction::table({1.0f, 0.0f}), id, id, {252, 139, 87}},
        {"discrete 0 1 on B", id, id, TransferFunction::discrete({0.0f, 1.0f}), {46, 139, 0}},
        {"linear 0.5 0.25 on B", id, id, TransferFunction::linear(0.5f, 0.25f), {46, 139, 148}},
    };
    const FilterPixel seagreen = flood(46, 139, 87);
    for (const Case &c : cases) {
        const std::array<int, 3> actual = overWhite(applyTo(seagreen, c.r, c.g, c.b, id));
        EXPECT_TRUE(within(actual, c.expected, 1)) << c.name << ": " << text(actual);
    }
}

TEST(ComponentTransferOp, FunctionValues)
{
    // Three table values span two segments: 0.25 lies halfway along the first, giving 0.2 + 0.5 *
    // 0.6 = 0.5. Three discrete values make three equal steps: 0.33 * 3 = 0.99 picks entry 0, 0.34
    // * 3 = 1.02 entry 1.
    const TransferFunction table = TransferFunction::table({0.2f, 0.8f, 0.4f});
    const TransferFunction discrete = TransferFunction::discrete({0.1f, 0.6f, 0.9f});
    struct Case {
        const char *name;
        TransferFunction f;
        float c;
        float expected;
    } cases[] = {
        {"table at 0", table, 0.0f, 0.2f},
        {"table at 1/4", table, 0.25f, 0.5f},
        {"table at 1/2", table, 0.5f, 0.8f},
        {"table at 3/4", table, 0.75f, 0.6f},
        {"table at 1", table, 1.0f, 0.4f},
        {"discrete at 0", discrete, 0.0f, 0.1f},
        {"discrete below 1/3", discrete, 0.33f, 0.1f},
        {"discrete above 1/3", discrete, 0.34f, 0.6f},
        {"discrete at 0.7", discrete, 0.7f, 0.9f},
        {"discrete at 1 is the last value", discrete, 1.0f, 0.9f},
        {"table of one value is a constant", TransferFunction::table({0.3f}), 0.8f, 0.3f},
        {"discrete of one value is a constant", TransferFunction::discrete({0.7f}), 0.1f, 0.7f},
        {"empty table is the identity", TransferFunction::table({}), 0.35f, 0.35f},
        {"empty discrete is the identity", TransferFunction::discrete({}), 0.35f, 0.35f},
        {"table values clamped", TransferFunction::table({-1.0f, 3.0f}), 0.5f, 1.0f},
        {"linear", TransferFunction::linear(0.5f, 0.1f), 0.4f, 0.3f},
        {"linear clamped above", TransferFunction::linear(3.0f, 0.0f), 0.5f, 1.0f},
        {"linear clamped below", TransferFunction::linear(1.0f, -0.5f), 0.25f, 0.0f},
        {"gamma", TransferFunction::gamma(0.5f, 2.0f, 0.1f), 0.6f, 0.28f},
        {"gamma exponent 0 at 0", TransferFunction::gamma(0.5f, 0.0f, 0.0f), 0.0f, 0.5f},
        {"gamma negative exponent at 0", TransferFunction::gamma(1.0f, -1.0f, 0.0f), 0.0f, 1.0f},
        {"gamma 0 times infinity", TransferFunction::gamma(0.0f, -2.0f, 0.0f), 0.0f, 0.0f},
        {"gamma negative infinity", TransferFunction::gamma(-1.0f, -2.0f, 0.5f), 0.0f, 0.0f},
    };
    // Clamping follows evaluation: the table -1, 3 at 0.5 interpolates to 1, where entries clamped
    // beforehand would give 0.5. In the gamma rows at 0, an infinite result clamps by its sign,
    // and 0 times infinity counts as 0.
    for (const Case &c : cases) {
        const float actual = onRed(c.f, c.c);
        EXPECT_NEAR(actual, c.expected, 1e-5f) << c.name;
    }
}

// Functions see straight colour: a translucent pixel is un-premultiplied
// first and premultiplied by the new alpha afterwards.
TEST(ComponentTransferOp, WorksOnStraightColour)
{
    const FilterPixel translucent = straight(0.4f, 0.2f, 0.8f, 0.5f);
    const FilterPixel actual = applyTo(translucent, TransferFunction::linear(0.5f, 0.5f), id,
                                       TransferFunction::table({1.0f, 0.0f}), TransferFunction::linear(0.5f, 0.0f));
    // Red is 0.4 * 0.5 + 0.5 = 0.7. Run on the premultiplied red 0.2, the function would give 0.6
    // instead.
    EXPECT_TRUE(near(actual, straight(0.7f, 0.2f, 0.2f, 0.25f))) << actual;

    // A transparent pixel has colour 0: an alpha function that makes it
    // opaque gives black, unless a colour function lifts 0.
    const TransferFunction opaque = TransferFunction::table({1.0f, 1.0f});
    EXPECT_TRUE(near(applyTo(FilterPixel{}, id, id, id, opaque), FilterPixel{0.0f, 0.0f, 0.0f, 1.0f}));
    EXPECT_TRUE(near(applyTo(FilterPixel{}, TransferFunction::linear(0.0f, 0.6f), id, id, opaque),
                     FilterPixel{0.6f, 0.0f, 0.0f, 1.0f}));
    // Without an alpha function the result stays transparent.
    EXPECT_TRUE(near(applyTo(FilterPixel{}, TransferFunction::linear(0.0f, 0.6f), id, id, id), FilterPixel{}));
}

TEST(ComponentTransferOp, RegionBeyondTheInputAndStopping)
{
    FilterContext context;
    const QRect inputRect(2, 2, 3, 3);
    const FilterImagePtr input = uniform(inputRect, straight(0.5f, 0.5f, 0.5f, 1.0f), context);
    const QRect region(0, 0, 6, 6);
    // Slope 0 makes alpha 0.5 whatever the input holds, so pixels outside the input become visible
    // too.
    const TransferFunction half = TransferFunction::linear(0.0f, 0.5f);
    const FilterImagePtr result = ComponentTransferOp::apply(*input, TransferFunction::linear(2.0f, 0.0f), id, id,
                                                             half, region, context);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->rect(), region);
    for (int y = 0; y < 6; ++y) {
        for (int x = 0; x < 6; ++x) {
            // Outside the input the pixel starts as transparent black: the slope on red keeps 0 at
            // 0 and only alpha rises.
            const FilterPixel expected = inputRect.contains(x, y) ? straight(1.0f, 0.5f, 0.5f, 0.5f)
                                                                  : straight(0.0f, 0.0f, 0.0f, 0.5f);
            ASSERT_TRUE(near(result->pixel(x, y), expected)) << x << "," << y << ": " << result->pixel(x, y);
        }
    }

    // The input is built before the cancel, so only the operation meets the stopped context.
    context.cancel();
    EXPECT_FALSE(ComponentTransferOp::apply(*input, id, id, id, id, region, context));
}
