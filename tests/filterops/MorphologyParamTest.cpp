/*
 * Checks that MorphologyParam reduces operator codes to dilate or erode, that its constructors
 * agree on radii and operator, and that it reports its kind and translation invariance.
 */
#include <gtest/gtest.h>

#include "filter/MorphologyParam.h"

// 1 is dilate and every other operator code erode.
TEST(MorphologyParam, OperatorCodesAndConstructors)
{
    const std::pair<int, int> codes[] = {{1, 1}, {0, 0}, {2, 0}, {-1, 0}};
    for (const auto &[given, kept] : codes) {
        const MorphologyParam param(1.0f, 2.0f, given);
        EXPECT_EQ(param.operatorCode(), kept) << given;
        EXPECT_EQ(param.isDilate(), kept == 1) << given;
    }
    // A bool in place of the code: true means dilate, false erode.
    const MorphologyParam dilate(1.0f, 2.0f, true);
    EXPECT_EQ(dilate.operatorCode(), MorphologyParam::DILATE);
    EXPECT_EQ(dilate.radiusX(), 1.0f);
    EXPECT_EQ(dilate.radiusY(), 2.0f);
    EXPECT_EQ(MorphologyParam(1.0f, 2.0f, false).operatorCode(), MorphologyParam::ERODE);
    // One radius serves both axes here.
    const MorphologyParam both(2.5f, 1);
    EXPECT_EQ(both.radiusX(), 2.5f);
    EXPECT_EQ(both.radiusY(), 2.5f);
    EXPECT_TRUE(both.isDilate());
    EXPECT_EQ(both.getKind(), QStringLiteral("filterByMorphology"));
    EXPECT_TRUE(both.isTranslationInvariant());
}
