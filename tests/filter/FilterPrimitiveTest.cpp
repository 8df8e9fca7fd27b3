/*
 * Tests filter primitives from their parameters to the pixels they produce. The factory finds a
 * shared generator by kind, by element name or from a parameter object, and createNode() turns
 * parameters and input images into a new image on the context's grid. Unusable parameters give a
 * null image and leave the reason in the context. The offset tests read a ramp whose pixels all
 * differ, so an expected value can be traced back to its source pixels.
 */
#include "FilterTestElements.h"

#include "filter/ColorSpace.h"
#include "filter/FilterFactory.h"
#include "filter/FilterImageBuilder.h"
#include "filter/FloodGen.h"
#include "filter/FloodParam.h"
#include "filter/OffsetGen.h"
#include "filter/OffsetParam.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(FilterParam, NamesAndTextForm)
{
    OffsetParam offset(4, 4);
    const QString generated = offset.getResult();
    EXPECT_TRUE(generated.startsWith(QLatin1String("fr_")));
    EXPECT_EQ(generated.size(), 3 + 1 + 6); // prefix, a letter, six characters
    EXPECT_NE(generated, OffsetParam().getResult());
    EXPECT_TRUE(offset.getIn().isNull());
    EXPECT_TRUE(offset.getIn2().isNull());
    EXPECT_TRUE(offset.isTranslationInvariant());

    offset.setResult(QString());
    offset.setResult(QStringLiteral(""));
    EXPECT_EQ(offset.getResult(), generated);
    offset.setResult(QStringLiteral("r1"));
    EXPECT_EQ(offset.toString(), QStringLiteral("offset(r1)"));
    // A description replaces the whole text form, and clearing it brings back the kind and result
    // name.
    offset.setDesc(QStringLiteral("d"));
    EXPECT_EQ(offset.toString(), QStringLiteral("d"));
    offset.setDesc(QString());
    EXPECT_EQ(offset.toString(), QStringLiteral("offset(r1)"));

    FloodParam flood;
    EXPECT_EQ(flood.getColor(), QColor(Qt::black));
    flood.setIn2(QStringLiteral("a"));
    EXPECT_EQ(flood.getIn2(), QStringLiteral("a"));
    // An invalid colour is kept as it is and does not become the default black.
    EXPECT_EQ(FloodParam(QColor()).getColor().isValid(), false);
}

TEST(FilterFactory, FindsGeneratorsByElementNameAndKindKey)
{
    const struct
    {
        const char *element;
        const char *kind;
    } kinds[] = {{"feOffset", "offset"}, {"feFlood", "flood"}};
    for (const auto &k : kinds) {
        // Both keys must lead to one object: the comparison below is between pointers, not
        // contents.
        const FilterGeneratorPtr byElement = FilterFactory::getGenerator(QLatin1String(k.element));
        ASSERT_TRUE(byElement) << k.element;
        EXPECT_EQ(FilterFactory::getGenerator(QLatin1String(k.kind)), byElement);
        EXPECT_EQ(byElement->getKind(), QLatin1String(k.kind));
        EXPECT_EQ(byElement->getElementName(), QLatin1String(k.element));
        EXPECT_TRUE(FilterFactory::isFilterElement(QLatin1String(k.element)));
        EXPECT_TRUE(FilterFactory::isFilterElement(QLatin1String(k.kind)));
    }
    EXPECT_EQ(FilterFactory::getGeneratorFor(OffsetParam()), FilterFactory::getGenerator(QStringLiteral("offset")));
    EXPECT_EQ(FilterFactory::getGeneratorFor(FloodParam())->getInputCount(), 0);
    // Unknown names give null, and the lookup is case-sensitive: FEOFFSET does not find feOffset.
    for (const char *name : {"feNoSuch", "", "script", "FEOFFSET"}) {
        EXPECT_FALSE(FilterFactory::getGenerator(QLatin1String(name))) << name;
        EXPECT_FALSE(FilterFactory::isFilterElement(QLatin1String(name))) << name;
    }
    EXPECT_TRUE(FilterFactory::getNames().contains(QStringLiteral("feOffset")));
}

// Grid pixel values of a small image, row by row.
FilterImagePtr ramp(FilterContext &context, const QRect &rect)
{
    FilterImageBuilder builder(rect, context);
    for (int y = 0; y < rect.height(); ++y)
        for (int x = 0; x < rect.width(); ++x) {
            float *p = builder.row(y) + x * 4;
            // Starting at 1 sets the first pixel apart from transparent, and steps of 10 per row
            // keep values distinct in a grid up to ten wide. Sixty-fourths and their halves are
            // exact in a float. In a 4 x 4 grid alpha runs from 1/64 to 34/64.
            const float v = float(1 + x + 10 * y) / 64.0f;
            p[0] = v;
            p[1] = v / 2;
            p[2] = 0.0f;
            p[3] = v;
        }
    return builder.freeze();
}

TEST(OffsetGen, WholePixelsCopyAndFractionsBlend)
{
    FilterContext context(QRect(0, 0, 4, 4));
    const FilterImagePtr source = ramp(context, QRect(0, 0, 4, 4));
    const QRect rect(0, 0, 4, 4);

    // Target pixel (x, y) reads the source at (x - 1, y + 2): (1, 0) comes from (0, 2), while (1,
    // 2) would need row 4, which is outside.
    const FilterImagePtr whole = OffsetGen::translated(*source, rect, 1, -2, context);
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole->pixel(1, 0), source->pixel(0, 2));
    EXPECT_EQ(whole->pixel(3, 1), source->pixel(2, 3));
    EXPECT_EQ(whole->pixel(0, 0), FilterPixel{}); // from outside the source
    EXPECT_EQ(whole->pixel(1, 2), FilterPixel{});

    const FilterImagePtr half = OffsetGen::translated(*source, rect, 0.5, 0, context);
    ASSERT_TRUE(half);
    const FilterPixel a = source->pixel(0, 1);
    const FilterPixel b = source->pixel(1, 1);
    EXPECT_FLOAT_EQ(half->pixel(1, 1).a, (a.a + b.a) / 2);
    // The left neighbour lies outside the source and counts as transparent, so only half of the
    // edge pixel remains.
    EXPECT_FLOAT_EQ(half->pixel(0, 1).a, a.a / 2);
    EXPECT_FLOAT_EQ(half->pixel(1, 1).r, (a.r + b.r) / 2);

    const FilterImagePtr quarter = OffsetGen::translated(*source, rect, 0.25, 0.75, context);
    ASSERT_TRUE(quarter);
    // Each axis splits by its fraction, 0.75 and 0.25 across, 0.25 and 0.75 down, into four
    // weights that add up to 1. In sixty-fourths: 22 * 0.1875 + 21 * 0.0625 + 12 * 0.5625 + 11 *
    // 0.1875 = 14.25.
    const float expected = 0.75f * 0.25f * source->pixel(1, 2).a + 0.25f * 0.25f * source->pixel(0, 2).a
                           + 0.75f * 0.75f * source->pixel(1, 1).a + 0.25f * 0.75f * source->pixel(0, 1).a;
    EXPECT_FLOAT_EQ(quarter->pixel(1, 2).a, expected);

    // Moves far beyond the range of an int still succeed and give a transparent image, so the
    // distance must not be converted to whole pixels unchecked.
    for (double far : {1e12, -1e300}) {
        const FilterImagePtr gone = OffsetGen::translated(*source, rect, far, 0, context);
        ASSERT_TRUE(gone);
        EXPECT_EQ(gone->pixel(2, 2), FilterPixel{});
    }
}

TEST(OffsetGen, ScalesTheMoveToTheGridAndRefusesNonFiniteMoves)
{
    FilterContext context(QRect(0, 0, 4, 4), 2.0, 0.5);
    const FilterImagePtr source = ramp(context, QRect(0, 0, 4, 4));
    const FilterGeneratorPtr offset = FilterFactory::getGenerator(QStringLiteral("offset"));
    // The context's scales turn the primitive's move into grid pixels: (1 * 2.0, 4 * 0.5) = (2,
    // 2).
    const FilterImagePtr moved = offset->createNode(context, QRect(0, 0, 4, 4), OffsetParam(1, 4), nullptr, source);
    ASSERT_TRUE(moved);
    EXPECT_EQ(moved->pixel(2, 2), source->pixel(0, 0));

    FilterContext bad(QRect(0, 0, 4, 4));
    EXPECT_FALSE(offset->createNode(bad, QRect(0, 0, 4, 4), OffsetParam(std::nan(""), 0), nullptr, source));
    EXPECT_EQ(bad.failure(), FilterContext::Failure::InvalidParameters);

    // A primitive of another class under the kind is no image.
    FilterContext wrong(QRect(0, 0, 4, 4));
    EXPECT_FALSE(offset->createNode(wrong, QRect(0, 0, 4, 4), FloodParam(), nullptr, source));
    EXPECT_EQ(wrong.failure(), FilterContext::Failure::PrimitiveFailed);
}

TEST(FloodGen, FillsTheRegionWithTheLinearColour)
{
    FilterContext context(QRect(-3, 2, 40, 20));
    const FilterGeneratorPtr flood = FilterFactory::getGenerator(QStringLiteral("feFlood"));
    const FilterImagePtr seagreen =
        flood->createNode(context, context.region(), FloodParam(QColor(46, 139, 87, 127)), nullptr, nullptr);
    ASSERT_TRUE(seagreen);
    EXPECT_EQ(seagreen->rect(), QRect(-3, 2, 40, 20));
    // Alpha is not linearised with the colour: 127 simply becomes 127 / 255.
    const FilterPixel expected = ColorSpace::linearPremultiplied(QColor(46, 139, 87, 127));
    EXPECT_EQ(seagreen->pixel(-3, 2), expected);
    EXPECT_EQ(seagreen->pixel(36, 21), expected);
    EXPECT_NEAR(expected.a, 127.0 / 255.0, 1e-6);

    // An invalid colour is no failure here: an image comes back, and it is transparent.
    const FilterImagePtr none = flood->createNode(context, context.region(), FloodParam(QColor()), nullptr, nullptr);
    ASSERT_TRUE(none);
    EXPECT_EQ(none->pixel(0, 5), FilterPixel{});
}

} // namespace
