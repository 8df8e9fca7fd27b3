/*
 * Compares ByteQuantizer with direct rounding of the same function, around the byte boundaries and
 * on random input, and checks that the constructor throws for a function that rises too fast.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <stdexcept>

#include "filter/ByteQuantizer.h"
#include "util/MathUtil.h"

// The quantizer agrees with floor(encode(v) + 0.5) on both sides of every
// byte boundary and on random values.
TEST(ByteQuantizer, RoundsLikeTheFormula)
{
    const ByteQuantizer alpha([](double v) { return 255.0 * v; });
    for (int k = 0; k < 255; ++k) {
        float v = float((k + 0.5) / 255.0);
        // Steps three floats below the boundary. The next loop then tests these three, the
        // boundary itself and two above it. For k = 127 the boundary is exactly 0.5.
        for (int step = 0; step < 3; ++step)
            v = std::nextafter(v, 0.0f);
        for (int step = 0; step < 6; ++step, v = std::nextafter(v, 1.0f))
            ASSERT_EQ(alpha.quantize(v), MathUtil::roundToInt(255.0 * double(v))) << k << " " << v;
    }
    std::mt19937 random(4096);
    std::uniform_real_distribution<float> uniform(-0.1f, 1.1f);
    for (int i = 0; i < 100000; ++i) {
        const float v = uniform(random);
        // The random range reaches past both ends, so quantize() has to clamp where the plain
        // formula would leave 0 to 255.
        const double clamped = std::clamp(double(v), 0.0, 1.0);
        ASSERT_EQ(alpha.quantize(v), MathUtil::roundToInt(255.0 * clamped)) << v;
    }
    EXPECT_EQ(alpha.quantize(0.0f), 0);
    EXPECT_EQ(alpha.quantize(1.0f), 255);
}

TEST(ByteQuantizer, RefusesTooSteepAFunction)
{
    // This function has passed through all byte values by v = 0.0255, about 39 times as steep as
    // the one above.
    EXPECT_THROW(ByteQuantizer([](double v) { return std::min(255.0, 10000.0 * v); }), std::invalid_argument);
}
