#include "filter/ByteQuantizer.h"

#include <cmath>
#include <limits>
#include <stdexcept>

ByteQuantizer::ByteQuantizer(const std::function<double(double)> &encode)
{
    // floor(encode(v) + 0.5) > k  <=>  encode(v) >= k + 0.5. Positive floats
    // order like their bit patterns, so a bisection over the patterns of
    // 0..1 finds the smallest float that passes.
    const std::uint32_t lowest = 0;
    const std::uint32_t highest = oneBits;
    for (int k = 0; k < 256; ++k) {
        const double boundary = k + 0.5;
        if (k == 255 || encode(1.0) < boundary) {
            m_thresholds[k] = std::numeric_limits<float>::infinity();
            continue;
        }
        std::uint32_t lo = lowest;
        std::uint32_t hi = highest;
        if (encode(0.0) >= boundary) {
            hi = lowest;
        } else {
            // Invariant: encode(lo) < boundary <= encode(hi).
            while (hi - lo > 1) {
                const std::uint32_t mid = lo + (hi - lo) / 2;
                if (encode(double(std::bit_cast<float>(mid))) >= boundary)
                    hi = mid;
                else
                    lo = mid;
            }
        }
        m_thresholds[k] = std::bit_cast<float>(hi);
    }

    // The byte of the lowest float that can land in each bucket: v + 1 is
    // rounded to the nearest step of 2^-23, so a bucket's floats start half a
    // step below its nominal lower edge.
    for (int b = 0; b <= buckets; ++b) {
        const float nominal = float(b) / float(buckets);
        const float first = b == 0 ? 0.0f : nominal - std::ldexp(1.0f, -23);
        unsigned level = 0;
        while (first >= m_thresholds[level])
            ++level;
        m_base[b] = quint8(level);
    }
    for (int k = 0; k < 256; ++k)
        m_thresholdBits[k] = std::bit_cast<std::uint32_t>(m_thresholds[k]);
    // The last float of a bucket is below the next bucket's nominal edge.
    for (int b = 0; b < buckets; ++b) {
        const float edge = float(b + 1) / float(buckets);
        unsigned level = m_base[b];
        while (level < 255 && edge > m_thresholds[level])
            ++level;
        if (level > m_base[b] + 1u)
            throw std::invalid_argument("ByteQuantizer: the function rises by more than one byte in a bucket");
    }
}
