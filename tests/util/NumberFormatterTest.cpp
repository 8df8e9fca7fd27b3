/*
 * Pins how numbers become display text: rounding, digit grouping, the limit on fraction digits and
 * the separators of a locale. Settings are changed on a formatter already in use, so the checks
 * also show that a change applies to the next format call.
 */
#include "util/NumberFormatter.h"

#include <gtest/gtest.h>

#include <limits>

TEST(NumberFormatter, RoundsHalfEvenOnTheExactValue)
{
    // digits is an upper limit, not a fixed count: 1.2999 with 2 gives "1.3", not "1.30".
    struct Case
    {
        double value;
        int digits;
        const char *text;
    };
    // 112.5 and 113.5 are exact ties and go to the even neighbours 112 and 114. A negative value
    // that rounds to zero keeps its sign, and a carry can add a group, as 999.9996 becoming
    // "1,000" shows.
    const Case cases[] = {
        {112.5, 0, "112"},
        {113.5, 0, "114"},
        {-112.5, 0, "-112"},
        {0.5, 0, "0"},
        {1.5, 0, "2"},
        {0.125, 2, "0.12"},
        {0.375, 2, "0.38"},
        {1.23456, 3, "1.235"},
        // These doubles lie a little off the decimal they print as: 0.8055 is
        // below it and rounds down, 0.0005 above it and rounds up.
        {0.8055, 3, "0.805"},
        {0.15, 1, "0.1"},
        {0.0005, 3, "0.001"},
        {0.0004, 3, "0"},
        {1e-10, 3, "0"},
        {-0.0001, 3, "-0"},
        {-0.0, 3, "-0"},
        {0.0, 3, "0"},
        {1.2999, 2, "1.3"},
        {9.9996, 3, "10"},
        {999.9996, 3, "1,000"},
        {2.0, 3, "2"},
        {0.1 + 0.2, 3, "0.3"},
        // Kept digits are those of the shortest text, never the binary expansion.
        {0.1, 20, "0.1"},
        {1e20, 3, "100,000,000,000,000,000,000"},
        {1234.5, 3, "1,234.5"},
        {-1234567.891, 2, "-1,234,567.89"},
        {123.0, 3, "123"},
        {1000.0, 0, "1,000"},
        {std::numeric_limits<double>::quiet_NaN(), 3, "NaN"},
    };
    NumberFormatter format(QLocale(QLocale::English, QLocale::UnitedStates));
    for (const Case &c : cases) {
        format.setMaximumFractionDigits(c.digits);
        EXPECT_EQ(format.format(c.value), QLatin1String(c.text)) << c.value << " with " << c.digits;
    }
    EXPECT_EQ(format.format(std::numeric_limits<double>::infinity()), QStringLiteral("\u221e"));
    EXPECT_EQ(format.format(-std::numeric_limits<double>::infinity()), QStringLiteral("-\u221e"));
    // The largest double has 309 integer digits, and 308 / 3 rounded down gives 102 separators.
    EXPECT_EQ(format.format(std::numeric_limits<double>::max()).size(), 309 + 102);
}

TEST(NumberFormatter, DigitsAreClampedAndGroupingCanBeOff)
{
    NumberFormatter format(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(format.maximumFractionDigits(), 3);
    format.setMaximumFractionDigits(-4);
    EXPECT_EQ(format.maximumFractionDigits(), 0);
    // With no fraction digits 2.5 is a tie and goes to the even 2.
    EXPECT_EQ(format.format(2.5), QStringLiteral("2"));
    format.setMaximumFractionDigits(1000);
    EXPECT_EQ(format.maximumFractionDigits(), 340);
    // 4.9E-324 needs 325 fraction digits, all of them kept.
    EXPECT_EQ(format.format(std::numeric_limits<double>::denorm_min()),
              QStringLiteral("0.") + QString(323, QLatin1Char('0')) + QStringLiteral("49"));
    // The first nonzero digit stands at place 308, within the limit of 340, so the value does not
    // shrink to "-0".
    EXPECT_EQ(format.format(-std::numeric_limits<double>::min()).left(4), QStringLiteral("-0.0"));
    format.setMaximumFractionDigits(3);
    format.setGroupingUsed(false);
    EXPECT_EQ(format.format(-1234567.5), QStringLiteral("-1234567.5"));
}

TEST(NumberFormatter, FollowsTheLocale)
{
    NumberFormatter german(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(german.format(1234.5), QStringLiteral("1.234,5"));
    EXPECT_EQ(german.format(-0.25), QStringLiteral("-0,25"));

    const QLocale swedish(QLocale::Swedish, QLocale::Sweden);
    NumberFormatter format(swedish);
    // The expected text is built from the locale's own signs, so it holds whatever characters the
    // locale data supplies.
    EXPECT_EQ(format.format(-1234.5),
              swedish.negativeSign() + QLatin1Char('1') + swedish.groupSeparator() + QStringLiteral("234")
                  + swedish.decimalPoint() + QLatin1Char('5'));

    // The default locale is the pinned English one.
    EXPECT_EQ(NumberFormatter().format(1234.5678), QStringLiteral("1,234.568"));
}
