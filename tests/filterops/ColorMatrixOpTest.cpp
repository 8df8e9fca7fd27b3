/*
 * Runs ColorMatrixOp::apply on small generated images and compares the pixels with expected
 * colours. Most tests go through applyTo, which filters a single pixel, with matrices from the
 * ColorMatrixParam factories or from matrixOf. The later tests call the operation directly, to
 * check how input and output rectangles relate and how a cancelled or oversized evaluation is
 * reported. A FilterContext goes into making an image as well as into filtering it, and it holds
 * the reason when no image comes back.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "ColourOpsTestSupport.h"
#include "filter/ColorMatrixParam.h"
#include "filter/ops/ColorMatrixOp.h"

using namespace colourops;

namespace {

const QRect unit(0, 0, 1, 1);

// A missing result becomes a pixel of -1 in each channel. Clamped output cannot contain that, so a
// failed evaluation shows up as a mismatch instead of a null dereference.
FilterPixel applyTo(const FilterPixel &pixel, const ColorMatrixParam::Matrix &matrix)
{
    FilterContext context;
    const FilterImagePtr input = uniform(unit, pixel, context);
    const FilterImagePtr result = ColorMatrixOp::apply(*input, matrix, unit, context);
    return result ? result->pixel(0, 0) : FilterPixel{-1.0f, -1.0f, -1.0f, -1.0f};
}

// Goes through the checked factory, so a table that is not 4 rows of 5 throws
// std::invalid_argument rather than testing a wrong matrix.
ColorMatrixParam::Matrix matrixOf(std::initializer_list<std::initializer_list<float>> rows)
{
    QList<QList<float>> m;
    for (const auto &row : rows)
        m.append(QList<float>(row));
    return ColorMatrixParam::matrix(m)->getMatrix();
}

} // namespace

// Seagreen (46, 139, 87), opaque, painted over white after the filter.
TEST(ColorMatrixOp, SeagreenThroughTheFactories)
{
    // The numbers hold for mixing in linear light. For saturate 0 the weighted sum of the linear
    // channels is about 0.197, which is 123 in sRGB; weighting the 8-bit values directly would
    // give 115. In hueRotate 90 the first row is 0, 0, 1, so red becomes the old blue, 87. For
    // luminanceToAlpha, alpha is about 0.197, and black at that alpha over white leaves 205.
    struct Case {
        const char *name;
        std::shared_ptr<ColorMatrixParam> param;
        std::array<int, 3> expected;
    } cases[] = {
        {"identity", ColorMatrixParam::matrix({{1, 0, 0, 0, 0}, {0, 1, 0, 0, 0}, {0, 0, 1, 0, 0}, {0, 0, 0, 1, 0}}),
         {46, 139, 87}},
        {"saturate 0", ColorMatrixParam::saturate(0.0f), {123, 123, 123}},
        {"hueRotate 90", ColorMatrixParam::hueRotate(90.0f), {87, 126, 163}},
        {"luminanceToAlpha", ColorMatrixParam::luminanceToAlpha(), {205, 205, 205}},
    };
    const FilterPixel seagreen = flood(46, 139, 87);
    for (const Case &c : cases) {
        const std::array<int, 3> actual = overWhite(applyTo(seagreen, c.param->getMatrix()));
        EXPECT_TRUE(within(actual, c.expected, 1)) << c.name << ": " << text(actual);
    }
    // luminanceToAlpha leaves black at alpha 50.
    EXPECT_TRUE(within(straight8(applyTo(seagreen, ColorMatrixParam::luminanceToAlpha()->getMatrix())),
                       Rgba8{0, 0, 0, 50}, 0));
}

// The matrix works on straight colour with the offsets on the 0..255 scale,
// clamps each channel and premultiplies again.
TEST(ColorMatrixOp, StraightColourOffsetsAndClamping)
{
    const FilterPixel translucent = straight(0.4f, 0.2f, 0.1f, 0.5f);
    // Traced for the straight input 0.4, 0.2, 0.1, 0.5: the offset 127.5 is 0.5 after division by
    // 255, so red becomes 0.9. Alpha taken from green is 0.2, where premultiplied green would give
    // 0.1. In the clamping case 1.6 becomes 1, -0.2 becomes 0 and alpha 1.5 becomes 1. With the
    // offset -255, alpha is 0.5 - 1, clamped to 0, and premultiplying clears the colour.
    struct Case {
        const char *name;
        ColorMatrixParam::Matrix matrix;
        FilterPixel expected;
    } cases[] = {
        {"swap red and blue", matrixOf({{0, 0, 1, 0, 0}, {0, 1, 0, 0, 0}, {1, 0, 0, 0, 0}, {0, 0, 0, 1, 0}}),
         straight(0.1f, 0.2f, 0.4f, 0.5f)},
        {"red + 0.5", matrixOf({{1, 0, 0, 0, 127.5f}, {0, 1, 0, 0, 0}, {0, 0, 1, 0, 0}, {0, 0, 0, 1, 0}}),
         straight(0.9f, 0.2f, 0.1f, 0.5f)},
        {"alpha from green", matrixOf({{1, 0, 0, 0, 0}, {0, 1, 0, 0, 0}, {0, 0, 1, 0, 0}, {0, 1, 0, 0, 0}}),
         straight(0.4f, 0.2f, 0.1f, 0.2f)},
        {"clamped above and below", matrixOf({{4, 0, 0, 0, 0}, {0, -1, 0, 0, 0}, {0, 0, 1, 0, 0}, {0, 0, 0, 3, 0}}),
         straight(1.0f, 0.0f, 0.1f, 1.0f)},
        {"alpha offset -255", matrixOf({{1, 0, 0, 0, 0}, {0, 1, 0, 0, 0}, {0, 0, 1, 0, 0}, {0, 0, 0, 1, -255}}),
         FilterPixel{}},
    };
    for (const Case &c : cases) {
        const FilterPixel actual = applyTo(translucent, c.matrix);
        EXPECT_TRUE(near(actual, c.expected)) << c.name << ": " << actual << " expected " << c.expected;
    }
}

// A transparent pixel has colour 0, not the quotient 0 / 0; the offsets alone
// make the result, and it is finite.
TEST(ColorMatrixOp, TransparentPixelHasColourZero)
{
    // With input alpha 0 the offsets give red 63.75 / 255 = 0.25, blue 1 and alpha 1. A NaN from 0
    // / 0 would survive even a coefficient of 0, hence the check that the channels are finite.
    const ColorMatrixParam::Matrix m =
        matrixOf({{1, 0, 0, 1, 63.75f}, {0, 1, 0, 0, 0}, {0, 0, 1, 0, 255}, {0, 0, 0, 1, 255}});
    const FilterPixel actual = applyTo(FilterPixel{}, m);
    EXPECT_TRUE(near(actual, FilterPixel{0.25f, 0.0f, 1.0f, 1.0f})) << actual;
    EXPECT_TRUE(std::isfinite(actual.r) && std::isfinite(actual.g) && std::isfinite(actual.b));
}

// The output covers the region; the input is read at the same grid position
// and is transparent beyond its rectangle.
TEST(ColorMatrixOp, ReadsTheInputInGridCoordinates)
{
    FilterContext context;
    const QRect inputRect(5, -3, 4, 6);
    // Red changes with x and green with y, so a read from a shifted position gives another colour.
    // The pixel (6, -1) has red 1/4 and green 2/6, and must come out with the two swapped.
    const FilterImagePtr input = makeFilterImage(inputRect, context, [](int x, int y) {
        return straight(float(x - 5) / 4.0f, float(y + 3) / 6.0f, 0.5f, 0.5f);
    });
    // Swaps red and green, and makes the transparent outside opaque blue.
    const ColorMatrixParam::Matrix m =
        matrixOf({{0, 1, 0, 0, 0}, {1, 0, 0, 0, 0}, {0, 0, 1, 0, 255}, {0, 0, 0, 1, 255}});
    // The region covers x 3 to 10 and y -1 to 5, the input x 5 to 8 and y -3 to 2. They overlap
    // only in part, so both branches of the expected colour are used.
    const QRect region(3, -1, 8, 7);
    const FilterImagePtr result = ColorMatrixOp::apply(*input, m, region, context);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->rect(), region);
    // QRect's bottom() and right() are the last coordinates inside the rectangle, hence <= in both
    // loops.
    for (int y = region.top(); y <= region.bottom(); ++y) {
        for (int x = region.left(); x <= region.right(); ++x) {
            const FilterPixel expected = inputRect.contains(x, y)
                                             ? straight(float(y + 3) / 6.0f, float(x - 5) / 4.0f, 1.0f, 1.0f)
                                             : FilterPixel{0.0f, 0.0f, 1.0f, 1.0f};
            ASSERT_TRUE(near(result->pixel(x, y), expected)) << x << "," << y << ": " << result->pixel(x, y);
        }
    }
}

TEST(ColorMatrixOp, StoppedEvaluationGivesNoImage)
{
    FilterContext context;
    const FilterImagePtr input = uniform(QRect(0, 0, 40, 40), flood(10, 20, 30), context);
    // Cancelled only after the input exists, because that image is made with the same context.
    context.cancel();
    EXPECT_FALSE(ColorMatrixOp::apply(*input, ColorMatrixParam::identityMatrix(), input->rect(), context));
    EXPECT_EQ(context.failure(), FilterContext::Failure::Cancelled);

    // A new context, since the first one already carries the Cancelled failure. The region is
    // 20000 wide with a single row and is refused with a failure of its own.
    FilterContext limits;
    EXPECT_FALSE(ColorMatrixOp::apply(*input, ColorMatrixParam::identityMatrix(), QRect(0, 0, 20000, 1), limits));
    EXPECT_EQ(limits.failure(), FilterContext::Failure::SizeLimit);
}
