/*
 * Requests are served from kept buffers first and from fresh allocations second, with one mutex
 * guarding the list and the counters. A buffer's full size counts as live from acquire() to
 * recycle() and as idle while it is kept, so the size has to move between the two counters in step
 * with the buffer. A buffer that is never recycled stays charged to the budget.
 */
#include "filter/FilterBufferPool.h"

#include <algorithm>

FilterBufferPool::FilterBufferPool(qint64 budgetBytes)
    : m_budget(budgetBytes)
{
}

FilterBuffer FilterBufferPool::acquire(qint64 bytes, Outcome *outcome)
{
    auto report = [outcome](Outcome o) {
        if (outcome)
            *outcome = o;
    };
    if (bytes <= 0) {
        report(Outcome::OutOfMemory);
        return {};
    }
    std::lock_guard lock(m_mutex);

    // Best fit among the kept buffers, wasting at most half of one.
    auto best = m_idleBuffers.end();
    for (auto it = m_idleBuffers.begin(); it != m_idleBuffers.end(); ++it) {
        // For a request of 40 bytes a kept buffer of 80 fits, as 80 / 2 <= 40, but one of 82 does
        // not.
        if (it->bytes() >= bytes && it->bytes() / 2 <= bytes
            && (best == m_idleBuffers.end() || it->bytes() < best->bytes()))
            best = it;
    }
    if (best != m_idleBuffers.end()) {
        FilterBuffer buffer = std::move(*best);
        m_idleBuffers.erase(best);
        // The whole buffer is charged, not just the requested bytes; the sum of live and idle
        // stays the same.
        m_idle -= buffer.bytes();
        m_live += buffer.bytes();
        report(Outcome::Granted);
        return buffer;
    }

    // Make room by dropping kept buffers, largest first.
    while (m_live + m_idle + bytes > m_budget && !m_idleBuffers.empty()) {
        auto largest = std::max_element(m_idleBuffers.begin(), m_idleBuffers.end(),
                                        [](const FilterBuffer &a, const FilterBuffer &b) { return a.bytes() < b.bytes(); });
        m_idle -= largest->bytes();
        m_idleBuffers.erase(largest);
    }
    if (m_live + m_idle + bytes > m_budget) {
        report(Outcome::OverBudget);
        return {};
    }
    FilterBuffer buffer = FilterBuffer::allocate(bytes);
    // A failed allocation is tried once more after all kept buffers are freed.
    if (buffer.isNull() && !m_idleBuffers.empty()) {
        m_idleBuffers.clear();
        m_idle = 0;
        buffer = FilterBuffer::allocate(bytes);
    }
    if (buffer.isNull()) {
        report(Outcome::OutOfMemory);
        return {};
    }
    m_live += buffer.bytes();
    report(Outcome::Granted);
    return buffer;
}

void FilterBufferPool::recycle(FilterBuffer buffer)
{
    if (buffer.isNull())
        return;
    std::lock_guard lock(m_mutex);
    m_live -= buffer.bytes();
    m_idle += buffer.bytes();
    try {
        // push_back leaves the buffer untouched when it throws, so bytes() still gives its size in
        // the handler.
        m_idleBuffers.push_back(std::move(buffer));
    } catch (...) {
        // No room to keep it: it is freed instead.
        m_idle -= buffer.bytes();
    }
}

qint64 FilterBufferPool::budget() const
{
    std::lock_guard lock(m_mutex);
    return m_budget;
}

void FilterBufferPool::setBudget(qint64 budgetBytes)
{
    std::lock_guard lock(m_mutex);
    m_budget = budgetBytes;
}

qint64 FilterBufferPool::liveBytes() const
{
    std::lock_guard lock(m_mutex);
    return m_live;
}

qint64 FilterBufferPool::idleBytes() const
{
    std::lock_guard lock(m_mutex);
    return m_idle;
}
