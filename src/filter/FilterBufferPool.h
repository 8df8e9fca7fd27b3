#pragma once

#include "filter/FilterBuffer.h"

#include <mutex>
#include <vector>

// The buffers of one filter evaluation. A released buffer is kept for the next
// request of about its size: a fresh large buffer costs a page fault for every
// 4 KiB on first touch, a reused one costs nothing. The pool also holds the
// evaluation's memory budget: the bytes it hands out plus the bytes it keeps
// never exceed it. Thread-safe.
class FilterBufferPool
{
public:
    enum class Outcome { Granted, OverBudget, OutOfMemory };

    explicit FilterBufferPool(qint64 budgetBytes);
    FilterBufferPool(const FilterBufferPool &) = delete;
    FilterBufferPool &operator=(const FilterBufferPool &) = delete;

    // A buffer of at least `bytes` bytes, reused when one fits, else new.
    // Null when the budget or the memory does not allow it.
    FilterBuffer acquire(qint64 bytes, Outcome *outcome = nullptr);
    // Takes a buffer back for reuse.
    void recycle(FilterBuffer buffer);

    qint64 budget() const;
    void setBudget(qint64 budgetBytes);
    // Bytes handed out and not yet given back.
    qint64 liveBytes() const;
    // Bytes kept for reuse.
    qint64 idleBytes() const;

private:
    mutable std::mutex m_mutex;
    qint64 m_budget;
    qint64 m_live = 0;
    qint64 m_idle = 0;
    std::vector<FilterBuffer> m_idleBuffers;
};
