#pragma once

#include <QtGlobal>

#include <cstddef>

// Aligned raw storage of a filter image. Move-only; allocation never throws:
// a failed one gives a null buffer.
class FilterBuffer
{
public:
    // Cache-line alignment; every pixel row of 16-byte pixels then starts
    // 16-byte aligned as well.
    static constexpr std::size_t alignment = 64;

    FilterBuffer() = default;
    ~FilterBuffer();
    FilterBuffer(FilterBuffer &&other) noexcept;
    FilterBuffer &operator=(FilterBuffer &&other) noexcept;
    FilterBuffer(const FilterBuffer &) = delete;
    FilterBuffer &operator=(const FilterBuffer &) = delete;

    // A buffer of the given size in bytes (> 0); null when it cannot be had.
    static FilterBuffer allocate(qint64 bytes);

    bool isNull() const { return m_data == nullptr; }
    float *data() const { return m_data; }
    qint64 bytes() const { return m_bytes; }

private:
    void release();

    float *m_data = nullptr;
    qint64 m_bytes = 0;
};
