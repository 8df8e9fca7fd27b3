/*
 * Checks the two ways a line style is read: from SVG stroke attributes put in a PropertyMap, and
 * from a basicLineStyle element in a document. In both, a table row pairs the input with an
 * Expected, expectStroke compares the stroke field by field, and the warning text tells an absent
 * style from a refused one. Each row gets its own ShapeReading, so that a warning or a registered
 * stroke cannot reach the next row.
 */
#include "ShapeReading.h"

#include "format/PropertyMap.h"
#include "format/ReaderSupport.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

namespace {

using Attributes = std::initializer_list<std::pair<const char *, const char *>>;

// Builds the stroke straight from the pairs, with no XML read; a warning ends up in the caller's
// reading. The result is null both when no stroke attribute is present and when a value is
// refused.
GenericStrokePtr fromAttributes(ShapeReading &reading, Attributes attributes)
{
    PropertyMap properties;
    for (const auto &[name, value] : attributes)
        properties.insert(QString::fromLatin1(name), QString::fromLatin1(value));
    return ReaderSupport::strokeFromAttributes(reading.context, properties);
}

// The values a stroke should have: the defaults unless changed.
struct Expected {
    float width = 1.0f;
    int cap = GenericStroke::CAP_BUTT;
    int join = GenericStroke::JOIN_MITER;
    float miterLimit = 2.0f;
    QList<float> dashes;
    float offset = 0.0f;

    // The setters return the object itself so that a row can chain them on a temporary Expected().
    // The row has to copy the result in the same expression, since the reference is invalid once
    // the temporary is gone.
    Expected &w(float value) { width = value; return *this; }
    Expected &c(int value) { cap = value; return *this; }
    Expected &j(int value) { join = value; return *this; }
    Expected &m(float value) { miterLimit = value; return *this; }
    Expected &d(const QList<float> &value) { dashes = value; return *this; }
    Expected &o(float value) { offset = value; return *this; }
};

// A failed ASSERT leaves only this function, so a caller's loop goes on after a null stroke and
// must test the pointer before using it. Floats are compared exactly, which works as the tables
// use values with exact binary forms, such as 0.5 and 2.5.
void expectStroke(const GenericStrokePtr &stroke, const Expected &e, const char *what)
{
    ASSERT_TRUE(stroke) << what;
    EXPECT_EQ(stroke->getLineWidth(), e.width) << what;
    EXPECT_EQ(stroke->getEndCap(), e.cap) << what;
    EXPECT_EQ(stroke->getLineJoin(), e.join) << what;
    EXPECT_EQ(stroke->getMiterLimit(), e.miterLimit) << what;
    EXPECT_EQ(stroke->getDashArray(), e.dashes) << what;
    // A solid line has no phase to compare, so a row without dashes says nothing about it.
    if (!e.dashes.isEmpty()) {
        EXPECT_EQ(stroke->getDashPhase(), e.offset) << what;
    }
}

TEST(StrokeAttributes, GiveALineStyle)
{
    struct Case {
        const char *what;
        Attributes attributes;
        Expected expected;
    };
    // Numbers outside a limit are moved to it: miter limit 0.5 becomes 1 and offset -2 becomes 0.
    // A list of zeros alone gives an empty dash list, but a zero beside other dashes stays, as in
    // 5, 0, 3.
    const Case cases[] = {
        {"dashes alone", {{"stroke-dasharray", "5,3"}}, Expected().d({5.0f, 3.0f})},
        {"thin width is kept", {{"stroke-width", "0.5"}}, Expected().w(0.5f)},
        {"zero width is kept", {{"stroke-width", "0"}}, Expected().w(0.0f)},
        {"unknown join", {{"stroke-linejoin", "arcs"}}, Expected()},
        {"unknown cap", {{"stroke-linecap", "flat"}}, Expected()},
        {"negative offset",
         {{"stroke-dasharray", "4 2"}, {"stroke-dashoffset", "-2"}},
         Expected().d({4.0f, 2.0f}).o(0.0f)},
        {"offset", {{"stroke-dasharray", "4 2"}, {"stroke-dashoffset", "1.5"}}, Expected().d({4.0f, 2.0f}).o(1.5f)},
        {"none is solid", {{"stroke-dasharray", "none"}}, Expected()},
        {"zeros are solid", {{"stroke-dasharray", "0 0"}}, Expected()},
        {"a dash that is not a number counts 0",
         {{"stroke-dasharray", "5 x\t3"}},
         Expected().d({5.0f, 0.0f, 3.0f})},
        {"every word",
         {{"stroke-width", "3"},
          {"stroke-linecap", "round"},
          {"stroke-linejoin", "bevel"},
          {"stroke-miterlimit", "7"}},
         Expected().w(3.0f).c(GenericStroke::CAP_ROUND).j(GenericStroke::JOIN_BEVEL).m(7.0f)},
        {"square and round", {{"stroke-linecap", "square"}, {"stroke-linejoin", "round"}},
         Expected().c(GenericStroke::CAP_SQUARE).j(GenericStroke::JOIN_ROUND)},
        {"small miter limit is raised", {{"stroke-miterlimit", "0.5"}}, Expected().m(1.0f)},
    };
    for (const Case &c : cases) {
        ShapeReading reading;
        expectStroke(fromAttributes(reading, c.attributes), c.expected, c.what);
        EXPECT_TRUE(reading.warningText().isEmpty()) << c.what << ": " << reading.warningText().toStdString();
    }
}

TEST(StrokeAttributes, RefusedValuesGiveNoLineStyleAndAWarning)
{
    // 1e39 is beyond the largest float, about 3.4e38, and is refused like NaN. A negative dash
    // refuses the whole style, whereas a word in the dash list only counts as 0.
    const Attributes cases[] = {
        {{"stroke-width", "-1"}},
        {{"stroke-width", "wide"}},
        {{"stroke-width", "NaN"}},
        {{"stroke-miterlimit", "1e39"}},
        {{"stroke-dashoffset", "x"}},
        {{"stroke-dasharray", "5 -3"}},
    };
    for (const Attributes &attributes : cases) {
        ShapeReading reading;
        EXPECT_FALSE(fromAttributes(reading, attributes)) << attributes.begin()->second;
        EXPECT_TRUE(reading.warningText().startsWith(QStringLiteral("Warning> No line style from the stroke attributes")))
            << reading.warningText().toStdString();
    }
}

// Paint attributes are no part of a line style, so null here comes without a warning, unlike null
// for a refused value.
TEST(StrokeAttributes, NoneGiveNothing)
{
    ShapeReading reading;
    EXPECT_FALSE(fromAttributes(reading, {{"stroke", "red"}, {"fill", "blue"}}));
    EXPECT_TRUE(reading.warningText().isEmpty());
}

// The stroke is looked up by id in the context after reading, so null means that nothing was
// registered under it.
GenericStrokePtr readDefinition(ShapeReading &reading, const QString &element, const QString &id)
{
    reading.read(element);
    return reading.context.stroke(id);
}

TEST(LineStyleDefinition, DefaultsAndValues)
{
    struct Case {
        const char *element;
        Expected expected;
    };
    // Three dashes stay three: "4 2,1" is not doubled to an even count. An empty miterlimit counts
    // as absent and gives the default 2, while "0" is a number and is raised to 1.
    const Case cases[] = {
        {"<basicLineStyle id=\"a\"/>", Expected()},
        {"<basicLineStyle id=\"a\" linewidth=\"2.5\" linecap=\"round\" linejoin=\"bevel\" miterlimit=\"4\" "
         "dasharray=\"4 2,1\" dashoffset=\"1\"/>",
         Expected().w(2.5f).c(GenericStroke::CAP_ROUND).j(GenericStroke::JOIN_BEVEL).m(4.0f).d({4.0f, 2.0f, 1.0f}).o(1.0f)},
        {"<basicLineStyle id=\"a\" linecap=\"flat\" linejoin=\"arcs\" linewidth=\"0.5\"/>", Expected().w(0.5f)},
        {"<basicLineStyle id=\"a\" linejoin=\"round\" linecap=\"square\" miterlimit=\"0\"/>",
         Expected().c(GenericStroke::CAP_SQUARE).j(GenericStroke::JOIN_ROUND).m(1.0f)},
        {"<basicLineStyle id=\"a\" dasharray=\"0 0\"/>", Expected()},
        {"<basicLineStyle id=\"a\" miterlimit=\"\" linewidth=\" \"/>", Expected()},
        {"<basicLineStyle id=\"a\" dasharray=\"none\" linewidth=\"0\"/>", Expected().w(0.0f)},
    };
    for (const Case &c : cases) {
        ShapeReading reading;
        const GenericStrokePtr stroke = readDefinition(reading, QString::fromLatin1(c.element), QStringLiteral("a"));
        expectStroke(stroke, c.expected, c.element);
        if (stroke) {
            EXPECT_EQ(stroke->getId(), QStringLiteral("a"));
        }
        EXPECT_TRUE(reading.warningText().isEmpty()) << c.element;
    }
}

TEST(LineStyleDefinition, RefusedValuesRegisterNothing)
{
    // The element is stricter than the attributes about the offset: -1 is refused here, while a
    // negative stroke-dashoffset becomes 0.
    const char *cases[] = {
        "<basicLineStyle id=\"a\" linewidth=\"-1\"/>",
        "<basicLineStyle id=\"a\" linewidth=\"1px\"/>",
        "<basicLineStyle id=\"a\" dasharray=\"3 -1\"/>",
        "<basicLineStyle id=\"a\" dasharray=\"3 1\" dashoffset=\"-1\"/>",
    };
    for (const char *element : cases) {
        ShapeReading reading;
        EXPECT_FALSE(readDefinition(reading, QString::fromLatin1(element), QStringLiteral("a"))) << element;
        EXPECT_TRUE(reading.warningText().contains(QStringLiteral("No line style from element \"basicLineStyle\" at line 1")))
            << reading.warningText().toStdString();
        // A refused style is a warning and does not fail the reading, so no reason is set.
        EXPECT_TRUE(reading.reason.isEmpty()) << reading.reason.toStdString();
    }
}

TEST(LineStyleDefinition, ContentIsSkipped)
{
    ShapeReading reading;
    // The third style shows that skipping stops at the end of the outer element: its sibling is
    // still read and registered.
    reading.read(QStringLiteral("<basicLineStyle id=\"outer\"><basicLineStyle id=\"inner\"/></basicLineStyle>"
                                "<basicLineStyle id=\"next\" linewidth=\"3\"/>"));
    EXPECT_TRUE(reading.context.stroke(QStringLiteral("outer")));
    EXPECT_FALSE(reading.context.stroke(QStringLiteral("inner")));
    ASSERT_TRUE(reading.context.stroke(QStringLiteral("next")));
    EXPECT_EQ(reading.context.stroke(QStringLiteral("next"))->getLineWidth(), 3.0f);
}

} // namespace
