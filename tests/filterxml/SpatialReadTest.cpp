/*
 * Reads blur, morphology, convolution, displacement and turbulence elements and pins down how
 * their attributes are understood: defaults, separators, one number standing for two, unparsable
 * values and the warnings they raise. The tests are built around tables of attribute strings,
 * which are spliced into an element, read through readPrimitiveAs and compared by way of the
 * getters. Morphology and convolution objects are also written again, and the convolution text is
 * read a second time to show that nothing drifts.
 */
#include "PrimitiveXmlSupport.h"

#include "filter/ConvolveMatrixParam.h"
#include "filter/DisplacementMapParam.h"
#include "filter/GaussianBlurParam.h"
#include "filter/MorphologyParam.h"
#include "filter/TurbulenceParam.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

TEST(SpatialReadTest, BlurDeviations)
{
    struct Case {
        const char *attributes;
        std::optional<std::pair<double, double>> deviations; // nullopt: no primitive
        int warnings;
    };
    // A lone number serves both axes, and a space, a comma or a tab (&#9; in XML) separates two.
    // If the second is unparsable the first is repeated with a warning, so "2 abc" gives 2 and 2.
    // A negative number is kept beside a positive one, but "0", "-2" and a missing or empty
    // attribute, which offer no positive deviation, yield no primitive.
    const Case cases[] = {
        {"stdDeviation=\"3\"", std::pair(3.0, 3.0), 0},
        {"stdDeviation=\"0.1 2.5\"", std::pair(0.1, 2.5), 0},
        {"stdDeviation=\"2,4\"", std::pair(2.0, 4.0), 0},
        {"stdDeviation=\" 5&#9;0 \"", std::pair(5.0, 0.0), 0},
        {"stdDeviation=\"-1 3\"", std::pair(-1.0, 3.0), 0},
        {"stdDeviation=\"2 abc\"", std::pair(2.0, 2.0), 1},
        {"stdDeviation=\"0\"", std::nullopt, 0},
        {"stdDeviation=\"-2\"", std::nullopt, 0},
        {"", std::nullopt, 0},
        {"stdDeviation=\"abc\"", std::nullopt, 1},
        {"stdDeviation=\"\"", std::nullopt, 0},
    };
    for (const Case &c : cases) {
        // A new reader for each row keeps the warnings of one row out of the count of the next.
        FilterReader reader;
        const auto blur = readPrimitiveAs<GaussianBlurParam>(
            reader, QStringLiteral("<feGaussianBlur in=\"SourceAlpha\" %1/>").arg(QLatin1String(c.attributes)));
        if (!c.deviations) {
            // For "abc" the expected count is two: one warning for the value and one for the
            // primitive that is left out.
            EXPECT_FALSE(blur) << c.attributes;
            // The reader reports the left-out primitive as well.
            EXPECT_EQ(reader.warningCount(), c.warnings + 1) << c.attributes;
            continue;
        }
        ASSERT_TRUE(blur) << c.attributes;
        // The comparison is exact, so 0.1 has to be parsed as a double. A detour through float
        // would give about 0.1000000015 and fail.
        EXPECT_EQ(blur->stdDeviationX(), c.deviations->first) << c.attributes;
        EXPECT_EQ(blur->stdDeviationY(), c.deviations->second) << c.attributes;
        EXPECT_EQ(blur->getIn(), QStringLiteral("SourceAlpha"));
        EXPECT_EQ(reader.warningCount(), c.warnings) << c.attributes;
    }
}

TEST(SpatialReadTest, MorphologyOperatorAndRadii)
{
    struct Case {
        const char *attributes;
        float x, y;
        bool dilate;
        const char *written;
    };
    // The operator is matched with its case: "Dilate" is not recognised and falls back to erode. A
    // negative radius is neither limited nor dropped but kept and written back as read.
    const Case cases[] = {
        {"operator=\"erode\" radius=\"1 2\"", 1, 2, false, "operator=\"erode\" radius=\"1.0 2.0\""},
        {"operator=\"dilate\" radius=\"1.5\"", 1.5f, 1.5f, true, "operator=\"dilate\" radius=\"1.5 1.5\""},
        // SVG's defaults: erode, radius 0 (which passes the input through).
        {"", 0, 0, false, "operator=\"erode\" radius=\"0.0 0.0\""},
        {"operator=\"Dilate\" radius=\"10,0\"", 10, 0, false, "operator=\"erode\" radius=\"10.0 0.0\""},
        {"radius=\"-5\"", -5, -5, false, "radius=\"-5.0 -5.0\""},
    };
    for (const Case &c : cases) {
        FilterReader reader;
        const auto morphology = readPrimitiveAs<MorphologyParam>(
            reader, QStringLiteral("<feMorphology %1 result=\"m\"/>").arg(QLatin1String(c.attributes)));
        ASSERT_TRUE(morphology) << c.attributes;
        EXPECT_EQ(morphology->radiusX(), c.x) << c.attributes;
        EXPECT_EQ(morphology->radiusY(), c.y) << c.attributes;
        EXPECT_EQ(morphology->isDilate(), c.dilate) << c.attributes;
        EXPECT_TRUE(primitiveDocumentText(morphology).contains(QLatin1String(c.written)))
            << primitiveDocumentText(morphology).toStdString();
    }
}

TEST(SpatialReadTest, ConvolutionKernelDivisorAndEdges)
{
    FilterReader reader;
    const auto box = readPrimitiveAs<ConvolveMatrixParam>(
        reader, QStringLiteral("<feConvolveMatrix order=\"3\" kernelMatrix=\"1 1 1 1 1 1 1 1 1\" result=\"k\"/>"));
    ASSERT_TRUE(box);
    EXPECT_TRUE(box->isValid());
    EXPECT_EQ(box->kernelWidth(), 3);
    EXPECT_EQ(box->kernelHeight(), 3);
    // Without target attributes the target is the middle by whole-number division: 3 / 2 = 1 here,
    // and 2 / 2 = 1 and 1 / 2 = 0 for the kernel of order "2 1" further down.
    EXPECT_EQ(box->targetX(), 1);
    EXPECT_EQ(box->targetY(), 1);
    EXPECT_EQ(box->edgeMode(), ConvolveMatrixParam::EDGE_DUPLICATE);
    ASSERT_EQ(box->kernel().size(), 9);
    // Without a divisor attribute the sum of the entries is used, here 9, and it is applied during
    // reading. The object holds ninths and not the ones of the text.
    for (const float entry : box->kernel())
        EXPECT_FLOAT_EQ(entry, 1.0f / 9.0f);
    // Written already divided with divisor 1, and read back to the same kernel.
    const QString text = primitiveDocumentText(box);
    // Stating the divisor matters for the second reading. Without it the reader would divide by
    // the sum again, and nine rounded ninths need not add up to exactly 1, while the kernels are
    // compared exactly below.
    EXPECT_TRUE(text.contains(QStringLiteral("divisor=\"1.0\""))) << text.toStdString();
    const auto again = readPrimitiveAs<ConvolveMatrixParam>(reader, text);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->kernel(), box->kernel());
    EXPECT_EQ(reader.warningCount(), 0) << reader.warnings.getText().toStdString();

    struct Case {
        const char *attributes;
        QList<float> kernel;
        int edgeMode;
        int targetX, targetY;
    };
    // Rows without an order get a 3 by 3 kernel. A divisor of 4 turns 2 into 0.5; for "1,3" the
    // sum 1 + 3 = 4 is used, giving 0.25 and 0.75; a divisor of 0 leaves the entries unchanged.
    // The target row -3 comes back as 0 and an unknown edge mode as duplicate, both without a
    // warning.
    const Case cases[] = {
        // A kernel summing to 0 is divided by 1.
        {"kernelMatrix=\"0 -1 0 -1 4 -1 0 -1 0\" edgeMode=\"wrap\"", {0, -1, 0, -1, 4, -1, 0, -1, 0},
         ConvolveMatrixParam::EDGE_WRAP, 1, 1},
        {"kernelMatrix=\"2 0 0 0 0 0 0 0 0\" divisor=\"4\" edgeMode=\"none\" targetX=\"0\" targetY=\"-3\"",
         {0.5f, 0, 0, 0, 0, 0, 0, 0, 0}, ConvolveMatrixParam::EDGE_NONE, 0, 0},
        {"order=\"2 1\" kernelMatrix=\"1,3\" edgeMode=\"bogus\"", {0.25f, 0.75f}, ConvolveMatrixParam::EDGE_DUPLICATE,
         1, 0},
        {"kernelMatrix=\"1 1 1 1 1 1 1 1 1\" divisor=\"0\"", {1, 1, 1, 1, 1, 1, 1, 1, 1},
         ConvolveMatrixParam::EDGE_DUPLICATE, 1, 1},
    };
    for (const Case &c : cases) {
        FilterReader caseReader;
        const auto convolve = readPrimitiveAs<ConvolveMatrixParam>(
            caseReader, QStringLiteral("<feConvolveMatrix %1/>").arg(QLatin1String(c.attributes)));
        ASSERT_TRUE(convolve) << c.attributes;
        EXPECT_TRUE(convolve->isValid()) << c.attributes;
        // These quotients are exact in binary, so the lists can be compared with plain equality,
        // unlike the ninths above.
        EXPECT_EQ(convolve->kernel(), c.kernel) << c.attributes;
        EXPECT_EQ(convolve->edgeMode(), c.edgeMode) << c.attributes;
        EXPECT_EQ(convolve->targetX(), c.targetX) << c.attributes;
        EXPECT_EQ(convolve->targetY(), c.targetY) << c.attributes;
        EXPECT_EQ(caseReader.warningCount(), 0) << c.attributes;
    }
}

TEST(SpatialReadTest, ConvolutionValuesThatDoNotFitAreKeptWithOneWarning)
{
    // Each row misses a condition for a usable kernel. The sizes must be positive, so "4 -2" fails
    // although eight entries are given. There must be width times height entries: order 4 needs 16
    // and order 1000 a million, but both get nine. The target must lie inside, and column 3 is
    // past the last column, 2. The last row has no kernel at all.
    const char *const cases[] = {
        "order=\"0\" kernelMatrix=\"1\"",
        "order=\"4 -2\" kernelMatrix=\"1 1 1 1 1 1 1 1\"",
        "order=\"4\" kernelMatrix=\"1 1 1 1 1 1 1 1 1\"",
        "order=\"3\" targetX=\"3\" kernelMatrix=\"1 1 1 1 1 1 1 1 1\"",
        "order=\"1000\" kernelMatrix=\"1 1 1 1 1 1 1 1 1\"",
        "order=\"3\"",
    };
    for (const char *attributes : cases) {
        FilterReader reader;
        const auto convolve = readPrimitiveAs<ConvolveMatrixParam>(
            reader, QStringLiteral("<feConvolveMatrix %1 result=\"k\"/>").arg(QLatin1String(attributes)));
        // Unlike a blur without a positive deviation, a kernel that doesn't fit still yields an
        // object, so code using it has to ask isValid first.
        ASSERT_TRUE(convolve) << attributes;
        EXPECT_FALSE(convolve->isValid()) << attributes;
        // Counted before the same reader takes the written text below, since that text is just as
        // unfit and may raise warnings of its own.
        EXPECT_EQ(reader.warningCount(), 1) << attributes << reader.warnings.getText().toStdString();
        // Written back as read, and read back the same.
        const QString text = primitiveDocumentText(convolve);
        const auto again = readPrimitiveAs<ConvolveMatrixParam>(reader, text);
        ASSERT_TRUE(again) << text.toStdString();
        EXPECT_EQ(primitiveDocumentText(again), text);
        EXPECT_EQ(again->kernelWidth(), convolve->kernelWidth());
        EXPECT_EQ(again->kernelHeight(), convolve->kernelHeight());
        EXPECT_EQ(again->targetX(), convolve->targetX());
    }
    // An order that is no pair of whole numbers is not evaluated either.
    FilterReader reader;
    // Cutting 3.5 down to 3 would fit the nine entries and give a valid kernel. The checks below
    // demand that the order is refused instead.
    const auto junk = readPrimitiveAs<ConvolveMatrixParam>(
        reader, QStringLiteral("<feConvolveMatrix order=\"3.5\" kernelMatrix=\"1 1 1 1 1 1 1 1 1\"/>"));
    ASSERT_TRUE(junk);
    EXPECT_FALSE(junk->isValid());
    EXPECT_EQ(reader.warningCount(), 1);
}

TEST(SpatialReadTest, ConvolutionKernelUnitLength)
{
    struct Case {
        const char *attribute;
        float x, y;
        int warnings;
    };
    // A missing length means 1 for both axes, and an unparsable one falls back to the same with a
    // warning.
    const Case cases[] = {
        {"", 1, 1, 0}, {"kernelUnitLength=\"2\"", 2, 2, 0}, {"kernelUnitLength=\"0.5 3\"", 0.5f, 3, 0},
        {"kernelUnitLength=\"abc\"", 1, 1, 1},
    };
    for (const Case &c : cases) {
        FilterReader reader;
        // The kernel has nine entries for the default order and sums to 1, so it raises no warning
        // and the count reflects the unit length alone.
        const auto convolve = readPrimitiveAs<ConvolveMatrixParam>(
            reader, QStringLiteral("<feConvolveMatrix kernelMatrix=\"0 0 0 0 1 0 0 0 0\" %1/>")
                        .arg(QLatin1String(c.attribute)));
        ASSERT_TRUE(convolve) << c.attribute;
        // Holds for the rows with a missing or unparsable attribute too: the default counts as a
        // length that is present.
        EXPECT_TRUE(convolve->hasKernelUnitLength());
        EXPECT_EQ(convolve->kernelUnitLengthX(), c.x) << c.attribute;
        EXPECT_EQ(convolve->kernelUnitLengthY(), c.y) << c.attribute;
        EXPECT_EQ(reader.warningCount(), c.warnings) << c.attribute;
    }
}

TEST(SpatialReadTest, DisplacementChannelsScaleAndInputs)
{
    using D = DisplacementMapParam;
    struct Case {
        const char *attributes;
        int x, y;
        double scale;
        const char *in;
        const char *in2;
        int warnings;
    };
    // Channel letters are matched with their case, so "r" is treated like the unknown "X": both
    // give alpha without a warning. A missing scale is 0, and so is an unparsable one, but with a
    // warning. An empty in2 counts as missing and becomes the source.
    const Case cases[] = {
        {"in=\"a\" in2=\"b\" scale=\"20\" xChannelSelector=\"R\" yChannelSelector=\"G\"", D::R, D::G, 20, "a", "b",
         0},
        // A missing selector is alpha (SVG), a missing "in" the previous
        // output, a missing "in2" the source.
        {"scale=\"5\" xChannelSelector=\"B\"", D::B, D::A, 5, "", "SourceGraphic", 0},
        {"xChannelSelector=\"X\" yChannelSelector=\"r\"", D::A, D::A, 0, "", "SourceGraphic", 0},
        {"scale=\"abc\" in2=\"\"", D::A, D::A, 0, "", "SourceGraphic", 1},
    };
    for (const Case &c : cases) {
        FilterReader reader;
        const auto displacement = readPrimitiveAs<D>(
            reader, QStringLiteral("<feDisplacementMap %1/>").arg(QLatin1String(c.attributes)));
        ASSERT_TRUE(displacement) << c.attributes;
        EXPECT_EQ(displacement->getXChannel(), c.x) << c.attributes;
        EXPECT_EQ(displacement->getYChannel(), c.y) << c.attributes;
        EXPECT_EQ(displacement->getScale(), c.scale) << c.attributes;
        // Comparing with an empty string accepts a null QString as well, so this does not tell an
        // unset input from an empty one.
        EXPECT_EQ(displacement->getIn(), QLatin1String(c.in)) << c.attributes;
        EXPECT_EQ(displacement->getIn2(), QLatin1String(c.in2)) << c.attributes;
        EXPECT_EQ(reader.warningCount(), c.warnings) << c.attributes;
    }
}

TEST(SpatialReadTest, TurbulenceFrequencyOctavesAndSeed)
{
    struct Case {
        const char *attributes;
        double fx, fy;
        int octaves, seed;
        bool stitch, fractal;
        int warnings;
    };
    // "0.05 abc" repeats the first frequency with a warning, as the blur does. The seed is cut
    // towards zero, 1.5 to 1 and -2.5 to -2, and limited to the int range, so 1e30 gives
    // 2147483647. Octaves are not cut: 2.5 falls back to 1 with a warning, while -1 is kept.
    // stitchTiles and type need their exact spelling; anything else here means no stitching and
    // plain turbulence, without a warning.
    const Case cases[] = {
        {"baseFrequency=\"0.05\"", 0.05, 0.05, 1, 0, false, false, 0},
        {"baseFrequency=\"0.05,0.1\" numOctaves=\"3\" seed=\"20\"", 0.05, 0.1, 3, 20, false, false, 0},
        {"baseFrequency=\"0.05 abc\" seed=\"1.5\"", 0.05, 0.05, 1, 1, false, false, 1},
        {"baseFrequency=\"x\" seed=\"-2.5\"", 0, 0, 1, -2, false, false, 1},
        {"numOctaves=\"2.5\" seed=\"abc\" stitchTiles=\"stitch\" type=\"fractalNoise\"", 0, 0, 1, 0, true, true, 2},
        {"numOctaves=\"-1\" seed=\"1e30\" stitchTiles=\"Stitch\" type=\"invalid\"", 0, 0, -1, 2147483647, false,
         false, 0},
        {"in=\"SourceGraphic\" baseFrequency=\"0.0125\"", 0.0125, 0.0125, 1, 0, false, false, 0},
    };
    for (const Case &c : cases) {
        FilterReader reader;
        const auto turbulence = readPrimitiveAs<TurbulenceParam>(
            reader, QStringLiteral("<feTurbulence %1/>").arg(QLatin1String(c.attributes)));
        // An object is expected for each row, even where both frequencies end up as 0; bad
        // attributes change values and counts but don't remove the primitive.
        ASSERT_TRUE(turbulence) << c.attributes;
        EXPECT_EQ(turbulence->getBaseFrequencyX(), c.fx) << c.attributes;
        EXPECT_EQ(turbulence->getBaseFrequencyY(), c.fy) << c.attributes;
        EXPECT_EQ(turbulence->getNumOctaves(), c.octaves) << c.attributes;
        EXPECT_EQ(turbulence->getSeed(), c.seed) << c.attributes;
        EXPECT_EQ(turbulence->getStitchTiles(), c.stitch) << c.attributes;
        EXPECT_EQ(turbulence->isFractalNoise(), c.fractal) << c.attributes;
        // The kind has no input.
        EXPECT_TRUE(turbulence->getIn().isEmpty()) << c.attributes;
        EXPECT_EQ(reader.warningCount(), c.warnings) << c.attributes << reader.warnings.getText().toStdString();
    }
}

} // namespace
