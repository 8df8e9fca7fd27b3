// The colour and compositing kinds and merge, end to end through an
// element's filter.
#include "FilterGeneratorsTestSupport.h"

#include "filter/BlendParam.h"
#include "filter/ColorMatrixParam.h"
#include "filter/ComponentTransferParam.h"
#include "filter/CompositeParam.h"
#include "filter/ConvolveMatrixParam.h"
#include "filter/FilterFactory.h"
#include "filter/FilterImageBuilder.h"
#include "filter/FloodParam.h"
#include "filter/GaussianBlurParam.h"
#include "filter/MergeParam.h"
#include "filter/MorphologyParam.h"
#include "filter/OffsetParam.h"

#include <gtest/gtest.h>

namespace {

using namespace generatorstest;

// Builds chains of filter primitives, puts them on a rectangle and compares the outcome with
// precomputed colours. A chain is a list in which named() gives a primitive its inputs and its
// result name, so later entries can read earlier ones, and the last entry's output is the filter's
// result. Some tests read the rendered image directly, others paint the element on white, where
// transparency shows up as white. Probe primitives run a lambda inside a chain to check what
// pixels can't show: whether an image is shared and when it is released. The colour arithmetic is
// done in linear light, so the expected values can't be had by calculating on the 0..255 numbers.
const QColor seagreen(46, 139, 87);
const QColor white(Qt::white);

// Looks up each generator by element name, by kind name and by primitive, and compares the
// pointers, so the three lookups must give one shared instance and not merely equal ones.
TEST(FilterGenerators, EveryKindIsInTheFactory)
{
    const struct
    {
        const char *element;
        const char *kind;
        FilterParamPtr primitive;
        // The number of image inputs the generator declares. A flood has 0 because it makes its
        // own pixels, and feMerge counts as 1 although its parameter can list several results.
        int inputs;
    } kinds[] = {
        {"feColorMatrix", "filterByColorMatrix", ColorMatrixParam::saturate(0.5f), 1},
        {"feGaussianBlur", "filterByGaussianBlur", std::make_shared<GaussianBlurParam>(2.0), 1},
        {"feConvolveMatrix", "filterByConvolveMatrix", std::make_shared<ConvolveMatrixParam>(), 1},
        {"feMorphology", "filterByMorphology", std::make_shared<MorphologyParam>(2.0f, MorphologyParam::DILATE), 1},
        {"feComponentTransfer", "filterByComponentTransfer", std::make_shared<ComponentTransferParam>(), 1},
        {"feComposite", "filterByComposite", std::make_shared<CompositeParam>(), 2},
        {"feBlend", "blend", std::make_shared<BlendParam>(), 2},
        {"feFlood", "flood", std::make_shared<FloodParam>(), 0},
        {"feOffset", "offset", std::make_shared<OffsetParam>(), 1},
        {"feMerge", "merge", std::make_shared<MergeParam>(), 1},
    };
    for (const auto &k : kinds) {
        const FilterGeneratorPtr generator = FilterFactory::getGenerator(QLatin1String(k.element));
        // A null generator must end the test here, because the checks below dereference it.
        ASSERT_TRUE(generator) << k.element;
        EXPECT_EQ(FilterFactory::getGenerator(QLatin1String(k.kind)), generator) << k.element;
        EXPECT_EQ(FilterFactory::getGeneratorFor(*k.primitive), generator) << k.element;
        EXPECT_EQ(generator->getKind(), QLatin1String(k.kind));
        EXPECT_EQ(k.primitive->getKind(), QLatin1String(k.kind));
        EXPECT_EQ(generator->getElementName(), QLatin1String(k.element));
        EXPECT_EQ(generator->getInputCount(), k.inputs) << k.element;
    }
}

// An opaque seagreen rectangle over white, through one colour primitive.
TEST(FilterGenerators, ColourPrimitivesOnSeagreen)
{
    const struct
    {
        const char *name;
        FilterParamPtr primitive;
        // The colour on the page after conversion back from linear light. Seagreen is about
        // (0.027, 0.258, 0.095) in linear terms. Doubling green gives 0.516, which is 190 in sRGB;
        // the table {1, 0} turns red into 1 - 0.027 = 0.973, which is 252; blue at 0.095 falls in
        // the lower half of the discrete table and becomes 0; 0.5 * 0.095 + 0.25 = 0.298 is 148.
        QColor expected;
    } cases[] = {
        {"saturate 0", ColorMatrixParam::saturate(0.0f), QColor(123, 123, 123)},
        {"hueRotate 90", ColorMatrixParam::hueRotate(90.0f), QColor(87, 126, 163)},
        // Black at alpha 50 over white.
        {"luminanceToAlpha", ColorMatrixParam::luminanceToAlpha(), QColor(205, 205, 205)},
        {"gamma amplitude 2 on G",
         std::make_shared<ComponentTransferParam>(TransferFunction(), TransferFunction::gamma(2.0f, 1.0f, 0.0f),
                                                  TransferFunction(), TransferFunction()),
         QColor(46, 190, 87)},
        {"table 1 0 on R",
         std::make_shared<ComponentTransferParam>(TransferFunction::table({1.0f, 0.0f}), TransferFunction(),
                                                  TransferFunction(), TransferFunction()),
         QColor(252, 139, 87)},
        {"discrete 0 1 on B",
         std::make_shared<ComponentTransferParam>(TransferFunction(), TransferFunction(),
                                                  TransferFunction::discrete({0.0f, 1.0f}), TransferFunction()),
         QColor(46, 139, 0)},
        {"linear 0.5 0.25 on B",
         std::make_shared<ComponentTransferParam>(TransferFunction(), TransferFunction(),
                                                  TransferFunction::linear(0.5f, 0.25f), TransferFunction()),
         QColor(46, 139, 148)},
        // A matrix moving red into blue, its offsets in 0..255: blue gets
        // red plus 0.1 (linear).
        {"matrix with offset",
         ColorMatrixParam::matrix({{0, 0, 0, 0, 0}, {0, 1, 0, 0, 0}, {1, 0, 0, 0, 25.5f}, {0, 0, 0, 1, 0}}),
         QColor(0, 139, 100)},
    };
    for (const auto &c : cases) {
        // A new shape for each case, so no filter is carried over from the one before. It covers
        // pixels 20..179 both ways, which puts (100, 100) inside and (10, 10) outside.
        auto element = FilterTestShape::rectangle(20, 20, 160, 160, seagreen);
        filtered(element, {c.primitive});
        const QImage page = paintedOnWhite(*element);
        EXPECT_TRUE(near(page.pixelColor(100, 100), c.expected, 1, false)) << c.name;
        // Outside the rectangle the primitives keep transparency (white).
        EXPECT_TRUE(near(page.pixelColor(10, 10), white, 0, false)) << c.name;
    }
}

// A = flood rgb(200, 60, 30) at 0.8 as `in`, B = flood rgb(40, 120, 220) at
// 0.6 as `in2`.
TEST(FilterGenerators, CompositeAndBlendOfTwoFloods)
{
    // The alphas are the fractions in 0..255: 0.8 * 255 = 204 and 0.6 * 255 = 153.
    const QColor a(200, 60, 30, 204);
    const QColor b(40, 120, 220, 153);
    const struct
    {
        const char *name;
        FilterParamPtr primitive;
        // Straight, not premultiplied, sRGB with its alpha. The blends cover 0.8 + 0.6 - 0.48 =
        // 0.92, or 235. Xor keeps 0.8 * 0.4 + 0.6 * 0.2 = 0.44, or 112, and atop keeps the alpha
        // of b, 153. Arithmetic applies its factors to the product, `in`, `in2` and a constant:
        // 0.5 * 0.48 + 0.3 * 0.8 + 0.4 * 0.6 + 0.05 = 0.77, or 196. Swapping `in` and `in2` there
        // would give 0.79, so the case also fixes their order.
        QColor expected;
    } cases[] = {
        {"multiply", std::make_shared<BlendParam>(CompositeRule(CompositeRule::Type::Multiply)), QColor(126, 60, 90, 235)},
        {"screen", std::make_shared<BlendParam>(CompositeRule(CompositeRule::Type::Screen)), QColor(189, 110, 183, 235)},
        {"darken", std::make_shared<BlendParam>(CompositeRule(CompositeRule::Type::Darken)), QColor(128, 71, 91, 235)},
        {"lighten", std::make_shared<BlendParam>(CompositeRule(CompositeRule::Type::Lighten)),
         QColor(188, 104, 183, 235)},
        {"arithmetic", std::make_shared<CompositeParam>(CompositeRule::arithmetic(0.5f, 0.3f, 0.4f, 0.05f)),
         QColor(138, 105, 148, 196)},
        {"xor", std::make_shared<CompositeParam>(CompositeRule(CompositeRule::Type::Xor)), QColor(174, 82, 125, 112)},
        {"atop", std::make_shared<CompositeParam>(CompositeRule(CompositeRule::Type::Atop)), QColor(182, 77, 109, 153)},
    };
    for (const auto &c : cases) {
        // The row is const but the primitive behind its pointer is not, so the inputs can be set
        // here, once for the whole table. The names must match the result names of the two floods
        // below.
        c.primitive->setIn(QStringLiteral("a"));
        c.primitive->setIn2(QStringLiteral("b"));
        const Filtered out = filtered(FilterTestShape::rectangle(20, 20, 160, 160),
                                      {named(std::make_shared<FloodParam>(a), QString(), QStringLiteral("a")),
                                       named(std::make_shared<FloodParam>(b), QString(), QStringLiteral("b")),
                                       c.primitive});
        ASSERT_TRUE(out.isRendered()) << c.name;
        EXPECT_TRUE(near(out.at(100, 100), c.expected, 2)) << c.name;
        EXPECT_EQ(out.element->paintCount, 0) << c.name; // the floods read no source
    }
}

// Composites a red flood, which fills the whole filter region, with the shape. (10, 10) lies
// outside the shape but inside the region, so it tells the rules apart: In leaves it transparent,
// while Out keeps the flood there and clears the shape's interior.
TEST(FilterGenerators, CompositeInAndOutWithNamedResults)
{
    const QColor red(Qt::red);
    const struct
    {
        CompositeRule::Type rule;
        QString in2;
        QColor inside;
        QColor outside;
    } cases[] = {
        {CompositeRule::Type::In, QStringLiteral("SourceGraphic"), red, white},
        {CompositeRule::Type::Out, QStringLiteral("SourceGraphic"), white, red},
        {CompositeRule::Type::Over, QStringLiteral("src"), red, red},
        // An in2 that names nothing passes `in` through.
        {CompositeRule::Type::In, QStringLiteral("nosuch"), red, red},
    };
    for (const auto &c : cases) {
        auto element = FilterTestShape::rectangle(20, 20, 160, 160, seagreen);
        // An offset of nothing stores the source under a name of its own, so that the Over case
        // reads a named result where the others read SourceGraphic.
        filtered(element, {named(std::make_shared<OffsetParam>(), QStringLiteral("SourceGraphic"), QStringLiteral("src")),
                           named(std::make_shared<FloodParam>(red), QString(), QStringLiteral("f")),
                           named(std::make_shared<CompositeParam>(CompositeRule(c.rule)), QStringLiteral("f"),
                                 QStringLiteral("c"), c.in2)});
        const QImage page = paintedOnWhite(*element);
        EXPECT_TRUE(near(page.pixelColor(100, 100), c.inside, 0, false)) << int(c.rule) << qPrintable(c.in2);
        EXPECT_TRUE(near(page.pixelColor(10, 10), c.outside, 0, false)) << int(c.rule) << qPrintable(c.in2);
    }

    // A blend whose in2 names nothing passes `in` through too.
    auto element = FilterTestShape::rectangle(20, 20, 160, 160, seagreen);
    filtered(element, {named(std::make_shared<FloodParam>(red), QString(), QStringLiteral("f")),
                       named(std::make_shared<BlendParam>(CompositeRule(CompositeRule::Type::Multiply)),
                             QStringLiteral("f"), QStringLiteral("b"), QStringLiteral("nosuch"))});
    // Red outside the shape shows that the flood came through whole. Treating the unknown input as
    // SourceGraphic would leave the inside of the shape multiplied with seagreen, but this pixel
    // only tests the part beyond it.
    EXPECT_EQ(paintedOnWhite(*element).pixel(10, 10), qRgb(255, 0, 0));
}

TEST(FilterGenerators, MergeStacksItsInputsInOrder)
{
    const QColor halfRed(255, 0, 0, 127);
    const QColor halfBlue(0, 0, 255, 127);
    // Returns a new list on each call, because `<<` in the table appends to the list it is given.
    const auto floods = [&] {
        return QList<FilterParamPtr>{named(std::make_shared<FloodParam>(halfRed), QString(), QStringLiteral("r")),
                                     named(std::make_shared<FloodParam>(halfBlue), QString(), QStringLiteral("b"))};
    };
    const auto merge = [](const QStringList &inputs) {
        return named(std::make_shared<MergeParam>(inputs), QString(), QStringLiteral("m"));
    };
    // Seagreen moved right by 100 over the red half: (120..199, 20..179).
    const auto moved = named(std::make_shared<OffsetParam>(100, 0), QStringLiteral("SourceGraphic"),
                             QStringLiteral("o"));
    // Red at alpha 127 over white: green and blue keep 255 - 127 = 128.
    const QColor redOverWhite(255, 128, 128);
    const struct
    {
        const char *name;
        QList<FilterParamPtr> chain;
        // Column 150 is covered by the shape both before and after the move by 100, column 50 only
        // before it. In the chains with the offset, 150 therefore shows the stacking order and 50
        // shows the flood alone. For two half floods the alpha is 0.498 + 0.502 * 0.498 = 0.748,
        // so a quarter of the white page comes through and green is 64.
        QColor at150;
        QColor at50;
    } cases[] = {
        {"red, then blue", floods() << merge({QStringLiteral("r"), QStringLiteral("b")}), QColor(181, 64, 224),
         QColor(181, 64, 224)},
        {"blue, then red", floods() << merge({QStringLiteral("b"), QStringLiteral("r")}), QColor(224, 64, 181),
         QColor(224, 64, 181)},
        {"flood under the offset", floods() << moved << merge({QStringLiteral("r"), QStringLiteral("o")}), seagreen,
         redOverWhite},
        {"offset under the flood", floods() << moved << merge({QStringLiteral("o"), QStringLiteral("r")}),
         QColor(189, 101, 62), redOverWhite},
        // Entries that name nothing are skipped.
        {"none, unknown and red", floods() << merge({QString(), QStringLiteral("nosuch"), QStringLiteral("r")}),
         redOverWhite, redOverWhite},
        // No input gives transparency.
        {"empty list", floods() << merge({}), white, white},
        {"nothing resolves", floods() << merge({QStringLiteral("nosuch")}), white, white},
        // Without a list the previous output goes on.
        {"no list", floods() << named(std::make_shared<MergeParam>(), QString(), QStringLiteral("m")),
         QColor(128, 128, 255), QColor(128, 128, 255)},
    };
    for (const auto &c : cases) {
        auto element = FilterTestShape::rectangle(20, 20, 160, 160, seagreen);
        filtered(element, c.chain);
        const QImage page = paintedOnWhite(*element);
        EXPECT_TRUE(near(page.pixelColor(150, 100), c.at150, 1, false)) << c.name;
        EXPECT_TRUE(near(page.pixelColor(50, 100), c.at50, 1, false)) << c.name;
    }
}

TEST(FilterGenerators, MergeInputsAreKeptUntilTheMergeReadsThem)
{
    // "a" is read only by the merge, two primitives later; then nobody reads
    // it any more.
    std::weak_ptr<const FilterImage> first;
    // Starts as true so that the test fails if the probe after the merge never runs.
    bool firstAliveAfterMerge = true;
    const auto makeA = std::make_shared<ProbeTestParam>(
        [&](FilterContext &context, const QRect &region, const FilterImagePtr &, const FilterImagePtr &) {
            FilterImageBuilder builder(region, context);
            for (int y = 0; y < region.height(); ++y)
                for (int x = 0; x < region.width(); ++x) {
                    // Four floats a pixel, in the order red, green, blue, alpha. Rows and columns
                    // count from 0 within the region, wherever the region itself lies.
                    float *p = builder.row(y) + 4 * x;
                    p[0] = 1.0f;
                    p[1] = p[2] = 0.0f;
                    p[3] = 1.0f;
                }
            FilterImagePtr image = builder.freeze();
            // Only a weak reference is kept. A shared one would hold the image alive and defeat
            // the check.
            first = image;
            return image;
        },
        0);
    makeA->setResult(QStringLiteral("a"));
    // Has no input name, so it reads the previous output, the merge's, and hands it on unchanged.
    // That makes the rendered result the merged image.
    const auto after = std::make_shared<ProbeTestParam>(
        [&](FilterContext &, const QRect &, const FilterImagePtr &, const FilterImagePtr &in) {
            firstAliveAfterMerge = !first.expired();
            return in;
        },
        1);
    auto element = FilterTestShape::rectangle(20, 20, 160, 160, seagreen);
    const Filtered out = filtered(
        element, {makeA, named(std::make_shared<FloodParam>(QColor(0, 0, 255, 127)), QString(), QStringLiteral("b")),
                  named(std::make_shared<OffsetParam>(), QStringLiteral("b"), QStringLiteral("c")),
                  named(std::make_shared<MergeParam>(QStringList{QStringLiteral("a"), QStringLiteral("c")}), QString(),
                        QStringLiteral("m")),
                  after});
    ASSERT_TRUE(out.isRendered());
    // Blue at half alpha over opaque red: the red was still there.
    EXPECT_TRUE(near(out.at(100, 100), QColor(188, 0, 187, 255), 1));
    // The colour check above shows that the image existed and was merged, so an expired reference
    // here means it was released after use.
    EXPECT_FALSE(firstAliveAfterMerge);
}

// Kinds whose parameters leave the input as it is give that very image on.
TEST(FilterGenerators, PassThroughsShareTheirInput)
{
    const struct
    {
        const char *name;
        FilterParamPtr primitive;
    } cases[] = {
        {"identity transfer", std::make_shared<ComponentTransferParam>()},
        {"identity matrix", ColorMatrixParam::matrix({{1, 0, 0, 0, 0}, {0, 1, 0, 0, 0}, {0, 0, 1, 0, 0}, {0, 0, 0, 1, 0}})},
        {"blur -1 3", std::make_shared<GaussianBlurParam>(-1.0, 3.0)},
        {"blur 0", std::make_shared<GaussianBlurParam>(0.0)},
        {"morphology 0", std::make_shared<MorphologyParam>(0.0f, MorphologyParam::ERODE)},
        {"morphology -5", std::make_shared<MorphologyParam>(-5.0f, MorphologyParam::DILATE)},
        {"morphology 3 -1", std::make_shared<MorphologyParam>(3.0f, -1.0f, true)},
        {"composite without in2", std::make_shared<CompositeParam>(CompositeRule(CompositeRule::Type::Xor))},
        {"blend without in2", std::make_shared<BlendParam>(CompositeRule(CompositeRule::Type::Screen))},
    };
    for (const auto &c : cases) {
        // Starts as false, so a probe that is never called counts as a failure.
        bool same = false;
        const auto probe = std::make_shared<ProbeTestParam>(
            [&](FilterContext &, const QRect &, const FilterImagePtr &in2, const FilterImagePtr &in) {
                // Compares pointers, not pixels: a copy with equal content fails. The null test
                // keeps two missing inputs from passing as the same image.
                same = in && in == in2;
                return in;
            },
            2);
        // The primitive under test reads SourceGraphic and stores its result as "p"; the probe
        // then receives that result and the source side by side.
        probe->setIn(QStringLiteral("p"));
        probe->setIn2(QStringLiteral("SourceGraphic"));
        const Filtered out = filtered(FilterTestShape::rectangle(20, 20, 160, 160, seagreen),
                                      {named(c.primitive, QStringLiteral("SourceGraphic"), QStringLiteral("p")), probe});
        ASSERT_TRUE(out.isRendered()) << c.name;
        EXPECT_TRUE(same) << c.name;
    }

    // An all-identity transfer's result is what a later primitive reads.
    auto element = FilterTestShape::rectangle(20, 20, 160, 160, seagreen);
    filtered(element, {named(std::make_shared<ComponentTransferParam>(), QString(), QStringLiteral("ct")),
                       named(std::make_shared<FloodParam>(Qt::blue), QString(), QStringLiteral("f")),
                       named(std::make_shared<OffsetParam>(10, 0), QStringLiteral("ct"), QStringLiteral("o"))});
    const QImage page = paintedOnWhite(*element);
    // The shape at 20..179 moves right by 10 to start at 30, so 25 is bare page and 35 is
    // seagreen. Had the offset read the flood just before it instead of "ct", both pixels would be
    // blue.
    EXPECT_EQ(page.pixelColor(25, 100), white);
    EXPECT_EQ(page.pixelColor(35, 100), seagreen);
}

} // namespace
