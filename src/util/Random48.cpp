/*
 * Generates a repeatable pseudo-random sequence from 48 bits of state. Every draw goes through
 * next(), which advances the state and returns its top bits, so the sequence depends on the order
 * and number of calls as well as on the seed.
 */
#include "util/Random48.h"

#include <stdexcept>

namespace {
constexpr std::uint64_t kMultiplier = 0x5DEECE66DULL;
constexpr std::uint64_t kAddend = 0xBULL;
constexpr std::uint64_t kMask = (1ULL << 48) - 1;

// Two's-complement reinterpretation without implementation-defined casts.
qint32 toSigned32(std::uint32_t u)
{
    // For 0xFFFFFFFF this computes 2147483647 - 2147483647 - 1 = -1, with no step leaving the
    // signed range.
    return u <= 0x7FFFFFFFu ? static_cast<qint32>(u) : static_cast<qint32>(u - 0x80000000u) - 0x7FFFFFFF - 1;
}
} // namespace

Random48::Random48(qint64 seed)
{
    setSeed(seed);
}

void Random48::setSeed(qint64 seed)
{
    // Only the low 48 bits of the seed count; seeds that differ just above them give the same
    // sequence.
    m_seed = (static_cast<std::uint64_t>(seed) ^ kMultiplier) & kMask;
}

qint32 Random48::next(int bits)
{
    m_seed = (m_seed * kMultiplier + kAddend) & kMask;
    // bits must be from 1 to 32, and only 32 can give a negative result.
    return toSigned32(static_cast<std::uint32_t>(m_seed >> (48 - bits)));
}

qint32 Random48::nextInt()
{
    return next(32);
}

qint32 Random48::nextInt(qint32 bound)
{
    if (bound <= 0)
        throw std::invalid_argument("bound must be positive");
    // Scaling keeps the draw's high bits: a bound of 8 returns the top three of its 31.
    if ((bound & -bound) == bound) // a power of two
        return static_cast<qint32>((static_cast<qint64>(bound) * next(31)) >> 31);
    qint32 bits = 0;
    qint32 val = 0;
    // Redraws values from the incomplete last group, which would favour small results. With a
    // bound of 3, draws 2147483646 and 2147483647 are rejected, since 2147483646 + 2 overflows.
    do {
        bits = next(31);
        val = bits % bound;
        // bits - val + (bound - 1) overflowing 32 bits means a rejected draw.
    } while (toSigned32(static_cast<std::uint32_t>(bits) - static_cast<std::uint32_t>(val)
                        + static_cast<std::uint32_t>(bound - 1)) < 0);
    return val;
}

qint64 Random48::nextLong()
{
    const std::uint64_t high = static_cast<std::uint64_t>(static_cast<qint64>(next(32))) << 32;
    // The low half is sign-extended, so a negative one borrows from the high half: draws of 1 and
    // -1 give 2^32 - 1.
    const std::uint64_t low = static_cast<std::uint64_t>(static_cast<qint64>(next(32)));
    const std::uint64_t sum = high + low;
    return sum <= 0x7FFFFFFFFFFFFFFFULL ? static_cast<qint64>(sum)
                                        : static_cast<qint64>(sum - 0x8000000000000000ULL) - 0x7FFFFFFFFFFFFFFFLL - 1;
}

bool Random48::nextBoolean()
{
    return next(1) != 0;
}

float Random48::nextFloat()
{
    // A float holds 24 bits exactly, so the result stays below 1.
    return static_cast<float>(next(24)) / static_cast<float>(1 << 24);
}

double Random48::nextDouble()
{
    // A statement of its own fixes which draw comes first; together the two fill the 53 bits that
    // a double holds exactly.
    const qint64 hi = static_cast<qint64>(next(26)) << 27;
    return static_cast<double>(hi + next(27)) * (1.0 / static_cast<double>(1LL << 53));
}
