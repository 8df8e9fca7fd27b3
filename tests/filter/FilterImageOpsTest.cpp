/*
 * Checks padding, resampling and alpha extraction against pixels computed from their coordinates.
 * The tests build a source with makeFilterImage, run one operation and compare the result with the
 * source or with a formula. Reads use grid coordinates and give transparent outside an image's
 * rectangle, so images with different origins can be compared at the same x and y. A refused
 * request comes back as a null image, and an exceeded size is also recorded in the context.
 */
#include "support/FilterTestImage.h"
#include <gtest/gtest.h>

#include <QTransform>

#include <cmath>
#include <functional>

#include "filter/FilterContext.h"
#include "filter/FilterImageBuilder.h"
#include "filter/FilterImageOps.h"
#include "util/MathUtil.h"

namespace {

using testsupport::makeFilterImage;

// A pixel that tells where it came from.
FilterPixel marker(int x, int y)
{
    // Each column gets its own red and each row its own green, so a pixel copied from a wrong
    // place is noticed. Alpha 1 sets source pixels apart from transparent padding.
    return {float(x) / 100.0f, float(y) / 100.0f, 0.5f, 1.0f};
}

void expectNear(const FilterPixel &actual, const FilterPixel &expected, float tolerance, const char *what)
{
    EXPECT_NEAR(actual.r, expected.r, tolerance) << what;
    EXPECT_NEAR(actual.g, expected.g, tolerance) << what;
    EXPECT_NEAR(actual.b, expected.b, tolerance) << what;
    EXPECT_NEAR(actual.a, expected.a, tolerance) << what;
}

} // namespace

TEST(FilterImageOps, PaddedCropsAndPads)
{
    FilterContext context;
    const FilterImagePtr source = makeFilterImage(QRect(10, 20, 30, 10), context, marker);
    ASSERT_TRUE(source);

    // An unchanged rectangle returns the very same image: this compares pointers, so a copy with
    // equal pixels would fail.
    EXPECT_EQ(FilterImageOps::padded(source, source->rect(), context), source);

    const QRect targets[] = {
        QRect(0, 15, 50, 20),  // pads every side
        QRect(15, 22, 5, 3),   // crops inside
        QRect(35, 25, 20, 10), // overlaps a corner
        QRect(100, 100, 4, 4), // disjoint: all transparent
    };
    for (const QRect &target : targets) {
        const FilterImagePtr result = FilterImageOps::padded(source, target, context);
        ASSERT_TRUE(result);
        EXPECT_EQ(result->rect(), target);
        // QRect::right() and bottom() are the last column and row, hence <=. One comparison serves
        // copied and padded pixels alike, since the source reads as transparent outside its
        // rectangle: for the target at (35, 25), columns 35 to 39 and rows 25 to 29 are copied and
        // the rest is padding.
        for (int y = target.top(); y <= target.bottom(); ++y) {
            for (int x = target.left(); x <= target.right(); ++x)
                ASSERT_EQ(result->pixel(x, y), source->pixel(x, y)) << x << "," << y;
        }
    }
    EXPECT_FALSE(FilterImageOps::padded(source, QRect(0, 0, 0, 5), context));
    EXPECT_FALSE(FilterImageOps::padded(nullptr, QRect(0, 0, 5, 5), context));
}

TEST(FilterImageOps, ResamplingAConstantImageKeepsItConstant)
{
    const FilterPixel colour{0.2f, 0.3f, 0.1f, 0.6f};
    struct Case {
        double sx, sy, dx, dy;
    };
    const Case cases[] = {
        {0.5, 0.5, 0, 0},     {1.0 / 3.0, 0.25, 0, 0}, {2, 2, 0, 0},   {2.5, 0.75, 3, -1},
        {1, 1, 0.5, 0.25},    {1, 1, 4, -3},           {0.1, 7, 0, 0}, {1.0 / 7.0, 1.0 / 7.0, 0.3, 0.6},
    };
    for (const Case &c : cases) {
        FilterContext context;
        const QRect sourceRect(-12, 8, 70, 42);
        const FilterImagePtr source = makeFilterImage(sourceRect, context, [&](int, int) { return colour; });
        const QTransform toTarget(c.sx, 0, 0, c.sy, c.dx, c.dy);
        // Target pixels whose footprint lies wholly on the source.
        const QRectF mapped = toTarget.mapRect(QRectF(sourceRect));
        // Rounding inwards leaves out target pixels that the source covers only in part. At a
        // scale of 0.5 the source spans -6 to 29 across and 4 to 25 down, so inner is 35 x 21; at
        // 0.1 it spans -1.2 to 5.8 across and columns -1 to 4 remain.
        const int left = MathUtil::toInt(std::ceil(mapped.left()));
        const int top = MathUtil::toInt(std::ceil(mapped.top()));
        const QRect inner(left, top, MathUtil::toInt(std::floor(mapped.right())) - left,
                          MathUtil::toInt(std::floor(mapped.bottom())) - top);
        // The mapped source reaches less than one pixel beyond inner, so two pixels out the
        // corners lie wholly outside it.
        const QRect target = inner.adjusted(-2, -2, 2, 2);
        const FilterImagePtr result = FilterImageOps::resampled(*source, target, toTarget, context);
        ASSERT_TRUE(result) << c.sx;
        EXPECT_EQ(result->rect(), target);
        for (int y = inner.top(); y <= inner.bottom(); ++y) {
            for (int x = inner.left(); x <= inner.right(); ++x)
                expectNear(result->pixel(x, y), colour, 2e-6f, "inside");
        }
        // Beyond the source it is transparent.
        EXPECT_EQ(result->pixel(target.left(), target.top()), FilterPixel());
        EXPECT_EQ(result->pixel(target.right(), target.bottom()), FilterPixel());
    }
}

// The area average keeps the amount of colour: every source pixel ends up in
// the target, weighted by the area it covers.
TEST(FilterImageOps, AreaAverageKeepsTheTotal)
{
    FilterContext context;
    const QRect sourceRect(3, -4, 61, 37);
    const FilterImagePtr source = makeFilterImage(sourceRect, context, [](int x, int y) {
        const float v = float((x * 7 + y * 13) % 17) / 17.0f;
        return FilterPixel{v * 0.5f, v * 0.25f, v, v};
    });
    const double sx = 0.3, sy = 0.45;
    const QTransform toTarget(sx, 0, 0, sy, 0.2, 0.7);
    // The source maps to 1.1 to 19.4 across and -1.1 to 15.55 down. The target must enclose all of
    // that, or colour would be cut off and the sums could not agree.
    const FilterImagePtr result = FilterImageOps::resampled(*source, QRect(-5, -5, 40, 40), toTarget, context);
    ASSERT_TRUE(result);
    double sourceSum = 0, targetSum = 0;
    for (int y = sourceRect.top(); y <= sourceRect.bottom(); ++y)
        for (int x = sourceRect.left(); x <= sourceRect.right(); ++x)
            sourceSum += source->pixel(x, y).b;
    for (int y = -5; y < 35; ++y)
        for (int x = -5; x < 35; ++x)
            targetSum += result->pixel(x, y).b;
    EXPECT_NEAR(targetSum, sourceSum * sx * sy, 1e-3);
}

TEST(FilterImageOps, BilinearUpsamplingFollowsARamp)
{
    FilterContext context;
    const FilterImagePtr source =
        makeFilterImage(QRect(0, 0, 20, 10), context, [](int x, int y) { return FilterPixel{0.01f * x, 0.02f * y, 0, 1}; });
    const FilterImagePtr result =
        FilterImageOps::resampled(*source, QRect(0, 0, 80, 40), QTransform::fromScale(4, 4), context);
    ASSERT_TRUE(result);
    // Target centre (u + 0.5) / 4 - 0.5 in source pixels, between the edge centres.
    for (int v = 4; v < 36; v += 3) {
        // Both neighbours exist in these ranges: u = 4 lies at source position 0.625 and expects
        // red 0.00625, and the last u, 74, lies at 18.125, below the last column 19.
        for (int u = 4; u < 76; u += 5) {
            const FilterPixel p = result->pixel(u, v);
            EXPECT_NEAR(p.r, 0.01 * ((u + 0.5) / 4 - 0.5), 1e-6) << u;
            EXPECT_NEAR(p.g, 0.02 * ((v + 0.5) / 4 - 0.5), 1e-6) << v;
            EXPECT_NEAR(p.a, 1.0, 1e-6);
        }
    }
    // Within half a source pixel of the edge the edge pixel extends.
    EXPECT_NEAR(result->pixel(0, 0).r, 0.0, 1e-6);
    // Column 79 lies at 19.375, past the last centre, so it takes the value of column 19 and is
    // not extrapolated.
    EXPECT_NEAR(result->pixel(79, 0).r, 0.19, 1e-6);
}

TEST(FilterImageOps, ResamplingRejectsOtherTransforms)
{
    FilterContext context;
    const FilterImagePtr source = makeFilterImage(QRect(0, 0, 8, 8), context, marker);
    QTransform rotation;
    rotation.rotate(30);
    // A rotation, a mirroring, a scale of zero and a perspective term are refused with null.
    for (const QTransform &t : {rotation, QTransform::fromScale(-1, 1), QTransform::fromScale(0, 1),
                                QTransform(1, 0, 0.001, 0, 1, 0, 0, 0, 1)})
        EXPECT_FALSE(FilterImageOps::resampled(*source, QRect(0, 0, 8, 8), t, context));
    EXPECT_FALSE(FilterImageOps::resampled(*source, QRect(0, 0, 20000, 8), QTransform(), context));
    // A context keeps its first failure, so finding SizeLimit here also shows that the refused
    // transforms recorded no other reason.
    EXPECT_EQ(context.failure(), FilterContext::Failure::SizeLimit);
}

TEST(FilterImageOps, AlphaOnlyClearsTheColour)
{
    FilterContext context;
    // Alpha runs from 0.125 to 0.725 and differs between direct neighbours, so a shifted copy
    // would fail.
    const FilterImagePtr source = makeFilterImage(QRect(2, 3, 17, 9), context, [](int x, int y) {
        return FilterPixel{0.1f, 0.2f, 0.3f, float(x + y) / 40.0f};
    });
    const FilterImagePtr alpha = FilterImageOps::alphaOnly(*source, context);
    ASSERT_TRUE(alpha);
    EXPECT_EQ(alpha->rect(), source->rect());
    for (int y = 3; y < 12; ++y)
        for (int x = 2; x < 19; ++x)
            ASSERT_EQ(alpha->pixel(x, y), (FilterPixel{0, 0, 0, float(x + y) / 40.0f}));
}
