#include "filter/ops/ColorMatrixOp.h"

#include "filter/FilterContext.h"
#include "filter/FilterImageBuilder.h"
#include "filter/ParallelRows.h"
#include "filter/ops/InputRow.h"

#include <algorithm>
#include <cstring>

namespace {

// Four floats in one register: one pixel, red to alpha.
using Lanes = float __attribute__((vector_size(16)));

inline Lanes splat(float v)
{
    return Lanes{v, v, v, v};
}

// Each lane clamped to 0..1; NaN gives 0.
inline Lanes clamp01(Lanes v)
{
    v = v > 0.0f ? v : splat(0.0f);
    return v < 1.0f ? v : splat(1.0f);
}

} // namespace

FilterImagePtr ColorMatrixOp::apply(const FilterImage &input, const ColorMatrixParam::Matrix &matrix,
                                    const QRect &region, FilterContext &context)
{
    FilterImageBuilder builder(region, context);
    if (!builder.isValid())
        return {};

    // The matrix by columns, the offsets on the 0..1 scale: a pixel's result
    // is column 0 * r + column 1 * g + column 2 * b + column 3 * a + offsets.
    Lanes columns[5];
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column)
            columns[column][row] = matrix[row][column];
        columns[4][row] = matrix[row][4] / 255.0f;
    }

    const int width = region.width();
    const bool done = parallelRows(region.height(), context, [&](int first, int end) {
        const Lanes c0 = columns[0], c1 = columns[1], c2 = columns[2], c3 = columns[3], c4 = columns[4];
        for (int y = first; y < end; ++y) {
            float *out = builder.row(y);
            // The output row doubles as the scratch row: pixels are read
            // before they are written.
            const float *in = InputRow::read(input, region.y() + y, region.x(), width, out);
            for (int x = 0; x < width; ++x) {
                Lanes p;
                std::memcpy(&p, in + 4 * x, sizeof(p));
                const float a = p[3];
                const float inverse = a > 0.0f ? 1.0f / a : 0.0f;
                const Lanes v = clamp01(c0 * (p[0] * inverse) + c1 * (p[1] * inverse) + c2 * (p[2] * inverse)
                                        + c3 * a + c4);
                const Lanes premultiplied = v * Lanes{v[3], v[3], v[3], 1.0f};
                std::memcpy(out + 4 * x, &premultiplied, sizeof(premultiplied));
            }
        }
    });
    return done ? builder.freeze() : FilterImagePtr();
}
