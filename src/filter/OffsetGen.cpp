/*
 * Moves an image by an offset given in user units. createNode scales the offset to grid pixels,
 * rejects values that are not finite and returns the input itself when nothing would change;
 * translated does the rest. A whole-pixel move copies rows, while a fractional one mixes up to
 * four source pixels for each output pixel. Places the source does not cover come out transparent.
 */
#include "filter/OffsetGen.h"

#include "filter/FilterImageBuilder.h"
#include "filter/OffsetParam.h"
#include "filter/ParallelRows.h"
#include "util/MathUtil.h"

#include <cmath>
#include <cstring>

namespace {

// A move within a millionth of a pixel of whole pixels is a whole-pixel move.
double snapped(double v)
{
    // Scaling can turn 3 into 2.9999999; snapping it back to 3 keeps such a move on the exact row
    // copy instead of a slight blend.
    const double whole = std::floor(v + 0.5);
    return std::abs(v - whole) < 1e-6 ? whole : v;
}

// Copies source row `sourceRow` (grid row) moved by whole pixels `shift` into
// out, a row of `rect`; transparent where the source has nothing.
void copyShiftedRow(const FilterImage &source, int sourceRow, const QRect &rect, int shift, float *out)
{
    const int width = rect.width();
    // Clearing the whole row first lets the early returns below leave a valid transparent row, and
    // covers the columns beside the copied span.
    std::memset(out, 0, std::size_t(width) * FilterImage::bytesPerPixel);
    if (sourceRow < source.y() || sourceRow >= source.y() + source.height())
        return;
    // Output column x reads source grid column rect.x() + x - shift.
    const qint64 firstGrid = qint64(rect.x()) - shift;
    // The span is the overlap of the wanted columns and the source's. With both 10 wide from x 0
    // and a shift of 3, firstGrid is -3, from 0 and to 7: seven pixels land at output columns 3 to
    // 9, and columns 0 to 2 stay transparent.
    const qint64 from = std::max<qint64>(firstGrid, source.x());
    const qint64 to = std::min<qint64>(firstGrid + width, qint64(source.x()) + source.width());
    if (from >= to)
        return;
    const float *in = source.row(sourceRow - source.y()) + (from - source.x()) * FilterImage::channels;
    std::memcpy(out + (from - firstGrid) * FilterImage::channels, in,
                std::size_t(to - from) * FilterImage::bytesPerPixel);
}

} // namespace

QString OffsetGen::getKind() const
{
    return OffsetParam::kindKey();
}

FilterImagePtr OffsetGen::createNode(FilterContext &context, const QRect &region, const FilterParam &primitive,
                                     const FilterImagePtr &in2, const FilterImagePtr &in) const
{
    Q_UNUSED(in2);
    const auto *offset = primitiveAs<OffsetParam>(primitive, context);
    if (!offset || !in)
        return {};
    const double dx = offset->getDx() * context.scaleX();
    const double dy = offset->getDy() * context.scaleY();
    // This must come before translated, where a NaN would slip past the distance test, since
    // comparisons with NaN are false.
    if (!std::isfinite(dx) || !std::isfinite(dy)) {
        context.fail(FilterContext::Failure::InvalidParameters);
        return {};
    }
    // Images are immutable: a move by nothing is the input itself.
    if (dx == 0.0 && dy == 0.0 && in->rect() == region)
        return in;
    return translated(*in, region, dx, dy, context);
}

FilterImagePtr OffsetGen::translated(const FilterImage &source, const QRect &rect, double dx, double dy,
                                     FilterContext &context)
{
    // Beyond the grid's reach everything comes from outside the source.
    constexpr double farOut = double(1 << 30);
    // The limit also keeps the floors taken below within int range.
    if (std::abs(dx) > farOut || std::abs(dy) > farOut) {
        FilterImageBuilder clear(rect, context, FilterImageBuilder::Fill::Transparent);
        return clear.freeze();
    }
    dx = snapped(dx);
    dy = snapped(dy);
    // Floor, not truncation, keeps the fractions from 0 up to 1 for negative moves too: -0.25
    // splits into a shift of -1 and a fraction of 0.75.
    const double floorX = std::floor(dx);
    const double floorY = std::floor(dy);
    const int shiftX = MathUtil::toInt(floorX);
    const int shiftY = MathUtil::toInt(floorY);
    const float tx = float(dx - floorX);
    const float ty = float(dy - floorY);

    FilterImageBuilder builder(rect, context);
    if (!builder.isValid())
        return {};
    const int width = rect.width();
    bool done = false;
    // The exact comparison works because a snapped offset equals its own floor, which leaves a
    // fraction of exactly 0.
    if (tx == 0.0f && ty == 0.0f) {
        done = parallelRows(rect.height(), context, [&](int first, int end) {
            for (int y = first; y < end; ++y)
                copyShiftedRow(source, rect.y() + y - shiftY, rect, shiftX, builder.row(y));
        });
    } else {
        // Output pixel (X, Y) mixes the source pixels at (X - shiftX - i,
        // Y - shiftY - j), i and j 0 or 1, by the fractions.
        const float weights[2][2] = {{(1 - tx) * (1 - ty), tx * (1 - ty)}, {(1 - tx) * ty, tx * ty}};
        done = parallelRows(rect.height(), context, [&](int first, int end) {
            for (int y = first; y < end; ++y) {
                float *out = builder.row(y);
                // The loops below add to the row, so it has to start at zero.
                std::memset(out, 0, std::size_t(width) * FilterImage::bytesPerPixel);
                for (int j = 0; j < 2; ++j) {
                    const qint64 sourceRow = qint64(rect.y()) + y - shiftY - j;
                    // A source row outside the image adds nothing, so the edges of a fractional
                    // move fade towards transparent.
                    if (sourceRow < source.y() || sourceRow >= qint64(source.y()) + source.height())
                        continue;
                    const float *in = source.row(int(sourceRow - source.y()));
                    for (int i = 0; i < 2; ++i) {
                        const float w = weights[j][i];
                        // A move that is fractional on one axis only has two zero weights, and
                        // their passes are skipped.
                        if (w == 0.0f)
                            continue;
                        const qint64 firstGrid = qint64(rect.x()) - shiftX - i;
                        // Clipping the columns here, separately for each i, keeps the inner loop
                        // free of bounds tests.
                        const qint64 from = std::max<qint64>(firstGrid, source.x());
                        const qint64 to = std::min<qint64>(firstGrid + width, qint64(source.x()) + source.width());
                        for (qint64 g = from; g < to; ++g) {
                            const float *p = in + (g - source.x()) * FilterImage::channels;
                            float *o = out + (g - firstGrid) * FilterImage::channels;
                            o[0] += w * p[0];
                            o[1] += w * p[1];
                            o[2] += w * p[2];
                            o[3] += w * p[3];
                        }
                    }
                }
            }
        });
    }
    // An interrupted run gives null rather than an image with unwritten rows.
    return done ? builder.freeze() : FilterImagePtr();
}
