/*
 * Allocates a filter image from the context's buffer pool and hands it over once its rows are
 * written. The constructor checks size, then the stop request, then the budget, so an oversized or
 * stopped request takes no memory. A refusal leaves m_image null, which isValid reports. freeze
 * ends the writing phase.
 */
#include "filter/FilterImageBuilder.h"

#include "filter/FilterBufferPool.h"
#include "filter/FilterContext.h"
#include "filter/ParallelRows.h"

#include <cstring>
#include <new>

FilterImageBuilder::FilterImageBuilder(const QRect &rect, FilterContext &context, Fill fill)
    : m_rect(rect)
{
    if (!FilterImage::fitsLimits(rect)) {
        context.fail(FilterContext::Failure::SizeLimit);
        return;
    }
    if (context.shouldStop())
        return;
    const qint64 bytes = qint64(rect.width()) * rect.height() * FilterImage::bytesPerPixel;
    FilterBufferPool::Outcome outcome = FilterBufferPool::Outcome::Granted;
    FilterBuffer buffer = context.bufferPool()->acquire(bytes, &outcome);
    if (buffer.isNull()) {
        context.fail(outcome == FilterBufferPool::Outcome::OverBudget ? FilterContext::Failure::BudgetExceeded
                                                                      : FilterContext::Failure::OutOfMemory);
        return;
    }
    std::weak_ptr<FilterBufferPool> pool = context.bufferPool();
    FilterImage *image = new (std::nothrow) FilterImage(rect, std::move(buffer), pool);
    // A failed nothrow new runs no constructor, so buffer still owns its memory and can return to
    // the pool.
    if (!image) {
        context.bufferPool()->recycle(std::move(buffer));
        context.fail(FilterContext::Failure::OutOfMemory);
        return;
    }
    try {
        m_image.reset(image);
    } catch (...) {
        // reset deletes the image when it cannot make the control block.
        context.fail(FilterContext::Failure::OutOfMemory);
        return;
    }

    if (fill == Fill::Transparent) {
        const std::size_t rowBytes = std::size_t(floatsPerRow()) * sizeof(float);
        float *data = bits();
        const qsizetype stride = floatsPerRow();
        const bool done = parallelRows(rect.height(), context, [=](int first, int end) {
            std::memset(data + first * stride, 0, rowBytes * std::size_t(end - first));
        });
        // A stopped clear leaves rows with undefined content, so the image is dropped and the
        // builder turns invalid.
        if (!done)
            m_image.reset();
    }
}

FilterImagePtr FilterImageBuilder::freeze()
{
    return std::move(m_image);
}
