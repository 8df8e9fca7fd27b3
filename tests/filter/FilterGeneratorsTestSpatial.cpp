// Blur, morphology and convolution, end to end through an element's filter.
#include "FilterGeneratorsTestSupport.h"
#include "WarningCounter.h"

#include "filter/ConvolveMatrixParam.h"
#include "filter/GaussianBlurParam.h"
#include "filter/MorphologyParam.h"
#include "filter/OffsetParam.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using namespace generatorstest;

// Alpha along page row y from x = first to last.
QList<int> alphaRow(const Filtered &out, int y, int first, int last)
{
    // Pixels outside the rendered image read as alpha 0, so a row may run past the image and still
    // yields last - first + 1 values.
    QList<int> row;
    for (int x = first; x <= last; ++x)
        row.append(out.alphaAt(x, y));
    return row;
}

::testing::AssertionResult within(const QList<int> &actual, const QList<int> &expected, int tolerance)
{
    // Lists of different length fail before any element is read. The loop also stops at the first
    // value outside the tolerance, so ok stays false from there on.
    bool ok = actual.size() == expected.size();
    for (qsizetype i = 0; ok && i < actual.size(); ++i)
        ok = std::abs(actual[i] - expected[i]) <= tolerance;
    if (ok)
        return ::testing::AssertionSuccess();
    // The message lists the whole actual row, which can be compared with, or copied into, the
    // expected list of the failing test.
    auto failure = ::testing::AssertionFailure() << "got";
    for (int v : actual)
        failure << " " << v;
    return failure;
}

// The first and last x of row y (or y of column x) whose alpha is above
// half; -1, -1 when there is none.
std::pair<int, int> spanAlongX(const Filtered &out, int y, int from, int to)
{
    // Both ends are inclusive, and only the outermost pixels count: a hole between first and last
    // does not show in the result.
    int first = -1;
    int last = -1;
    for (int x = from; x <= to; ++x) {
        if (out.alphaAt(x, y) > 127) {
            if (first < 0)
                first = x;
            last = x;
        }
    }
    return {first, last};
}

// Callers may start the scan at a negative y, as the morphology test does with -20, to see growth
// above the page's top edge.
std::pair<int, int> spanAlongY(const Filtered &out, int x, int from, int to)
{
    int first = -1;
    int last = -1;
    for (int y = from; y <= to; ++y) {
        if (out.alphaAt(x, y) > 127) {
            // The sign of first marks "not found yet", so the span itself has to start at y 0 or
            // later to be reported exactly.
            if (first < 0)
                first = y;
            last = y;
        }
    }
    return {first, last};
}

// A white opaque rectangle of x 40..59, y 0..59, over a user region wide
// enough that its edges do not reach the rectangle's blur.
Filtered blurred(double sx, double sy)
{
    // The region covers x 0..299 and y -40..99. The widest blur used here, deviation 10, has three
    // boxes of 19 and reaches 27 pixels, to x 13 and y -27, so nothing is clipped.
    return filtered(FilterTestShape::rectangle(40, 0, 20, 60, Qt::white),
                    {std::make_shared<GaussianBlurParam>(sx, sy)}, QRectF(0, -40, 300, 140));
}

// The box size d is floor(s * 3 * sqrt(2 * pi) / 4 + 0.5): 5 gives 9.9, so 9; 2 gives 4.26, so 4.
// Three boxes of 9 span 25 pixels, wider than the 20 pixel rectangle, so the first row peaks at
// 250 instead of 255. Boxes of 4, 4 and 5 span 11 pixels and fit: x = 45 reaches 255, while x = 35
// touches one edge pixel of weight 1/80, about 3.
TEST(FilterGenerators, BlurFollowsTheThreeBoxesAndTheSampledGaussian)
{
    // d = 9: three centred boxes.
    EXPECT_TRUE(within(alphaRow(blurred(5, 0), 30, 30, 50),
                       {3, 7, 12, 20, 29, 42, 58, 76, 96, 117, 138, 159, 179, 197, 213, 226, 235, 243, 248, 250, 250},
                       1));
    // d = 4: the two boxes of 4 go left, then right, then one of 5.
    EXPECT_TRUE(within(alphaRow(blurred(2, 2), 30, 35, 45), {3, 13, 32, 64, 105, 150, 191, 223, 242, 252, 255}, 1));
    // d = 19.
    EXPECT_NEAR(blurred(10, 10).alphaAt(40, 30), 128, 1);
    // Below 2 the Gaussian itself.
    const Filtered small = blurred(1, 1);
    // For deviation 1 the centre weight is about 0.399 and each tail about 0.3005. Just outside
    // the edge only a tail falls on the rectangle, 0.3005 * 255 = 77; just inside, tail plus
    // centre give 0.6995 * 255 = 178.
    EXPECT_NEAR(small.alphaAt(39, 30), 77, 2);
    EXPECT_NEAR(small.alphaAt(40, 30), 178, 2);
}

TEST(FilterGenerators, BlurAxesAreIndependent)
{
    // Along y only: every row keeps its sharp x-profile.
    const Filtered down = blurred(0, 5);
    // Rows -5 and 64 lie outside the rectangle but within the 12 pixel reach of the blur along y.
    // Columns 39 and 60 border the rectangle, so the slightest spread along x would show there.
    for (int y : {-5, 0, 30, 59, 64}) {
        EXPECT_EQ(down.alphaAt(39, y), 0) << y;
        EXPECT_EQ(down.alphaAt(60, y), 0) << y;
        EXPECT_EQ(down.alphaAt(40, y), down.alphaAt(59, y)) << y;
    }
    // Row 30 is further than 12 pixels from both the top and the bottom edge, so the whole kernel
    // lies on opaque pixels.
    EXPECT_EQ(down.alphaAt(50, 30), 255);
    EXPECT_GT(down.alphaAt(50, -3), 0);
    EXPECT_LT(down.alphaAt(50, 0), 255);

    // Along x only: every column keeps its sharp y-profile.
    const Filtered across = blurred(5, 0);
    EXPECT_EQ(across.alphaAt(45, -1), 0);
    EXPECT_EQ(across.alphaAt(45, 60), 0);
    EXPECT_EQ(across.alphaAt(45, 0), across.alphaAt(45, 59));
}

TEST(FilterGenerators, MorphologyOnARectangle)
{
    const auto rectangle = [] { return FilterTestShape::rectangle(30, 10, 40, 40, Qt::white); };
    const QRectF region(0, -20, 100, 100);
    // The unfiltered spans are 30..69 and 10..49, both ends inclusive. A radius of 1.5 acts as 2,
    // moving the left edge from 30 to 32. A zero radius on one axis leaves the other axis working,
    // but a negative one on either axis turns the whole primitive into a pass-through: "dilate 4
    // -1" does not grow along x either.
    const struct
    {
        const char *name;
        float rx, ry;
        bool dilate;
        std::pair<int, int> xSpan; // along row 30
        std::pair<int, int> ySpan; // along column 50
    } cases[] = {
        {"erode 1", 1, 1, false, {31, 68}, {11, 48}},
        {"dilate 1", 1, 1, true, {29, 70}, {9, 50}},
        {"erode 1.5", 1.5f, 1.5f, false, {32, 67}, {12, 47}},
        {"erode 10 0", 10, 0, false, {40, 59}, {10, 49}},
        {"dilate 0 3", 0, 3, true, {30, 69}, {7, 52}},
        {"erode 0", 0, 0, false, {30, 69}, {10, 49}},
        {"erode -5", -5, -5, false, {30, 69}, {10, 49}},
        {"dilate 4 -1", 4, -1, true, {30, 69}, {10, 49}},
        {"erode 9999", 9999, 9999, false, {-1, -1}, {-1, -1}},
    };
    for (const auto &c : cases) {
        const Filtered out = filtered(rectangle(), {std::make_shared<MorphologyParam>(c.rx, c.ry, c.dilate)}, region);
        // This holds for "erode 9999" too: a result with nothing left in it still counts as
        // rendered, and only its spans are empty.
        ASSERT_TRUE(out.isRendered()) << c.name;
        EXPECT_EQ(spanAlongX(out, 30, 0, 99), c.xSpan) << c.name;
        EXPECT_EQ(spanAlongY(out, 50, -20, 79), c.ySpan) << c.name;
    }
}

// The rectangle x 40..59, y 20..39 convolved over the user region
// (0, 0, 100, 60).
Filtered convolved(const std::shared_ptr<ConvolveMatrixParam> &convolve, const QColor &fill = Qt::white,
                   float opacity = 1.0f)
{
    auto element = FilterTestShape::rectangle(40, 20, 20, 20, fill);
    element->setFillOpacity(opacity);
    return filtered(element, {convolve}, QRectF(0, 0, 100, 60));
}

// The entries run row by row from the top left, and the target is a column and row in that kernel,
// with 1, 1 as its centre. Each call returns a new object, so callers can change it without
// affecting other cases.
std::shared_ptr<ConvolveMatrixParam> kernel3(std::initializer_list<float> entries, int targetX = 1, int targetY = 1)
{
    auto convolve = std::make_shared<ConvolveMatrixParam>(3, 3, QList<float>(entries), 0.0f);
    convolve->setTarget(targetX, targetY);
    return convolve;
}

// The kernel is applied rotated by 180 degrees. With the target at 1, 1 the first entry therefore
// reads the source at x + 1, y + 1, which moves the picture one pixel left and up: 40..59 becomes
// 39..58. With the target at 0, 0 it reads x + 2, y + 2, giving 38..57. The middle right entry
// reads x - 1 and moves the picture right.
TEST(FilterGenerators, ConvolutionTurnsTheKernel)
{
    const struct
    {
        const char *name;
        std::shared_ptr<ConvolveMatrixParam> convolve;
        std::pair<int, int> xSpan; // along row 30
        std::pair<int, int> ySpan; // along column 50
    } cases[] = {
        {"identity", std::make_shared<ConvolveMatrixParam>(), {40, 59}, {20, 39}},
        {"first entry", kernel3({1, 0, 0, 0, 0, 0, 0, 0, 0}), {39, 58}, {19, 38}},
        {"first entry, target 0 0", kernel3({1, 0, 0, 0, 0, 0, 0, 0, 0}, 0, 0), {38, 57}, {18, 37}},
        {"top middle", kernel3({0, 1, 0, 0, 0, 0, 0, 0, 0}), {40, 59}, {19, 38}},
        {"middle right", kernel3({0, 0, 0, 0, 0, 1, 0, 0, 0}), {41, 60}, {20, 39}},
    };
    for (const auto &c : cases) {
        const Filtered out = convolved(c.convolve);
        ASSERT_TRUE(out.isRendered()) << c.name;
        EXPECT_EQ(spanAlongX(out, 30, 0, 99), c.xSpan) << c.name;
        EXPECT_EQ(spanAlongY(out, 50, 0, 59), c.ySpan) << c.name;
    }

    // A box of nine ninths, zero outside the region.
    const float ninth = 1.0f / 9.0f;
    const auto box = kernel3({ninth, ninth, ninth, ninth, ninth, ninth, ninth, ninth, ninth});
    box->setEdgeMode(ConvolveMatrixParam::EDGE_NONE);
    const Filtered out = convolved(box);
    // At x = 39 one of the three kernel columns lies on the rectangle, 3/9 * 255 = 85; at 40 two
    // do, giving 170; at 41 all three do.
    EXPECT_TRUE(within(alphaRow(out, 30, 39, 41), {85, 170, 255}, 1));
    // At the corner four of the nine entries fall on the rectangle: 4/9 * 255 = 113.
    EXPECT_NEAR(out.alphaAt(40, 20), 113, 1);
}

TEST(FilterGenerators, ConvolutionEdgeModesAtTheRegionsBorder)
{
    // A white rectangle over the left three quarters of the region
    // (0, 0, 40, 40); each kernel reads one neighbour of the border pixel.
    const auto readsLeft = [] { return kernel3({0, 0, 0, 0, 0, 1, 0, 0, 0}); };
    // Because of the rotation, the middle left entry reads the right neighbour, and the middle
    // right entry above reads the left one.
    const auto readsRight = [] { return kernel3({0, 0, 0, 1, 0, 0, 0, 0, 0}); };
    // The rectangle fills x 0..29, so the left border pixel is opaque and the right one
    // transparent. Wrapping makes x = 0 read the transparent x = 39, and x = 39 read the opaque x
    // = 0, which is the reverse of duplicating.
    const struct
    {
        int mode;
        int leftBorder;  // x = 0 reading x = -1
        int rightBorder; // x = 39 reading x = 40
    } cases[] = {
        {ConvolveMatrixParam::EDGE_NONE, 0, 0},
        {ConvolveMatrixParam::EDGE_DUPLICATE, 255, 0}, // the border pixel itself
        {ConvolveMatrixParam::EDGE_WRAP, 0, 255},      // the opposite border's
        {7, 255, 0},                                   // an unknown mode duplicates
    };
    for (const auto &c : cases) {
        for (bool left : {true, false}) {
            const auto convolve = left ? readsLeft() : readsRight();
            convolve->setEdgeMode(c.mode);
            const Filtered out = filtered(FilterTestShape::rectangle(0, 0, 30, 40, Qt::white), {convolve},
                                          QRectF(0, 0, 40, 40));
            ASSERT_TRUE(out.isRendered());
            // Away from the border the mode must not matter. Reading the left neighbour shifts the
            // rectangle to end at x = 30, reading the right one makes it end at x = 28.
            if (left) {
                EXPECT_EQ(out.alphaAt(0, 20), c.leftBorder) << c.mode;
                // At the corner the kernel's top and bottom rows also leave the region, but their
                // entries are zero, so the value equals that at mid-height.
                EXPECT_EQ(out.alphaAt(0, 0), c.leftBorder) << c.mode;
                EXPECT_EQ(out.alphaAt(30, 20), 255) << c.mode;
                EXPECT_EQ(out.alphaAt(31, 20), 0) << c.mode;
            } else {
                EXPECT_EQ(out.alphaAt(39, 20), c.rightBorder) << c.mode;
                EXPECT_EQ(out.alphaAt(28, 20), 255) << c.mode;
                EXPECT_EQ(out.alphaAt(29, 20), 0) << c.mode;
            }
        }
    }
}

TEST(FilterGenerators, ConvolutionAlphaAndBias)
{
    // preserveAlpha keeps the alpha of every pixel exactly.
    const float ninth = 1.0f / 9.0f;
    const auto box = kernel3({ninth, ninth, ninth, ninth, ninth, ninth, ninth, ninth, ninth});
    box->setPreserveAlpha(true);
    const Filtered kept = convolved(box, QColor(200, 60, 30), 0.5f);
    // The identity kernel supplies the reference: the element's own alpha after the same trip
    // through a filter.
    const Filtered plain = convolved(std::make_shared<ConvolveMatrixParam>(), QColor(200, 60, 30), 0.5f);
    ASSERT_TRUE(kept.isRendered());
    ASSERT_TRUE(plain.isRendered());
    // The scan goes five pixels beyond the rectangle on each side, so it covers the ring where a
    // box that did blur alpha would leave a trace.
    for (int y = 15; y < 45; ++y)
        for (int x = 35; x < 65; ++x)
            ASSERT_EQ(kept.alphaAt(x, y), plain.alphaAt(x, y)) << x << "," << y;
    // All nine pixels under the kernel have the same colour here, so their average is that colour
    // again; only rounding needs the tolerance.
    EXPECT_TRUE(near(kept.at(50, 30), QColor(200, 60, 30, 127), 1));

    // A bias on the identity kernel turns transparency into white at 0.2.
    auto biased = std::make_shared<ConvolveMatrixParam>(3, 3, QList<float>{0, 0, 0, 0, 1, 0, 0, 0, 0}, 0.2f);
    const Filtered out = convolved(biased);
    // The bias lifts all four premultiplied channels from 0 to 0.2. Alpha becomes 0.2 * 255 = 51,
    // and since colour equals alpha, the straight colour reads as full white.
    EXPECT_TRUE(near(out.at(10, 10), QColor(255, 255, 255, 51), 1));
    EXPECT_TRUE(near(out.at(50, 30), QColor(255, 255, 255, 255), 0));
}

// The grid's scale reaches every user-unit parameter: an element drawn at
// twice its size through its own transform equals its twin drawn at that
// size with parameters twice as large.
TEST(FilterGenerators, UserUnitParametersFollowTheGrid)
{
    // The single kernel entry moves the picture by one kernel unit, so the unit length shows
    // directly as a distance: 1 at scale 2 and 2 at scale 1 are both two pixels.
    const auto kul = [](float unit) {
        auto convolve = kernel3({1, 0, 0, 0, 0, 0, 0, 0, 0});
        convolve->setKernelUnitLength(unit, unit);
        return convolve;
    };
    const struct
    {
        const char *name;
        FilterParamPtr atScale2;
        FilterParamPtr twin;
    } cases[] = {
        {"blur", std::make_shared<GaussianBlurParam>(1.5, 3.0), std::make_shared<GaussianBlurParam>(3.0, 6.0)},
        {"morphology", std::make_shared<MorphologyParam>(2.0f, 1.0f, true),
         std::make_shared<MorphologyParam>(4.0f, 2.0f, true)},
        {"convolution", kul(1.0f), kul(2.0f)},
    };
    for (const auto &c : cases) {
        auto scaled = FilterTestShape::rectangle(40, 10, 20, 40, Qt::white);
        scaled->separate = true;
        scaled->setTransform(QTransform::fromScale(2, 2));
        const Filtered a = filtered(scaled, {c.atScale2});
        const Filtered b = filtered(FilterTestShape::rectangle(80, 20, 40, 80, Qt::white), {c.twin});
        ASSERT_TRUE(a.isRendered()) << c.name;
        ASSERT_TRUE(b.isRendered()) << c.name;
        // Alpha is compared by page pixel below, and pixels outside an image read as transparent.
        // Comparing position and size first catches regions that differ only in such empty
        // margins.
        ASSERT_EQ(QRect(a.rendering.origin, a.rendering.image.size()),
                  QRect(b.rendering.origin, b.rendering.image.size()))
            << c.name;
        int worst = 0;
        bool changed = false;
        for (int y = 12; y < 108; ++y)
            for (int x = 76; x < 124; ++x) {
                worst = std::max(worst, std::abs(a.alphaAt(x, y) - b.alphaAt(x, y)));
                // Set once a pixel of the twin is covered where the plain rectangle x 80..119, y
                // 20..99 is not, or the other way round. Without it, two primitives that both did
                // nothing would match and pass.
                changed = changed || (b.alphaAt(x, y) != 0) != (x >= 80 && x < 120 && y >= 20 && y < 100);
            }
        EXPECT_LE(worst, 2) << c.name;
        EXPECT_TRUE(changed) << c.name; // the twin is not the plain rectangle
    }
}

// One invalid primitive voids the whole chain: the valid offset before it does not get painted in
// its place. The cases cover orders, the number of kernel values, targets and unit lengths.
TEST(FilterGenerators, InvalidConvolutionsLeaveTheElementUnpaintedWithOneWarning)
{
    const QList<float> nine(9, 1.0f / 9.0f);
    const auto make = [](int width, int height, const QList<float> &kernel) {
        return std::make_shared<ConvolveMatrixParam>(width, height, kernel, 0.0f);
    };
    // For order 3 the valid targets are 0..2 on each axis, so 3 and -1 are the nearest values
    // outside.
    const auto withTarget = [&](int x, int y) {
        auto convolve = make(3, 3, nine);
        convolve->setTarget(x, y);
        return convolve;
    };
    const auto withUnit = [&](float x, float y) {
        auto convolve = make(3, 3, nine);
        convolve->setKernelUnitLength(x, y);
        return convolve;
    };
    // Every ordered comparison with NaN is false, so a check of the form "unit <= 0" alone would
    // let this case through.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct
    {
        const char *name;
        std::shared_ptr<ConvolveMatrixParam> convolve;
    } cases[] = {
        {"order 0", make(0, 0, {})},
        {"order 4 -2", make(4, -2, nine)},
        {"nine values for order 4", make(4, 4, nine)},
        {"order 1000", make(1000, 1000, QList<float>(1000 * 1000, 0.0f))},
        {"order 33 1", make(33, 1, QList<float>(33, 0.0f))},
        {"targetX 3", withTarget(3, 1)},
        {"targetY -1", withTarget(1, -1)},
        {"kernelUnitLength 0", withUnit(0.0f, 1.0f)},
        {"kernelUnitLength -1", withUnit(-1.0f, -1.0f)},
        {"kernelUnitLength NaN", withUnit(1.0f, nan)},
    };
    for (const auto &c : cases) {
        // The result name appears in the warning and is how the message identifies the primitive.
        c.convolve->setResult(QStringLiteral("bad"));
        auto element = FilterTestShape::rectangle(20, 20, 160, 160);
        // The counter has to exist before the first rendering. The element is then rendered twice,
        // by filtered() and by painting, and one warning is expected for both together.
        WarningCounter warnings;
        filtered(element, {std::make_shared<OffsetParam>(), c.convolve});
        const QImage page = paintedOnWhite(*element);
        EXPECT_EQ(page.pixel(100, 100), qRgb(255, 255, 255)) << c.name;
        // An ASSERT, because first() below needs a non-empty message list.
        ASSERT_EQ(WarningCounter::count(), 1) << c.name;
        EXPECT_TRUE(WarningCounter::messages().first().contains(
            QLatin1String("filterByConvolveMatrix(bad) has invalid parameters")))
            << qPrintable(WarningCounter::messages().first());
        EXPECT_EQ(element->getFilter()->renderFilteredObject(*element).status, FilterRendering::Status::Invalid)
            << c.name;
    }

    // The largest valid order works.
    const Filtered out = convolved(make(32, 32, QList<float>(32 * 32, 1.0f / 1024.0f)));
    // 32 is accepted where 33 is rejected above. The 1024 entries of 1/1024 add up to 1; only the
    // fact that it renders is checked here, not the pixels.
    EXPECT_TRUE(out.isRendered());
}

// Negative deviations and radii are no error: the primitive passes its input
// through, without a warning.
TEST(FilterGenerators, NegativeBlurAndMorphologyPassThroughSilently)
{
    // The blur has one negative and one positive deviation, the erosion uses the constructor with
    // a single radius, and the last case passes NaN, which is treated like a negative deviation.
    const FilterParamPtr cases[] = {
        std::make_shared<GaussianBlurParam>(-1.0, 3.0),
        std::make_shared<MorphologyParam>(-5.0f, MorphologyParam::ERODE),
        std::make_shared<GaussianBlurParam>(std::numeric_limits<double>::quiet_NaN()),
    };
    for (const FilterParamPtr &primitive : cases) {
        auto element = FilterTestShape::rectangle(20, 20, 160, 160, Qt::blue);
        WarningCounter warnings;
        filtered(element, {primitive});
        const QImage page = paintedOnWhite(*element);
        EXPECT_EQ(page.pixel(100, 100), qRgb(0, 0, 255)) << qPrintable(primitive->toString());
        // Column 19 is one pixel left of the rectangle, where any blur along x would tint the
        // white page.
        EXPECT_EQ(page.pixel(19, 100), qRgb(255, 255, 255)) << qPrintable(primitive->toString());
        EXPECT_EQ(WarningCounter::count(), 0) << qPrintable(primitive->toString());
    }
}

} // namespace
