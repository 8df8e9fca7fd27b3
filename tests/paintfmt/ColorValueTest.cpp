/*
 * Checks how colour text is read: hash notation, rgb lists, names and references to definitions.
 * The parser has three results, a colour, no value, or a FormatException, and the tables pin which
 * text leads to which. The later tests go through the whole document reader, where such an
 * exception becomes a warning and the attribute counts as not given.
 */
#include "PaintDocument.h"

#include "format/ColorValueParser.h"
#include "format/DelayedPaintAgent.h"
#include "format/PaintValueParser.h"
#include "paint/ColorPaintAgent.h"
#include "util/FormatException.h"

#include <gtest/gtest.h>

namespace {

// None means the text is not taken as a colour and nothing is thrown; Error means a
// FormatException.
enum class Outcome { Color, None, Error };

struct ColorCase
{
    const char *text;
    Outcome outcome;
    QColor color;
};

// A failed ASSERT leaves just this helper, so the remaining rows of a table still run; the trace
// names the row.
void expectColor(const ReadContext &context, const ColorCase &c)
{
    const QString text = QString::fromUtf8(c.text);
    SCOPED_TRACE(c.text);
    switch (c.outcome) {
    case Outcome::Color: {
        const std::optional<QColor> color = ColorValueParser::color(context, text);
        ASSERT_TRUE(color.has_value());
        EXPECT_EQ(color->rgba(), c.color.rgba());
        break;
    }
    case Outcome::None:
        EXPECT_FALSE(ColorValueParser::color(context, text).has_value());
        break;
    case Outcome::Error:
        EXPECT_THROW(ColorValueParser::color(context, text), FormatException);
        break;
    }
}

} // namespace

TEST(ColorValueTest, SyntaxTable)
{
    PaintReader reader;
    // Three hash digits are doubled, so "#abc" is aa bb cc. Other lengths are read as one number:
    // "#abcde" is 0abcde, giving 10, 188, 222, and digits after the sixth are dropped. A fourth
    // number in a list is alpha from 0 to 255, and a fifth is ignored. A negative number gives no
    // value, whereas one that is too large throws.
    const ColorCase cases[] = {
        {"#abc", Outcome::Color, QColor(170, 187, 204)},
        {"#AbCdEf", Outcome::Color, QColor(171, 205, 239)},
        {"#abcde", Outcome::Color, QColor(10, 188, 222)},
        {"  #abcdef1234 ", Outcome::Color, QColor(171, 205, 239)},
        {"#", Outcome::Color, QColor(0, 0, 0)},
        {"#gg0000", Outcome::Error, {}},
        {"#g00", Outcome::Error, {}},
        {"#-00000", Outcome::Error, {}},
        {"aabbcc", Outcome::None, {}},
        {"rgb(1,2)", Outcome::None, {}},
        {"rgb()", Outcome::None, {}},
        {"rgb(1,2,3)", Outcome::Color, QColor(1, 2, 3)},
        {"rgb( 1 , 2 , 3 )", Outcome::Color, QColor(1, 2, 3)},
        {"rgb(1,2,3,4)", Outcome::Color, QColor(1, 2, 3, 4)},
        {"rgba(1,2,3,4,99)", Outcome::Color, QColor(1, 2, 3, 4)},
        {"rgb(1,-2,3)", Outcome::None, {}},
        {"rgb(300,0,0)", Outcome::Error, {}},
        {"rgb(10%,0,0)", Outcome::Error, {}},
        {"rgb(1.5,0,0)", Outcome::Error, {}},
        {"Teal", Outcome::Color, QColor(0, 128, 128)},
        {" RED ", Outcome::Color, QColor(255, 0, 0)},
        {"no-such-colour", Outcome::None, {}},
        {"", Outcome::None, {}},
    };
    for (const ColorCase &c : cases)
        expectColor(reader.context, c);
    // A null string is tested apart from the empty one in the table.
    EXPECT_FALSE(ColorValueParser::color(reader.context, QString()).has_value());
}

TEST(ColorValueTest, ReferenceNamesASolidColour)
{
    PaintReader reader;
    reader.readContent(QStringLiteral(
        "<define><solidColor id=\"c\" color-value=\"rgba(1,2,3,40)\"/>"
        "<gradient id=\"g\" type=\"linear\" start-point=\"0 0\" end-point=\"1 0\"><stop/><stop/></gradient>"
        "<rect id=\"r\"/></define>"));
    ASSERT_TRUE(reader.reason.isEmpty()) << reader.reason.toStdString();
    // An unknown id gives no value, but an id that names something other than a solid colour, such
    // as a gradient or a shape, is an error.
    const ColorCase cases[] = {
        {"url(#c)", Outcome::Color, QColor(1, 2, 3, 40)},
        {"url(#missing)", Outcome::None, {}},
        {"url(#g)", Outcome::Error, {}},
        {"url(#r)", Outcome::Error, {}},
        {"url", Outcome::None, {}},
    };
    for (const ColorCase &c : cases)
        expectColor(reader.context, c);
}

TEST(ColorValueTest, ValueErrorsLeaveTheAttributeOutWithAWarning)
{
    PaintReader reader;
    reader.readContent(QStringLiteral("<solidColor id=\"bad\" color-value=\"rgb(300,0,0)\"/>"
                                      "<solidColor id=\"hash\" color-value=\"#gg0000\"/>"
                                      "<solidColor id=\"good\" color-value=\"Teal\"/>"));
    ASSERT_TRUE(reader.reason.isEmpty()) << reader.reason.toStdString();
    // Once its colour is left out, a solidColor has nothing to define, so its id stays unknown.
    // The definitions after it are still read.
    EXPECT_FALSE(reader.context.contains(QStringLiteral("bad")));
    EXPECT_FALSE(reader.context.contains(QStringLiteral("hash")));
    EXPECT_EQ(colorOf(reader.context.paint(QStringLiteral("good"))), QColor(0, 128, 128));
    const QString warnings = reader.warnings.getText();
    EXPECT_TRUE(warnings.contains(QStringLiteral("\"color-value\" of element \"solidColor\""))) << warnings.toStdString();
    // One warning for each of the two bad values and none for the good one.
    EXPECT_EQ(warnings.count(QStringLiteral("Warning> ")), 2) << warnings.toStdString();
}

TEST(ColorValueTest, SolidColourDefinitionIsAColourPaintUnderItsId)
{
    PaintReader reader;
    const XComponentList elements = reader.readContent(QStringLiteral(
        "<define><solidColor id=\"c\" color-value=\"#102030\"><ignored><rect id=\"inner\"/></ignored></solidColor>"
        "<solidColor color-value=\"red\"/><solidColor id=\"none\"/></define>"
        "<rect id=\"after\" fill=\"url(#c)\"/>"));
    // Just the last rectangle is content; what stands inside the define block is not returned.
    ASSERT_EQ(elements.size(), 1);
    const PaintAgentPtr paint = reader.context.paint(QStringLiteral("c"));
    ASSERT_TRUE(paint);
    EXPECT_EQ(paint->getKind(), ColorPaintAgent::kind());
    EXPECT_EQ(paint->getId(), QStringLiteral("c"));
    EXPECT_EQ(colorOf(paint), QColor(16, 32, 48));
    // The content of a solidColor is skipped whole, so even a valid shape with an id inside it is
    // not registered.
    EXPECT_FALSE(reader.context.contains(QStringLiteral("inner")));
    EXPECT_FALSE(reader.context.contains(QStringLiteral("none")));
    // The definition came before its use, so the element holds that very paint.
    EXPECT_EQ(elements[0]->getFillPaint(), paint);
}
