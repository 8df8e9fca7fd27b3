/*
 * Checks the text that doubles and floats are written as. Two tables fix the layout at chosen
 * values, and a random run sends texts back through the parser, which holds writer and reader to
 * each other bit for bit. NaN is checked only in the tables, because its many bit patterns share
 * one text.
 */
#include "util/NumberParser.h"
#include "util/NumberText.h"
#include "util/Random48.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>

// Number texts of doubles as files hold them.
TEST(NumberText, DoubleLayout)
{
    struct Case
    {
        double value;
        const char *text;
    };
    // Magnitudes from 0.001 up to but not including 1.0E7 are written plainly, with at least one
    // digit after the point. Others get one digit before the point and an exponent: 9999999.0
    // stays plain, while 0.00099 becomes 9.9E-4. Zero is plain too and keeps its sign.
    const Case cases[] = {
        {1.0, "1.0"},
        {12.5, "12.5"},
        {0.001, "0.001"},
        {1.0E-4, "1.0E-4"},
        {1.0E7, "1.0E7"},
        {9999999.0, "9999999.0"},
        {1234567.125, "1234567.125"},
        {100.0 / 3, "33.333333333333336"},
        {0.1 + 0.2, "0.30000000000000004"},
        {-0.0, "-0.0"},
        {0.0, "0.0"},
        {-12.0, "-12.0"},
        {100.0, "100.0"},
        {0.00099, "9.9E-4"},
        {0.0123, "0.0123"},
        {1.2345E10, "1.2345E10"},
        {-1.5E-5, "-1.5E-5"},
        {123456789012.0, "1.23456789012E11"},
        {1.0E21, "1.0E21"},
        {1.0E23, "1.0E23"},
        {2.0E-3, "0.002"},
        {std::numeric_limits<double>::max(), "1.7976931348623157E308"},
        {std::numeric_limits<double>::min(), "2.2250738585072014E-308"},
        // The smallest subnormals print the closer two digits.
        {std::numeric_limits<double>::denorm_min(), "4.9E-324"},
        {2 * std::numeric_limits<double>::denorm_min(), "9.9E-324"},
        {std::numeric_limits<double>::quiet_NaN(), "NaN"},
        {std::numeric_limits<double>::infinity(), "Infinity"},
        {-std::numeric_limits<double>::infinity(), "-Infinity"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(NumberText::toString(c.value), QLatin1String(c.text)) << c.text;
}

// Number texts of floats: a float is never widened first.
TEST(NumberText, FloatLayout)
{
    struct Case
    {
        float value;
        const char *text;
    };
    // Storing the product in a float drops any extra precision the platform carries in the
    // multiplication.
    const float product = 1.1f * 1.1f;
    const Case cases[] = {
        {0.4f, "0.4"},
        {0.1f, "0.1"},
        {product, "1.21"},
        {1.0f, "1.0"},
        {-0.0f, "-0.0"},
        {1.0E10f, "1.0E10"},
        {16777216.0f, "1.6777216E7"},
        {1.0E-5f, "1.0E-5"},
        {0.001f, "0.001"},
        {std::numeric_limits<float>::max(), "3.4028235E38"},
        {std::numeric_limits<float>::denorm_min(), "1.4E-45"},
        {std::numeric_limits<float>::infinity(), "Infinity"},
        {std::numeric_limits<float>::quiet_NaN(), "NaN"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(NumberText::toString(c.value), QLatin1String(c.text)) << c.text;
    // Widening changes the text, which is why floats have their own overload.
    EXPECT_EQ(NumberText::toString(static_cast<double>(0.4f)), QStringLiteral("0.4000000059604645"));
}

// Every text reads back to the very same bits, over all magnitudes.
TEST(NumberText, RoundTripsThroughTheParser)
{
    // The fixed seed makes a failure repeat on the next run.
    Random48 random(20240501);
    for (int i = 0; i < 20000; ++i) {
        // Random bits make the exponents about equally likely, whereas values drawn evenly from a
        // range would crowd near its upper end.
        const auto bits = static_cast<std::uint64_t>(random.nextLong());
        const double d = std::bit_cast<double>(bits);
        // Only NaN differs from itself. Skipping it also skips the float of this draw.
        if (d != d)
            continue;
        const QString text = NumberText::toString(d);
        const auto back = NumberParser::parseDouble(text);
        ASSERT_TRUE(back.has_value()) << text.toStdString();
        // Bits are compared because == would accept 0.0 for -0.0.
        EXPECT_EQ(std::bit_cast<std::uint64_t>(*back), bits) << text.toStdString();

        // The upper half of the draw is read as a float of its own, not narrowed from d. It needs
        // its own NaN check: 0x7fc00000 is a NaN as a float, but the upper half of a finite
        // double.
        const float f = std::bit_cast<float>(static_cast<std::uint32_t>(bits >> 32));
        if (f != f)
            continue;
        const QString floatText = NumberText::toString(f);
        const auto floatBack = NumberParser::parseFloat(floatText);
        ASSERT_TRUE(floatBack.has_value()) << floatText.toStdString();
        EXPECT_EQ(std::bit_cast<std::uint32_t>(*floatBack), std::bit_cast<std::uint32_t>(f))
            << floatText.toStdString();
    }
}
