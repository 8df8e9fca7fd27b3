/*
 * Holds one table of filter primitives, each built in code and paired with the exact element text
 * expected for it, and runs that table through the writer and the reader. The first test takes the
 * entries one at a time: object to text in the document and SVG forms, text back to an object, and
 * that object to text again, under two default locales. The second test puts the whole table into
 * one filter and checks that the chain survives in order. The table is built anew at each call and
 * each entry creates its primitive on demand, so the passes share no objects.
 */
#include "PrimitiveXmlSupport.h"

#include "filter/BlendParam.h"
#include "filter/ColorMatrixParam.h"
#include "filter/ComponentTransferParam.h"
#include "filter/CompositeParam.h"
#include "filter/ConvolveMatrixParam.h"
#include "filter/DiffuseLightingParam.h"
#include "filter/DisplacementMapParam.h"
#include "filter/DistantLight.h"
#include "filter/GaussianBlurParam.h"
#include "filter/MergeParam.h"
#include "filter/MorphologyParam.h"
#include "filter/PointLight.h"
#include "filter/SpecularLightingParam.h"
#include "filter/SpotLight.h"
#include "filter/TurbulenceParam.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Sets the names on the primitive and returns the same pointer with its concrete type, so that it
// can wrap a constructor call in a single expression. A null argument leaves what the constructor
// set; an empty string would overwrite it.
template <class Param>
std::shared_ptr<Param> named(std::shared_ptr<Param> primitive, const char *result, const char *in = nullptr,
                             const char *in2 = nullptr, const char *desc = nullptr)
{
    primitive->setResult(QString::fromUtf8(result));
    if (in)
        primitive->setIn(QString::fromUtf8(in));
    if (in2)
        primitive->setIn2(QString::fromUtf8(in2));
    if (desc)
        primitive->setDesc(QString::fromUtf8(desc));
    return primitive;
}

// One entry of the table. The name only labels failures.
struct RoundTrip {
    const char *name;
    // A function and not a ready object, so that each use works on a primitive of its own and
    // cannot see changes made by another.
    std::function<FilterParamPtr()> make;
    const char *text; // the element as both forms write it
};

// Both tests walk this list, so an entry added here is checked alone and as a link of the chain.
// The texts are compared byte for byte, including the order of the attributes, which differs from
// kind to kind.
std::vector<RoundTrip> roundTrips()
{
    return {
        {"colour matrix",
         [] {
             // The fifth column is held on a scale of 0 to 255 but written as a fraction: 127.5 /
             // 255 = 0.5, the fifth number of the text. The factors in the other columns go out
             // unscaled. Each number is followed by a space, so the list ends with one.
             QList<QList<float>> rows = {{1, 0, 0, 0, 127.5f}, {0, 1, 0, 0, 0}, {0, 0, 1, 0, 0}, {0, 0, 0, 1, 0}};
             return named(ColorMatrixParam::matrix(rows), "cm", "SourceGraphic");
         },
         "<feColorMatrix in=\"SourceGraphic\" type=\"matrix\" values=\"1.0 0.0 0.0 0.0 0.5 0.0 1.0 0.0 0.0 0.0 0.0 "
         "0.0 1.0 0.0 0.0 0.0 0.0 0.0 1.0 0.0 \" result=\"cm\"/>"},
        {"saturate", [] { return named(ColorMatrixParam::saturate(0.5f), "s", nullptr, nullptr, "d"); },
         "<feColorMatrix type=\"saturate\" values=\"0.5\" result=\"s\" desc=\"d\"/>"},
        {"hue rotation", [] { return named(ColorMatrixParam::hueRotate(90.0f), "h"); },
         "<feColorMatrix type=\"hueRotate\" values=\"90.0\" result=\"h\"/>"},
        {"luminance to alpha", [] { return named(ColorMatrixParam::luminanceToAlpha(), "l"); },
         "<feColorMatrix type=\"luminanceToAlpha\" result=\"l\"/>"},
        {"component transfer",
         [] {
             // The four functions go to the red, green, blue and alpha elements in this order,
             // each writing only the attributes of its own type. A transfer built without
             // functions, as in the next entry, writes no child elements and closes itself.
             return named(std::make_shared<ComponentTransferParam>(
                              TransferFunction::linear(0.5f, 0.25f), TransferFunction::gamma(2.0f, 1.0f, 0.0f),
                              TransferFunction::table({1.0f, 0.0f}), TransferFunction::discrete({0.0f, 0.5f, 1.0f})),
                          "ct", "a");
         },
         "<feComponentTransfer in=\"a\" result=\"ct\"><feFuncR type=\"linear\" slope=\"0.5\" intercept=\"0.25\"/>"
         "<feFuncG type=\"gamma\" amplitude=\"2.0\" exponent=\"1.0\" offset=\"0.0\"/><feFuncB type=\"table\" "
         "tableValues=\"1.0 0.0 \"/><feFuncA type=\"discrete\" tableValues=\"0.0 0.5 1.0 \"/></feComponentTransfer>"},
        {"identity transfer", [] { return named(std::make_shared<ComponentTransferParam>(), "ct"); },
         "<feComponentTransfer result=\"ct\"/>"},
        {"arithmetic composite",
         [] {
             // The arguments become k1 to k4 in order. They are floats, and 0.3f widened to double
             // is about 0.3000000119, so the expected "0.3" fails if the writer prints more digits
             // than a float holds.
             return named(std::make_shared<CompositeParam>(CompositeRule::arithmetic(0.5f, 0.3f, 0.4f, 0.05f)), "c",
                          "A", "B");
         },
         "<feComposite in=\"A\" in2=\"B\" result=\"c\" operator=\"arithmetic\" k1=\"0.5\" k2=\"0.3\" k3=\"0.4\" "
         "k4=\"0.05\"/>"},
        {"atop composite",
         [] {
             // The factors k1 to k4 belong to the arithmetic rule alone; this one writes just its
             // operator.
             return named(std::make_shared<CompositeParam>(CompositeRule(CompositeRule::Type::Atop)), "c", "A", "B",
                          "d");
         },
         "<feComposite in=\"A\" in2=\"B\" result=\"c\" desc=\"d\" operator=\"atop\"/>"},
        {"blend",
         [] {
             // Takes the same CompositeRule type as the composite but writes it as mode, and
             // before desc, where the composite puts its operator after desc.
             return named(std::make_shared<BlendParam>(CompositeRule(CompositeRule::Type::Multiply)), "b", "A", "B",
                          "d");
         },
         "<feBlend in=\"A\" in2=\"B\" result=\"b\" mode=\"multiply\" desc=\"d\"/>"},
        {"merge",
         [] {
             // Neither the null name nor the empty one gets a node, so four inputs give two merge
             // nodes.
             return named(std::make_shared<MergeParam>(QStringList{QStringLiteral("a"), QString(), QString(""),
                                                                   QStringLiteral("SourceGraphic")}),
                          "m", nullptr, nullptr, "d");
         },
         "<feMerge result=\"m\" desc=\"d\"><feMergeNode in=\"a\"/><feMergeNode in=\"SourceGraphic\"/></feMerge>"},
        {"blur", [] { return named(std::make_shared<GaussianBlurParam>(0.1, 2.5), "g", "SourceGraphic"); },
         "<feGaussianBlur in=\"SourceGraphic\" stdDeviation=\"0.1 2.5\" result=\"g\"/>"},
        {"one-value blur", [] { return named(std::make_shared<GaussianBlurParam>(3.0), "g"); },
         "<feGaussianBlur stdDeviation=\"3.0 3.0\" result=\"g\"/>"},
        {"erosion", [] { return named(std::make_shared<MorphologyParam>(1.0f, 2.0f, false), "m"); },
         "<feMorphology operator=\"erode\" radius=\"1.0 2.0\" result=\"m\"/>"},
        {"dilation", [] { return named(std::make_shared<MorphologyParam>(0.5f, MorphologyParam::DILATE), "m", "x"); },
         "<feMorphology in=\"x\" operator=\"dilate\" radius=\"0.5 0.5\" result=\"m\"/>"},
        {"convolution",
         [] {
             // The entries are written as they stand together with a divisor of 1.0, so reading
             // divides them by 1 and gets the same kernel. No unit length is set here, and the
             // text still carries the default of 1.0 for both axes.
             auto convolve = std::make_shared<ConvolveMatrixParam>(
                 3, 3, QList<float>{0, 1, 0, 1, -4, 1, 0, 1, 0}, 0.25f);
             convolve->setTarget(0, 1);
             convolve->setEdgeMode(ConvolveMatrixParam::EDGE_WRAP);
             convolve->setPreserveAlpha(true);
             return named(convolve, "k");
         },
         "<feConvolveMatrix order=\"3 3\" kernelMatrix=\"0.0 1.0 0.0 1.0 -4.0 1.0 0.0 1.0 0.0 \" bias=\"0.25\" "
         "targetX=\"0\" targetY=\"1\" kernelUnitLength=\"1.0 1.0\" edgeMode=\"wrap\" preserveAlpha=\"true\" "
         "divisor=\"1.0\" result=\"k\"/>"},
        {"convolution of two taps",
         [] {
             // Width 2 and height 1 make a swap of the two visible: the order must read "2 1", and
             // the target column 1 lies inside the kernel only when it is two wide.
             auto convolve = std::make_shared<ConvolveMatrixParam>(2, 1, QList<float>{0.5f, 0.5f}, 0.0f);
             convolve->setTarget(1, 0);
             convolve->setEdgeMode(ConvolveMatrixParam::EDGE_NONE);
             convolve->setKernelUnitLength(0.5f, 2.0f);
             return named(convolve, "k", "SourceAlpha", nullptr, "d");
         },
         "<feConvolveMatrix in=\"SourceAlpha\" order=\"2 1\" kernelMatrix=\"0.5 0.5 \" bias=\"0.0\" targetX=\"1\" "
         "targetY=\"0\" kernelUnitLength=\"0.5 2.0\" edgeMode=\"none\" preserveAlpha=\"false\" divisor=\"1.0\" "
         "result=\"k\" desc=\"d\"/>"},
        {"displacement",
         [] {
             // The channels differ, so exchanging the x and y selectors would change the text.
             return named(std::make_shared<DisplacementMapParam>(DisplacementMapParam::B, DisplacementMapParam::G,
                                                                 20.5),
                          "dm", "SourceGraphic", "map", "d");
         },
         "<feDisplacementMap in=\"SourceGraphic\" in2=\"map\" desc=\"d\" result=\"dm\" scale=\"20.5\" "
         "xChannelSelector=\"B\" yChannelSelector=\"G\"/>"},
        {"turbulence",
         [] { return named(std::make_shared<TurbulenceParam>(0.0125, 0.05, 3, -7, true, true), "t"); },
         "<feTurbulence baseFrequency=\"0.0125 0.05\" numOctaves=\"3\" seed=\"-7\" stitchTiles=\"stitch\" "
         "type=\"fractalNoise\" result=\"t\"/>"},
        {"plain turbulence",
         [] { return named(std::make_shared<TurbulenceParam>(0.00155, 0.00155, 1, 0, false, false), "t"); },
         "<feTurbulence baseFrequency=\"0.00155 0.00155\" numOctaves=\"1\" seed=\"0\" stitchTiles=\"noStitch\" "
         "type=\"turbulence\" result=\"t\"/>"},
        {"diffuse lighting with a point light",
         [] {
             // The light carries the colour, but it is written as lighting-color on the lighting
             // element and not on the light's own child element. Reading has to bring it back from
             // there, or the second writing would differ.
             return named(std::make_shared<DiffuseLightingParam>(
                              5.0, 1.5, std::make_shared<PointLight>(10.0, 20.0, 30.0, QColor(128, 128, 128))),
                          "dl", "SourceAlpha");
         },
         "<feDiffuseLighting in=\"SourceAlpha\" result=\"dl\" surfaceScale=\"5.0\" diffuseConstant=\"1.5\" "
         "lighting-color=\"rgb(128,128,128)\"><fePointLight x=\"10.0\" y=\"20.0\" z=\"30.0\"/></feDiffuseLighting>"},
        {"diffuse lighting with a distant light",
         [] {
             // White is spelled out as rgb(255,255,255): lighting colours are not shortened to
             // keywords the way opaque flood colours are.
             return named(std::make_shared<DiffuseLightingParam>(
                              1.0, 1.0, std::make_shared<DistantLight>(30.0, 45.5, QColor(Qt::white))),
                          "dl", nullptr, nullptr, "d");
         },
         "<feDiffuseLighting result=\"dl\" desc=\"d\" surfaceScale=\"1.0\" diffuseConstant=\"1.0\" "
         "lighting-color=\"rgb(255,255,255)\"><feDistantLight azimuth=\"30.0\" elevation=\"45.5\"/>"
         "</feDiffuseLighting>"},
        {"specular lighting with a spot light",
         [] {
             // Two exponents share one attribute name: 20.0 belongs to the lighting element and
             // 2.0 to the spot light inside it. Their values differ, so mixing them up would show
             // in the text.
             return named(std::make_shared<SpecularLightingParam>(
                              1.0, 1.0, 20.0,
                              std::make_shared<SpotLight>(500.0, 100.0, 300.0, 500.0, 500.0, 0.0, 2.0, 30.0,
                                                          QColor(255, 238, 221))),
                          "sl");
         },
         "<feSpecularLighting result=\"sl\" surfaceScale=\"1.0\" specularConstant=\"1.0\" specularExponent=\"20.0\" "
         "lighting-color=\"rgb(255,238,221)\"><feSpotLight x=\"500.0\" y=\"100.0\" z=\"300.0\" pointsAtX=\"500.0\" "
         "pointsAtY=\"500.0\" pointsAtZ=\"0.0\" specularExponent=\"2.0\" limitingConeAngle=\"30.0\"/>"
         "</feSpecularLighting>"},
    };
}

// Each kind is written exactly, reads back as a primitive of the same kind
// with the same names, and writes the same bytes again; in both forms and
// whatever the default locale.
TEST(PrimitiveRoundTripTest, EveryKindWritesExactlyAndReadsBackToTheSameBytes)
{
    // German number formatting uses a decimal comma. A writer that followed the default locale
    // would turn 0.5 into "0,5" and fail the exact comparison below.
    for (const QLocale &locale : {QLocale(QLocale::English), germanLocale()}) {
        // Covers writing and reading alike. The destructor puts the previous default back after
        // each pass, also when a fatal assertion leaves the test early, so other tests don't
        // inherit the German locale.
        const DefaultLocaleScope scope(locale);
        for (const RoundTrip &c : roundTrips()) {
            const FilterParamPtr primitive = c.make();
            const QString text = primitiveDocumentText(primitive);
            EXPECT_EQ(text.toStdString(), c.text) << c.name << " " << locale.name().toStdString();
            // The two forms must agree for a lone primitive, so reading back the document form is
            // enough.
            EXPECT_EQ(primitiveSvgText(primitive), text) << c.name;

            FilterReader reader;
            const FilterParamPtr again = readAnyPrimitive(reader, text);
            // Fatal because the pointer is dereferenced below; a failure here ends the whole test,
            // and the entries after it are not tried.
            ASSERT_TRUE(again) << c.name << ": " << reader.warnings.getText().toStdString();
            EXPECT_EQ(reader.warningCount(), 0) << c.name << ": " << reader.warnings.getText().toStdString();
            EXPECT_EQ(again->getKind(), primitive->getKind()) << c.name;
            EXPECT_EQ(again->getResult(), primitive->getResult()) << c.name;
            EXPECT_EQ(again->getIn(), primitive->getIn()) << c.name;
            EXPECT_EQ(again->getDesc(), primitive->getDesc()) << c.name;
            // Writing once more also covers what no getter above compares, such as the second
            // input, the numbers and the light sources.
            EXPECT_EQ(primitiveDocumentText(again).toStdString(), c.text) << c.name;
        }
    }
}

// All kinds in one filter: each element's reading ends on its own end tag,
// so the chain reads back whole and in order.
TEST(PrimitiveRoundTripTest, AChainOfEveryKindReadsBackWhole)
{
    auto filter = std::make_shared<FilterDefinition>();
    filter->setId(QStringLiteral("F"));
    QList<FilterParamPtr> chain;
    for (const RoundTrip &c : roundTrips())
        chain.append(c.make());
    filter->setPrimitives(chain);
    const QString text = writeFilterText(filter);

    FilterReader reader;
    const FilterDefinitionPtr again = reader.readElement(text).filter();
    ASSERT_TRUE(again);
    // Fatal as well, since the loop below uses one index for both lists.
    ASSERT_EQ(again->getPrimitives().size(), chain.size()) << reader.warnings.getText().toStdString();
    for (qsizetype i = 0; i < chain.size(); ++i)
        EXPECT_EQ(again->getPrimitives().at(i)->getKind(), chain.at(i)->getKind()) << i;
    // Several entries are of the same class, such as the two blurs, so comparing kinds alone could
    // miss an exchange of such entries or a lost value. The full text shows both.
    EXPECT_EQ(writeFilterText(again), text);
}

} // namespace
