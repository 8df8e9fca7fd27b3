/*
 * Blocks come from one of two allocators, chosen by size alone: in Linux builds without the
 * address sanitiser, requests of 8 MiB and more are mapped, the rest use aligned operator new. No
 * flag records the choice, so release() repeats the size test on m_bytes, and the two tests must
 * stay alike. Moving empties the source, which leaves one owner for each block.
 */
#include "filter/FilterBuffer.h"

#include <cstdint>
#include <limits>
#include <new>
#include <utility>

// Sanitised builds keep every buffer on the heap, where overruns are caught.
#if defined(Q_OS_LINUX) && !defined(__SANITIZE_ADDRESS__)
#define STELLARC_HUGE_PAGE_BUFFERS 1
#include <sys/mman.h>
#endif

namespace {

#ifdef STELLARC_HUGE_PAGE_BUFFERS
// Large buffers are mapped on 2 MiB boundaries and offered to transparent huge
// pages: a fresh 64 MiB buffer then takes 32 page faults instead of 16384,
// which would cost more than a whole pass over it.
constexpr std::size_t hugePage = std::size_t(2) << 20;
constexpr std::size_t mappedFrom = 4 * hugePage;

std::size_t mappedSize(std::size_t bytes)
{
    return (bytes + hugePage - 1) / hugePage * hugePage;
}

void *mapHuge(std::size_t bytes)
{
    // The extra huge page leaves room to trim to a 2 MiB boundary. With size 8 MiB and raw at 3
    // MiB, 3 to 13 is mapped, 3 to 4 and 12 to 13 are given back, and 4 to 12 remains.
    const std::size_t size = mappedSize(bytes);
    void *raw = mmap(nullptr, size + hugePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED)
        return nullptr;
    const auto start = reinterpret_cast<std::uintptr_t>(raw);
    const std::uintptr_t aligned = (start + hugePage - 1) / hugePage * hugePage;
    if (aligned > start)
        munmap(raw, aligned - start);
    const std::uintptr_t end = start + size + hugePage;
    if (end > aligned + size)
        munmap(reinterpret_cast<void *>(aligned + size), end - (aligned + size));
    void *memory = reinterpret_cast<void *>(aligned);
    // Only a hint: the result is ignored because the memory is usable either way.
    madvise(memory, size, MADV_HUGEPAGE);
    return memory;
}
#endif

} // namespace

FilterBuffer::~FilterBuffer()
{
    release();
}

FilterBuffer::FilterBuffer(FilterBuffer &&other) noexcept
    : m_data(std::exchange(other.m_data, nullptr)), m_bytes(std::exchange(other.m_bytes, 0))
{
}

FilterBuffer &FilterBuffer::operator=(FilterBuffer &&other) noexcept
{
    if (this != &other) {
        // Without the self test above, this would free the very block about to be taken over.
        release();
        m_data = std::exchange(other.m_data, nullptr);
        m_bytes = std::exchange(other.m_bytes, 0);
    }
    return *this;
}

FilterBuffer FilterBuffer::allocate(qint64 bytes)
{
    FilterBuffer buffer;
    // The upper bound leaves mappedSize() room to round up without wrapping.
    if (bytes <= 0 || quint64(bytes) > std::numeric_limits<std::size_t>::max() / 2)
        return buffer;
    void *memory = nullptr;
#ifdef STELLARC_HUGE_PAGE_BUFFERS
    if (std::size_t(bytes) >= mappedFrom)
        memory = mapHuge(std::size_t(bytes));
    else
#endif
        memory = ::operator new(std::size_t(bytes), std::align_val_t(alignment), std::nothrow);
    if (!memory)
        return buffer;
    buffer.m_data = static_cast<float *>(memory);
    buffer.m_bytes = bytes;
    return buffer;
}

void FilterBuffer::release()
{
    if (!m_data)
        return;
#ifdef STELLARC_HUGE_PAGE_BUFFERS
    // munmap needs the rounded size: a request of 9 MiB was mapped as 10 MiB.
    if (std::size_t(m_bytes) >= mappedFrom)
        munmap(m_data, mappedSize(std::size_t(m_bytes)));
    else
#endif
        ::operator delete(m_data, std::align_val_t(alignment));
    m_data = nullptr;
    m_bytes = 0;
}
