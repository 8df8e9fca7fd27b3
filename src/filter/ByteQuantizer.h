#pragma once

#include <QtGlobal>

#include <array>
#include <bit>
#include <cstdint>
#include <functional>

// Turns a float in 0..1 into the byte floor(encode(v) + 0.5) for a
// non-decreasing encode function from 0..1 onto 0..255, exactly, with a few
// table look-ups instead of evaluating the function: a table of 4097 buckets
// over 0..1 gives the lowest byte of each bucket, and the 255 thresholds
// between neighbouring bytes (the smallest float giving the higher byte)
// settle the rest. Values below 0 and NaN give encode(0), values above 1
// encode(1).
class ByteQuantizer
{
public:
    explicit ByteQuantizer(const std::function<double(double)> &encode);

    quint8 quantize(float v) const
    {
        v = v > 0.0f ? (v < 1.0f ? v : 1.0f) : 0.0f;
        // v + 1 lies in [1, 2]: its mantissa bits are v in steps of 2^-23.
        const std::uint32_t bucket = (std::bit_cast<std::uint32_t>(v + 1.0f) - oneBits) >> (23 - bucketBits);
        unsigned level = m_base[bucket];
        while (v >= m_thresholds[level])
            ++level;
        return quint8(level);
    }

private:
    static constexpr int bucketBits = 12;
    static constexpr int buckets = 1 << bucketBits;
    static constexpr std::uint32_t oneBits = 0x3f800000u;

    // m_thresholds[k]: the smallest float giving a byte above k; infinity
    // for 255 and for bytes the function never passes.
    std::array<float, 256> m_thresholds{};
    std::array<quint8, buckets + 1> m_base{};
};
