/*
 * Checks the text that numbers, colours and whole filters take in SVG. The filter tests build a
 * FilterDefinition from a list of primitives, send it through svgText, and compare the resulting
 * string or the number of elements written on the way. The number and colour tests call the
 * formatters directly. Three tests make German the default locale, because its decimal comma would
 * show in the output if formatting followed the locale. A small primitive with its own generator
 * stands for those that refer to another element.
 */
#include "FilterXmlFixture.h"

#include "export/SvgAttributeWriter.h"
#include "export/SvgElementOutput.h"
#include "export/SvgNumberFormat.h"
#include "filter/ComplexFilterParam.h"
#include "filter/FloodParam.h"
#include "filter/OffsetParam.h"
#include "format/WrittenMap.h"
#include "format/XmlSerializer.h"
#include "format/filters/FilterDefinitionXml.h"
#include "format/filters/FilterFactoryXml.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Sets the default locale for one test and puts the previous one back.
class LocaleScope
{
public:
    // QLocale() yields the current default, and the initialiser list runs before the body, so the
    // old locale is stored before it is replaced.
    explicit LocaleScope(const QLocale &locale) : saved(QLocale()) { QLocale::setDefault(locale); }
    ~LocaleScope() { QLocale::setDefault(saved); }

private:
    QLocale saved;
};

// Writes each element as an empty "rect" and counts the calls.
class RecordingElementOutput : public SvgElementOutput
{
public:
    void writeElement(const XComponentPtr &element, WrittenMap &written, XmlSerializer &out) const override
    {
        Q_UNUSED(written);
        ++calls;
        out.startTag(QStringLiteral("rect"));
        // A null reference still gives a rect, with the id "none", so it shows in the text instead
        // of crashing the test.
        out.attribute(QStringLiteral("id"), element ? element->getId() : QStringLiteral("none"));
        out.endTag();
    }
    void writeDefs(const XComponentPtr &, WrittenMap &, XmlSerializer &) const override {}
    // Mutable because writeElement is const and the tests hold the output as a const object.
    mutable int calls = 0;
};

// A primitive that refers to an element, as an image primitive does.
class ReferringParam : public FilterParam
{
public:
    // The parameter and its generator both return this one key, so the two cannot drift apart.
    static QString kindKey() { return QStringLiteral("testReferring"); }
    QString getKind() const override { return kindKey(); }
    XComponentPtr element;
};

class ReferringGen : public FilterGenerator
{
public:
    QString getKind() const override { return ReferringParam::kindKey(); }
    QString getElementName() const override { return QStringLiteral("testReferring"); }
    // Hands the input image on unchanged, as the tests here look at text and not at pixels.
    FilterImagePtr createNode(FilterContext &, const QRect &, const FilterParam &, const FilterImagePtr &,
                              const FilterImagePtr &in) const override
    {
        return in;
    }
};

class ReferringGenXml : public FilterGeneratorXml
{
public:
    ReferringGenXml() : FilterGeneratorXml(std::make_shared<ReferringGen>()) {}
    void prepareSvgWrite(const FilterParam &primitive, const SvgElementOutput &elements, WrittenMap &written,
                         XmlSerializer &out) const override
    {
        // The cast is unchecked, so this generator may be given only primitives of the
        // ReferringParam type. The element goes to the same serializer as the filter, which puts
        // it ahead of the filter element.
        elements.writeElement(static_cast<const ReferringParam &>(primitive).element, written, out);
    }
};

// Writes the filter twice with one WrittenMap. The second call is expected to add nothing, so an
// exact comparison of the result also proves that a filter is written once per map. The text is
// trimmed so that white space around the document does not matter.
QString svgText(const FilterDefinitionPtr &filter, const SvgElementOutput &elements)
{
    QString text;
    XmlSerializer out(&text);
    WrittenMap written;
    FilterDefinitionXml::writeSvg(filter, elements, written, out);
    FilterDefinitionXml::writeSvg(filter, elements, written, out);
    out.endDocument();
    return text.trimmed();
}

// The fixed id "F" is the one the expected strings name.
FilterDefinitionPtr filterOf(const QList<FilterParamPtr> &primitives)
{
    auto filter = std::make_shared<FilterDefinition>();
    filter->setId(QStringLiteral("F"));
    filter->setPrimitives(primitives);
    return filter;
}

// The vertical offset is fixed at 0.0, hence the dy="0.0" in the expected text.
std::shared_ptr<OffsetParam> offset(double dx, const QString &result)
{
    auto primitive = std::make_shared<OffsetParam>(dx, 0.0);
    primitive->setResult(result);
    return primitive;
}

// Digits are cut, not rounded: 9.99999 gives 9.999 and 123.456 gives 123.4. The limit of ten
// compares the signed value, so -12.345 keeps three decimals while 12.345 gives 12.3. Values below
// 0.001 in size, other than zero, and those from 1.0e7 up switch to an exponent and keep their
// digits, as 12345678.9 does.
TEST(SvgNumberFormatTest, CutsToThreeDecimalsBelowTenAndOneFromTen)
{
    const LocaleScope scope(QLocale(QLocale::German, QLocale::Germany));
    struct Case {
        double value;
        const char *text;
    };
    const Case cases[] = {
        {0.0, "0.0"},          {0.0004, "4.0E-4"},    {-0.0004, "-4.0E-4"},   {0.05, "0.05"},
        {123.456, "123.4"},    {9.99999, "9.999"},    {12.345, "12.3"},      {5.12345, "5.123"},
        {-12.345, "-12.345"},  {-1234.56789, "-1234.567"}, {100.0, "100.0"}, {128.0 / 255.0, "0.501"},
        {127.0 / 255.0, "0.498"}, {0.001, "0.001"},   {1.0, "1.0"},          {9999999.99, "9999999.9"},
        {12345678.9, "1.23456789E7"}, {-2.5e9, "-2.5E9"},  {1.0e7, "1.0E7"},
        {-12345678.9, "-1.23456789E7"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(SvgNumberFormat::format(c.value).toStdString(), c.text) << c.value;
}

// Neither form carries alpha: black with alpha 10 still reads #000000. An invalid QColor becomes
// "none" in both forms.
TEST(SvgAttributeWriterTest, ColourTexts)
{
    EXPECT_EQ(SvgAttributeWriter::toHexText(QColor(18, 52, 86)), QStringLiteral("#123456"));
    EXPECT_EQ(SvgAttributeWriter::toHexText(QColor(255, 102, 0)), QStringLiteral("#ff6600"));
    EXPECT_EQ(SvgAttributeWriter::toHexText(QColor(0, 0, 0, 10)), QStringLiteral("#000000"));
    EXPECT_EQ(SvgAttributeWriter::toHexText(QColor()), QStringLiteral("none"));
    EXPECT_EQ(SvgAttributeWriter::toRgbText(QColor(128, 0, 255)), QStringLiteral("rgb(128,0,255)"));
    EXPECT_EQ(SvgAttributeWriter::toRgbText(QColor()), QStringLiteral("none"));
}

// The written opacity is the argument times the colour's own alpha: 0.5 with alpha 51 is 0.5 *
// 0.2, written as 0.1. A product of 0.995 already counts as opaque and gets no attribute. The
// keyword depends on the colour's alpha alone, so opaque red at opacity 0.5 is still "red". An
// invalid colour writes nothing at all.
TEST(SvgAttributeWriterTest, WriteColorNamesTheColourAndWritesOnlyAVisibleOpacity)
{
    const LocaleScope scope(QLocale(QLocale::German, QLocale::Germany));
    struct Case {
        double opacity;
        QColor colour;
        const char *attributes;
    };
    const Case cases[] = {
        {1.0, QColor(255, 0, 0), " fill=\"red\""},
        {1.0, QColor(18, 52, 86), " fill=\"#123456\""},
        {0.995, QColor(18, 52, 86), " fill=\"#123456\""},
        {0.5, QColor(255, 0, 0), " fill=\"red\" fill-opacity=\"0.5\""},
        // Translucent: no keyword names exactly that colour.
        {1.0, QColor(255, 0, 0, 128), " fill=\"#ff0000\" fill-opacity=\"0.501\""},
        {0.5, QColor(0, 0, 255, 51), " fill=\"#0000ff\" fill-opacity=\"0.1\""},
        {1.0, QColor(0, 0, 0, 0), " fill=\"#000000\" fill-opacity=\"0.0\""},
        {1.0, QColor(), ""},
    };
    for (const Case &c : cases) {
        QString text;
        {
            XmlSerializer out(&text);
            out.startTag(QStringLiteral("e"));
            SvgAttributeWriter::writeColor(c.opacity, c.colour, QStringLiteral("fill-opacity"),
                                           QStringLiteral("fill"), out);
            out.endTag();
            out.endDocument();
        }
        EXPECT_EQ(text.trimmed().toStdString(), "<e" + std::string(c.attributes) + "/>") << c.colour.name().toStdString();
    }
}

TEST(SvgFilterWriteTest, TheSvgFormIsFlatInPlainDigitsAndWrittenOnce)
{
    const LocaleScope scope(QLocale(QLocale::German, QLocale::Germany));
    // These components are exactly the keyword colour seagreen, which is what the flood-color
    // attribute must show.
    auto flood = std::make_shared<FloodParam>(QColor(46, 139, 87));
    flood->setResult(QStringLiteral("r2"));
    auto inner = std::make_shared<ComplexFilterParam>(QList<FilterParamPtr>{flood});
    // The flood sits two compounds deep, yet r1, r2 and r3 must come out as siblings in reading
    // order.
    auto outer = std::make_shared<ComplexFilterParam>(QList<FilterParamPtr>{offset(4, QStringLiteral("r1")), inner});
    const FilterDefinitionPtr filter = filterOf({outer, offset(-1.5, QStringLiteral("r3"))});
    filter->setObjectBoundingBoxUnits(false);
    // Region values drop a zero fraction ("5", "300"), whereas the numbers of the primitives keep
    // it ("4.0").
    filter->setFilterRegion(QRectF(-1234.5, 5, 300, 200.25));
    filter->setDesc(QStringLiteral("d"));
    const RecordingElementOutput elements;
    EXPECT_EQ(svgText(filter, elements).toStdString(),
              "<filter id=\"F\" desc=\"d\" filterUnits=\"userSpaceOnUse\" x=\"-1234.5\" y=\"5\" width=\"300\" "
              "height=\"200.25\"><feOffset dx=\"4.0\" dy=\"0.0\" result=\"r1\"/><feFlood result=\"r2\" "
              "flood-color=\"seagreen\"/><feOffset dx=\"-1.5\" dy=\"0.0\" result=\"r3\"/></filter>");
    // No primitive here refers to an element, so the element output must stay unused.
    EXPECT_EQ(elements.calls, 0);
}

TEST(SvgFilterWriteTest, FilterResIsWrittenOnlyWhenBothValuesAreSet)
{
    struct Case {
        int x;
        int y;
        bool written;
    };
    const Case cases[] = {{100, 50, true}, {0, 0, false}, {100, 0, false}, {0, 50, false}, {-1, -1, false}};
    const RecordingElementOutput elements;
    for (const Case &c : cases) {
        const FilterDefinitionPtr filter = filterOf({offset(1, QStringLiteral("r"))});
        filter->setFilterResX(c.x);
        filter->setFilterResY(c.y);
        const QString text = svgText(filter, elements);
        EXPECT_EQ(text.contains(QStringLiteral("filterRes=\"100 50\"")), c.written) << text.toStdString();
        // The second check catches a half-set pair written in another form, such as "100 0", which
        // the first one would miss.
        EXPECT_EQ(text.contains(QStringLiteral("filterRes")), c.written) << text.toStdString();
    }
}

TEST(SvgFilterWriteTest, WhatAPrimitiveRefersToIsWrittenBeforeTheFilterAlsoFromACompound)
{
    // The factory has to know this kind before svgText meets a primitive of it.
    FilterFactoryXml::registerXml(std::make_shared<ReferringGenXml>());
    auto referring = std::make_shared<ReferringParam>();
    referring->element = std::make_shared<FilterTestElement>();
    referring->element->setId(QStringLiteral("shown"));
    referring->setResult(QStringLiteral("img"));
    // Wrapping the primitive shows that the search for referred elements goes down into compounds.
    auto compound = std::make_shared<ComplexFilterParam>(QList<FilterParamPtr>{referring});
    const FilterDefinitionPtr filter = filterOf({offset(2, QStringLiteral("r")), compound});
    const RecordingElementOutput elements;
    const QString text = svgText(filter, elements);
    // One call although svgText writes the filter twice: the second pass must not write the
    // element again.
    EXPECT_EQ(elements.calls, 1);
    EXPECT_TRUE(text.startsWith(QStringLiteral("<rect id=\"shown\"/><filter id=\"F\" ")))
        << text.toStdString();
    EXPECT_TRUE(text.endsWith(QStringLiteral("<testReferring result=\"img\"/></filter>"))) << text.toStdString();
}

} // namespace
