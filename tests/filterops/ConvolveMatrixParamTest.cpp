/*
 * Checks the starting values of a convolution matrix parameter and the limits of isValid(). The
 * constructor and setTarget() accept sizes and targets that do not fit together, and isValid() is
 * what reports it. The cases therefore build the object first, move its target, and then ask.
 */
#include <gtest/gtest.h>

#include "filter/ConvolveMatrixParam.h"

TEST(ConvolveMatrixParam, PresetAndDefaults)
{
    const ConvolveMatrixParam preset;
    EXPECT_EQ(preset.kernelWidth(), 3);
    EXPECT_EQ(preset.kernelHeight(), 3);
    EXPECT_EQ(preset.kernel(), (QList<float>{0, 0, 0, 0, 1, 0, 0, 0, 0}));
    EXPECT_EQ(preset.bias(), 0.0f);
    EXPECT_TRUE(preset.isValid());

    const ConvolveMatrixParam param(2, 1, {0.25f, 0.75f}, 0.5f);
    EXPECT_EQ(param.bias(), 0.5f);
    EXPECT_FALSE(param.preserveAlpha());
    EXPECT_EQ(param.edgeMode(), ConvolveMatrixParam::EDGE_DUPLICATE);
    EXPECT_EQ(param.targetX(), 1);
    EXPECT_EQ(param.targetY(), 1);
    EXPECT_TRUE(param.hasKernelUnitLength());
    EXPECT_EQ(param.kernelUnitLengthX(), 1.0f);
    EXPECT_EQ(param.kernelUnitLengthY(), 1.0f);
    // The default target row 1 does not fit a kernel of one row.
    EXPECT_FALSE(param.isValid());
    EXPECT_EQ(param.getKind(), QStringLiteral("filterByConvolveMatrix"));
    EXPECT_TRUE(param.isTranslationInvariant());
}

TEST(ConvolveMatrixParam, ValidityAtTheLimits)
{
    struct Case {
        int width;
        int height;
        int targetX;
        int targetY;
        bool valid;
    };
    // A side of 32 is accepted and 33 refused on either axis. Targets count from 0, so row 3 of a
    // three-row kernel is one past the end.
    const Case cases[] = {
        {1, 1, 0, 0, true},    {32, 32, 31, 31, true}, {32, 1, 0, 0, true},  {33, 1, 0, 0, false},
        {1, 33, 0, 0, false},  {3, 3, 2, 3, false},    {3, 3, -1, 0, false}, {0, 3, 0, 0, false},
    };
    for (const Case &c : cases) {
        ConvolveMatrixParam param(c.width, c.height, QList<float>(qMax(0, c.width * c.height), 0.0f), 0.0f);
        // Needed for the small kernels: the default target (1, 1) would make even the 1x1 case
        // invalid.
        param.setTarget(c.targetX, c.targetY);
        EXPECT_EQ(param.isValid(), c.valid) << c.width << "x" << c.height << " " << c.targetX << "," << c.targetY;
    }
    ConvolveMatrixParam missingEntry(3, 3, QList<float>(8, 0.0f), 0.0f);
    EXPECT_FALSE(missingEntry.isValid());
}
