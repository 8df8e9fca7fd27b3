#include "filter/FilterBuffer.h"

#include <limits>
#include <new>
#include <utility>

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
        release();
        m_data = std::exchange(other.m_data, nullptr);
        m_bytes = std::exchange(other.m_bytes, 0);
    }
    return *this;
}

FilterBuffer FilterBuffer::allocate(qint64 bytes)
{
    FilterBuffer buffer;
    if (bytes <= 0 || quint64(bytes) > std::numeric_limits<std::size_t>::max())
        return buffer;
    void *memory = ::operator new(std::size_t(bytes), std::align_val_t(alignment), std::nothrow);
    if (!memory)
        return buffer;
    buffer.m_data = static_cast<float *>(memory);
    buffer.m_bytes = bytes;
    return buffer;
}

void FilterBuffer::release()
{
    if (m_data)
        ::operator delete(m_data, std::align_val_t(alignment));
    m_data = nullptr;
    m_bytes = 0;
}
