#pragma once

#include <QtGlobal>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <functional>

// Turns a float in 0..1 into the byte floor(encode(v) + 0.5) for a
// non-decreasing encode function from 0..1 onto 0..255, exactly, with two
// table look-ups and no branch instead of evaluating the function: a table of
// 4097 buckets over 0..1 gives the lowest byte of each bucket, and one
// comparison with the threshold above it (the smallest float giving the next
// byte) settles the rest. That needs encode to pass at most one byte boundary
// within 1/4096 of its input (slope below 4096, the sRGB curve's is 3295);
// the constructor throws std::invalid_argument for a steeper one. Values
// below 0 and NaN give encode(0), values above 1 encode(1).
class ByteQuantizer
{
public:
    explicit ByteQuantizer(const std::function<double(double)> &encode);

    quint8 quantize(float v) const
    {
        // max(0, v) first turns NaN into 0.
        v = std::min(std::max(0.0f, v), 1.0f);
        const std::uint32_t bits = std::bit_cast<std::uint32_t>(v);
        // v + 1 lies in [1, 2]: its mantissa bits are v in steps of 2^-23.
        const std::uint32_t bucket = (std::bit_cast<std::uint32_t>(v + 1.0f) - oneBits) >> (23 - bucketBits);
        const std::uint32_t level = m_base[bucket];
        // Non-negative floats order like their bit patterns; the sign of the
        // difference says whether v reached the threshold, without a branch.
        const std::uint32_t below = (bits - m_thresholdBits[level]) >> 31;
        return quint8(level + 1 - below);
    }

private:
    static constexpr int bucketBits = 12;
    static constexpr int buckets = 1 << bucketBits;
    static constexpr std::uint32_t oneBits = 0x3f800000u;

    // m_thresholds[k]: the smallest float giving a byte above k; infinity
    // for 255 and for bytes the function never passes.
    std::array<float, 256> m_thresholds{};
    std::array<std::uint32_t, 256> m_thresholdBits{};
    std::array<quint8, buckets + 1> m_base{};
};
