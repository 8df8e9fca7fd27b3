/*
 * Checks erosion and dilation in two ways: by the edges of a white rectangle, whose movement is
 * known by hand, and by comparing uneven images with a brute-force minimum or maximum over the
 * window. Radii are given as doubles and rounded up to whole half-sizes, while negative, NaN or
 * doubly zero radii hand the input through. Samples outside the region count as transparent even
 * where the input has pixels there. The last test stops the work by deadline and by cancellation,
 * and expects null.
 */
#include "support/FilterTestImage.h"
#include <gtest/gtest.h>

#include <QDeadlineTimer>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

#include "filter/FilterContext.h"
#include "filter/FilterImageBuilder.h"
#include "filter/ops/MorphologyOp.h"

namespace {

using testsupport::makeFilterImage;

// At non-negative coordinates alpha runs from 0 to 1 in steps of 1/16 and each colour is a
// fraction of it, so the pixels are validly premultiplied. At (1, 1) alpha is 3/16 and red three
// quarters of that. The differing periods make the channels reach their extremes at different
// pixels, which catches an operator that picks whole pixels instead of working per channel.
FilterPixel pattern(int x, int y)
{
    const float a = float((x * 7 + y * 13) % 17) / 16.0f;
    return {a * float((x * 3) % 5) / 4.0f, a * float(y % 3) / 2.0f, a * float((x + y) % 4) / 3.0f, a};
}

// The opaque columns of a row, or rows of a column, as first .. last
// (-1, -1 when none); every pixel is either opaque or transparent.
std::pair<int, int> opaqueSpan(const FilterImage &image, bool alongRow, int fixed)
{
    int first = -1;
    int last = -1;
    const int count = alongRow ? image.width() : image.height();
    for (int i = 0; i < count; ++i) {
        const int x = alongRow ? image.x() + i : fixed;
        const int y = alongRow ? fixed : image.y() + i;
        const float a = image.pixel(x, y).a;
        EXPECT_TRUE(a == 0.0f || a == 1.0f) << x << "," << y;
        if (a == 1.0f) {
            // A negative value means nothing found yet, so the scanned coordinates must not be
            // negative.
            if (first < 0)
                first = alongRow ? x : y;
            last = alongRow ? x : y;
        }
    }
    return {first, last};
}

// Minimum or maximum over the window from the definition, outside the
// region transparent.
FilterPixel morphRef(const FilterImage &input, const QRect &region, int x, int y, int rx, int ry, bool dilate)
{
    float v[4];
    // The seeds lie outside 0 to 1, so the first sample replaces them in either mode.
    for (int c = 0; c < 4; ++c)
        v[c] = dilate ? -1.0f : 2.0f;
    for (int j = y - ry; j <= y + ry; ++j) {
        for (int i = x - rx; i <= x + rx; ++i) {
            // The test is against the region, not the input's rectangle: input pixels beyond the
            // region must not take part.
            const FilterPixel p = region.contains(i, j) ? input.pixel(i, j) : FilterPixel{};
            const float q[4] = {p.r, p.g, p.b, p.a};
            for (int c = 0; c < 4; ++c)
                v[c] = dilate ? std::max(v[c], q[c]) : std::min(v[c], q[c]);
        }
    }
    return {v[0], v[1], v[2], v[3]};
}

} // namespace

// A white rectangle x 30 .. 69, y 10 .. 49 under the radius rules: the
// window's half-size is ceil(radius), a zero radius leaves its axis alone,
// a negative one passes the input through.
TEST(MorphologyOp, RectangleEdgesMoveByTheRoundedRadius)
{
    struct Case {
        double rx;
        double ry;
        bool dilate;
        std::pair<int, int> columns; // opaque x of row 30
        std::pair<int, int> rows;    // opaque y of column 50
    };
    // A radius of 1.5 rounds up to 2, so erosion moves 30 to 32 and 69 to 67. The last case has
    // radii a hair above 1, about 1.00000001 and 1.00000004, left by float to double conversion;
    // they must still count as 1, where a plain ceil would give 2. At 9999 the window reaches past
    // the region from any pixel, so erosion leaves nothing.
    const Case cases[] = {
        {1, 1, false, {31, 68}, {11, 48}},
        {1, 1, true, {29, 70}, {9, 50}},
        {1.5, 1.5, false, {32, 67}, {12, 47}},
        {0.5, 0.5, false, {31, 68}, {11, 48}},
        {10, 0, false, {40, 59}, {10, 49}},
        {0, 3, true, {30, 69}, {7, 52}},
        {0, 0, false, {30, 69}, {10, 49}},
        {-5, -5, false, {30, 69}, {10, 49}},
        {-5, 3, true, {30, 69}, {10, 49}},
        {9999, 9999, false, {-1, -1}, {-1, -1}},
        {double(0.1f) * 10.0, double(0.3f) / 0.3, false, {31, 68}, {11, 48}},
    };
    FilterContext context;
    const QRect region(0, 0, 100, 60);
    const QRect rect(30, 10, 40, 40);
    const FilterImagePtr input = makeFilterImage(
        region, context, [&](int x, int y) { return rect.contains(x, y) ? FilterPixel{1, 1, 1, 1} : FilterPixel{}; });
    ASSERT_TRUE(input);
    for (const Case &c : cases) {
        const FilterImagePtr result = MorphologyOp::apply(*input, c.rx, c.ry, c.dilate, region, context);
        ASSERT_TRUE(result) << c.rx << " " << c.ry;
        EXPECT_EQ(result->rect(), region);
        // Row 30 and column 50 both cross the rectangle, so either span shows how far one axis
        // moved.
        EXPECT_EQ(opaqueSpan(*result, true, 30), c.columns) << c.rx << " " << c.ry << " " << c.dilate;
        EXPECT_EQ(opaqueSpan(*result, false, 50), c.rows) << c.rx << " " << c.ry << " " << c.dilate;
    }
    // A huge dilation fills the region with the maximum.
    const FilterImagePtr filled = MorphologyOp::apply(*input, 1e30, 1e30, true, region, context);
    ASSERT_TRUE(filled);
    EXPECT_EQ(opaqueSpan(*filled, true, 0), std::make_pair(0, 99));
}

// Against the definition on uneven content: radii per axis, both
// operators, an input larger than the region (its outside must not leak in:
// erosion at the region's edge reads transparent) and one smaller.
TEST(MorphologyOp, MatchesTheDefinition)
{
    FilterContext context;
    const QRect region(0, 0, 37, 29);
    const QRect inputs[] = {QRect(-5, -5, 50, 40), QRect(4, 3, 20, 15)};
    struct Radii {
        double rx;
        double ry;
        int hx;
        int hy;
    };
    // hx and hy are the half-sizes expected after rounding up, used by the reference. 36 and 28
    // are one less than the region's width and height, the smallest that let a window cover the
    // whole region from any pixel; 200 goes well beyond.
    const Radii radii[] = {{1, 2, 1, 2}, {3, 0, 3, 0}, {0, 4, 0, 4}, {2.5, 1, 3, 1}, {7, 7, 7, 7},
                           {36, 28, 36, 28}, {200, 3, 200, 3}, {35.2, 27.1, 36, 28}};
    for (const QRect &inputRect : inputs) {
        const FilterImagePtr input = makeFilterImage(inputRect, context, pattern);
        ASSERT_TRUE(input);
        for (const Radii &r : radii) {
            for (bool dilate : {false, true}) {
                const FilterImagePtr result = MorphologyOp::apply(*input, r.rx, r.ry, dilate, region, context);
                ASSERT_TRUE(result);
                for (int y = 0; y < region.height(); ++y) {
                    for (int x = 0; x < region.width(); ++x) {
                        // Equality is exact, because a minimum or maximum returns one of its
                        // samples and involves no rounding.
                        ASSERT_EQ(result->pixel(x, y), morphRef(*input, region, x, y, r.hx, r.hy, dilate))
                            << inputRect.x() << " radii " << r.rx << "," << r.ry << " dilate " << dilate << " at "
                            << x << "," << y;
                    }
                }
            }
        }
    }
}

// Tall regions take the narrow strips; the result is the same.
TEST(MorphologyOp, TallRegionMatchesTheDefinition)
{
    FilterContext context;
    const QRect region(0, 0, 9, 4200);
    const FilterImagePtr input = makeFilterImage(region, context, pattern);
    const FilterImagePtr result = MorphologyOp::apply(*input, 1, 3, true, region, context);
    ASSERT_TRUE(result);
    // Checking every seventh row, 600 in all, keeps the brute-force reference cheap while still
    // covering the full height.
    for (int y = 0; y < region.height(); y += 7) {
        for (int x = 0; x < region.width(); ++x)
            ASSERT_EQ(result->pixel(x, y), morphRef(*input, region, x, y, 1, 3, true)) << x << "," << y;
    }
}

TEST(MorphologyOp, PassThroughCopiesTheInputOverTheRegion)
{
    FilterContext context;
    const FilterImagePtr input = makeFilterImage(QRect(5, 5, 20, 20), context, pattern);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // One negative or NaN radius is enough, whatever the other is. -0.5 would round up to 0 and
    // leave a radius of 5 at work on the other axis, so the sign has to be looked at before
    // rounding.
    const std::pair<double, double> through[] = {{0, 0}, {-1, 5}, {5, -0.5}, {nan, 1}};
    // Reaches beyond the input on the left, right and bottom, so the copy must also be transparent
    // there.
    const QRect region(0, 10, 30, 30);
    for (const auto &[rx, ry] : through) {
        EXPECT_TRUE(MorphologyOp::passesThrough(rx, ry));
        const FilterImagePtr result = MorphologyOp::apply(*input, rx, ry, false, region, context);
        ASSERT_TRUE(result);
        for (int y = region.top(); y <= region.bottom(); ++y) {
            for (int x = region.left(); x <= region.right(); ++x)
                ASSERT_EQ(result->pixel(x, y), input->pixel(x, y)) << x << "," << y;
        }
    }
    // A single zero radius still leaves the other axis to process; both must be zero to pass
    // through.
    EXPECT_FALSE(MorphologyOp::passesThrough(0, 2));
}

TEST(MorphologyOp, StoppedEvaluationGivesNoImage)
{
    const QRect region(0, 0, 2000, 2000);
    FilterContext context;
    const FilterImagePtr input = makeFilterImage(region, context, pattern);
    ASSERT_TRUE(input);
    // Set after the input is built, so the one millisecond runs against the morphology of four
    // million pixels, which takes longer.
    context.setDeadline(QDeadlineTimer(1));
    EXPECT_FALSE(MorphologyOp::apply(*input, 20, 20, false, region, context));
    EXPECT_EQ(context.failure(), FilterContext::Failure::DeadlineExpired);

    // A fresh context, since the first has already failed with an expired deadline.
    FilterContext cancelled;
    cancelled.cancel();
    EXPECT_FALSE(MorphologyOp::apply(*input, 2, 2, true, QRect(0, 0, 50, 50), cancelled));
}
