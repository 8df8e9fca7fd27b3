#include "filter/ops/MorphologyOp.h"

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

namespace {

constexpr int pixelFloats = FilterImage::channels;

using Plane = SeparablePlane;

struct Min {
    static float apply(float a, float b) { return b < a ? b : a; }
};
struct Max {
    static float apply(float a, float b) { return b > a ? b : a; }
};

// The window's half-size for a radius of v grid pixels along a line of
// `length`: ceil(v), at most the length (a larger window covers the same).
// Radii given as floats and multiplied by a scale carry rounding noise, so a
// value within a millionth above an integer counts as that integer.
int halfSize(double v, int length)
{
    if (!(v > 0.0))
        return 0;
    return MathUtil::toInt(std::min(std::ceil(v * (1.0 - 1e-6)), double(length)));
}

// Scratch of one line: the line with r zero elements on each side, and the
// running values of the blocks.
struct LineScratch {
    std::unique_ptr<float[]> padded;
    std::unique_ptr<float[]> forward;
    std::unique_ptr<float[]> backward;

    explicit LineScratch(qsizetype floats)
        : padded(std::make_unique_for_overwrite<float[]>(std::size_t(floats))),
          forward(std::make_unique_for_overwrite<float[]>(std::size_t(floats))),
          backward(std::make_unique_for_overwrite<float[]>(std::size_t(floats)))
    {
    }
};

// The running minimum or maximum over windows of 2r + 1 along a line of n
// elements of L floats. The line is in p[r .. r + n - 1] and p holds zeros
// in its first and last r elements (the transparent outside). The blocks of
// 2r + 1 elements get their running value from the block's start (f) and
// from its end (b); the window centred on i is then op(b[i], f[i + 2r]).
// The result goes to out[0 .. n - 1] (out may be b).
template <int L, class Op>
void runningLine(const float *p, float *f, float *b, float *out, int n, int r)
{
    const qsizetype m = qsizetype(n) + 2 * qsizetype(r);
    const qsizetype k = 2 * qsizetype(r) + 1;
    for (qsizetype start = 0; start < m; start += k) {
        const qsizetype end = std::min(start + k, m);
        std::memcpy(f + start * L, p + start * L, sizeof(float) * L);
        for (qsizetype i = start + 1; i < end; ++i) {
            for (int c = 0; c < L; ++c)
                f[i * L + c] = Op::apply(f[(i - 1) * L + c], p[i * L + c]);
        }
        std::memcpy(b + (end - 1) * L, p + (end - 1) * L, sizeof(float) * L);
        for (qsizetype i = end - 2; i >= start; --i) {
            for (int c = 0; c < L; ++c)
                b[i * L + c] = Op::apply(b[(i + 1) * L + c], p[i * L + c]);
        }
    }
    const qsizetype reach = 2 * qsizetype(r);
    for (qsizetype i = 0; i < n; ++i) {
        for (int c = 0; c < L; ++c)
            out[i * L + c] = Op::apply(b[i * L + c], f[(i + reach) * L + c]);
    }
}

template <int L>
void morphLine(bool dilate, const float *p, float *f, float *b, float *out, int n, int r)
{
    if (dilate)
        runningLine<L, Max>(p, f, b, out, n, r);
    else
        runningLine<L, Min>(p, f, b, out, n, r);
}

// Fills the builder (over the region) with the input's rows eroded or
// dilated with half-size r, or copied when r is 0.
bool rowPass(const FilterImage &input, int r, bool dilate, FilterImageBuilder &builder, FilterContext &context)
{
    const QRect region = builder.rect();
    const Plane source(input);
    const qsizetype padding = qsizetype(r) * pixelFloats;
    return parallelRows(region.height(), context, [&](int first, int end) {
        if (r == 0) {
            for (int y = first; y < end; ++y)
                source.readRow(region, y, builder.row(y));
            return;
        }
        LineScratch line(builder.floatsPerRow() + 2 * padding);
        std::memset(line.padded.get(), 0, sizeof(float) * std::size_t(padding));
        std::memset(line.padded.get() + padding + builder.floatsPerRow(), 0, sizeof(float) * std::size_t(padding));
        for (int y = first; y < end; ++y) {
            source.readRow(region, y, line.padded.get() + padding);
            morphLine<pixelFloats>(dilate, line.padded.get(), line.forward.get(), line.backward.get(),
                                   builder.row(y), region.width(), r);
        }
    });
}

// Fills the builder with the source's columns over the region eroded or
// dilated with half-size r, in strips of L / 4 columns that stay in cache.
// The source may be the builder itself: a strip is read whole before it is
// written back.
template <int L>
bool columnPass(const Plane &source, int r, bool dilate, FilterImageBuilder &builder, FilterContext &context)
{
    const QRect region = builder.rect();
    constexpr int stripPixels = L / pixelFloats;
    const int height = region.height();
    const int stripCount = (region.width() + stripPixels - 1) / stripPixels;
    const qsizetype padding = qsizetype(r) * L;
    const qsizetype lineFloats = qsizetype(height) * L;
    // parallelRows hands out bands of at least 16 rows; counting a strip as
    // 16 rows gives every thread a band of a few strips.
    constexpr int unit = parallelRowsMinBand;
    return parallelRows(stripCount * unit, context, [&](int first, int end) {
        LineScratch line(lineFloats + 2 * padding);
        std::memset(line.padded.get(), 0, sizeof(float) * std::size_t(padding));
        std::memset(line.padded.get() + padding + lineFloats, 0, sizeof(float) * std::size_t(padding));
        for (int strip = (first + unit - 1) / unit; strip * unit < end; ++strip) {
            const int x0 = strip * stripPixels;
            const int pixels = std::min(stripPixels, region.width() - x0);
            source.readStrip<L>(region, x0, pixels, line.padded.get() + padding);
            float *out = line.backward.get();
            morphLine<L>(dilate, line.padded.get(), line.forward.get(), line.backward.get(), out, height, r);
            for (int y = 0; y < height; ++y) {
                std::memcpy(builder.row(y) + qsizetype(x0) * pixelFloats, out + qsizetype(y) * L,
                            std::size_t(pixels) * FilterImage::bytesPerPixel);
            }
        }
    });
}

bool columnPass(const Plane &source, int r, bool dilate, FilterImageBuilder &builder, FilterContext &context)
{
    // Long columns take fewer lanes, so that a strip's scratch stays within
    // a few megabytes.
    if (qint64(builder.height()) + 2 * qint64(r) <= 4096)
        return columnPass<64>(source, r, dilate, builder, context);
    return columnPass<16>(source, r, dilate, builder, context);
}

} // namespace

bool MorphologyOp::passesThrough(double radiusX, double radiusY)
{
    return !(radiusX >= 0.0) || !(radiusY >= 0.0) || (radiusX == 0.0 && radiusY == 0.0);
}

FilterImagePtr MorphologyOp::apply(const FilterImage &input, double radiusX, double radiusY, bool dilate,
                                   const QRect &region, FilterContext &context)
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
        if (passesThrough(radiusX, radiusY)) {
            done = rowPass(input, 0, dilate, builder, context);
        } else {
            const int rx = halfSize(radiusX, region.width());
            const int ry = halfSize(radiusY, region.height());
            if (rx == 0 && ry > 0) {
                done = columnPass(Plane(input), ry, dilate, builder, context);
            } else {
                done = rowPass(input, rx, dilate, builder, context);
                if (done && ry > 0)
                    done = columnPass(Plane(builder), ry, dilate, builder, context);
            }
        }
        return done ? builder.freeze() : FilterImagePtr();
    } catch (const std::bad_alloc &) {
        context.fail(FilterContext::Failure::OutOfMemory);
        return {};
    }
}
