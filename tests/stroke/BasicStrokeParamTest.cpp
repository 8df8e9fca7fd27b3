/*
 * Checks what the constructors of BasicStrokeParam fill in for arguments left out, and how its
 * miter limit is bounded. The constructors raise a limit below 1 to 1, the setter keeps it as
 * given, and a clone has the bound applied again.
 */
#include "stroke/BasicStrokeParam.h"

#include <gtest/gtest.h>

TEST(BasicStrokeParam, ConstructorDefaults)
{
    const QList<float> dashes{4.0f, 2.0f};
    // The miter limit varies most between the forms: 0.5 and 0.25 come out as 1 and 7 stays, while
    // an omitted one is 2 for the width-only and empty forms but 1 for the others.
    const struct {
        const char *form;
        BasicStrokeParam param;
        float width;
        int join;
        float miterLimit;
        bool dashed;
    } cases[] = {
        {"full, miter 0.5", BasicStrokeParam(2.0f, 1, 0, 0.5f, dashes, 3.0f), 2.0f, 0, 1.0f, true},
        {"full, miter 7", BasicStrokeParam(2.0f, 1, 0, 7.0f, std::nullopt, 0.0f), 2.0f, 0, 7.0f, false},
        {"width, cap, join, miter", BasicStrokeParam(3.0f, 2, 1, 0.25f), 3.0f, 1, 1.0f, false},
        {"width, cap, join", BasicStrokeParam(3.0f, 2, 2), 3.0f, 2, 1.0f, false},
        {"width", BasicStrokeParam(5.0f), 5.0f, 0, 2.0f, false},
        {"dashes", BasicStrokeParam(dashes), 1.0f, 0, 1.0f, true},
        {"none", BasicStrokeParam(), 1.0f, 0, 2.0f, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.form);
        EXPECT_EQ(c.param.getKind(), QStringLiteral("Classic"));
        EXPECT_EQ(c.param.getWidth(), c.width);
        EXPECT_EQ(c.param.getJoin(), c.join);
        EXPECT_EQ(c.param.getMiterLimit(), c.miterLimit);
        EXPECT_EQ(c.param.getDashArray().has_value(), c.dashed);
    }
    EXPECT_EQ(BasicStrokeParam(5.0f).getCap(), 0);
    EXPECT_EQ(BasicStrokeParam(dashes).getDashPhase(), 0.0f);
    EXPECT_EQ(*BasicStrokeParam(dashes).getDashArray(), dashes);
}

TEST(BasicStrokeParam, SetMiterLimitStaysUntilClone)
{
    BasicStrokeParam param(2.0f);
    param.setMiterLimit(0.5f);
    EXPECT_EQ(param.getMiterLimit(), 0.5f);
    param.setCap(2);
    param.setDashArray(QList<float>{1.0f});
    param.setDashPhase(0.5f);
    const BasicStrokeParam copy = param.clone();
    // The copy gets 1 although the record still holds 0.5; the other fields carry over unchanged.
    EXPECT_EQ(copy.getMiterLimit(), 1.0f);
    EXPECT_EQ(copy.getCap(), 2);
    EXPECT_EQ(copy.getWidth(), 2.0f);
    EXPECT_EQ(copy.getDashPhase(), 0.5f);
    EXPECT_EQ(copy.getDashArray(), std::optional<QList<float>>(QList<float>{1.0f}));
    EXPECT_EQ(param.getMiterLimit(), 0.5f);
}
