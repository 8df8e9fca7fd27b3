#include "util/MathUtil.h"
#include "util/Random48.h"
#include "util/TextHash.h"

#include <QString>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <vector>

// Rounding is floor(v + 0.5) taken exactly: halves go up, also below zero.
TEST(MathUtil, RoundsHalfUp)
{
    struct Case
    {
        double value;
        qint64 expected;
    };
    const Case cases[] = {
        {-2.5, -2},
        {-0.5, 0},
        {0.5, 1},
        {2.5, 3},
        {-2.6, -3},
        {2.4999, 2},
        {-0.0, 0},
        // The largest double below one half: v + 0.5 rounds to 1.0 in doubles.
        {0.49999999999999994, 0},
        // 2^52 + 1 is an integer; adding 0.5 in doubles would round it to 2^52 + 2.
        {4503599627370497.0, 4503599627370497LL},
        {-4503599627370497.0, -4503599627370497LL},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(MathUtil::roundToLong(c.value), c.expected) << c.value;
        if (std::fabs(c.value) < 1e9) {
            EXPECT_EQ(MathUtil::roundToInt(c.value), c.expected) << c.value;
        }
    }
    EXPECT_EQ(MathUtil::roundToInt(-2.5f), -2);
    EXPECT_EQ(MathUtil::roundToInt(2.5f), 3);
    EXPECT_EQ(MathUtil::roundToInt(0.49999997f), 0);
}

TEST(MathUtil, ConversionsSaturateAndMapNaNToZero)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(MathUtil::roundToInt(nan), 0);
    EXPECT_EQ(MathUtil::roundToLong(nan), 0);
    EXPECT_EQ(MathUtil::toInt(nan), 0);
    EXPECT_EQ(MathUtil::toLong(nan), 0);
    EXPECT_EQ(MathUtil::roundToInt(std::numeric_limits<float>::quiet_NaN()), 0);

    EXPECT_EQ(MathUtil::roundToInt(3e10), std::numeric_limits<int>::max());
    EXPECT_EQ(MathUtil::roundToInt(-3e10), std::numeric_limits<int>::min());
    EXPECT_EQ(MathUtil::toInt(3e10), std::numeric_limits<int>::max());
    EXPECT_EQ(MathUtil::toInt(-inf), std::numeric_limits<int>::min());
    EXPECT_EQ(MathUtil::roundToInt(3e10f), std::numeric_limits<int>::max());
    EXPECT_EQ(MathUtil::roundToLong(inf), std::numeric_limits<qint64>::max());
    EXPECT_EQ(MathUtil::toLong(1e19), std::numeric_limits<qint64>::max());
    EXPECT_EQ(MathUtil::toLong(-1e19), std::numeric_limits<qint64>::min());
    // 2^63 is the first double above the range; the one below still fits.
    EXPECT_EQ(MathUtil::toLong(9223372036854775808.0), std::numeric_limits<qint64>::max());
    EXPECT_EQ(MathUtil::toLong(9223372036854774784.0), 9223372036854774784LL);
    EXPECT_EQ(MathUtil::toInt(2147483647.9), 2147483647);
    EXPECT_EQ(MathUtil::roundToInt(2147483647.5), std::numeric_limits<int>::max());

    // Truncation goes toward zero.
    EXPECT_EQ(MathUtil::toInt(-2.9), -2);
    EXPECT_EQ(MathUtil::toInt(2.9), 2);
}

// Known values of the 48-bit generator for these seeds, which stored
// identifiers depend on.
TEST(Random48, GivesTheKnownSequence)
{
    EXPECT_EQ(Random48(42).nextInt(), -1170105035);
    EXPECT_EQ(Random48(0).nextInt(), -1155484576);
    EXPECT_EQ(Random48(42).nextInt(63), 8);
    EXPECT_EQ(Random48(42).nextInt(52), 26);
    // A power of two takes the high bits of the draw.
    EXPECT_EQ(Random48(42).nextInt(64), 46);
    EXPECT_EQ(Random48(42).nextLong(), -5025562857975149833LL);
    EXPECT_DOUBLE_EQ(Random48(42).nextDouble(), 0.7275636800328681);
    EXPECT_EQ(Random48(-1).nextInt(), 1155099827);
    // The seed is masked to 48 bits: bit 62 is lost.
    EXPECT_EQ(Random48(qint64(1) << 62).nextInt(), -1155484576);

    Random48 random(42);
    std::vector<int> draws;
    for (int i = 0; i < 10; ++i)
        draws.push_back(random.nextInt(10));
    EXPECT_EQ(draws, (std::vector<int>{0, 3, 8, 4, 0, 5, 5, 8, 9, 3}));

    random.setSeed(42);
    EXPECT_EQ(random.nextInt(), -1170105035);
}

TEST(Random48, RejectsDrawsThatWouldBias)
{
    // For a bound just above 2^30 the first draw of seed 42 (1562431130) lies
    // beyond the last whole multiple of the bound: it is rejected and the
    // second draw (117392763) is used.
    EXPECT_EQ(Random48(42).nextInt(1073741825), 117392763);
    Random48 random(7);
    for (int i = 0; i < 1000; ++i) {
        const qint32 v = random.nextInt(std::numeric_limits<qint32>::max());
        EXPECT_GE(v, 0);
    }
    EXPECT_THROW(Random48(1).nextInt(0), std::invalid_argument);
    EXPECT_THROW(Random48(1).nextInt(-5), std::invalid_argument);
}

TEST(TextHash, GivesTheKnownHashes)
{
    EXPECT_EQ(TextHash::hashCode(u"/root"), 46911889);
    EXPECT_EQ(TextHash::hashCode(u""), 0);
    EXPECT_EQ(TextHash::hashCode(u"Hello, World"), -505841268);
    // Wraps to the smallest 32-bit value.
    EXPECT_EQ(TextHash::hashCode(u"polygenelubricants"), std::numeric_limits<qint32>::min());
    // Over UTF-16 code units: a character outside the BMP counts as its surrogate pair.
    EXPECT_EQ(TextHash::hashCode(QString::fromUcs4(U"\U0001F600")), 1772899);
}
