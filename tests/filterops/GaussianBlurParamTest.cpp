/*
 * Checks that a single deviation serves both axes, and that separate ones are kept as given, a
 * negative value included.
 */
#include <gtest/gtest.h>

#include "filter/GaussianBlurParam.h"

TEST(GaussianBlurParam, KeepsItsDeviations)
{
    const GaussianBlurParam both(3.0);
    EXPECT_EQ(both.stdDeviationX(), 3.0);
    EXPECT_EQ(both.stdDeviationY(), 3.0);
    const GaussianBlurParam apart(-1.0, 3.5);
    EXPECT_EQ(apart.stdDeviationX(), -1.0);
    EXPECT_EQ(apart.stdDeviationY(), 3.5);
    EXPECT_EQ(apart.getKind(), QStringLiteral("filterByGaussianBlur"));
    EXPECT_TRUE(apart.isTranslationInvariant());
}
