#include "filter/ops/ColorMatrixOp.h"

#include "filter/FilterContext.h"
#include "filter/FilterImageBuilder.h"
#include "filter/ParallelRows.h"
#include "filter/ops/InputRow.h"

#include <algorithm>

namespace {

// 0..1; NaN gives 0.
inline float clamp01(float v)
{
    return std::min(std::max(0.0f, v), 1.0f);
}

} // namespace

FilterImagePtr ColorMatrixOp::apply(const FilterImage &input, const ColorMatrixParam::Matrix &matrix,
                                    const QRect &region, FilterContext &context)
{
    FilterImageBuilder builder(region, context);
    if (!builder.isValid())
        return {};

    // Row-major coefficients with the offsets on the 0..1 scale.
    float m[4][5];
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column)
            m[row][column] = matrix[row][column];
        m[row][4] = matrix[row][4] / 255.0f;
    }

    const int width = region.width();
    const bool done = parallelRows(region.height(), context, [&](int first, int end) {
        for (int y = first; y < end; ++y) {
            float *out = builder.row(y);
            // The output row doubles as the scratch row: pixels are read
            // before they are written.
            const float *in = InputRow::read(input, region.y() + y, region.x(), width, out);
            for (int x = 0; x < width; ++x) {
                const float *p = in + 4 * x;
                const float a = p[3];
                const float inverse = a > 0.0f ? 1.0f / a : 0.0f;
                const float r = p[0] * inverse;
                const float g = p[1] * inverse;
                const float b = p[2] * inverse;
                const float nr = clamp01(m[0][0] * r + m[0][1] * g + m[0][2] * b + m[0][3] * a + m[0][4]);
                const float ng = clamp01(m[1][0] * r + m[1][1] * g + m[1][2] * b + m[1][3] * a + m[1][4]);
                const float nb = clamp01(m[2][0] * r + m[2][1] * g + m[2][2] * b + m[2][3] * a + m[2][4]);
                const float na = clamp01(m[3][0] * r + m[3][1] * g + m[3][2] * b + m[3][3] * a + m[3][4]);
                float *o = out + 4 * x;
                o[0] = nr * na;
                o[1] = ng * na;
                o[2] = nb * na;
                o[3] = na;
            }
        }
    });
    return done ? builder.freeze() : FilterImagePtr();
}
