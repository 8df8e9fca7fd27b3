/*
 * Moves pixels of the input by offsets read from a second image, the map. For each output pixel,
 * apply() turns two map channels into a shift in grid pixels and hands the shifted position to a
 * Sampler, which mixes the four input pixels around it. Rows are computed in parallel; the bands
 * share the read-only sampler and map and write separate rows of the builder.
 */
#include "filter/ops/DisplacementMapOp.h"

#include "filter/FilterContext.h"
#include "filter/FilterImageBuilder.h"
#include "filter/ParallelRows.h"
#include "util/MathUtil.h"

#include <cmath>

namespace {

// A channel of a premultiplied pixel as straight value.
inline double straight(const float *pixel, int channel)
{
    const float alpha = pixel[3];
    if (channel == 3)
        return alpha;
    // The test for zero alpha avoids a division by zero; such a pixel gives 0.
    return alpha > 0.0f ? double(pixel[channel]) / double(alpha) : 0.0;
}

// Bilinear samples of an image within a rectangle of the grid (the readable
// part of the input); transparent beyond it.
class Sampler
{
public:
    Sampler(const FilterImage &image, const QRect &readable)
        : m_image(image), m_readable(readable)
    {
    }

    void sample(double x, double y, float *out) const
    {
        // Cleared first because add() accumulates, and because the early return below must leave a
        // transparent pixel.
        out[0] = out[1] = out[2] = out[3] = 0.0f;
        // Also false for NaN: far positions never reach the conversions.
        if (m_readable.isEmpty() || !(x > m_readable.left() - 1.0 && x < m_readable.right() + 1.0)
            || !(y > m_readable.top() - 1.0 && y < m_readable.bottom() + 1.0))
            return;
        const double floorX = std::floor(x);
        const double floorY = std::floor(y);
        const int x0 = MathUtil::toInt(floorX);
        const int y0 = MathUtil::toInt(floorY);
        const float tx = float(x - floorX);
        const float ty = float(y - floorY);
        // The four weights add up to 1: at x = 4.25, y = 7.5 they are 0.375 for pixel (4, 7),
        // 0.125 for (5, 7), and the same pair for row 8. A neighbour of weight 0 is skipped, so a
        // whole position reads a single pixel.
        add(x0, y0, (1.0f - tx) * (1.0f - ty), out);
        if (tx > 0.0f)
            add(x0 + 1, y0, tx * (1.0f - ty), out);
        if (ty > 0.0f) {
            add(x0, y0 + 1, (1.0f - tx) * ty, out);
            if (tx > 0.0f)
                add(x0 + 1, y0 + 1, tx * ty, out);
        }
    }

private:
    void add(int x, int y, float weight, float *out) const
    {
        // A neighbour outside adds nothing and the other weights are not scaled up, so edges fade
        // out: a quarter pixel left of the first column gives 0.75 of that column.
        if (!m_readable.contains(x, y))
            return;
        const float *p = m_image.row(y - m_image.y()) + qsizetype(x - m_image.x()) * 4;
        out[0] += weight * p[0];
        out[1] += weight * p[1];
        out[2] += weight * p[2];
        out[3] += weight * p[3];
    }

    // Held by reference, so the image must outlive the sampler.
    const FilterImage &m_image;
    QRect m_readable;
};

} // namespace

int DisplacementMapOp::channelIndex(int channel)
{
    switch (channel) {
    case 0:
        return 2;
    case 1:
        return 1;
    case 2:
        return 0;
    default:
        return 3;
    }
}

FilterImagePtr DisplacementMapOp::apply(const FilterImage &input, const FilterImage &map, int xChannel,
                                        int yChannel, double scaleX, double scaleY, const QRect &region,
                                        FilterContext &context)
{
    FilterImageBuilder builder(region, context);
    if (!builder.isValid())
        return {};
    const int xIndex = channelIndex(xChannel);
    const int yIndex = channelIndex(yChannel);
    // Cutting the region to the input's rectangle keeps the row and pixel offsets in add() within
    // the image.
    const Sampler sampler(input, region.intersected(input.rect()));
    const QRect mapRect = map.rect();
    const int width = region.width();
    static const float transparent[4] = {0.0f, 0.0f, 0.0f, 0.0f};

    const bool done = parallelRows(region.height(), context, [&](int first, int end) {
        for (int j = first; j < end; ++j) {
            const int gridY = region.y() + j;
            // QRect's bottom() and right() name the last row and column inside, hence the
            // inclusive comparisons.
            const bool mapRow = gridY >= mapRect.top() && gridY <= mapRect.bottom();
            const float *mapLine = mapRow ? map.row(gridY - mapRect.y()) : nullptr;
            float *out = builder.row(j);
            for (int i = 0; i < width; ++i, out += 4) {
                const int gridX = region.x() + i;
                const float *m = mapLine && gridX >= mapRect.left() && gridX <= mapRect.right()
                                     ? mapLine + qsizetype(gridX - mapRect.x()) * 4
                                     : transparent;
                // A channel of 0.5 means no shift: with scaleX 10, a value of 0.75 gives 2.5 and 0
                // gives -5. Pixels off the map therefore still shift, by minus half the scale.
                const double dx = scaleX * (straight(m, xIndex) - 0.5);
                const double dy = scaleY * (straight(m, yIndex) - 0.5);
                sampler.sample(gridX + dx, gridY + dy, out);
            }
        }
    });
    return done ? builder.freeze() : FilterImagePtr();
}
