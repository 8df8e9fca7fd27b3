/*
 * Crops, pads, rescales and strips the colour from whole filter images, writing into a builder
 * that is frozen when its rows are complete. Row work goes through parallelRows; when that reports
 * an early end, the half-written builder is discarded and null returned. Rescaling is separable:
 * axisWeights works out, for one axis at a time, which source samples feed each target pixel, then
 * resampled applies the horizontal table and after it the vertical one. Both tables hold indices
 * relative to the source image, while rectangles are in grid coordinates.
 */
#include "filter/FilterImageOps.h"

#include "filter/FilterContext.h"
#include "filter/FilterImageBuilder.h"
#include "filter/ParallelRows.h"
#include "util/MathUtil.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace {

// The source samples that make one target pixel along one axis.
struct AxisWeights {
    std::vector<int> begin;   // per target index: first entry; one more at the end
    std::vector<int> source;  // source index (0 .. source size - 1)
    // Runs parallel to source. A target's weights add up to 1, or less where a shrinking footprint
    // hangs over the source's edge, which fades that pixel towards transparent.
    std::vector<float> weight;

    int count(int target) const { return begin[target + 1] - begin[target]; }
};

// Weights along one axis for target indices targetStart .. targetStart +
// targetSize - 1, with source grid coordinate = (target - offset) / scale.
AxisWeights axisWeights(int sourceStart, int sourceSize, int targetStart, int targetSize, double scale, double offset)
{
    AxisWeights w;
    w.begin.reserve(std::size_t(targetSize) + 1);
    const double sourceEnd = double(sourceStart) + sourceSize;
    for (int i = 0; i < targetSize; ++i) {
        // Pushed before either continue, so a target without samples gets an empty range and comes
        // out transparent.
        w.begin.push_back(int(w.source.size()));
        const double target = double(targetStart) + i;
        if (scale < 1.0) {
            // Area average: the target pixel's footprint on the source.
            const double from = std::max((target - offset) / scale, double(sourceStart));
            // Clipped to the source: with scale 0.5, offset 0 and source pixels 0 to 2, target 0
            // covers 0 .. 2 and takes pixels 0 and 1 at 0.5 each; target 1 would cover 2 .. 4, is
            // cut to 2 .. 3 and takes pixel 2 at 0.5.
            const double to = std::min((target + 1.0 - offset) / scale, sourceEnd);
            if (!(from < to))
                continue;
            const int first = MathUtil::toInt(std::floor(from));
            const int last = MathUtil::toInt(std::ceil(to)) - 1;
            for (int s = first; s <= last; ++s) {
                const double overlap = std::min(to, s + 1.0) - std::max(from, double(s));
                if (overlap > 0.0) {
                    w.source.push_back(s - sourceStart);
                    w.weight.push_back(float(overlap * scale));
                }
            }
        } else {
            // Bilinear at the target pixel's centre, within the source only.
            const double centre = (target + 0.5 - offset) / scale;
            if (!(centre >= sourceStart && centre < sourceEnd))
                continue;
            // Pixel centres lie at half coordinates. With scale 2, offset 0 and both starts 0,
            // target 1 has centre 0.75 and position 0.25, so pixels 0 and 1 weigh 0.75 and 0.25;
            // target 0 has position -0.25, both indices clamp to 0 and the edge pixel counts
            // fully.
            const double position = centre - 0.5 - sourceStart;
            const double floorPosition = std::floor(position);
            const float t = float(position - floorPosition);
            const int s0 = std::clamp(MathUtil::toInt(floorPosition), 0, sourceSize - 1);
            const int s1 = std::clamp(MathUtil::toInt(floorPosition) + 1, 0, sourceSize - 1);
            if (t == 0.0f || s0 == s1) {
                w.source.push_back(t == 0.0f ? s0 : s1);
                w.weight.push_back(1.0f);
            } else {
                w.source.push_back(s0);
                w.weight.push_back(1.0f - t);
                w.source.push_back(s1);
                w.weight.push_back(t);
            }
        }
    }
    w.begin.push_back(int(w.source.size()));
    return w;
}

// Relies on QTransform's types being ordered with none, translate and scale before rotate, shear
// and project. The > 0 tests turn away mirroring and also keep axisWeights from dividing by zero.
bool isGridMapping(const QTransform &t)
{
    return t.type() <= QTransform::TxScale && t.m11() > 0.0 && t.m22() > 0.0 && std::isfinite(t.m11())
           && std::isfinite(t.m22()) && std::isfinite(t.dx()) && std::isfinite(t.dy());
}

} // namespace

FilterImagePtr FilterImageOps::padded(const FilterImagePtr &source, const QRect &rect, FilterContext &context)
{
    if (!source)
        return {};
    if (source->rect() == rect)
        return source;
    FilterImageBuilder builder(rect, context);
    if (!builder.isValid())
        return {};

    const QRect common = rect.intersected(source->rect());
    const qsizetype rowFloats = builder.floatsPerRow();
    // A row is three spans: cleared left, copied middle, cleared right. For a target of 10 pixels
    // from x = 0 and a source of 4 from x = 3 they are 12, 16 and 12 floats. Without overlap
    // leftFloats spans the whole row.
    const qsizetype leftFloats = common.isEmpty() ? rowFloats : qsizetype(common.left() - rect.left()) * 4;
    const qsizetype copyFloats = common.isEmpty() ? 0 : qsizetype(common.width()) * 4;
    const qsizetype sourceOffset = common.isEmpty() ? 0 : qsizetype(common.left() - source->x()) * 4;
    const bool done = parallelRows(rect.height(), context, [&](int first, int end) {
        for (int y = first; y < end; ++y) {
            float *out = builder.row(y);
            const int gridY = rect.y() + y;
            if (common.isEmpty() || gridY < common.top() || gridY > common.bottom()) {
                std::memset(out, 0, std::size_t(rowFloats) * sizeof(float));
                continue;
            }
            const float *in = source->row(gridY - source->y()) + sourceOffset;
            std::memset(out, 0, std::size_t(leftFloats) * sizeof(float));
            std::memcpy(out + leftFloats, in, std::size_t(copyFloats) * sizeof(float));
            std::memset(out + leftFloats + copyFloats, 0,
                        std::size_t(rowFloats - leftFloats - copyFloats) * sizeof(float));
        }
    });
    return done ? builder.freeze() : FilterImagePtr();
}

FilterImagePtr FilterImageOps::resampled(const FilterImage &source, const QRect &rect,
                                         const QTransform &sourceToTarget, FilterContext &context)
{
    // Tested before the weight tables are built, since those grow with the target's size. Only the
    // size case is recorded as a failure here; a refused mapping just gives null.
    if (!isGridMapping(sourceToTarget) || !FilterImage::fitsLimits(rect)) {
        if (!FilterImage::fitsLimits(rect))
            context.fail(FilterContext::Failure::SizeLimit);
        return {};
    }
    const AxisWeights across = axisWeights(source.x(), source.width(), rect.x(), rect.width(), sourceToTarget.m11(),
                                           sourceToTarget.dx());
    const AxisWeights down = axisWeights(source.y(), source.height(), rect.y(), rect.height(),
                                         sourceToTarget.m22(), sourceToTarget.dy());

    // Only the source rows some target row reads pass the first step.
    int firstRow = source.height();
    int lastRow = -1;
    for (int s : down.source) {
        firstRow = std::min(firstRow, s);
        lastRow = std::max(lastRow, s);
    }
    // No source pixel lies under the target on at least one axis, so the answer is a transparent
    // image, not an error.
    if (lastRow < firstRow || across.source.empty()) {
        FilterImageBuilder empty(rect, context, FilterImageBuilder::Fill::Transparent);
        return empty.freeze();
    }

    // First across: the needed source rows at the target's width.
    FilterImageBuilder wide(QRect(rect.x(), source.y() + firstRow, rect.width(), lastRow - firstRow + 1), context);
    // The intermediate can be too large although source and target both fit: going from 1024 x
    // 16384 to 16384 x 1024 passes through 16384 x 16384 pixels.
    if (!wide.isValid())
        return {};
    const int targetWidth = rect.width();
    bool done = parallelRows(wide.height(), context, [&](int first, int end) {
        for (int y = first; y < end; ++y) {
            const float *in = source.row(firstRow + y);
            float *out = wide.row(y);
            for (int x = 0; x < targetWidth; ++x, out += 4) {
                float r = 0.0f, g = 0.0f, b = 0.0f, a = 0.0f;
                for (int k = across.begin[x]; k < across.begin[x + 1]; ++k) {
                    const float *p = in + qsizetype(across.source[k]) * 4;
                    const float w = across.weight[k];
                    r += w * p[0];
                    g += w * p[1];
                    b += w * p[2];
                    a += w * p[3];
                }
                out[0] = r;
                out[1] = g;
                out[2] = b;
                out[3] = a;
            }
        }
    });
    if (!done)
        return {};
    const FilterImagePtr rows = wide.freeze();

    // Then down, row by row.
    FilterImageBuilder builder(rect, context);
    if (!builder.isValid())
        return {};
    const qsizetype rowFloats = builder.floatsPerRow();
    done = parallelRows(rect.height(), context, [&](int first, int end) {
        for (int y = first; y < end; ++y) {
            float *out = builder.row(y);
            // Rows are summed up in place, so they must start at zero; a target row without
            // samples stays transparent.
            std::memset(out, 0, std::size_t(rowFloats) * sizeof(float));
            for (int k = down.begin[y]; k < down.begin[y + 1]; ++k) {
                // down counts rows from the source's top, the intermediate from firstRow.
                const float *in = rows->row(down.source[k] - firstRow);
                const float w = down.weight[k];
                for (qsizetype i = 0; i < rowFloats; ++i)
                    out[i] += w * in[i];
            }
        }
    });
    return done ? builder.freeze() : FilterImagePtr();
}

// Zero colour is valid premultiplied black at whatever alpha, so the alpha values can be copied
// unchanged.
FilterImagePtr FilterImageOps::alphaOnly(const FilterImage &source, FilterContext &context)
{
    FilterImageBuilder builder(source.rect(), context);
    if (!builder.isValid())
        return {};
    const int width = source.width();
    const bool done = parallelRows(source.height(), context, [&](int first, int end) {
        for (int y = first; y < end; ++y) {
            const float *in = source.row(y);
            float *out = builder.row(y);
            for (int x = 0; x < width; ++x, in += 4, out += 4) {
                out[0] = 0.0f;
                out[1] = 0.0f;
                out[2] = 0.0f;
                out[3] = in[3];
            }
        }
    });
    return done ? builder.freeze() : FilterImagePtr();
}
