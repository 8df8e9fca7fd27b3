/*
 * Checks the conversion between premultiplied sRGB bytes and linear premultiplied floats, in both
 * directions and for single values. Whole images go through toLinear() and back through toSrgb(),
 * both with a FilterContext that can be cancelled and that records why an image was refused. The
 * scalar functions are held against known points of the sRGB curve and against the formula in
 * double precision. A round trip has to be exact to the bit, so most comparisons of images allow
 * no tolerance.
 */
#include <QImage>
#include <QTransform>

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <iterator>
#include <limits>
#include <random>
#include <thread>
#include <vector>

#include "filter/ColorSpace.h"
#include "filter/FilterContext.h"
#include "filter/FilterImageBuilder.h"
#include "util/MathUtil.h"

namespace {

// Every premultiplied (c, a) pair with c <= a sits at (x = c, y = a) in each
// channel's own way; the pixels with c > a are transparent.
QImage allPremultipliedPairs()
{
    QImage image(256, 256, QImage::Format_ARGB32_Premultiplied);
    for (int a = 0; a < 256; ++a) {
        QRgb *row = reinterpret_cast<QRgb *>(image.scanLine(a));
        // Red rises with c, green falls and blue is half of red, so swapped channels show up. None
        // exceeds the alpha, which keeps the pixel validly premultiplied: c = 100 and a = 200 give
        // (100, 100, 50, 200).
        for (int c = 0; c < 256; ++c)
            row[c] = c <= a ? qRgba(c, a - c, c / 2, a) : 0u;
    }
    return image;
}

} // namespace

TEST(ColorSpace, RoundTripKeepsEveryPremultipliedPixel)
{
    const QImage source = allPremultipliedPairs();
    FilterContext context;
    // An origin away from (0, 0) shows that the position ends up in the rectangle of the result
    // and does not shift the pixels.
    const FilterImagePtr linear = ColorSpace::toLinear(source, QPoint(-7, 3), context);
    ASSERT_TRUE(linear);
    EXPECT_EQ(linear->rect(), QRect(-7, 3, 256, 256));
    const QImage back = ColorSpace::toSrgb(*linear, context);
    ASSERT_EQ(back.format(), QImage::Format_ARGB32_Premultiplied);
    ASSERT_EQ(back.size(), source.size());
    int differing = 0;
    for (int a = 0; a < 256; ++a) {
        for (int c = 0; c <= a; ++c) {
            // The count is raised for mismatches alone, as && stops before it otherwise. The first
            // five are reported in detail, the rest just counted, so a broken table does not flood
            // the log.
            if (back.pixel(c, a) != source.pixel(c, a) && ++differing <= 5)
                ADD_FAILURE() << "c " << c << " a " << a << ": " << std::hex << source.pixel(c, a) << " -> "
                              << back.pixel(c, a);
        }
    }
    EXPECT_EQ(differing, 0);
}

TEST(ColorSpace, TableAndCurveValues)
{
    struct Case {
        int srgb;
        double linear;
    };
    // The points cover both pieces of the sRGB curve: 10 lies on the straight part, 10 / 255 /
    // 12.92 = 0.003035, while 128 and 188 lie on the power part.
    for (const Case &c : {Case{0, 0.0}, Case{10, 0.003035}, Case{128, 0.215861}, Case{188, 0.502886},
                          Case{255, 1.0}}) {
        EXPECT_NEAR(ColorSpace::linearFromByte(quint8(c.srgb)), c.linear, 1e-6) << c.srgb;
        EXPECT_EQ(ColorSpace::byteFromLinear(float(c.linear)), c.srgb) << c.srgb;
    }
    // A near miss of a boundary: 0.5 encodes to about 0.73536, and times 255 that is 187.52, just
    // above the step from 187 to 188.
    EXPECT_EQ(ColorSpace::byteFromLinear(0.5f), 188);
    EXPECT_EQ(ColorSpace::byteFromLinear(-0.25f), 0);
    EXPECT_EQ(ColorSpace::byteFromLinear(7.0f), 255);
    // Comparisons with NaN are false, so a clamp can let it through. It has to end as a valid
    // byte, here 0, and not as an undefined conversion to int.
    EXPECT_EQ(ColorSpace::byteFromLinear(std::numeric_limits<float>::quiet_NaN()), 0);
    EXPECT_EQ(ColorSpace::byteFromLinear(std::numeric_limits<float>::infinity()), 255);
}

// The table-driven rounding agrees with the formula everywhere, also right at
// the boundaries between two bytes.
TEST(ColorSpace, ByteFromLinearIsCorrectlyRounded)
{
    // The reference does the curve and the rounding in double precision, so it does not depend on
    // the way byteFromLinear() finds its byte.
    auto expected = [](float v) { return MathUtil::roundToInt(255.0 * ColorSpace::linearToSrgb(double(v))); };
    std::mt19937 random(28);
    std::uniform_real_distribution<float> uniform(0.0f, 1.0f);
    for (int i = 0; i < 200000; ++i) {
        const float v = uniform(random);
        ASSERT_EQ(ColorSpace::byteFromLinear(v), expected(v)) << v;
    }
    for (int k = 0; k < 255; ++k) {
        // The boundary lies halfway between two bytes on the encoded side and is taken back to
        // linear light, where the input lives. Rounding it to float can land on either side, hence
        // the walk from four floats below to three above.
        const double boundary = ColorSpace::srgbToLinear((k + 0.5) / 255.0);
        float v = float(boundary);
        for (int step = 0; step < 4; ++step)
            v = std::nextafter(v, 0.0f);
        for (int step = 0; step < 8; ++step, v = std::nextafter(v, 1.0f))
            ASSERT_EQ(ColorSpace::byteFromLinear(v), expected(v)) << k << " " << v;
    }
}

TEST(ColorSpace, ToLinearUnpremultipliesBeforeTheTable)
{
    QImage image(4, 1, QImage::Format_ARGB32_Premultiplied);
    image.setPixel(0, 0, qRgba(128, 10, 188, 255));
    image.setPixel(1, 0, qRgba(64, 0, 128, 128)); // 64 at 128 is 128 straight
    image.setPixel(2, 0, 0u);
    image.setPixel(3, 0, qRgba(5, 5, 5, 0)); // junk colour without alpha
    FilterContext context;
    const FilterImagePtr linear = ColorSpace::toLinear(image, QPoint(0, 0), context);
    ASSERT_TRUE(linear);
    const FilterPixel opaque = linear->pixel(0, 0);
    EXPECT_NEAR(opaque.r, 0.215861, 1e-6);
    EXPECT_NEAR(opaque.g, 0.003035, 1e-6);
    EXPECT_NEAR(opaque.b, 0.502886, 1e-6);
    EXPECT_FLOAT_EQ(opaque.a, 1.0f);
    const FilterPixel half = linear->pixel(1, 0);
    const float alpha = 128.0f / 255.0f;
    EXPECT_FLOAT_EQ(half.a, alpha);
    // The order matters: 64 at alpha 128 is first divided to 128, then taken through the curve to
    // 0.215861, then multiplied by alpha to 0.10835. Taking the stored 64 through the curve
    // directly would give about 0.051.
    EXPECT_NEAR(half.r, 0.215861 * alpha, 1e-6);
    EXPECT_FLOAT_EQ(half.g, 0.0f);
    EXPECT_NEAR(half.b, 1.0 * alpha, 1e-6);
    EXPECT_EQ(linear->pixel(2, 0), FilterPixel());
    EXPECT_EQ(linear->pixel(3, 0), FilterPixel());
}

TEST(ColorSpace, ToSrgbClampsColourToAlpha)
{
    // Float results of filters may leave the premultiplied range.
    struct Case {
        FilterPixel in;
        QRgb out;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The colour is divided by alpha, clamped, encoded and multiplied by the alpha byte. In the
    // first case alpha 0.5 becomes 128 and blue 0.25 / 0.5 = 0.5 encodes to 188, which gives 188 *
    // 128 / 255 = 94. An alpha of NaN clears the pixel, while a NaN colour clears just its own
    // channel.
    const Case cases[] = {
        {{0.8f, -0.2f, 0.25f, 0.5f}, qRgba(128, 0, 94, 128)}, // straight 1.6 -> 255, -0.4 -> 0, 0.5 -> 188
        {{2.0f, 2.0f, 2.0f, 1.5f}, qRgba(255, 255, 255, 255)},
        {{0.5f, 0.5f, 0.5f, 0.0f}, 0u},
        {{0.5f, nan, 0.5f, nan}, 0u},
        {{nan, 0.0f, 0.0f, 1.0f}, qRgba(0, 0, 0, 255)},
        {{0.1f, 0.1f, 0.1f, 0.001f}, 0u}, // alpha rounds to 0
    };
    FilterContext context;
    FilterImageBuilder builder(QRect(0, 0, int(std::size(cases)), 1), context);
    ASSERT_TRUE(builder.isValid());
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        // A pixel takes four floats in the order red, green, blue, alpha. The rectangle starts at
        // x = 0, so the index of the case is also its column.
        float *p = builder.row(0) + i * 4;
        p[0] = cases[i].in.r;
        p[1] = cases[i].in.g;
        p[2] = cases[i].in.b;
        p[3] = cases[i].in.a;
    }
    // The pixels have to be written before this, as freeze() hands out the finished image.
    const FilterImagePtr image = builder.freeze();
    const QImage out = ColorSpace::toSrgb(*image, context);
    ASSERT_FALSE(out.isNull());
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(out.pixel(int(i), 0), cases[i].out) << i;
}

TEST(ColorSpace, OtherFormatsAreConvertedFirst)
{
    // The result is compared with the premultiplied version and not with the straight one, since
    // premultiplying loses precision: 200 at alpha 128 is stored as 100.
    QImage straight(2, 1, QImage::Format_ARGB32);
    straight.setPixel(0, 0, qRgba(200, 100, 50, 128));
    straight.setPixel(1, 0, qRgba(10, 20, 30, 255));
    FilterContext context;
    const FilterImagePtr linear = ColorSpace::toLinear(straight, QPoint(), context);
    ASSERT_TRUE(linear);
    const QImage back = ColorSpace::toSrgb(*linear, context);
    EXPECT_EQ(back, straight.convertToFormat(QImage::Format_ARGB32_Premultiplied));
}

TEST(ColorSpace, LinearPremultipliedColour)
{
    const FilterPixel opaque = ColorSpace::linearPremultiplied(QColor(128, 10, 188));
    EXPECT_NEAR(opaque.r, 0.215861, 1e-6);
    EXPECT_NEAR(opaque.g, 0.003035, 1e-6);
    EXPECT_NEAR(opaque.b, 0.502886, 1e-6);
    EXPECT_FLOAT_EQ(opaque.a, 1.0f);

    // Alpha 51 is exactly 0.2, so full red gives 0.2 and green 128 gives 0.215861 * 0.2.
    const FilterPixel translucent = ColorSpace::linearPremultiplied(QColor(255, 128, 0, 51));
    EXPECT_NEAR(translucent.r, 0.2, 1e-6);
    EXPECT_NEAR(translucent.g, 0.215861 * 0.2, 1e-6);
    EXPECT_FLOAT_EQ(translucent.b, 0.0f);
    EXPECT_NEAR(translucent.a, 0.2, 1e-6);

    // Any colour spec gives its RGB value.
    const FilterPixel fromHsv = ColorSpace::linearPremultiplied(QColor::fromHsv(0, 255, 255));
    EXPECT_NEAR(fromHsv.r, 1.0, 1e-6);
    EXPECT_NEAR(fromHsv.g, 0.0, 1e-6);

    // An invalid QColor would read as opaque black from its channels, but the expected pixel is
    // the transparent one.
    EXPECT_EQ(ColorSpace::linearPremultiplied(QColor()), FilterPixel());
}

TEST(ColorSpace, StoppedEvaluationGivesNoImage)
{
    const QImage source = allPremultipliedPairs();
    FilterContext context;
    const FilterImagePtr linear = ColorSpace::toLinear(source, QPoint(), context);
    ASSERT_TRUE(linear);
    // Cancelled after the linear image exists, so that toSrgb() has a valid input and its null
    // result can come from the cancel alone.
    context.cancel();
    EXPECT_TRUE(ColorSpace::toSrgb(*linear, context).isNull());
    EXPECT_FALSE(ColorSpace::toLinear(source, QPoint(), context));
    EXPECT_EQ(context.failure(), FilterContext::Failure::Cancelled);
}

// Conversions keep no state of their own: evaluations on several threads at
// once give each its own exact result.
TEST(ColorSpace, EvaluationsRunAtOnce)
{
    const QImage source = allPremultipliedPairs();
    std::vector<std::thread> threads;
    std::atomic<int> exact{0};
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&source, &exact, t] {
            // The four threads turn the source by 0, 90, 180 and 270 degrees. Their images differ,
            // so pixels leaking from one thread into another would break the comparison.
            const QImage mine = source.transformed(QTransform().rotate(90.0 * t));
            for (int round = 0; round < 5; ++round) {
                // The context belongs to a single round. The threads share just the source, which
                // they read, and the atomic counter.
                FilterContext context;
                const FilterImagePtr linear = ColorSpace::toLinear(mine, QPoint(t, -t), context);
                if (linear && ColorSpace::toSrgb(*linear, context) == mine)
                    ++exact;
            }
        });
    }
    // All threads are joined before the count is read and before source and exact, which they hold
    // by reference, go away.
    for (std::thread &thread : threads)
        thread.join();
    // Four threads with five rounds each.
    EXPECT_EQ(exact.load(), 20);
}

TEST(ColorSpace, TooLargeAnImageIsRefusedBeforeConverting)
{
    FilterContext context;
    // With 20000 pixels this is smaller than the 256 x 256 images converted above, so it is the
    // width and not the area that exceeds the limit.
    const QImage wide(20000, 1, QImage::Format_ARGB32);
    EXPECT_FALSE(ColorSpace::toLinear(wide, QPoint(), context));
    EXPECT_EQ(context.failure(), FilterContext::Failure::SizeLimit);
}
