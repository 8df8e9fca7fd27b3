#include "AttrFixture.h"

#include "format/BooleanParser.h"
#include "format/DimensionParser.h"
#include "format/EditControlParser.h"
#include "format/FillMethodParser.h"
#include "format/FillRuleParser.h"
#include "format/FontSizeParser.h"
#include "format/FractionParser.h"
#include "format/IntegerParser.h"
#include "format/LengthXParser.h"
#include "format/LengthYParser.h"
#include "format/NumberValueParser.h"
#include "format/PointParser.h"
#include "format/RenderingHintsParser.h"
#include "format/TransformListParser.h"
#include "format/ViewBox.h"
#include "util/FormatException.h"
#include "util/NumberText.h"

#include <gtest/gtest.h>

namespace {

class ValueSyntaxTest : public ::testing::Test
{
protected:
    ValueSyntaxTest() : context(testRegistry(), &warnings)
    {
        // As while an element's attributes are read: its own map is the
        // parent map.
        context.setParentProperties(parent);
    }

    void setParentFontSize(float size, FontSizeValue::Unit unit)
    {
        parent->insert(QStringLiteral("font-size"), ReadValue::of(FontSizeValue{size, unit}));
    }

    float lengthX(const char *text) { return LengthXParser().length(context, QString::fromUtf8(text)); }
    float lengthY(const char *text) { return LengthYParser().length(context, QString::fromUtf8(text)); }
    FontSizeValue fontSize(const char *text) { return FontSizeParser::fontSize(context, QString::fromUtf8(text)); }
    QTransform transform(const char *text) { return TransformListParser::transform(context, QString::fromUtf8(text)); }

    WarningCollector warnings;
    ReadContext context;
    PropertyMapPtr parent = PropertyMap::create();
};

TEST_F(ValueSyntaxTest, LengthsCountNinetySixPixelsToTheInch)
{
    const struct
    {
        const char *text;
        float pixels;
    } cases[] = {
        {"1in", 96.0f},  {"2.54cm", float(2.54 * 37.7953)}, {"10mm", float(10 * 3.77953)},
        {"2pc", 24.0f},  {"12pt", 16.0f},                    {"3PX", 3.0f},
        {" 5 ", 5.0f},   {"\t7px\n", 7.0f},                  {"-1.5", -1.5f},
    };
    for (const auto &c : cases)
        EXPECT_EQ(lengthX(c.text), c.pixels) << c.text;
    EXPECT_EQ(NumberText::toString(lengthX("2.54cm")), QStringLiteral("96.00006"));
}

TEST_F(ValueSyntaxTest, PercentagesCountTheViewBoxPerAxis)
{
    EXPECT_EQ(lengthX("50%"), 0.5f);
    EXPECT_EQ(lengthY("50%"), 0.5f);
    ViewBox::setCurrent(context, QRectF(0, 0, 800, 600));
    EXPECT_EQ(lengthX("50%"), 400.0f);
    EXPECT_EQ(lengthY("50%"), 300.0f);
}

TEST_F(ValueSyntaxTest, EmCountsTheParentFontSizeOrTwelvePixels)
{
    // Without a font size every em is 12 pixels (1em is 12, 2em 24).
    EXPECT_EQ(lengthX("1em"), 12.0f);
    EXPECT_EQ(lengthX("2em"), 24.0f);
    EXPECT_EQ(lengthX("0.5em"), 6.0f);
    setParentFontSize(12.0f, FontSizeValue::Unit::Point);
    EXPECT_EQ(lengthX("2em"), 32.0f);
    setParentFontSize(10.0f, FontSizeValue::Unit::Pixel);
    EXPECT_EQ(lengthY("2em"), 20.0f);

    // Without parent properties an em has nothing to refer to.
    context.setParentProperties(nullptr);
    EXPECT_THROW(lengthX("2em"), FormatException);
}

TEST_F(ValueSyntaxTest, FontSizesKeepPointsOrPixels)
{
    using Unit = FontSizeValue::Unit;
    const struct
    {
        const char *text;
        FontSizeValue expected;
    } cases[] = {
        {"1in", {72.0f, Unit::Point}},         {"1cm", {37.7953f, Unit::Pixel}},
        {"10mm", {float(10 * 3.77953), Unit::Pixel}}, {"1pc", {12.0f, Unit::Point}},
        {"11PT", {11.0f, Unit::Point}},        {"13px", {13.0f, Unit::Pixel}},
        {"14", {14.0f, Unit::Pixel}},          {"2em", {24.0f, Unit::Point}},
        {"0.5em", {6.0f, Unit::Point}},        {"50%", {0.5f, Unit::Pixel}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(fontSize(c.text), c.expected) << c.text;

    setParentFontSize(10.0f, Unit::Pixel);
    EXPECT_EQ(fontSize("2em"), (FontSizeValue{20.0f, Unit::Pixel}));
    setParentFontSize(9.0f, Unit::Point);
    EXPECT_EQ(fontSize("2em"), (FontSizeValue{18.0f, Unit::Point}));
    ViewBox::setCurrent(context, QRectF(0, 0, 800, 600));
    EXPECT_EQ(fontSize("10%"), (FontSizeValue{80.0f, Unit::Pixel}));
}

TEST_F(ValueSyntaxTest, NumbersThatAreNotFiniteFloatsAreRefused)
{
    const char *texts[] = {"NaN", "Infinity", "-Infinity", "1e39", "12 pt x", "", "abc", "1,5"};
    for (const char *text : texts) {
        const QString value = QString::fromUtf8(text);
        EXPECT_THROW(LengthXParser().parse(context, value), FormatException) << text;
        EXPECT_THROW(FontSizeParser().parse(context, value), FormatException) << text;
        EXPECT_THROW(NumberValueParser().parse(context, value), FormatException) << text;
        EXPECT_THROW(FractionParser::fraction(value), FormatException) << text;
    }
    for (const char *text : {"NaN 1", "1 Infinity", "1e39 0", "12 pt"})
        EXPECT_THROW(PointParser::point(QString::fromUtf8(text)), FormatException) << text;
    // A number in range whose length is not.
    EXPECT_THROW(lengthX("1e37in"), FormatException);
    EXPECT_THROW(fontSize("1e37in"), FormatException);
    EXPECT_THROW(IntegerParser().parse(context, QStringLiteral("1.5")), FormatException);
    EXPECT_THROW(IntegerParser().parse(context, QStringLiteral("99999999999")), FormatException);
}

TEST_F(ValueSyntaxTest, PlainNumbersFractionsAndWholeNumbers)
{
    const ReadValue opacity = NumberValueParser().parse(context, QStringLiteral("0.4"));
    ASSERT_TRUE(opacity.is<float>());
    EXPECT_EQ(*opacity.get<float>(), 0.4f);
    const ReadValue depth = IntegerParser().parse(context, QStringLiteral("-7"));
    ASSERT_TRUE(depth.is<int>());
    EXPECT_EQ(*depth.get<int>(), -7);
    EXPECT_EQ(FractionParser::fraction(QStringLiteral("50%")), 0.5);
    EXPECT_EQ(FractionParser::fraction(QStringLiteral("25%%")), 0.25);
    EXPECT_EQ(FractionParser::fraction(QStringLiteral("0.75")), 0.75);
    EXPECT_TRUE(FractionParser().parse(context, QStringLiteral("1")).is<double>());
}

TEST_F(ValueSyntaxTest, PointsAndDimensions)
{
    EXPECT_EQ(PointParser::point(QStringLiteral("1.5,2;3")), QPointF(1.5, 2));
    EXPECT_EQ(PointParser::point(QStringLiteral(" 4\t5 ")), QPointF(4, 5));
    EXPECT_EQ(PointParser::point(QString()), std::nullopt);
    EXPECT_THROW(PointParser::point(QStringLiteral("4")), FormatException);
    EXPECT_THROW(PointParser::point(QStringLiteral("4 NaN")), FormatException);

    EXPECT_EQ(DimensionParser::dimension(QStringLiteral("(800.9, 600.2)")), QSize(800, 600));
    EXPECT_EQ(DimensionParser::dimension(QStringLiteral("1 100000")), QSize(1, 100000));
    EXPECT_EQ(DimensionParser::dimension(QString()), std::nullopt);
    const char *refused[] = {"0 600", "800 100001", "-5 5", "0.9 5", "800", "1e10 5", "Infinity 5"};
    for (const char *text : refused)
        EXPECT_THROW(DimensionParser::dimension(QString::fromUtf8(text)), FormatException) << text;
}

TEST_F(ValueSyntaxTest, TransformListsApplyLeftToRight)
{
    EXPECT_EQ(transform("translate(10)").map(QPointF(0, 0)), QPointF(10, 0));
    EXPECT_EQ(transform("rotate(90 10 10)").map(QPointF(10, 0)), QPointF(20, 10));
    EXPECT_EQ(transform("scale(2)"), QTransform::fromScale(2, 2));
    EXPECT_EQ(transform("scale()"), QTransform());
    EXPECT_EQ(transform("translate(5,5) scale(2)").map(QPointF(1, 1)), QPointF(7, 7));
    EXPECT_EQ(transform("scale(2) translate(5,5)").map(QPointF(1, 1)), QPointF(12, 12));
    EXPECT_EQ(transform("matrix(1 2 3 4 5 6)"), QTransform(1, 2, 3, 4, 5, 6));
    EXPECT_EQ(transform("rotate(180)").map(QPointF(1, 2)), QPointF(-1, -2));
    EXPECT_EQ(transform("skewX(45)").map(QPointF(0, 1)).y(), 1.0);
    EXPECT_NEAR(transform("skewX(45)").map(QPointF(0, 1)).x(), 1.0, 1e-12);
    EXPECT_NEAR(transform("skewY(45)").map(QPointF(1, 0)).y(), 1.0, 1e-12);
    // Numbers beyond an operation's count are passed over.
    EXPECT_EQ(transform("translate(1 2 3) scale(3)").map(QPointF(1, 1)), QPointF(4, 5));
    // Names are case-sensitive; other words are passed over.
    EXPECT_EQ(transform("Translate(5)"), QTransform());
    EXPECT_EQ(transform("foo(3) translate(0 4)").map(QPointF(0, 0)), QPointF(0, 4));
    EXPECT_TRUE(warnings.getText().isEmpty()) << warnings.getText().toStdString();
}

TEST_F(ValueSyntaxTest, MalformedTransformListsGiveTheIdentityWithAWarning)
{
    const char *texts[] = {"matrix(1 0 0 1)", "matrix(1 0 0 1 0 0 0)", "translate(a)", "scale(NaN)",
                           "translate(Infinity)", "scale(1e200) scale(1e200)"};
    for (const char *text : texts) {
        warnings.clear();
        EXPECT_EQ(transform(text), QTransform()) << text;
        EXPECT_FALSE(warnings.getText().isEmpty()) << text;
    }
    warnings.clear();
    EXPECT_EQ(transform("matrix(1 0 0 1)"), QTransform());
    EXPECT_TRUE(warnings.getText().contains(QStringLiteral("invalid transform matrix."))) << warnings.getText().toStdString();
}

TEST_F(ValueSyntaxTest, WordValues)
{
    const auto rule = [&](const char *text) { return *FillRuleParser().parse(context, QString::fromUtf8(text)).get<int>(); };
    EXPECT_EQ(rule("nonzero"), 1);
    EXPECT_EQ(rule("xyz"), 1);
    EXPECT_EQ(rule("even-odd"), 0);
    EXPECT_EQ(rule(" evenodd "), 0);

    EXPECT_EQ(RenderingHintsParser::hints(QStringLiteral("optimizeSpeed")), (RenderingHintsValue{2, false}));
    EXPECT_EQ(RenderingHintsParser::hints(QString()), (RenderingHintsValue{1, true}));
    EXPECT_EQ(RenderingHintsParser::hints(QStringLiteral("antiAliasingOff;strokePrecise")), (RenderingHintsValue{2, false}));
    EXPECT_EQ(RenderingHintsParser::hints(QStringLiteral("geometricPrecision, other")), (RenderingHintsValue{2, true}));
    EXPECT_EQ(RenderingHintsParser::hints(QStringLiteral("optimizespeed")), (RenderingHintsValue{1, true}));

    EXPECT_EQ(EditControlParser::flags(QStringLiteral("lock;hide")), (EditControlValue{true, false, false}));
    EXPECT_EQ(EditControlParser::flags(QStringLiteral("lazyArea")), (EditControlValue{false, true, true}));
    EXPECT_EQ(EditControlParser::flags(QStringLiteral("Lock")), (EditControlValue{}));

    const auto flag = [&](const AttributeParser &parser, const char *text) {
        return *parser.parse(context, QString::fromUtf8(text)).get<bool>();
    };
    EXPECT_TRUE(flag(BooleanParser(), "true"));
    EXPECT_TRUE(flag(BooleanParser(), "TRUE"));
    EXPECT_FALSE(flag(BooleanParser(), "yes"));
    EXPECT_FALSE(flag(BooleanParser(), " true"));
    EXPECT_TRUE(flag(FillMethodParser(), "stretch"));
    EXPECT_FALSE(flag(FillMethodParser(), "tile"));
}

TEST(ValueRegistryTest, MarginsFollowTheirAxis)
{
    TestReader reader;
    ViewBox::setCurrent(reader.context, QRectF(0, 0, 800, 600));
    ASSERT_TRUE(reader.read(QStringLiteral(
        "<testobj margin-left=\"10%\" margin-right=\"10%\" margin-top=\"10%\" margin-bottom=\"10%\" x=\"10%\" y=\"10%\"/>")));
    const auto element = reader.element(0);
    ASSERT_TRUE(element);
    for (const char *name : {"margin-left", "margin-right", "x"})
        EXPECT_EQ(element->properties.get<float>(QString::fromLatin1(name)), 80.0f) << name;
    for (const char *name : {"margin-top", "margin-bottom", "y"})
        EXPECT_EQ(element->properties.get<float>(QString::fromLatin1(name)), 60.0f) << name;
}

TEST(ValueRegistryTest, RefusedValuesAreLeftOutWithAWarning)
{
    TestReader reader;
    ASSERT_TRUE(reader.read(QStringLiteral(
        "<testobj x=\"NaN\" y=\"Infinity\" width=\"1e39\" height=\"12 pt x\" opacity=\"NaN\" depth=\"x\" dimension=\"0 0\"/>")))
        << reader.reason.toStdString();
    const auto element = reader.element(0);
    ASSERT_TRUE(element);
    for (const char *name : {"x", "y", "width", "height", "opacity", "depth", "dimension"}) {
        EXPECT_FALSE(element->properties.contains(QString::fromLatin1(name))) << name;
        EXPECT_TRUE(reader.warningText().contains(QStringLiteral("\"%1\"").arg(QString::fromLatin1(name))))
            << name << reader.warningText().toStdString();
    }
    EXPECT_EQ(element->getFillOpacity(), 1.0f);
    EXPECT_EQ(element->getLocalBounds2D(), QRectF(0, 0, 10, 10));
}

TEST(ValueRegistryTest, EmInAnAttributeCountsTheInheritedFontSizeUnlessItsOwnCameFirst)
{
    TestReader reader;
    ASSERT_TRUE(reader.read(QStringLiteral(
        "<g font-size=\"10px\"><testobj x=\"2em\" font-size=\"30px\"/><testobj font-size=\"30px\" x=\"2em\"/></g>")));
    const auto group = reader.elements().value(0);
    ASSERT_TRUE(group);
    ASSERT_EQ(group->getChildren().size(), 2);
    const auto first = std::dynamic_pointer_cast<TestElement>(group->getChildren()[0]);
    const auto second = std::dynamic_pointer_cast<TestElement>(group->getChildren()[1]);
    EXPECT_EQ(first->properties.get<float>(QStringLiteral("x")), 20.0f);
    EXPECT_EQ(second->properties.get<float>(QStringLiteral("x")), 60.0f);
}

} // namespace
