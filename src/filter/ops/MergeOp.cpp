/*
 * Composites a list of images in bands of rows, each output row finished before the next begins.
 * The bottom layer is put into the output row, and every further layer is blended over it in
 * place, so the order of the list decides the result. InputRow::read() supplies the rows, padded
 * where a layer falls short of the region. A failed allocation or a stopped run discards the whole
 * result.
 */
#include "filter/ops/MergeOp.h"

#include "filter/FilterContext.h"
#include "filter/FilterImageBuilder.h"
#include "filter/ParallelRows.h"
#include "filter/ops/InputRow.h"

#include <algorithm>
#include <atomic>
#include <memory>
#include <new>
#include <vector>

FilterImagePtr MergeOp::apply(const QList<FilterImagePtr> &inputs, const QRect &region, FilterContext &context)
{
    std::vector<const FilterImage *> layers;
    layers.reserve(std::size_t(inputs.size()));
    for (const FilterImagePtr &input : inputs) {
        // Borrowed pointers: the caller's list keeps the images alive during the call.
        if (input)
            layers.push_back(input.get());
    }
    // Past this point there is a bottom layer, which front() and begin() + 1 below depend on.
    if (layers.empty()) {
        FilterImageBuilder empty(region, context, FilterImageBuilder::Fill::Transparent);
        return empty.freeze();
    }

    FilterImageBuilder builder(region, context);
    if (!builder.isValid())
        return {};
    const int width = region.width();
    // The bottom layer is read into the output row itself; the others need a
    // scratch row only when they do not cover the region.
    const bool needScratch = std::any_of(layers.begin() + 1, layers.end(),
                                         [&](const FilterImage *layer) { return !layer->rect().contains(region); });
    std::atomic<bool> outOfMemory{false};
    const bool done = parallelRows(region.height(), context, [&](int first, int end) {
        std::unique_ptr<float[]> scratch;
        if (needScratch) {
            // Allocated per band, so bands never share a scratch row; nothrow turns a failure into
            // a null that is reported here instead of an exception leaving the callback.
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
            const float *bottom = InputRow::read(*layers.front(), gridY, region.x(), width, out);
            // read() returns out itself when it had to assemble the row there; otherwise the
            // pixels are still in the image and need copying.
            if (bottom != out)
                std::copy(bottom, bottom + qsizetype(width) * FilterImage::channels, out);
            for (std::size_t layer = 1; layer < layers.size(); ++layer) {
                // scratch is null only when each upper layer contains the region, and then read()
                // does not use it.
                const float *top = InputRow::read(*layers[layer], gridY, region.x(), width, scratch.get());
                for (int x = 0; x < width; ++x) {
                    const float *t = top + 4 * x;
                    float *o = out + 4 * x;
                    // Top (0.25, 0, 0, 0.5) over (0, 0.5, 0, 0.5) keeps half of what lies below
                    // and gives (0.25, 0.25, 0, 0.75).
                    const float keep = 1.0f - t[3];
                    const float oa = std::min(t[3] + o[3] * keep, 1.0f);
                    // Capping at the new alpha keeps the colour validly premultiplied despite
                    // rounding, as the next layer expects.
                    o[0] = std::min(t[0] + o[0] * keep, oa);
                    o[1] = std::min(t[1] + o[1] * keep, oa);
                    o[2] = std::min(t[2] + o[2] * keep, oa);
                    o[3] = oa;
                }
            }
        }
    });
    return done && !outOfMemory.load() ? builder.freeze() : FilterImagePtr();
}
