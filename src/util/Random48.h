#pragma once

#include <QtGlobal>

#include <cstdint>

// The seeded 48-bit linear congruential random source identifiers are drawn
// from (multiplier 0x5DEECE66D, addend 11). The same seed gives the same
// sequence on every machine.
class Random48
{
public:
    explicit Random48(qint64 seed);

    void setSeed(qint64 seed);
    // The next `bits` (1..32) pseudo-random bits as a signed 32-bit value.
    qint32 next(int bits);
    qint32 nextInt();
    // Uniform in [0, bound); bound must be positive.
    qint32 nextInt(qint32 bound);
    qint64 nextLong();
    bool nextBoolean();
    float nextFloat();
    double nextDouble();

private:
    std::uint64_t m_seed = 0;
};
