/*
 * Covers the image type, the builder that fills its buffer and the context that limits an
 * evaluation. A builder takes memory through the context, is written to by row, and hands its
 * buffer to an image through freeze(). Live bytes are held against the budget, and buffers given
 * back lie idle in the context's pool for a later request. The first refusal, be it for size,
 * budget, cancellation or time, stays in the context and stops what would run afterwards.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "filter/FilterBufferPool.h"
#include "filter/FilterContext.h"
#include "filter/FilterImage.h"
#include "filter/FilterImageBuilder.h"
#include "filter/ParallelRows.h"

TEST(FilterImage, SizeLimits)
{
    struct Case {
        qint64 width;
        qint64 height;
        bool fits;
    };
    // Two limits apply: 16384 pixels per side and 16777216 in total. 4097 x 4096 keeps to the
    // first but has 16781312 pixels and fails the second.
    const Case cases[] = {
        {1, 1, true},
        {16384, 1, true},
        {1, 16384, true},
        {16384, 1024, true}, // exactly 16 Mpx
        {4096, 4096, true},
        {16385, 1, false},
        {1, 16385, false},
        {4097, 4096, false},
        {16384, 1025, false},
        {5000, 4000, false}, // 20 Mpx
        {20000, 10, false},
        {0, 10, false},
        {10, 0, false},
        {-5, -5, false},
        {qint64(1) << 40, qint64(1) << 40, false}, // the product would overflow in 64 bits unchecked
    };
    for (const Case &c : cases)
        EXPECT_EQ(FilterImage::fitsLimits(c.width, c.height), c.fits) << c.width << " x " << c.height;

    constexpr int intMax = std::numeric_limits<int>::max();
    EXPECT_TRUE(FilterImage::fitsLimits(QRect(-100, -100, 200, 200)));
    // The right edge (exclusive) must be an int too.
    EXPECT_TRUE(FilterImage::fitsLimits(QRect(QPoint(intMax - 100, 0), QPoint(intMax - 1, 9))));
    // QRect's two-point constructor includes the second point. Both rectangles are 100 wide, but
    // this one ends at intMax, so its exclusive edge would be intMax + 1 and overflow.
    EXPECT_FALSE(FilterImage::fitsLimits(QRect(QPoint(intMax - 99, 0), QPoint(intMax, 9))));
    EXPECT_FALSE(FilterImage::fitsLimits(QRect(0, 0, 0, 10)));
}

TEST(FilterImage, EnclosingRect)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        QRectF in;
        std::optional<QRect> out;
    };
    // The edges are rounded outwards, not the size: -10.1 goes to -11 and the right edge 111.1 to
    // 112, which gives a width of 123. A zero width stays zero, and edges that are not finite or
    // do not fit an int give no rectangle.
    const Case cases[] = {
        {QRectF(-10, -5, 120, 60), QRect(-10, -5, 120, 60)},
        {QRectF(-10.1, -5.1, 121.2, 61.2), QRect(-11, -6, 123, 63)},
        {QRectF(0.5, 0.5, 0.25, 0.25), QRect(0, 0, 1, 1)},
        {QRectF(3, 4, 0, 10), QRect(3, 4, 0, 10)},
        // Edges a few millionths off a grid line (a region of 0.1 0.2 0.8 0.6
        // read in single precision over a box of 20 20 160 160) stay on it;
        // an edge a hundredth off does not, nor does a sliver in one pixel
        // vanish.
        {QRectF(20 + 0.1f * 160, 20 + 0.2f * 160, 0.8f * 160, 0.6f * 160), QRect(36, 52, 128, 96)},
        {QRectF(-0.000002, 9.999998, 10.000004, 0.000004 + 5), QRect(0, 10, 10, 5)},
        {QRectF(35.99, 52.01, 128.02, 95.98), QRect(35, 52, 130, 96)},
        {QRectF(36.00001, 52, 0.00002, 1), QRect(36, 52, 1, 1)},
        {QRectF(0, 0, 1e12, 10), std::nullopt},
        {QRectF(nan, 0, 10, 10), std::nullopt},
        {QRectF(0, 0, inf, 10), std::nullopt},
        {QRectF(0, 0, 10, nan), std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(FilterImage::enclosingRect(c.in), c.out) << c.in.x() << " " << c.in.width();
}

TEST(FilterImage, LayoutAndPixels)
{
    FilterContext context;
    FilterImageBuilder builder(QRect(-3, 5, 7, 4), context, FilterImageBuilder::Fill::Transparent);
    ASSERT_TRUE(builder.isValid());
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(builder.bits()) % 16, 0u);
    EXPECT_EQ(builder.row(1) - builder.row(0), 7 * 4);
    // Buffer rows and columns count from the rectangle's corner, with four floats to a pixel: row
    // 2, column 3 is pixel (-3 + 3, 5 + 2) = (0, 7).
    float *p = builder.row(2) + 3 * 4;
    p[0] = 0.1f;
    p[1] = 0.2f;
    p[2] = 0.3f;
    p[3] = 0.4f;
    // freeze() passes the buffer on, so the builder is invalid afterwards and must not be written
    // to.
    const FilterImagePtr image = builder.freeze();
    EXPECT_FALSE(builder.isValid());
    ASSERT_TRUE(image);
    EXPECT_EQ(image->rect(), QRect(-3, 5, 7, 4));
    EXPECT_EQ(image->floatsPerRow(), 28);
    EXPECT_EQ(image->pixel(0, 7), (FilterPixel{0.1f, 0.2f, 0.3f, 0.4f}));
    EXPECT_EQ(image->pixel(-3, 5), FilterPixel());
    EXPECT_EQ(image->pixel(-4, 7), FilterPixel()); // outside: transparent
    EXPECT_EQ(image->pixel(0, 9), FilterPixel());
}

TEST(FilterImage, BeyondTheLimitsIsNoImage)
{
    for (const QRect &rect : {QRect(0, 0, 20000, 10), QRect(0, 0, 5000, 4000), QRect(0, 0, 0, 10)}) {
        // A new context for each rectangle, because a recorded failure stays and would hide the
        // next one.
        FilterContext context;
        FilterImageBuilder builder(rect, context);
        EXPECT_FALSE(builder.isValid());
        EXPECT_FALSE(builder.freeze());
        EXPECT_EQ(context.failure(), FilterContext::Failure::SizeLimit);
        EXPECT_TRUE(context.shouldStop());
        EXPECT_EQ(context.liveBytes(), 0);
    }
}

TEST(FilterImage, BudgetExceededGivesNoImageAndStops)
{
    FilterContext context;
    const qint64 mebibyte = qint64(1) << 20;
    context.setBudget(10 * mebibyte);
    const QRect fourMiB(0, 0, 512, 512); // 512 * 512 * 16 bytes
    FilterImageBuilder first(fourMiB, context);
    FilterImageBuilder second(fourMiB, context);
    ASSERT_TRUE(first.isValid());
    ASSERT_TRUE(second.isValid());
    EXPECT_EQ(context.liveBytes(), 8 * mebibyte);
    // A third 4 MiB would make 12 MiB against a budget of 10. The two earlier builders must still
    // be alive here, as their memory is live only while something holds it.
    FilterImageBuilder third(fourMiB, context);
    EXPECT_FALSE(third.isValid());
    EXPECT_EQ(context.failure(), FilterContext::Failure::BudgetExceeded);

    // The evaluation ends: no band of a later kernel runs.
    int bands = 0;
    EXPECT_FALSE(parallelRows(1000, context, [&](int, int) { ++bands; }));
    EXPECT_EQ(bands, 0);
}

TEST(FilterImage, BuffersAreReusedWithinAnEvaluation)
{
    FilterContext context;
    const qint64 mebibyte = qint64(1) << 20;
    context.setBudget(10 * mebibyte);
    const QRect fourMiB(0, 0, 512, 512);
    const float *firstBits = nullptr;
    {
        FilterImageBuilder builder(fourMiB, context);
        ASSERT_TRUE(builder.isValid());
        firstBits = builder.bits();
        const FilterImagePtr image = builder.freeze();
        // Still 4 MiB and not 8: freezing moves the buffer and does not copy it.
        EXPECT_EQ(context.liveBytes(), 4 * mebibyte);
    }
    EXPECT_EQ(context.liveBytes(), 0);
    EXPECT_EQ(context.bufferPool()->idleBytes(), 4 * mebibyte);

    {
        // 512 x 511 pixels need 8 KiB less than the idle buffer holds, and it is reused all the
        // same. This builder is never frozen, so its destructor gives the buffer back, at its full
        // 4 MiB.
        FilterImageBuilder again(QRect(10, 10, 512, 511), context);
        ASSERT_TRUE(again.isValid());
        EXPECT_EQ(again.bits(), firstBits);
        EXPECT_EQ(context.bufferPool()->idleBytes(), 0);
    }
    EXPECT_EQ(context.bufferPool()->idleBytes(), 4 * mebibyte);

    // A kept buffer that does not fit a request is dropped to make room.
    FilterImageBuilder large(QRect(0, 0, 512, 1024), context);
    // The idle 4 MiB and the new 8 MiB together would exceed the 10 MiB budget, so the request
    // succeeds only because the idle buffer is released.
    EXPECT_TRUE(large.isValid());
    EXPECT_EQ(context.bufferPool()->idleBytes(), 0);
    EXPECT_EQ(context.liveBytes(), 8 * mebibyte);
    EXPECT_EQ(context.failure(), FilterContext::Failure::None);
}

TEST(FilterImage, ImagesOutliveTheirEvaluation)
{
    // Declared outside the block so that the last reference goes after the context is destroyed;
    // the pixels must stay readable until then.
    FilterImagePtr kept;
    {
        FilterContext context;
        FilterImageBuilder builder(QRect(0, 0, 64, 64), context, FilterImageBuilder::Fill::Transparent);
        kept = builder.freeze();
    }
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->pixel(10, 10), FilterPixel());
    kept.reset(); // frees the buffer without a pool
}

TEST(FilterContext, LimitsTripAndTheFirstReasonIsKept)
{
    {
        FilterContext context(QRect(0, 0, 10, 10), 2.0, 3.0);
        EXPECT_EQ(context.region(), QRect(0, 0, 10, 10));
        EXPECT_EQ(context.scaleX(), 2.0);
        EXPECT_EQ(context.scaleY(), 3.0);
        EXPECT_EQ(context.budget(), qint64(1) << 30);
        EXPECT_FALSE(context.shouldStop());
        EXPECT_EQ(context.failure(), FilterContext::Failure::None);
    }
    {
        FilterContext context;
        auto token = std::make_shared<std::atomic<bool>>(false);
        context.setCancelToken(token);
        EXPECT_FALSE(context.shouldStop());
        token->store(true); // the caller cancels through its own copy
        EXPECT_TRUE(context.shouldStop());
        EXPECT_EQ(context.failure(), FilterContext::Failure::Cancelled);
        // QDeadlineTimer(0) has already expired, but Cancelled was recorded first and is not
        // replaced.
        context.setDeadline(QDeadlineTimer(0));
        EXPECT_EQ(context.failure(), FilterContext::Failure::Cancelled);
    }
    {
        FilterContext context;
        context.setDeadline(QDeadlineTimer(0));
        EXPECT_TRUE(context.shouldStop());
        EXPECT_EQ(context.failure(), FilterContext::Failure::DeadlineExpired);
        // Ten by ten pixels break no limit; the builder is refused because the context has already
        // stopped.
        FilterImageBuilder builder(QRect(0, 0, 10, 10), context);
        EXPECT_FALSE(builder.isValid());
    }
}
