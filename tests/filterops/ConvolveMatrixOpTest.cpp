/*
 * Checks ConvolveMatrixOp against hand-worked cases and against a slow reference. Small kernels
 * with a single 1 show which pixel a tap reads, and from there how the kernel is turned, how the
 * target places it and how the edge modes act at the region's border. convolveRef evaluates the
 * definition in double precision, and maxDifference compares it with a whole result over many
 * kernels, modes and steps. The remaining tests cover alpha handling and bias, parameters that
 * must be refused, tap positions that overflow and a deadline that expires during the work.
 */
#include "support/FilterTestImage.h"
#include <gtest/gtest.h>

#include <QDeadlineTimer>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <optional>

#include "filter/ConvolveMatrixParam.h"
#include "filter/FilterContext.h"
#include "filter/FilterImageBuilder.h"
#include "filter/ops/ConvolveMatrixOp.h"
#include "util/MathUtil.h"

namespace {

using testsupport::makeFilterImage;

// The rectangle is captured by value, so the returned function can outlive the argument.
std::function<FilterPixel(int, int)> whiteRect(const QRect &rect)
{
    return [rect](int x, int y) { return rect.contains(x, y) ? FilterPixel{1, 1, 1, 1} : FilterPixel{}; };
}

// A repeatable texture with varying alpha. For coordinates of 0 or more the colour factors stay
// within 0..1, so the pixel is validly premultiplied: at (1, 1) alpha is 20 % 17 = 3, over 16 =
// 0.1875, and red is 0.1875 * 3 / 4 = 0.140625.
FilterPixel pattern(int x, int y)
{
    const float a = float((x * 7 + y * 13) % 17) / 16.0f;
    return {a * float((x * 3) % 5) / 4.0f, a * float(y % 3) / 2.0f, a * float((x + y) % 4) / 3.0f, a};
}

// A pixel that tells where it came from.
FilterPixel marker(int x, int y)
{
    // Red and green carry the coordinates, and alpha 1 tells even the pixel at (0, 0) from a
    // transparent one. Coordinates up to 10 keep the colour within alpha.
    return {float(x) / 10.0f, float(y) / 10.0f, 0.05f, 1.0f};
}

// The bias is 0 and the target stays at its default, which the border cases rely on being the
// centre. The edge mode is a plain int so that values outside the named modes can be passed too.
std::unique_ptr<ConvolveMatrixParam> kernel3(const QList<float> &values, int edgeMode)
{
    auto param = std::make_unique<ConvolveMatrixParam>(3, 3, values, 0.0f);
    param->setEdgeMode(edgeMode);
    return param;
}

// The opaque rows or columns of the result as first .. last.
QRect opaqueBounds(const FilterImage &image)
{
    // Starts as a null rectangle, which a union ignores; with no opaque pixel it is returned as it
    // is. Holes inside the bounds do not show.
    QRect bounds;
    for (int y = image.y(); y < image.y() + image.height(); ++y) {
        for (int x = image.x(); x < image.x() + image.width(); ++x) {
            if (image.pixel(x, y).a > 0.5f)
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

// The convolution from its definition: every tap of the kernel turned by
// 180 degrees at (x + (j - targetX) * stepX, y + (i - targetY) * stepY),
// bilinear between pixel centres, the edge mode applied to each pixel read.
FilterPixel convolveRef(const FilterImage &input, const ConvolveMatrixParam &param, double stepX, double stepY,
                        const QRect &region, int x, int y)
{
    // The edge modes work on the region's size, not on the input's rectangle.
    const int w = region.width();
    const int h = region.height();
    // Reads one channel at region-relative coordinates, which may lie far outside until the edge
    // mode has brought them back.
    const auto source = [&](long long ix, long long iy, int c) -> double {
        switch (param.edgeMode()) {
        case ConvolveMatrixParam::EDGE_NONE:
            if (ix < 0 || iy < 0 || ix >= w || iy >= h)
                return 0.0;
            break;
        case ConvolveMatrixParam::EDGE_WRAP:
            // The remainder of a negative number is negative or 0 in C++, so the size is added
            // before the second remainder: at width 6, -1 becomes -1 + 6 = 5.
            ix = ((ix % w) + w) % w;
            iy = ((iy % h) + h) % h;
            break;
        // Any value other than none and wrap acts as duplicate, including numbers that name no
        // mode.
        default:
            ix = std::clamp<long long>(ix, 0, w - 1);
            iy = std::clamp<long long>(iy, 0, h - 1);
        }
        // A position inside the region can still lie outside the input's rectangle; such a pixel
        // is transparent and is not subject to the edge mode.
        const FilterPixel p = input.pixel(region.x() + int(ix), region.y() + int(iy));
        const double v[4] = {p.r, p.g, p.b, p.a};
        // Colour stays premultiplied unless alpha is preserved, and alpha itself is read as stored
        // in both cases.
        if (!param.preserveAlpha() || c == 3)
            return v[c];
        // Preserved alpha means convolving straight colour. Almost transparent pixels count as
        // black, which avoids dividing by 0.
        return p.a > 1e-6f ? std::clamp(v[c] / p.a, 0.0, 1.0) : 0.0;
    };
    double sum[4] = {0, 0, 0, 0};
    const int kw = param.kernelWidth();
    const int kh = param.kernelHeight();
    for (int i = 0; i < kh; ++i) {
        for (int j = 0; j < kw; ++j) {
            // Indexing from the end turns the kernel: in a 3 x 3 the first tap, i = j = 0, uses
            // entry 8, and entry 0 belongs to the last tap, right of and below the centre.
            const double k = param.kernel()[(kh - 1 - i) * kw + (kw - 1 - j)];
            const double px = x - region.x() + (j - param.targetX()) * stepX;
            const double py = y - region.y() + (i - param.targetY()) * stepY;
            // floor rather than truncation keeps the weights right left of the region: -0.5
            // becomes pixel -1 with weight 0.5, where truncation would give pixel 0 and a negative
            // weight.
            const double fx = std::floor(px);
            const double fy = std::floor(py);
            const double tx = px - fx;
            const double ty = py - fy;
            // A step of 1e9 with a tap three columns away gives 3e9, which does not fit a 32-bit
            // int.
            const long long ix = static_cast<long long>(fx);
            const long long iy = static_cast<long long>(fy);
            for (int c = 0; c < 4; ++c) {
                // The four weights add up to 1, and whole steps leave only the first one. The edge
                // mode is applied to each of the four pixels separately, so a tap between the last
                // column and the next blends an inside pixel with whatever the mode supplies.
                const double v = (1 - tx) * (1 - ty) * source(ix, iy, c) + tx * (1 - ty) * source(ix + 1, iy, c)
                                 + (1 - tx) * ty * source(ix, iy + 1, c) + tx * ty * source(ix + 1, iy + 1, c);
                sum[c] += k * v;
            }
        }
    }
    const auto unit = [](double v) { return std::clamp(v, 0.0, 1.0); };
    if (param.preserveAlpha()) {
        // The pixel's own alpha is kept and the convolved one ignored. The bias is added to
        // straight colour, before the clamp and the multiplication by alpha.
        const double a = input.pixel(x, y).a;
        return {float(unit(sum[0] + param.bias()) * a), float(unit(sum[1] + param.bias()) * a),
                float(unit(sum[2] + param.bias()) * a), float(a)};
    }
    // Alpha is clamped first because it is the upper limit for each colour channel of a
    // premultiplied pixel.
    const double a = unit(sum[3] + param.bias());
    return {float(std::min(unit(sum[0] + param.bias()), a)), float(std::min(unit(sum[1] + param.bias()), a)),
            float(std::min(unit(sum[2] + param.bias()), a)), float(a)};
}

// Returns the largest difference in any channel of any pixel. The result's own rectangle is passed
// as the region, so it has to be the one the operation was called with, or the edge modes would
// act at other borders.
float maxDifference(const FilterImage &result, const FilterImage &input, const ConvolveMatrixParam &param,
                    double stepX, double stepY)
{
    float worst = 0.0f;
    for (int y = result.y(); y < result.y() + result.height(); ++y) {
        for (int x = result.x(); x < result.x() + result.width(); ++x) {
            const FilterPixel got = result.pixel(x, y);
            const FilterPixel want = convolveRef(input, param, stepX, stepY, result.rect(), x, y);
            worst = std::max({worst, std::abs(got.r - want.r), std::abs(got.g - want.g), std::abs(got.b - want.b),
                              std::abs(got.a - want.a)});
        }
    }
    return worst;
}

} // namespace

// The kernel is turned by 180 degrees and placed by its target: a single 1
// in the first entry reads the pixel right and below (the content moves up
// and left), in the second entry the pixel below.
TEST(ConvolveMatrixOp, SingleTapKernelsMoveTheContent)
{
    struct Case {
        QList<float> kernel;
        int targetX;
        int targetY;
        QRect moved;
    };
    // With target (1, 1) entry 0 reads (x + 1, y + 1), so the square starting at (40, 20) shows up
    // at (39, 19); target (0, 0) makes that x + 2, y + 2. In the last row entry 4 with target (2,
    // 0) reads (x - 1, y + 1), which moves the square right and up.
    const Case cases[] = {
        {{1, 0, 0, 0, 0, 0, 0, 0, 0}, 1, 1, QRect(39, 19, 20, 20)},
        {{1, 0, 0, 0, 0, 0, 0, 0, 0}, 0, 0, QRect(38, 18, 20, 20)},
        {{0, 1, 0, 0, 0, 0, 0, 0, 0}, 1, 1, QRect(40, 19, 20, 20)},
        {{0, 0, 0, 0, 0, 0, 0, 0, 1}, 1, 1, QRect(41, 21, 20, 20)},
        {{0, 0, 0, 0, 1, 0, 0, 0, 0}, 2, 0, QRect(41, 19, 20, 20)},
    };
    FilterContext context;
    const QRect region(0, 0, 100, 60);
    // The square is at least 20 pixels from each border, so no edge mode can affect moves of one
    // or two pixels.
    const FilterImagePtr input = makeFilterImage(region, context, whiteRect(QRect(40, 20, 20, 20)));
    for (const Case &c : cases) {
        ConvolveMatrixParam param(3, 3, c.kernel, 0.0f);
        param.setTarget(c.targetX, c.targetY);
        const FilterImagePtr result = ConvolveMatrixOp::apply(*input, param, 1.0, 1.0, region, context);
        ASSERT_TRUE(result);
        EXPECT_EQ(result->rect(), region);
        EXPECT_EQ(opaqueBounds(*result), c.moved) << c.targetX << "," << c.targetY;
    }
}

// An all-ones 3 x 3 stored divided by 9, edge mode none: alpha 3/9, 6/9,
// 9/9 across the left edge of row 30 and 4/9 at the corner.
TEST(ConvolveMatrixOp, BoxKernelAcrossAnEdge)
{
    FilterContext context;
    const QRect region(0, 0, 100, 60);
    const FilterImagePtr input = makeFilterImage(region, context, whiteRect(QRect(40, 20, 20, 20)));
    // The weights add up to 1, so pixels deep inside the square keep alpha 255.
    const float ninth = 1.0f / 9.0f;
    const auto param
        = kernel3({ninth, ninth, ninth, ninth, ninth, ninth, ninth, ninth, ninth}, ConvolveMatrixParam::EDGE_NONE);
    const FilterImagePtr result = ConvolveMatrixOp::apply(*input, *param, 1.0, 1.0, region, context);
    ASSERT_TRUE(result);
    const auto alpha8 = [&](int x, int y) { return MathUtil::roundToInt(result->pixel(x, y).a * 255.0f); };
    EXPECT_EQ(alpha8(39, 30), 85);
    // Columns 40 and 41 of the three under the kernel are white, six taps in all.
    EXPECT_EQ(alpha8(40, 30), 170);
    EXPECT_EQ(alpha8(41, 30), 255);
    // Only a 2 x 2 block of the kernel lies on the square here: 4/9 * 255 = 113.3.
    EXPECT_EQ(alpha8(40, 20), 113);
}

// Border pixels of content that fills the region: none reads 0 beyond the
// edge, duplicate the edge pixel, wrap the opposite border's pixel.
TEST(ConvolveMatrixOp, EdgeModesAtTheBorder)
{
    // Both points are relative to the region's corner.
    struct Case {
        int tap; // the kernel entry that is 1
        int edgeMode;
        QPoint at;
        std::optional<QPoint> reads; // none: transparent
    };
    const int none = ConvolveMatrixParam::EDGE_NONE;
    const int duplicate = ConvolveMatrixParam::EDGE_DUPLICATE;
    const int wrap = ConvolveMatrixParam::EDGE_WRAP;
    // The later rows leave the region on one axis only: entry 0 at (5, 2) wraps x to 0 but still
    // reads row 3, and at (2, 4) only y is held at 4. Mode 7 names no edge mode and is expected to
    // act as duplicate. The final row reads an inside pixel, which mode none must leave alone.
    const Case cases[] = {
        // entry 5 reads the left neighbour, 3 the right one, 7 the one above,
        // 0 the one right and below.
        {5, none, {0, 2}, std::nullopt},   {5, duplicate, {0, 2}, QPoint(0, 2)}, {5, wrap, {0, 2}, QPoint(5, 2)},
        {3, none, {5, 1}, std::nullopt},   {3, duplicate, {5, 1}, QPoint(5, 1)}, {3, wrap, {5, 1}, QPoint(0, 1)},
        {7, none, {3, 0}, std::nullopt},   {7, duplicate, {3, 0}, QPoint(3, 0)}, {7, wrap, {3, 0}, QPoint(3, 4)},
        {0, none, {5, 4}, std::nullopt},   {0, duplicate, {5, 4}, QPoint(5, 4)}, {0, wrap, {5, 4}, QPoint(0, 0)},
        {0, wrap, {5, 2}, QPoint(0, 3)},   {0, duplicate, {2, 4}, QPoint(3, 4)}, {5, 7, {0, 2}, QPoint(0, 2)},
        {5, none, {1, 2}, QPoint(0, 2)},
    };
    FilterContext context;
    // The region starts away from the origin, so mixing absolute and region-relative coordinates
    // in the edge handling would read a wrong pixel.
    const QRect region(10, 20, 6, 5);
    const FilterImagePtr input = makeFilterImage(region, context, [&](int x, int y) {
        return marker(x - region.x(), y - region.y());
    });
    for (const Case &c : cases) {
        QList<float> values(9, 0.0f);
        values[c.tap] = 1.0f;
        const FilterImagePtr result
            = ConvolveMatrixOp::apply(*input, *kernel3(values, c.edgeMode), 1.0, 1.0, region, context);
        ASSERT_TRUE(result);
        const FilterPixel got = result->pixel(region.x() + c.at.x(), region.y() + c.at.y());
        const FilterPixel want = c.reads ? marker(c.reads->x(), c.reads->y()) : FilterPixel{};
        EXPECT_NEAR(got.r, want.r, 1e-6f) << "tap " << c.tap << " mode " << c.edgeMode << " at " << c.at.x() << ","
                                          << c.at.y();
        EXPECT_NEAR(got.g, want.g, 1e-6f) << "tap " << c.tap << " mode " << c.edgeMode;
        // Alpha can be compared exactly, as a single tap of weight 1 yields either 1 or 0.
        EXPECT_EQ(got.a, want.a) << "tap " << c.tap << " mode " << c.edgeMode;
    }
}

// Against the definition: uneven kernels with off-centre targets, every
// edge mode, both alpha modes, a bias, and tap steps that are whole,
// fractional (bilinear) or far beyond the region, on an input that covers
// another rectangle than the region.
TEST(ConvolveMatrixOp, MatchesTheDefinition)
{
    FilterContext context;
    const FilterImagePtr input = makeFilterImage(QRect(-3, 2, 30, 20), context, pattern);
    // Columns 27 to 30 and rows 0, 1 and 22 of the region lie outside the input, so transparent
    // pixels occur inside the region, where no edge mode applies.
    const QRect region(0, 0, 31, 23);
    // The weights add up to 1 but include negative ones, so sums can leave 0..1 and the final
    // clamp matters.
    ConvolveMatrixParam sharpen(3, 3, {0, -1, 0, -1, 5, -1, 0, -1, 0}, 0.0f);
    // Sums to 0: used as stored, never divided by its sum.
    ConvolveMatrixParam edges(3, 3, {-1, -1, -1, -1, 8, -1, -1, -1, -1}, 0.5f);
    // Width and height differ and no two weights are equal, so swapped axes or a kernel that is
    // not turned would change the result.
    ConvolveMatrixParam uneven(3, 2, {0.5f, -0.25f, 0.125f, 0.3f, 0.2f, 0.15f}, 0.05f);
    uneven.setTarget(2, 0);
    // The row adds up to 16, so the products add up to 256 and the division brings the kernel's
    // sum to 1.
    QList<float> binomial;
    const float row[5] = {1, 4, 6, 4, 1};
    for (float a : row) {
        for (float b : row)
            binomial.append(a * b / 256.0f);
    }
    ConvolveMatrixParam blur5(5, 5, binomial, 0.0f);
    blur5.setTarget(2, 2);
    // The target is the last column, so the taps run from x - 3 to x. The negative bias drives low
    // sums below 0 and into the clamp.
    ConvolveMatrixParam wide(4, 1, {0.1f, 0.2f, 0.3f, 0.4f}, -0.1f);
    wide.setTarget(3, 0);
    // 1.5 and 0.75 put taps between pixels on both axes, while 3.3 with 2 mixes a fractional with
    // a whole step. At 1e9 only the taps in the target's column stay inside the region.
    const std::pair<double, double> steps[] = {{1, 1}, {2, 1}, {1.5, 0.75}, {3.3, 2}, {1e9, 0.5}};
    for (ConvolveMatrixParam *param : {&sharpen, &edges, &uneven, &blur5, &wide}) {
        for (int mode : {ConvolveMatrixParam::EDGE_NONE, ConvolveMatrixParam::EDGE_DUPLICATE,
                         ConvolveMatrixParam::EDGE_WRAP}) {
            for (bool preserveAlpha : {false, true}) {
                // The kernels are shared by all passes, so both settings are written each time and
                // nothing carries over from the previous pass.
                param->setEdgeMode(mode);
                param->setPreserveAlpha(preserveAlpha);
                for (const auto &[sx, sy] : steps) {
                    const FilterImagePtr result = ConvolveMatrixOp::apply(*input, *param, sx, sy, region, context);
                    ASSERT_TRUE(result);
                    // The reference sums in double and rounds only at the end, so the limit leaves
                    // room for float rounding in the operation.
                    EXPECT_LT(maxDifference(*result, *input, *param, sx, sy), 2e-6f)
                        << param->kernelWidth() << "x" << param->kernelHeight() << " mode " << mode
                        << " preserveAlpha " << preserveAlpha << " step " << sx << "," << sy;
                }
            }
        }
    }
}

// preserveAlpha keeps every alpha exactly; the bias goes to every channel
// of premultiplied values: on an identity kernel 0.2 turns transparent
// pixels into white at alpha 51.
TEST(ConvolveMatrixOp, PreserveAlphaAndBias)
{
    FilterContext context;
    const QRect region(0, 0, 40, 30);
    const FilterImagePtr input = makeFilterImage(region, context, pattern);
    ConvolveMatrixParam blur(3, 3, {0.1f, 0.1f, 0.1f, 0.1f, 0.2f, 0.1f, 0.1f, 0.1f, 0.1f}, 0.0f);
    blur.setPreserveAlpha(true);
    const FilterImagePtr kept = ConvolveMatrixOp::apply(*input, blur, 1.0, 1.0, region, context);
    ASSERT_TRUE(kept);
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 40; ++x) {
            const FilterPixel p = kept->pixel(x, y);
            // Exact equality holds because alpha is copied rather than convolved; even a kernel
            // with sum 1 would change it in this pattern.
            ASSERT_EQ(p.a, input->pixel(x, y).a) << x << "," << y;
            ASSERT_LE(std::max({p.r, p.g, p.b}), p.a) << x << "," << y;
        }
    }

    // The left half is transparent and the right half tinted. The pixels sampled below lie well
    // inside their halves.
    const FilterImagePtr clear = makeFilterImage(region, context, [](int x, int) {
        return x < 20 ? FilterPixel{} : FilterPixel{0.1f, 0.2f, 0.3f, 0.5f};
    });
    const ConvolveMatrixParam identity(3, 3, {0, 0, 0, 0, 1, 0, 0, 0, 0}, 0.2f);
    const FilterImagePtr biased = ConvolveMatrixOp::apply(*clear, identity, 1.0, 1.0, region, context);
    ASSERT_TRUE(biased);
    const FilterPixel white = biased->pixel(5, 5);
    // 0 + 0.2 in all four channels gives 0.2 * 255 = 51, and colour equal to alpha is white when
    // premultiplied.
    EXPECT_EQ(MathUtil::roundToInt(white.a * 255.0f), 51);
    EXPECT_FLOAT_EQ(white.r, white.a);
    EXPECT_FLOAT_EQ(white.b, white.a);
    const FilterPixel tinted = biased->pixel(30, 5);
    // The bias is added to the premultiplied values, not to the straight ones: red 0.1 + 0.2, blue
    // 0.3 + 0.2, alpha 0.5 + 0.2.
    EXPECT_NEAR(tinted.r, 0.3f, 1e-6f);
    EXPECT_NEAR(tinted.b, 0.5f, 1e-6f);
    EXPECT_NEAR(tinted.a, 0.7f, 1e-6f);

    // Large biases clamp to 0..1, colour at most alpha.
    const ConvolveMatrixParam bright(3, 3, {0, 0, 0, 0, 1, 0, 0, 0, 0}, 9999.0f);
    const FilterImagePtr full = ConvolveMatrixOp::apply(*clear, bright, 1.0, 1.0, region, context);
    ASSERT_TRUE(full);
    EXPECT_EQ(full->pixel(3, 3), (FilterPixel{1, 1, 1, 1}));
    const ConvolveMatrixParam dark(3, 3, {0, 0, 0, 0, 1, 0, 0, 0, 0}, -0.35f);
    const FilterImagePtr dim = ConvolveMatrixOp::apply(*clear, dark, 1.0, 1.0, region, context);
    ASSERT_TRUE(dim);
    const FilterPixel d = dim->pixel(30, 5);
    // Red is 0.1 - 0.35, below 0 and clamped, while alpha keeps 0.5 - 0.35 = 0.15.
    EXPECT_EQ(d.r, 0.0f);
    EXPECT_NEAR(d.a, 0.15f, 1e-6f);
    EXPECT_LE(d.b, d.a);
}

// Orders, kernel sizes and targets that do not fit give no image and read
// nothing out of bounds; so do steps that are not finite positive numbers.
TEST(ConvolveMatrixOp, InvalidPrimitivesGiveNoImage)
{
    FilterContext context;
    const QRect region(0, 0, 20, 20);
    const FilterImagePtr input = makeFilterImage(region, context, pattern);
    const QList<float> nine(9, 1.0f / 9.0f);
    struct Case {
        int width;
        int height;
        QList<float> kernel;
        int targetX;
        int targetY;
    };
    // Each row breaks a rule: an empty order, a negative height, a kernel with fewer values than
    // the order asks for, or a target outside 0..2. The 33 x 1 row has a matching kernel and a
    // fitting target, so its width alone is what gets it refused.
    const Case cases[] = {
        {0, 0, {}, 0, 0},       {4, -2, nine, 1, 1},          {4, 4, nine, 1, 1},
        {3, 3, nine, 3, 1},     {3, 3, nine, 1, -1},          {1000, 1000, nine, 1, 1},
        {33, 1, QList<float>(33, 1.0f), 1, 0},
    };
    for (const Case &c : cases) {
        ConvolveMatrixParam param(c.width, c.height, c.kernel, 0.0f);
        param.setTarget(c.targetX, c.targetY);
        EXPECT_FALSE(param.isValid()) << c.width << "x" << c.height;
        EXPECT_FALSE(ConvolveMatrixOp::apply(*input, param, 1.0, 1.0, region, context)) << c.width << "x" << c.height;
    }
    // The counterpart of the 33 x 1 row: an order of 32 on both axes is still accepted, with the
    // target in the last column.
    ConvolveMatrixParam largest(32, 32, QList<float>(1024, 1.0f / 1024.0f), 0.0f);
    largest.setTarget(31, 0);
    EXPECT_TRUE(largest.isValid());
    EXPECT_TRUE(ConvolveMatrixOp::apply(*input, largest, 1.0, 1.0, region, context));

    const ConvolveMatrixParam identity;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // Zero, negative, NaN and infinite steps, with a valid step on the other axis each time.
    for (const auto &[sx, sy] : {std::pair{0.0, 1.0}, {1.0, -2.0}, {nan, 1.0}, {1.0, inf}})
        EXPECT_FALSE(ConvolveMatrixOp::apply(*input, identity, sx, sy, region, context)) << sx << "," << sy;
    // Refused parameters give a null image but leave the context without a failure, so it remains
    // usable for further evaluations.
    EXPECT_EQ(context.failure(), FilterContext::Failure::None);

    // Steps whose tap positions overflow still read defined pixels.
    ConvolveMatrixParam far(3, 3, QList<float>(9, 1.0f / 9.0f), 0.0f);
    // With the target at 0 the taps sit 0, 1 and 2 steps away, and 2 * 1e308 exceeds the range of
    // double and becomes infinite.
    far.setTarget(0, 0);
    for (int mode : {ConvolveMatrixParam::EDGE_NONE, ConvolveMatrixParam::EDGE_DUPLICATE,
                     ConvolveMatrixParam::EDGE_WRAP}) {
        far.setEdgeMode(mode);
        const FilterImagePtr result = ConvolveMatrixOp::apply(*input, far, 1e308, 1e308, region, context);
        ASSERT_TRUE(result) << mode;
        for (int y = 0; y < 20; ++y) {
            for (int x = 0; x < 20; ++x) {
                const FilterPixel p = result->pixel(x, y);
                // A NaN fails these comparisons, so they check for undefined numbers as well as
                // for the range.
                ASSERT_TRUE(p.a >= 0.0f && p.a <= 1.0f && p.r >= 0.0f && p.r <= p.a) << mode << " " << x << "," << y;
            }
        }
    }
}

TEST(ConvolveMatrixOp, StoppedEvaluationGivesNoImage)
{
    const QRect region(0, 0, 2000, 2000);
    FilterContext context;
    const FilterImagePtr input = makeFilterImage(region, context, pattern);
    ASSERT_TRUE(input);
    // The timer takes milliseconds and starts only once the input exists. Four million pixels with
    // 81 taps each cannot be finished in one, so the deadline expires during the convolution.
    context.setDeadline(QDeadlineTimer(1));
    ConvolveMatrixParam big(9, 9, QList<float>(81, 1.0f / 81.0f), 0.0f);
    big.setTarget(4, 4);
    EXPECT_FALSE(ConvolveMatrixOp::apply(*input, big, 1.0, 1.0, region, context));
    // Expiry is recorded under its own reason, distinct from a cancel.
    EXPECT_EQ(context.failure(), FilterContext::Failure::DeadlineExpired);
}
