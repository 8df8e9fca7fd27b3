#pragma once

#include "filter/FilterContext.h"
#include "filter/FilterImage.h"
#include "filter/FilterImageBuilder.h"
#include "filter/ParallelRows.h"
#include "filter/ops/InputRow.h"

#include <QRect>

#include <atomic>
#include <memory>
#include <new>

// The pass shared by the kernels that combine two images pixel by pixel:
// pixel(a, b, out) is called for every pixel of region with the four floats
// of both inputs at that grid position (transparent black where an input has
// none) and writes the four floats of the result. `a` may be the same memory
// as `out`; `b` never is.
class TwoInputKernel
{
public:
    TwoInputKernel() = delete;

    template <typename Pixel>
    static FilterImagePtr run(const FilterImage &a, const FilterImage &b, const QRect &region, FilterContext &context,
                              Pixel pixel)
    {
        FilterImageBuilder builder(region, context);
        if (!builder.isValid())
            return {};
        const int width = region.width();
        const bool bCovers = b.rect().contains(region);
        std::atomic<bool> outOfMemory{false};
        const bool done = parallelRows(region.height(), context, [&](int first, int end) {
            std::unique_ptr<float[]> scratch;
            if (!bCovers) {
                scratch.reset(new (std::nothrow) float[std::size_t(width) * FilterImage::channels]);
                if (!scratch) {
                    outOfMemory.store(true);
                    context.fail(FilterContext::Failure::OutOfMemory);
                    return;
                }
            }
            for (int y = first; y < end; ++y) {
                const int gridY = region.y() + y;
                float *out = builder.row(y);
                const float *pa = InputRow::read(a, gridY, region.x(), width, out);
                const float *pb = InputRow::read(b, gridY, region.x(), width, scratch.get());
                for (int x = 0; x < width; ++x)
                    pixel(pa + 4 * x, pb + 4 * x, out + 4 * x);
            }
        });
        return done && !outOfMemory.load() ? builder.freeze() : FilterImagePtr();
    }
};
