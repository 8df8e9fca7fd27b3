/*
 * Convolves an image with a kernel whose cells may lie a fractional number of pixels apart. tapsOf
 * flattens the kernel into a list of whole-pixel reads with weights, and sourceOver, where needed,
 * copies the input onto the region, with straight colour if alpha is to be preserved. For each
 * output row addTap then adds one weighted source row per tap, and a last pass applies the bias,
 * clamps and settles alpha. Taps and source have to be made for the same region size and edge
 * mode, because addTap relies on the reduced offsets.
 */
#include "filter/ops/ConvolveMatrixOp.h"

#include "filter/ConvolveMatrixParam.h"
#include "filter/FilterContext.h"
#include "filter/FilterImageBuilder.h"
#include "filter/ParallelRows.h"
#include "util/MathUtil.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <memory>
#include <new>
#include <utility>
#include <vector>

namespace {

constexpr int pixelFloats = FilterImage::channels;

// Alpha at or below this has no colour worth dividing out.
constexpr float minimumAlpha = 1e-6f;

// What a read beyond the source gives: nothing, the nearest border pixel, or the pixel from the
// opposite side.
enum class Edge { None, Duplicate, Wrap };

Edge edgeOf(int mode)
{
    if (mode == ConvolveMatrixParam::EDGE_NONE)
        return Edge::None;
    if (mode == ConvolveMatrixParam::EDGE_WRAP)
        return Edge::Wrap;
    // A mode that is neither none nor wrap is taken as duplicate.
    return Edge::Duplicate;
}

// One weighted read of the source at a whole-pixel offset from the output
// pixel. For wrap the offsets are reduced to 0 .. size - 1; otherwise they
// are clamped to -size .. size, which reads the same (all outside).
struct Tap {
    // Added to the output pixel's position to find the pixel read, so -1 reads the left neighbour.
    int dx = 0;
    int dy = 0;
    float weight = 0.0f;
};

// A whole-pixel offset along an axis of `size` pixels, reduced as Tap says.
int axisOffset(double offset, int size, Edge edge)
{
    if (edge == Edge::Wrap) {
        // fmod keeps the sign of the offset: for size 10, -3 stays -3 and the addition below makes
        // it 7.
        double reduced = std::fmod(offset, double(size));
        if (reduced < 0.0)
            reduced += size;
        return std::clamp(MathUtil::toInt(reduced), 0, size - 1);
    }
    // Clamped while still a double, so a huge offset never has to fit an int. At a distance of
    // size, every read along the axis is already outside.
    return MathUtil::toInt(std::clamp(offset, -double(size), double(size)));
}

// The positions of a tap along one axis: the pixel below it and the one
// above with their bilinear shares (one position when it is whole).
struct AxisSample {
    // The lower pixel; a second one, if it has a share, is at first + 1.
    double first = 0.0;
    double firstShare = 1.0;
    double secondShare = 0.0;
};

AxisSample axisSample(double position)
{
    // Steps from float lengths times a scale carry rounding noise; a tap
    // within a millionth of a pixel centre reads that pixel alone.
    constexpr double snap = 1e-6;
    // The defaults describe a whole position: one pixel with the full share.
    AxisSample s;
    s.first = std::floor(position);
    const double share = position - s.first;
    // Written as a negation so that NaN, which an infinite position produces, also returns here.
    if (!(share >= 0.0) || share < snap)
        return s;
    // For 2.9999999 the floor is 2, but the tap belongs to pixel 3 alone.
    if (share > 1.0 - snap) {
        s.first += 1.0;
        return s;
    }
    // Position 1.25 gives pixel 1 a share of 0.75 and pixel 2 a share of 0.25.
    s.firstShare = 1.0 - share;
    s.secondShare = share;
    return s;
}

std::vector<Tap> tapsOf(const ConvolveMatrixParam &param, double stepX, double stepY, const QSize &size, Edge edge)
{
    const int kw = param.kernelWidth();
    const int kh = param.kernelHeight();
    // Keyed by row, then column. Cells that fall on the same source pixel, as happens with steps
    // below 1 or after wrapping, add up to one tap, which saves a pass over the row.
    std::map<std::pair<int, int>, double> merged;
    for (int i = 0; i < kh; ++i) {
        for (int j = 0; j < kw; ++j) {
            // The kernel is read turned by 180 degrees, as convolution requires: in a 3 x 3
            // kernel, i = 0 and j = 0 take element 8, the last one.
            const double weight = param.kernel().at(qsizetype(kh - 1 - i) * kw + (kw - 1 - j));
            if (weight == 0.0)
                continue;
            // With target 1 and step 1.5, column 2 is at 1.5, so its weight is split equally
            // between offsets 1 and 2.
            const AxisSample sx = axisSample((j - param.targetX()) * stepX);
            const AxisSample sy = axisSample((i - param.targetY()) * stepY);
            const double xs[2] = {sx.firstShare, sx.secondShare};
            const double ys[2] = {sy.firstShare, sy.secondShare};
            for (int a = 0; a < 2; ++a) {
                for (int b = 0; b < 2; ++b) {
                    const double share = xs[b] * ys[a];
                    // A whole position has no second share, and skipping it avoids taps that add
                    // nothing.
                    if (share == 0.0)
                        continue;
                    const int dx = axisOffset(sx.first + b, size.width(), edge);
                    const int dy = axisOffset(sy.first + a, size.height(), edge);
                    merged[{dy, dx}] += weight * share;
                }
            }
        }
    }
    std::vector<Tap> taps;
    for (const auto &[offset, weight] : merged) {
        // Weights of opposite sign may have cancelled out in the merge.
        if (weight != 0.0)
            taps.push_back({offset.second, offset.first, float(weight)});
    }
    return taps;
}

// The input over the region, with straight colour when `straight` (alpha
// kept; colour 0 where alpha is about 0).
FilterImagePtr sourceOver(const FilterImage &input, const QRect &region, bool straight, FilterContext &context)
{
    FilterImageBuilder builder(region, context);
    if (!builder.isValid())
        return {};
    const int width = region.width();
    // The columns, in grid coordinates, where input and region overlap. For a region from 0 to 10
    // and an input starting at 4 with width 20 they are 4 to 10; without overlap both bounds meet.
    const int from = std::clamp(input.x(), region.x(), region.x() + width);
    const int to = std::clamp(input.x() + input.width(), from, region.x() + width);
    const bool done = parallelRows(region.height(), context, [&](int first, int end) {
        for (int y = first; y < end; ++y) {
            float *out = builder.row(y);
            const int gridY = region.y() + y;
            // Cleared first, because the paths below skip whatever the input does not cover and
            // must leave it transparent.
            std::memset(out, 0, std::size_t(width) * FilterImage::bytesPerPixel);
            if (from == to || gridY < input.y() || gridY >= input.y() + input.height())
                continue;
            const float *in = input.row(gridY - input.y()) + qsizetype(from - input.x()) * pixelFloats;
            float *dst = out + qsizetype(from - region.x()) * pixelFloats;
            const qsizetype count = to - from;
            if (!straight) {
                std::memcpy(dst, in, std::size_t(count) * FilterImage::bytesPerPixel);
                continue;
            }
            for (qsizetype x = 0; x < count; ++x, in += pixelFloats, dst += pixelFloats) {
                const float a = in[3];
                dst[3] = a;
                // The colour stays at the 0 set above; the negated test also catches a NaN alpha.
                if (!(a > minimumAlpha))
                    continue;
                for (int c = 0; c < 3; ++c)
                    dst[c] = std::clamp(in[c] / a, 0.0f, 1.0f);
            }
        }
    });
    return done ? builder.freeze() : FilterImagePtr();
}

// acc[x] += weight * src[x + dx] for x in [from, to), reading only inside.
inline void accumulate(float *acc, const float *src, int from, int to, int dx, float weight)
{
    // A tap that lies wholly outside gives an empty or reversed span, and returning here keeps the
    // pointers below from being formed for it.
    if (from >= to)
        return;
    float *a = acc + qsizetype(from) * pixelFloats;
    const float *s = src + (qsizetype(from) + dx) * pixelFloats;
    const qsizetype count = qsizetype(to - from) * pixelFloats;
    for (qsizetype q = 0; q < count; ++q)
        a[q] += weight * s[q];
}

// acc[x] += weight * pixel for x in [from, to).
inline void accumulateConstant(float *acc, const float *pixel, int from, int to, float weight)
{
    // The same pixel is added throughout, so it is weighted once.
    const float p[4] = {weight * pixel[0], weight * pixel[1], weight * pixel[2], weight * pixel[3]};
    for (int x = from; x < to; ++x) {
        float *a = acc + qsizetype(x) * pixelFloats;
        for (int c = 0; c < 4; ++c)
            a[c] += p[c];
    }
}

// Adds one tap to the sums of output row y.
void addTap(float *acc, const FilterImage &source, int y, const Tap &tap, Edge edge)
{
    const int width = source.width();
    const int height = source.height();
    int sy = y + tap.dy;
    if (edge == Edge::Wrap) {
        // dy is within 0 .. height - 1 for wrap, so one subtraction is enough: in a height of 10,
        // row 8 with dy 7 gives 15 and reads row 5.
        if (sy >= height)
            sy -= height;
    } else if (sy < 0 || sy >= height) {
        // Outside is transparent, so the tap adds nothing to the row.
        if (edge == Edge::None)
            return;
        sy = std::clamp(sy, 0, height - 1);
    }
    const float *src = source.row(sy);
    const int dx = tap.dx;
    if (edge == Edge::Wrap) {
        // The row is read in two spans. With width 10 and dx 3, columns 0 to 6 read 3 to 9, and
        // columns 7 to 9 read 0 to 2.
        accumulate(acc, src, 0, width - dx, dx, tap.weight);
        accumulate(acc, src, width - dx, width, dx - width, tap.weight);
        return;
    }
    // The output columns whose read falls inside the source. With width 10, dx = -2 gives 2 to 10
    // and dx = 3 gives 0 to 7.
    const int from = std::max(0, -dx);
    const int to = std::min(width, width - dx);
    accumulate(acc, src, from, to, dx, tap.weight);
    if (edge == Edge::Duplicate) {
        // The columns left of the span repeat the first pixel and those right of it the last. If
        // dx is -width the span is empty and the first pixel fills the row.
        accumulateConstant(acc, src, 0, std::min(from, width), tap.weight);
        accumulateConstant(acc, src + qsizetype(width - 1) * pixelFloats, std::max(to, 0), width, tap.weight);
    }
}

// v clamped to 0..1; NaN gives 0.
inline float unit(float v)
{
    // NaN fails the first comparison and so ends as 0.
    return v > 0.0f ? (v < 1.0f ? v : 1.0f) : 0.0f;
}

} // namespace

FilterImagePtr ConvolveMatrixOp::apply(const FilterImage &input, const ConvolveMatrixParam &param, double tapStepX,
                                       double tapStepY, const QRect &region, FilterContext &context)
{
    // The negated comparisons reject zero and negative steps. These cases return null without
    // reporting a failure to the context, unlike the size check below.
    if (!param.isValid() || !std::isfinite(tapStepX) || !std::isfinite(tapStepY) || !(tapStepX > 0.0)
        || !(tapStepY > 0.0))
        return {};
    if (!FilterImage::fitsLimits(region)) {
        context.fail(FilterContext::Failure::SizeLimit);
        return {};
    }
    try {
        const Edge edge = edgeOf(param.edgeMode());
        const bool preserveAlpha = param.preserveAlpha();
        const std::vector<Tap> taps = tapsOf(param, tapStepX, tapStepY, region.size(), edge);
        // The input is read as it is when it already covers the region.
        FilterImagePtr own;
        // The source gets exactly the region's size, so edge modes act at the region's borders:
        // where the input is smaller, its transparent surroundings are what is duplicated or
        // wrapped.
        if (input.rect() != region || preserveAlpha) {
            own = sourceOver(input, region, preserveAlpha, context);
            if (!own)
                return {};
        }
        const FilterImage *source = own ? own.get() : &input;
        FilterImageBuilder builder(region, context);
        if (!builder.isValid())
            return {};
        const float bias = param.bias();
        const int width = region.width();
        const bool done = parallelRows(region.height(), context, [&](int first, int end) {
            for (int y = first; y < end; ++y) {
                // The sums are built directly in the output row, which is separate from the
                // source, so no tap reads a partly finished result.
                float *acc = builder.row(y);
                std::memset(acc, 0, std::size_t(width) * FilterImage::bytesPerPixel);
                for (const Tap &tap : taps)
                    addTap(acc, *source, y, tap, edge);
                const float *own = source->row(y);
                for (int x = 0; x < width; ++x, acc += pixelFloats, own += pixelFloats) {
                    // Only colour is convolved here: the summed alpha is dropped for the pixel's
                    // own, which also premultiplies the straight colour again. A sum of 0.5 with
                    // bias 0.1 and alpha 0.5 gives 0.3.
                    if (preserveAlpha) {
                        const float a = own[3];
                        for (int c = 0; c < 3; ++c)
                            acc[c] = unit(acc[c] + bias) * a;
                        acc[3] = a;
                    } else {
                        // Alpha is convolved like the colours and settled first, since it is their
                        // upper limit.
                        const float a = unit(acc[3] + bias);
                        for (int c = 0; c < 3; ++c)
                            acc[c] = std::min(unit(acc[c] + bias), a);
                        acc[3] = a;
                    }
                }
            }
        });
        return done ? builder.freeze() : FilterImagePtr();
    } catch (const std::bad_alloc &) {
        // The tap list and its map can throw when memory runs out; callers get a null result and a
        // recorded failure instead of the exception.
        context.fail(FilterContext::Failure::OutOfMemory);
        return {};
    }
}
