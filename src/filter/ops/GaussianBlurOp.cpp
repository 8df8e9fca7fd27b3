#include "filter/ops/GaussianBlurOp.h"

#include "filter/ops/SeparablePlane.h"

#include "filter/FilterContext.h"
#include "filter/FilterImageBuilder.h"
#include "filter/ParallelRows.h"
#include "util/MathUtil.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <new>
#include <numbers>
#include <vector>

namespace {

constexpr int pixelFloats = FilterImage::channels;

using Plane = SeparablePlane;

// How one axis is blurred.
struct AxisPlan {
    enum class Kind { Unchanged, Boxes, Gaussian };
    // Output i of a box is the sum of inputs i + lo .. i + hi over divisor.
    struct Box {
        qint64 lo = 0;
        qint64 hi = 0;
        double divisor = 1.0;
    };

    Kind kind = Kind::Unchanged;
    Box boxes[3];
    // Boxes: the transparent pixels blurred before and after the line.
    qint64 before = 0;
    qint64 after = 0;
    // Weights of the offsets -radius .. radius.
    int radius = 0;
    std::vector<float> weights;
};

// The margins of a box blur stop here: a deviation of more than some 70000
// pixels is blurred as one whose boxes spread that far.
constexpr qint64 maxMargin = qint64(1) << 17;

// The plan for a deviation of sigma grid pixels along a line of `length`
// pixels. Window ends beyond the padded line are clamped to its length: such
// a window covers the whole padded line either way, and the divisor stays the
// box's true width, so a huge deviation costs what one of the margins' size
// does.
AxisPlan planAxis(double sigma, int length)
{
    AxisPlan plan;
    if (!(sigma > 0.0))
        return plan;
    if (sigma < 2.0) {
        plan.kind = AxisPlan::Kind::Gaussian;
        plan.radius = MathUtil::toInt(std::ceil(3.0 * sigma));
        std::vector<double> exact;
        double sum = 0.0;
        for (int k = -plan.radius; k <= plan.radius; ++k) {
            // k / sigma first: a tiny sigma then gives weights 0, 1, 0.
            const double t = k / sigma;
            const double w = std::exp(-0.5 * t * t);
            exact.push_back(w);
            sum += w;
        }
        for (double w : exact)
            plan.weights.push_back(float(w / sum));
        return plan;
    }
    plan.kind = AxisPlan::Kind::Boxes;
    const qint64 d = MathUtil::roundToLong(sigma * 3.0 * std::sqrt(2.0 * std::numbers::pi) / 4.0);
    const qint64 half = d / 2;
    const double width = double(d);
    if (d % 2 != 0) {
        for (AxisPlan::Box &box : plan.boxes)
            box = {-half, half, width};
    } else {
        // Two boxes of d, the first reaching one pixel further left, the
        // second one further right, then one of d + 1 centred.
        plan.boxes[0] = {-half, half - 1, width};
        plan.boxes[1] = {-half + 1, half, width};
        plan.boxes[2] = {-half, half, width + 1.0};
    }
    // The boxes approximate one convolution of the line, which is
    // transparent beyond its ends: what the first two boxes spread beyond
    // the ends is still read by the boxes after them. The line is therefore
    // blurred with margins that hold those pixels: on each side as far as
    // the later boxes reach, and no further than the earlier boxes spread.
    const AxisPlan::Box &b1 = plan.boxes[0];
    const AxisPlan::Box &b2 = plan.boxes[1];
    const AxisPlan::Box &b3 = plan.boxes[2];
    plan.before = std::min({-(b2.lo + b3.lo), b1.hi + b2.hi, maxMargin});
    plan.after = std::min({b2.hi + b3.hi, -(b1.lo + b2.lo), maxMargin});
    // A window wider than the padded line covers all of it either way.
    const qint64 padded = length + plan.before + plan.after;
    for (AxisPlan::Box &box : plan.boxes) {
        box.lo = std::clamp<qint64>(box.lo, -padded, padded);
        box.hi = std::clamp<qint64>(box.hi, -padded, padded);
    }
    return plan;
}

// One box along a line of n elements of L floats, for the count outputs
// from `first` on: dst[j] = sum of src over first + j + lo .. first + j + hi
// (within the line) / divisor. The running sums are kept in double, so that
// long lines do not drift.
template <int L>
void boxLine(const float *src, qint64 n, float *dst, qint64 first, qint64 count, const AxisPlan::Box &box)
{
    double acc[L] = {};
    const double scale = 1.0 / box.divisor;
    const qint64 from = std::max<qint64>(0, first + box.lo);
    const qint64 last = std::min<qint64>(n - 1, first + box.hi);
    for (qint64 k = from; k <= last; ++k) {
        const float *p = src + k * L;
        for (int c = 0; c < L; ++c)
            acc[c] += p[c];
    }
    for (qint64 j = 0; j < count; ++j) {
        float *out = dst + j * L;
        for (int c = 0; c < L; ++c)
            out[c] = float(acc[c] * scale);
        const qint64 enter = first + j + 1 + box.hi;
        if (enter >= 0 && enter < n) {
            const float *p = src + enter * L;
            for (int c = 0; c < L; ++c)
                acc[c] += p[c];
        }
        const qint64 leave = first + j + box.lo;
        if (leave >= 0 && leave < n) {
            const float *p = src + leave * L;
            for (int c = 0; c < L; ++c)
                acc[c] -= p[c];
        }
    }
}

// The sampled Gaussian along a line of n elements of L floats.
template <int L>
void gaussianLine(const float *src, float *dst, int n, const AxisPlan &plan)
{
    const int r = plan.radius;
    const float *weights = plan.weights.data() + r;
    for (int i = 0; i < n; ++i) {
        float acc[L] = {};
        const int from = std::max(-r, -i);
        const int to = std::min(r, n - 1 - i);
        for (int k = from; k <= to; ++k) {
            const float w = weights[k];
            const float *p = src + qsizetype(i + k) * L;
            for (int c = 0; c < L; ++c)
                acc[c] += w * p[c];
        }
        float *out = dst + qsizetype(i) * L;
        for (int c = 0; c < L; ++c)
            out[c] = acc[c];
    }
}

// The length of the scratch lines that blur a line of n pixels.
qsizetype paddedLength(const AxisPlan &plan, int n)
{
    return qsizetype(plan.before + n + plan.after);
}

// Blurs the n pixels held in a from element plan.before on (a and b hold
// paddedLength elements, the margins of a are 0) into out. a and b are
// overwritten; out may be b but not a.
template <int L>
void blurLine(const AxisPlan &plan, float *a, float *b, float *out, int n)
{
    if (plan.kind == AxisPlan::Kind::Gaussian) {
        gaussianLine<L>(a, out, n, plan);
        return;
    }
    const qint64 padded = paddedLength(plan, n);
    boxLine<L>(a, padded, b, 0, padded, plan.boxes[0]);
    boxLine<L>(b, padded, a, 0, padded, plan.boxes[1]);
    boxLine<L>(a, padded, out, plan.before, n, plan.boxes[2]);
}

std::unique_ptr<float[]> scratch(qsizetype floats)
{
    return std::make_unique_for_overwrite<float[]>(std::size_t(floats));
}

// Fills the builder (over the region) with the input's rows blurred by the
// plan, or copied.
bool rowPass(const FilterImage &input, const AxisPlan &plan, FilterImageBuilder &builder, FilterContext &context)
{
    const QRect region = builder.rect();
    const Plane source(input);
    return parallelRows(region.height(), context, [&](int first, int end) {
        if (plan.kind == AxisPlan::Kind::Unchanged) {
            for (int y = first; y < end; ++y)
                source.readRow(region, y, builder.row(y));
            return;
        }
        const int width = region.width();
        const qsizetype floats = paddedLength(plan, width) * pixelFloats;
        std::unique_ptr<float[]> a = scratch(floats);
        std::unique_ptr<float[]> b = scratch(floats);
        const qsizetype before = qsizetype(plan.before) * pixelFloats;
        for (int y = first; y < end; ++y) {
            // The box passes overwrite the margins.
            std::fill(a.get(), a.get() + before, 0.0f);
            std::fill(a.get() + before + qsizetype(width) * pixelFloats, a.get() + floats, 0.0f);
            source.readRow(region, y, a.get() + before);
            blurLine<pixelFloats>(plan, a.get(), b.get(), builder.row(y), width);
        }
    });
}

// Fills the builder with the source's columns over the region blurred, in
// strips of L / 4 columns that stay in cache while their three boxes run.
// The source may be the builder itself: a strip is read whole before it is
// written back.
template <int L>
bool columnPass(const Plane &source, const AxisPlan &plan, FilterImageBuilder &builder, FilterContext &context)
{
    const QRect region = builder.rect();
    constexpr int stripPixels = L / pixelFloats;
    const int height = region.height();
    const int stripCount = (region.width() + stripPixels - 1) / stripPixels;
    // parallelRows hands out bands of at least 16 rows; counting a strip as
    // 16 rows gives every thread a band of a few strips.
    constexpr int unit = parallelRowsMinBand;
    return parallelRows(stripCount * unit, context, [&](int first, int end) {
        const qsizetype floats = paddedLength(plan, height) * L;
        std::unique_ptr<float[]> a = scratch(floats);
        std::unique_ptr<float[]> b = scratch(floats);
        const qsizetype before = qsizetype(plan.before) * L;
        for (int strip = (first + unit - 1) / unit; strip * unit < end; ++strip) {
            const int x0 = strip * stripPixels;
            const int pixels = std::min(stripPixels, region.width() - x0);
            // The box passes overwrite the margins.
            std::fill(a.get(), a.get() + before, 0.0f);
            std::fill(a.get() + before + qsizetype(height) * L, a.get() + floats, 0.0f);
            source.readStrip<L>(region, x0, pixels, a.get() + before);
            blurLine<L>(plan, a.get(), b.get(), b.get(), height);
            for (int y = 0; y < height; ++y) {
                std::memcpy(builder.row(y) + qsizetype(x0) * pixelFloats, b.get() + qsizetype(y) * L,
                            std::size_t(pixels) * FilterImage::bytesPerPixel);
            }
        }
    });
}

bool columnPass(const Plane &source, const AxisPlan &plan, FilterImageBuilder &builder, FilterContext &context)
{
    // Tall strips (with their margins) take fewer columns, so that a strip
    // stays within a few megabytes.
    const qsizetype length = paddedLength(plan, builder.height());
    if (length <= 4096)
        return columnPass<64>(source, plan, builder, context);
    if (length <= 65536)
        return columnPass<16>(source, plan, builder, context);
    return columnPass<4>(source, plan, builder, context);
}

} // namespace

bool GaussianBlurOp::passesThrough(double sigmaX, double sigmaY)
{
    return !(sigmaX >= 0.0) || !(sigmaY >= 0.0) || (sigmaX == 0.0 && sigmaY == 0.0);
}

FilterImagePtr GaussianBlurOp::apply(const FilterImage &input, double sigmaX, double sigmaY, const QRect &region,
                                     FilterContext &context)
{
    if (!FilterImage::fitsLimits(region)) {
        context.fail(FilterContext::Failure::SizeLimit);
        return {};
    }
    try {
        FilterImageBuilder builder(region, context);
        if (!builder.isValid())
            return {};
        bool done = true;
        if (passesThrough(sigmaX, sigmaY)) {
            done = rowPass(input, AxisPlan(), builder, context);
        } else {
            const AxisPlan across = planAxis(sigmaX, region.width());
            const AxisPlan down = planAxis(sigmaY, region.height());
            if (across.kind == AxisPlan::Kind::Unchanged) {
                done = columnPass(Plane(input), down, builder, context);
            } else {
                done = rowPass(input, across, builder, context);
                if (done && down.kind != AxisPlan::Kind::Unchanged)
                    done = columnPass(Plane(builder), down, builder, context);
            }
        }
        return done ? builder.freeze() : FilterImagePtr();
    } catch (const std::bad_alloc &) {
        context.fail(FilterContext::Failure::OutOfMemory);
        return {};
    }
}
