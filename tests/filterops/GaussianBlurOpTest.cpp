#include "support/FilterTestImage.h"
#include <gtest/gtest.h>

#include <QDeadlineTimer>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <numbers>
#include <vector>

#include "filter/FilterContext.h"
#include "filter/FilterImageBuilder.h"
#include "filter/ops/GaussianBlurOp.h"
#include "util/MathUtil.h"

namespace {

using testsupport::makeFilterImage;

// Opaque white inside the rectangle, transparent elsewhere.
std::function<FilterPixel(int, int)> whiteRect(const QRect &rect)
{
    return [rect](int x, int y) { return rect.contains(x, y) ? FilterPixel{1, 1, 1, 1} : FilterPixel{}; };
}

// Uneven premultiplied content.
FilterPixel pattern(int x, int y)
{
    const float a = float((x * 7 + y * 13) % 17) / 16.0f;
    return {a * float(x % 5) / 4.0f, a * float(y % 3) / 2.0f, a * 0.5f, a};
}

int alpha8(const FilterImage &image, int x, int y)
{
    return MathUtil::roundToInt(image.pixel(x, y).a * 255.0f);
}

// The blur written out from its definition, in double: the line is
// transparent beyond its ends, and the three boxes together are one
// convolution, so what the first boxes spread beyond the ends is still read
// by the later ones; the result is cut to the line.
using Line = std::vector<double>;

// One box by prefix sums.
Line boxRef(const Line &in, long long lo, long long hi, double divisor)
{
    const long long n = static_cast<long long>(in.size());
    std::vector<double> prefix(in.size() + 1, 0.0);
    for (std::size_t i = 0; i < in.size(); ++i)
        prefix[i + 1] = prefix[i] + in[i];
    Line out(in.size(), 0.0);
    for (long long i = 0; i < n; ++i) {
        const long long a = std::clamp(i + lo, 0LL, n);
        const long long b = std::clamp(i + hi + 1, 0LL, n);
        out[std::size_t(i)] = b > a ? (prefix[std::size_t(b)] - prefix[std::size_t(a)]) / divisor : 0.0;
    }
    return out;
}

// The three boxes over the line with margins wide enough for all they spread.
Line threeBoxRef(const Line &in, long long lo1, long long hi1, long long lo2, long long hi2, long long lo3,
                 long long hi3, double d1, double d3)
{
    const long long margin = hi1 - lo1 + hi2 - lo2 + 2;
    Line padded(std::size_t(margin), 0.0);
    padded.insert(padded.end(), in.begin(), in.end());
    padded.resize(padded.size() + std::size_t(margin), 0.0);
    const Line out = boxRef(boxRef(boxRef(padded, lo1, hi1, d1), lo2, hi2, d1), lo3, hi3, d3);
    return Line(out.begin() + margin, out.begin() + margin + static_cast<long long>(in.size()));
}

Line blurLineRef(const Line &in, double sigma)
{
    if (sigma <= 0.0)
        return in;
    if (sigma < 2.0) {
        const int r = int(std::ceil(3.0 * sigma));
        std::vector<double> w;
        double total = 0.0;
        for (int k = -r; k <= r; ++k) {
            w.push_back(std::exp(-k * k / (2.0 * sigma * sigma)));
            total += w.back();
        }
        const int n = int(in.size());
        Line out(in.size(), 0.0);
        for (int i = 0; i < n; ++i) {
            for (int k = -r; k <= r; ++k) {
                if (i + k >= 0 && i + k < n)
                    out[std::size_t(i)] += w[std::size_t(k + r)] / total * in[std::size_t(i + k)];
            }
        }
        return out;
    }
    const double d = std::floor(sigma * 3.0 * std::sqrt(2.0 * std::numbers::pi) / 4.0 + 0.5);
    const long long n = static_cast<long long>(d);
    if (n % 2 == 1) {
        const long long r = (n - 1) / 2;
        return threeBoxRef(in, -r, r, -r, r, -r, r, d, d);
    }
    const long long h = n / 2;
    return threeBoxRef(in, -h, h - 1, -h + 1, h, -h, h, d, d + 1);
}

// The reference blur of the input over the region: rows, then columns.
std::vector<std::array<double, 4>> blurRef(const FilterImage &input, double sx, double sy, const QRect &region)
{
    const int w = region.width();
    const int h = region.height();
    std::vector<std::array<double, 4>> plane(std::size_t(w) * h);
    for (int c = 0; c < 4; ++c) {
        std::vector<Line> rows;
        for (int y = 0; y < h; ++y) {
            Line line;
            for (int x = 0; x < w; ++x) {
                const FilterPixel p = input.pixel(region.x() + x, region.y() + y);
                line.push_back(std::array<float, 4>{p.r, p.g, p.b, p.a}[std::size_t(c)]);
            }
            rows.push_back(blurLineRef(line, sx));
        }
        for (int x = 0; x < w; ++x) {
            Line column;
            for (int y = 0; y < h; ++y)
                column.push_back(rows[std::size_t(y)][std::size_t(x)]);
            column = blurLineRef(column, sy);
            for (int y = 0; y < h; ++y)
                plane[std::size_t(y) * w + x][std::size_t(c)] = column[std::size_t(y)];
        }
    }
    return plane;
}

double maxDifference(const FilterImage &result, const std::vector<std::array<double, 4>> &expected)
{
    double worst = 0.0;
    for (int y = 0; y < result.height(); ++y) {
        for (int x = 0; x < result.width(); ++x) {
            const FilterPixel p = result.pixel(result.x() + x, result.y() + y);
            const auto &e = expected[std::size_t(y) * result.width() + x];
            const float got[4] = {p.r, p.g, p.b, p.a};
            for (int c = 0; c < 4; ++c)
                worst = std::max(worst, std::abs(double(got[c]) - e[std::size_t(c)]));
        }
    }
    return worst;
}

} // namespace

// The box tables of the three-box rule on the edge of a white rectangle
// (x 40 .. 59), an odd d = 9, an even d = 4 (boxes offset left, then right,
// then d + 1) and d = 19; rsvg-convert gives the same values.
TEST(GaussianBlurOp, ThreeBoxProfilesAcrossAnEdge)
{
    struct Case {
        double sigma;
        int firstX;
        std::vector<int> alpha;
    };
    const Case cases[] = {
        {5.0, 30, {3, 7, 12, 20, 29, 42, 58, 76, 96, 117, 138, 159, 179, 197, 213, 226, 235, 243, 248, 250, 250}},
        {2.0, 35, {3, 13, 32, 64, 105, 150, 191, 223, 242, 252, 255}},
        {10.0, 40, {128}},
    };
    FilterContext context;
    const QRect region(0, 0, 100, 60);
    const FilterImagePtr input = makeFilterImage(region, context, whiteRect(QRect(40, 0, 20, 60)));
    ASSERT_TRUE(input);
    for (const Case &c : cases) {
        const FilterImagePtr result = GaussianBlurOp::apply(*input, c.sigma, 0.0, region, context);
        ASSERT_TRUE(result) << c.sigma;
        EXPECT_EQ(result->rect(), region);
        for (std::size_t i = 0; i < c.alpha.size(); ++i) {
            const int x = c.firstX + int(i);
            EXPECT_NEAR(alpha8(*result, x, 30), c.alpha[i], 1) << "sigma " << c.sigma << " x " << x;
        }
        // The profile is symmetric about the rectangle's middle (49.5).
        for (int x = 20; x < 50; ++x)
            EXPECT_NEAR(result->pixel(x, 30).a, result->pixel(99 - x, 30).a, 1e-6f) << c.sigma << " x " << x;
    }
}

// Below 2 the sampled Gaussian: sigma 1 on the edge gives 77 and 178.
TEST(GaussianBlurOp, SmallDeviationSamplesTheGaussian)
{
    FilterContext context;
    const QRect region(0, 0, 100, 20);
    const FilterImagePtr input = makeFilterImage(region, context, whiteRect(QRect(40, 0, 20, 20)));
    const FilterImagePtr result = GaussianBlurOp::apply(*input, 1.0, 0.0, region, context);
    ASSERT_TRUE(result);
    EXPECT_NEAR(alpha8(*result, 39, 10), 77, 2);
    EXPECT_NEAR(alpha8(*result, 40, 10), 178, 2);
    // Normalised to 1: a plateau wider than the kernel stays at 1, and the
    // row's total is kept while nothing reaches the region's edge.
    EXPECT_NEAR(result->pixel(50, 10).a, 1.0f, 1e-6f);
    double total = 0.0;
    for (int x = 0; x < 100; ++x)
        total += result->pixel(x, 10).a;
    EXPECT_NEAR(total, 20.0, 1e-4);
}

// The blur against its definition on uneven content, an input that covers
// another rectangle than the region, and deviations of every kind per axis.
TEST(GaussianBlurOp, MatchesTheDefinition)
{
    FilterContext context;
    const FilterImagePtr input = makeFilterImage(QRect(-4, 6, 44, 30), context, pattern);
    ASSERT_TRUE(input);
    const QRect region(-10, 0, 50, 40);
    const std::pair<double, double> sigmas[] = {
        {5.0, 0.0}, {0.0, 5.0}, {2.0, 3.0}, {2.5, 7.0}, {1.0, 1.5}, {0.5, 4.0}, {0.1, 0.3}, {12.0, 30.0},
    };
    for (const auto &[sx, sy] : sigmas) {
        const FilterImagePtr result = GaussianBlurOp::apply(*input, sx, sy, region, context);
        ASSERT_TRUE(result) << sx << " " << sy;
        EXPECT_EQ(result->rect(), region);
        EXPECT_LT(maxDifference(*result, blurRef(*input, sx, sy, region)), 1e-5) << sx << " " << sy;
    }
}

// Tall regions take the narrow strips; the result is the same.
TEST(GaussianBlurOp, TallRegionMatchesTheDefinition)
{
    FilterContext context;
    const QRect region(0, 0, 7, 4500);
    const FilterImagePtr input = makeFilterImage(region, context, pattern);
    for (const auto &[sx, sy] : {std::pair{0.0, 3.0}, {1.0, 1.0}}) {
        const FilterImagePtr result = GaussianBlurOp::apply(*input, sx, sy, region, context);
        ASSERT_TRUE(result);
        EXPECT_LT(maxDifference(*result, blurRef(*input, sx, sy, region)), 1e-5) << sx << " " << sy;
    }
}

// A deviation of 0 leaves its axis sharp; a negative one on either axis
// (or one that is not a number) passes the input through, cropped and
// padded to the region.
TEST(GaussianBlurOp, ZeroAxisAndPassThrough)
{
    FilterContext context;
    const QRect region(0, 0, 100, 60);
    const QRect rect(40, 20, 20, 20);
    const FilterImagePtr input = makeFilterImage(region, context, whiteRect(rect));
    const FilterImagePtr sharpRows = GaussianBlurOp::apply(*input, 0.0, 5.0, region, context);
    ASSERT_TRUE(sharpRows);
    for (int y = 0; y < 60; ++y) {
        for (int x = 0; x < 100; ++x) {
            if (x < 40 || x >= 60)
                ASSERT_EQ(sharpRows->pixel(x, y).a, 0.0f) << x << "," << y;
            else
                ASSERT_EQ(sharpRows->pixel(x, y).a, sharpRows->pixel(50, y).a) << x << "," << y;
        }
    }
    EXPECT_GT(sharpRows->pixel(50, 16).a, 0.0f);

    const double nan = std::numeric_limits<double>::quiet_NaN();
    const std::pair<double, double> through[] = {{-1.0, 3.0}, {3.0, -1.0}, {0.0, 0.0}, {nan, 2.0}};
    const QRect other(30, 10, 50, 60);
    for (const auto &[sx, sy] : through) {
        EXPECT_TRUE(GaussianBlurOp::passesThrough(sx, sy));
        const FilterImagePtr result = GaussianBlurOp::apply(*input, sx, sy, other, context);
        ASSERT_TRUE(result);
        EXPECT_EQ(result->rect(), other);
        for (int y = other.top(); y <= other.bottom(); ++y) {
            for (int x = other.left(); x <= other.right(); ++x)
                ASSERT_EQ(result->pixel(x, y), input->pixel(x, y)) << x << "," << y;
        }
    }
    EXPECT_FALSE(GaussianBlurOp::passesThrough(0.0, 1.0));

    // A deviation too small to spread anything leaves the pixels as they are.
    const FilterImagePtr tiny = GaussianBlurOp::apply(*input, 1e-200, 1e-200, region, context);
    ASSERT_TRUE(tiny);
    for (int y = 0; y < 60; ++y) {
        for (int x = 0; x < 100; ++x)
            ASSERT_EQ(tiny->pixel(x, y), input->pixel(x, y)) << x << "," << y;
    }
}

// A box far wider than the region still gives the exact result, and a
// deviation beyond any size costs what the widest margins do: it spreads
// the region so thin that nothing is left.
TEST(GaussianBlurOp, HugeDeviationIsExactAndBounded)
{
    FilterContext context;
    const QRect region(0, 0, 60, 40);
    const FilterImagePtr input = makeFilterImage(region, context, pattern);
    const FilterImagePtr result = GaussianBlurOp::apply(*input, 1000.0, 40.0, region, context);
    ASSERT_TRUE(result);
    EXPECT_LT(maxDifference(*result, blurRef(*input, 1000.0, 40.0, region)), 1e-6);
    const std::vector<std::array<double, 4>> nothing(std::size_t(region.width()) * region.height());
    for (double sigma : {1e12, std::numeric_limits<double>::infinity()}) {
        const FilterImagePtr thin = GaussianBlurOp::apply(*input, sigma, 40.0, region, context);
        ASSERT_TRUE(thin) << sigma;
        EXPECT_LT(maxDifference(*thin, nothing), 1e-6) << sigma;
    }
}

// A region filled edge to edge: the pixels beyond it are transparent, and
// the boxes are one convolution of that, so both edges fall alike to about
// half, as the Gaussian does (not to what boxes cut at the region's border
// would give: 0.39 on the left and 0.36 on the right for sigma 4). Rows and
// columns, an even d (sigma 4: d = 8) and an odd one (sigma 5: d = 9).
TEST(GaussianBlurOp, FilledRegionFadesAlikeAtBothEdges)
{
    FilterContext context;
    const QRect region(36, 52, 128, 96);
    const FilterImagePtr input = makeFilterImage(region, context, whiteRect(region));
    ASSERT_TRUE(input);
    struct Case {
        double sigma;
        double edge;
    };
    for (const Case &c : {Case{4.0, 0.5451}, Case{5.0, 0.5418}}) {
        const FilterImagePtr result = GaussianBlurOp::apply(*input, c.sigma, c.sigma, region, context);
        ASSERT_TRUE(result) << c.sigma;
        EXPECT_LT(maxDifference(*result, blurRef(*input, c.sigma, c.sigma, region)), 1e-5) << c.sigma;
        const int left = region.left();
        const int right = region.right();
        const int top = region.top();
        const int bottom = region.bottom();
        EXPECT_NEAR(result->pixel(left, 100).a, c.edge, 1e-3) << c.sigma;
        for (int i = 0; i < 20; ++i) {
            EXPECT_NEAR(result->pixel(left + i, 100).a, result->pixel(right - i, 100).a, 1e-6) << c.sigma << " " << i;
            EXPECT_NEAR(result->pixel(100, top + i).a, result->pixel(100, bottom - i).a, 1e-6) << c.sigma << " " << i;
        }
    }
}

// Running sums in double: a 16384-pixel row ends as exactly as it starts.
TEST(GaussianBlurOp, LongRowDoesNotDrift)
{
    FilterContext context;
    const int width = FilterImage::maxSide;
    const QRect region(0, 0, width, 1);
    const auto value = [](int x) { return 0.1f + 0.7f * float((x * 2654435761u) % 1000u) / 1000.0f; };
    const FilterImagePtr input
        = makeFilterImage(region, context, [&](int x, int) { return FilterPixel{0, 0, 0, value(x)}; });
    ASSERT_TRUE(input);
    const FilterImagePtr result = GaussianBlurOp::apply(*input, 20.0, 0.0, region, context);
    ASSERT_TRUE(result);
    Line line;
    for (int x = 0; x < width; ++x)
        line.push_back(value(x));
    // The reference by prefix sums, each box exact in double.
    const auto box = [](const Line &in, long long lo, long long hi, double divisor) {
        const long long n = static_cast<long long>(in.size());
        std::vector<double> prefix(in.size() + 1, 0.0);
        for (std::size_t i = 0; i < in.size(); ++i)
            prefix[i + 1] = prefix[i] + in[i];
        Line out(in.size());
        for (long long i = 0; i < n; ++i) {
            const long long a = std::max(0LL, i + lo);
            const long long b = std::min(n - 1, i + hi);
            out[std::size_t(i)] = (prefix[std::size_t(b + 1)] - prefix[std::size_t(a)]) / divisor;
        }
        return out;
    };
    // sigma 20: d = 38, even; the line with margins for what the boxes
    // spread beyond its ends.
    constexpr int margin = 80;
    Line padded(margin, 0.0);
    padded.insert(padded.end(), line.begin(), line.end());
    padded.resize(padded.size() + margin, 0.0);
    const Line expected = box(box(box(padded, -19, 18, 38), -18, 19, 38), -19, 19, 39);
    double worst = 0.0;
    for (int x = 0; x < width; ++x)
        worst = std::max(worst, std::abs(double(result->pixel(x, 0).a) - expected[std::size_t(x + margin)]));
    EXPECT_LT(worst, 1e-6);
}

// A cancelled or expired evaluation gives no image, also once it has begun.
TEST(GaussianBlurOp, StoppedEvaluationGivesNoImage)
{
    const QRect region(0, 0, 2000, 2000);
    {
        FilterContext setup;
        const FilterImagePtr input = makeFilterImage(QRect(0, 0, 64, 64), setup, pattern);
        FilterContext context;
        context.cancel();
        EXPECT_FALSE(GaussianBlurOp::apply(*input, 3.0, 3.0, QRect(0, 0, 64, 64), context));
    }
    FilterContext context;
    const FilterImagePtr input = makeFilterImage(region, context, pattern);
    ASSERT_TRUE(input);
    context.setDeadline(QDeadlineTimer(1));
    EXPECT_FALSE(GaussianBlurOp::apply(*input, 50.0, 50.0, region, context));
    EXPECT_EQ(context.failure(), FilterContext::Failure::DeadlineExpired);

    // A budget that holds the input but not the result.
    FilterContext tight;
    tight.setBudget(qint64(10) * 10 * FilterImage::bytesPerPixel + qint64(50) * 100 * FilterImage::bytesPerPixel);
    const FilterImagePtr small = makeFilterImage(QRect(0, 0, 10, 10), tight, pattern);
    EXPECT_FALSE(GaussianBlurOp::apply(*small, 3.0, 3.0, QRect(0, 0, 100, 100), tight));
    EXPECT_EQ(tight.failure(), FilterContext::Failure::BudgetExceeded);

    FilterContext fresh;
    EXPECT_FALSE(GaussianBlurOp::apply(*small, 3.0, 3.0, QRect(0, 0, 0, 10), fresh));
}
