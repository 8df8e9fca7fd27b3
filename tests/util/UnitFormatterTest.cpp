/*
 * Checks how lengths, plain numbers and angles become text, and how the shared unit setting
 * behaves. The tests work on one singleton, so the fixture resets the unit around each of them,
 * and tests that register a callback remove it themselves. The last test changes and reads the
 * unit from eight threads at once.
 */
#include "util/UnitFormatter.h"

#include <gtest/gtest.h>

#include <atomic>
#include <numbers>
#include <set>
#include <thread>
#include <vector>

namespace {

// The formatter is process-wide: every test starts and ends with pixel.
class UnitFormatterTest : public ::testing::Test
{
protected:
    void SetUp() override { units.setUnit(0); }
    void TearDown() override { units.setUnit(0); }

    // A new fixture object is made per test, but this refers to the same instance each time, so a
    // unit left set would carry over.
    UnitFormatter &units = UnitFormatter::getInstance();
};

} // namespace

TEST_F(UnitFormatterTest, FormatsLengthsInTheChosenUnit)
{
    struct Case
    {
        int unit;
        double pixels;
        // Number with the unit's name; the next field is the number alone.
        const char *length;
        const char *value;
    };
    // With 96 pixels to the inch, 96 pixels are 2.54 cm or 72 points, and -10 pixels are -10 * 72
    // / 96 = -7.5 points. At most three decimals stay and trailing zeros go: 37.8 pixels are about
    // 1.0001 cm, printed as 1.
    const Case cases[] = {
        {0, 96, "96 pixel", "96"},
        {1, 96, "1 inch", "1"},
        {2, 96, "2.54 cm", "2.54"},
        {3, 96, "72 point", "72"},
        {0, 12.5, "12.5 pixel", "12.5"},
        {0, 1234.5678, "1,234.568 pixel", "1,234.568"},
        {2, 37.8, "1 cm", "1"},
        {3, -10, "-7.5 point", "-7.5"},
        // The factors are 32-bit floats: 1/96 as a float is a little above it.
        {1, 9600000, "100,000.003 inch", "100,000.003"},
    };
    for (const Case &c : cases) {
        units.setUnit(c.unit);
        EXPECT_EQ(units.getUnit(), c.unit);
        EXPECT_EQ(units.formatLength(c.pixels), QLatin1String(c.length));
        EXPECT_EQ(units.formatLengthValue(c.pixels), QLatin1String(c.value));
    }
}

TEST_F(UnitFormatterTest, UnknownUnitsSelectPixel)
{
    // 4 is the first index past the known units 0 to 3; the last value is the smallest int,
    // written as a difference because 2147483648 does not fit in an int.
    for (int index : {7, 4, -1, -2147483647 - 1}) {
        // Starting from cm shows that an unknown index really switches to pixel and does not just
        // leave the old unit in place.
        units.setUnit(2);
        units.setUnit(index);
        EXPECT_EQ(units.getUnit(), 0) << index;
        EXPECT_EQ(units.formatLength(96), QStringLiteral("96 pixel"));
    }
}

TEST_F(UnitFormatterTest, NumbersAndDegrees)
{
    EXPECT_EQ(units.formatNumber(1.23456), QStringLiteral("1.235"));
    EXPECT_EQ(units.formatNumber(112.5), QStringLiteral("112.5"));
    EXPECT_EQ(units.formatNumber(0.0), QStringLiteral("0"));
    // Degrees use pi itself, so a right angle is 90, not 90.003.
    EXPECT_EQ(units.formatDegrees(std::numbers::pi / 2), QStringLiteral("90"));
    EXPECT_EQ(units.formatDegrees(std::numbers::pi), QStringLiteral("180"));
    EXPECT_EQ(units.formatDegrees(-std::numbers::pi / 4), QStringLiteral("-45"));
    // One radian is 180 / pi = 57.29578 degrees, rounded to three decimals.
    EXPECT_EQ(units.formatDegrees(1.0), QStringLiteral("57.296"));
    // The unit does not touch plain numbers.
    units.setUnit(1);
    EXPECT_EQ(units.formatNumber(96), QStringLiteral("96"));
}

TEST_F(UnitFormatterTest, CallbacksHearEveryUnitChange)
{
    std::vector<int> heard;
    std::vector<int> seenInside;
    // The lambda refers to locals of this test while the formatter outlives it, so it must be
    // removed before the test returns.
    const int id = units.addUnitChangeCallback([&](int unit) {
        heard.push_back(unit);
        // The lock is not held while callbacks run.
        seenInside.push_back(units.getUnit());
    });
    units.setUnit(3);
    // 9 is no known unit, so callbacks are told 0, the unit that takes effect, not the number
    // passed in.
    units.setUnit(9);
    units.setUnit(3);
    EXPECT_EQ(heard, (std::vector<int>{3, 0, 3}));
    EXPECT_EQ(seenInside, heard);

    units.removeUnitChangeCallback(id);
    units.setUnit(1);
    EXPECT_EQ(heard.size(), 3u);
    units.removeUnitChangeCallback(id); // removing twice is harmless
}

TEST_F(UnitFormatterTest, SharedStateIsSafeAcrossThreads)
{
    // Another thread may change the unit between setting and formatting, so each of the four texts
    // is acceptable; a mixture such as "96 inch" is not.
    const std::set<QString> valid = {QStringLiteral("96 pixel"), QStringLiteral("1 inch"), QStringLiteral("2.54 cm"),
                                     QStringLiteral("72 point")};
    std::atomic<int> bad{0};
    std::atomic<int> notified{0};
    const int id = units.addUnitChangeCallback([&](int) { ++notified; });
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < 500; ++i) {
                // The offset t makes the threads ask for different units at the same moment.
                units.setUnit((t + i) % 4);
                if (!valid.count(units.formatLength(96)) || units.formatNumber(1.23456) != QStringLiteral("1.235"))
                    ++bad;
            }
        });
    }
    for (std::thread &thread : threads)
        thread.join();
    units.removeUnitChangeCallback(id);
    EXPECT_EQ(bad.load(), 0);
    // Each call notifies, even when it sets the unit already in force: 8 threads with 500 calls
    // give 4000.
    EXPECT_EQ(notified.load(), 8 * 500);
}
