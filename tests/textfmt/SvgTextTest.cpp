/*
 * Checks how SVG text markup turns into XText elements: their string, font, transform and path.
 * Bodies go through a TextReading with an "svg" root, and readSvgText narrows the result to the
 * one text a test looks at. Styled spans are expected as inline markup of the form
 * {$settings;$content}, while vertical text and text on a path come back as plain strings. Tests
 * that need the warnings, the failure reason or several elements keep the TextReading themselves.
 * The last test reads documents from a shared suite and is skipped when they are absent.
 */
#include "TextReading.h"

#include "util/TextFont.h"
#include "xcomponent/XText.h"

#include "support/ImageCompare.h"

#include <gtest/gtest.h>

#include <QFile>

#include <cstring>
#include <functional>

namespace {

// Null stands for three outcomes alike: a read that failed, a count other than one, and a single
// element that is no XText. Callers therefore assert the pointer before using it.
std::shared_ptr<XText> readSvgText(const QString &body, TextReading &reading)
{
    const XComponentList elements = reading.read(body, QStringLiteral("svg"));
    if (elements.size() != 1)
        return nullptr;
    return std::dynamic_pointer_cast<XText>(elements.first());
}

std::shared_ptr<XText> readSvgText(const QString &body)
{
    // This reading ends with the call, so its reason and warnings are gone when the text is
    // returned.
    TextReading reading;
    return readSvgText(body, reading);
}

} // namespace

TEST(SvgTextTest, TextElementGivesPlacedMarkupText)
{
    const auto text = readSvgText(QStringLiteral(
        "<text x=\"32\" y=\"100\" font-family=\"Noto Sans\" font-size=\"64\">Text</text>"));
    ASSERT_TRUE(text);
    EXPECT_TRUE(text->isSyntax());
    EXPECT_EQ(text->getText(), QStringLiteral("Text"));
    EXPECT_EQ(text->getPixelFont(), TextFont(QStringLiteral("Noto Sans"), false, false, 64.0f));
    // x and y end up in the transform, not in the string.
    EXPECT_EQ(text->getTransform(), QTransform::fromTranslate(32, 100));
    ASSERT_TRUE(text->getFillPaint());
}

TEST(SvgTextTest, SpansBecomeMarkupRuns)
{
    struct Case {
        const char *body;
        const char *markup;
    };
    // A span without attributes leaves no run, but an explicit normal weight does, even where the
    // text is not bold anyway. Of a family list the first name is taken, without its quotes, and
    // 12pt becomes 12 * 96 / 72 = 16 pixels. A nested run repeats the settings it inherits, so c
    // carries bold as well as italic. Characters with a meaning in the markup are escaped with a
    // backslash.
    const Case cases[] = {
        {"<tspan>abc</tspan>", "abc"},
        {"<tspan font-weight=\"normal\">a</tspan>", "{$bold=false;$a}"},
        {"<tspan font-weight=\"700\">a</tspan>", "{$bold;$a}"},
        {"<tspan font-weight=\"bolder\">a</tspan>", "{$bold;$a}"},
        {"<tspan font-weight=\"lighter\">a</tspan>", "{$bold=false;$a}"},
        {"<tspan font-style=\"oblique\">a</tspan>", "{$italic;$a}"},
        {"<tspan text-decoration=\"underline overline\">a</tspan>", "{$ul;ol;$a}"},
        {"<tspan x=\"30\">a</tspan>", "{$x=20.0;$a}"},
        {"<tspan dy=\"5\">a</tspan>", "{$dy=5.0;$a}"},
        {"<tspan font-family=\"'DejaVu Sans', serif\" font-size=\"12pt\">a</tspan>", "{$font=DejaVu Sans;size=16.0;$a}"},
        {"<tspan fill=\"#ff0000\" stroke=\"none\">a</tspan>", "{$fill=rgb(255,0,0);stroke=none;$a}"},
        {"<a xlink:href=\"http://e/\"><tspan font-weight=\"bold\">x</tspan></a>", "{$href=http://e/;bold;$x}"},
        {"<a xlink:href=\"http://e/\" font-style=\"italic\">x</a>", "{$href=http://e/;italic;$x}"},
        {"{a} &amp; x^{2}", "\\{a\\} \\& x\\^\\{2\\}"},
        {"a<tspan font-weight=\"bold\">b<tspan font-style=\"italic\">c</tspan></tspan>d",
         "a{$bold;$b{$bold;italic;$c}}d"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.body);
        // The x of 10 is the base for the row with x="30": its run holds the distance 30 - 10 =
        // 20.
        const auto text = readSvgText(QStringLiteral("<text x=\"10\">%1</text>").arg(QString::fromUtf8(c.body)));
        ASSERT_TRUE(text);
        EXPECT_EQ(text->getText(), QString::fromUtf8(c.markup));
    }
}

TEST(SvgTextTest, ParentPositionBelongsToOneTextOnly)
{
    TextReading reading;
    // The first span lies at 30 - 10 = 20 and 25 - 5 = 20 from its text. The second text has no x,
    // so its span counts from 0 and keeps 30; a parent position left over from the first text
    // would give 20.
    const XComponentList elements = reading.read(
        QStringLiteral("<text x=\"10\" y=\"5\"><tspan x=\"30\" y=\"25\">a</tspan></text>"
                       "<text><tspan x=\"30\">b</tspan></text>"),
        QStringLiteral("svg"));
    ASSERT_EQ(elements.size(), 2);
    EXPECT_EQ(std::dynamic_pointer_cast<XText>(elements[0])->getText(), QStringLiteral("{$x=20.0;y=20.0;$a}"));
    EXPECT_EQ(std::dynamic_pointer_cast<XText>(elements[1])->getText(), QStringLiteral("{$x=30.0;$b}"));
}

TEST(SvgTextTest, WhiteSpaceFollowsSvgRules)
{
    struct Case {
        const char *body;
        const char *text;
    };
    // Runs of white space shrink to one space and the ends are trimmed, over the whole text rather
    // than per span: the spaces on both sides of a tspan tag become one, and the space after the
    // italic b goes because the text ends there. With xml:space="preserve" nothing is collapsed,
    // but newline and tab turn into a space each, hence two between a and b.
    const Case cases[] = {
        {"<text>  Some \n\t  text  </text>", "Some text"},
        {"<text>a <tspan> b</tspan></text>", "a b"},
        {"<text> a <tspan font-style=\"italic\">b </tspan>  </text>", "a {$italic;$b}"},
        {"<text>a \\} </text>", "a \\\\\\}"},
        {"<text xml:space=\"preserve\"> a\n\tb  </text>", " a  b  "},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.body);
        const auto text = readSvgText(QString::fromUtf8(c.body));
        ASSERT_TRUE(text);
        EXPECT_EQ(text->getText(), QString::fromUtf8(c.text));
    }
}

TEST(SvgTextTest, TextsThatGiveNothing)
{
    TextReading reading;
    EXPECT_TRUE(reading
                    .read(QStringLiteral("<text x=\"1\">  \n </text><text/>"
                                         "<text systemLanguage=\"de\">Hallo</text>"),
                          QStringLiteral("svg"))
                    .isEmpty());
    // One matching entry in the list is enough: de alone was dropped above, so en is what keeps
    // this text.
    EXPECT_TRUE(readSvgText(QStringLiteral("<text systemLanguage=\"de,en\">Hello</text>")));
}

TEST(SvgTextTest, AnchorMovesTheTextLeftByItsWidth)
{
    const auto start = readSvgText(QStringLiteral("<text x=\"100\" font-size=\"20\">Wide text</text>"));
    const auto middle =
        readSvgText(QStringLiteral("<text x=\"100\" font-size=\"20\" text-anchor=\"middle\">Wide text</text>"));
    const auto end =
        readSvgText(QStringLiteral("<text x=\"100\" font-size=\"20\" text-anchor=\"end\">Wide text</text>"));
    ASSERT_TRUE(start && middle && end);
    // The anchor changes the position but not the string or font, so one width serves all three.
    // With a width of 80, middle would sit at 100 - 40 = 60 and end at 100 - 80 = 20.
    const double width = start->getBounds2D().width();
    // With a width near 0 the shifts would fall inside the 0.01 tolerance and the checks below
    // would prove nothing.
    ASSERT_GT(width, 20.0);
    EXPECT_NEAR(start->getTransform().dx() - middle->getTransform().dx(), width / 2, 0.01);
    EXPECT_NEAR(start->getTransform().dx() - end->getTransform().dx(), width, 0.01);
}

TEST(SvgTextTest, FontAndOrientationOfTheTextElement)
{
    const auto text = readSvgText(QStringLiteral(
        "<text font-family=\"sans-serif\" font-weight=\"600\" font-style=\"italic\" writing-mode=\"tb\" "
        "transform=\"scale(2)\" x=\"5\" y=\"6\">a<tspan font-weight=\"bold\">{b}</tspan></text>"));
    ASSERT_TRUE(text);
    // The generic name sans-serif becomes SansSerif, weight 600 counts as bold, and without a
    // font-size the text gets 16 pixels.
    EXPECT_EQ(text->getPixelFont(), TextFont(QStringLiteral("SansSerif"), true, true, 16.0f));
    EXPECT_TRUE(text->isVertical());
    EXPECT_FALSE(text->isSyntax());
    // Text that is not syntax keeps its braces bare, where markup would escape them.
    EXPECT_EQ(text->getText(), QStringLiteral("a{b}"));
    // QTransform applies the left factor first, so the position is scaled too and the origin lands
    // at (10, 12). With the factors swapped it would stay at (5, 6).
    EXPECT_EQ(text->getTransform(), QTransform::fromTranslate(5, 6) * QTransform::fromScale(2, 2));

    const auto decorated = readSvgText(QStringLiteral("<text text-decoration=\"line-through\">a</text>"));
    ASSERT_TRUE(decorated);
    EXPECT_EQ(decorated->getText(), QStringLiteral("{$cl;$a}"));
}

TEST(SvgTextTest, TextPathFollowsAnElementReadBefore)
{
    struct Case {
        const char *startOffset;
        float offset;
    };
    // The outline is 100 long, so the bare length 25 becomes 25 / 100 = 0.25, while 30% is a share
    // already. An empty offset means the start.
    const Case cases[] = {{"30%", 0.3f}, {"25", 0.25f}, {"", 0.0f}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.startOffset);
        TextReading reading;
        const XComponentList elements = reading.read(
            QStringLiteral("<path id=\"p\" d=\"M0 0 L100 0\" transform=\"translate(0 50)\"/>"
                           "<text transform=\"translate(10 0)\"><textPath xlink:href=\"#p\" startOffset=\"%1\">"
                           "on <tspan font-weight=\"bold\">{path}</tspan></textPath></text>")
                .arg(QLatin1String(c.startOffset)),
            QStringLiteral("svg"));
        ASSERT_EQ(elements.size(), 2);
        const auto text = std::dynamic_pointer_cast<XText>(elements[1]);
        ASSERT_TRUE(text);
        EXPECT_FALSE(text->isSyntax());
        // On a path the bold span leaves no run and the braces stay unescaped.
        EXPECT_EQ(text->getText(), QStringLiteral("on {path}"));
        ASSERT_TRUE(text->getTextPath());
        EXPECT_NEAR(text->getTextPath()->getStartOffset(), c.offset, 1e-6);
        // The outline in the text's coordinates: its own translation undone.
        const QRectF bounds = text->getTextPath()->getPath().getTightBounds();
        // The path's translate puts the line at y = 50, starting at x = 0. Taking away the text's
        // translate of 10 gives 0 - 10 = -10, which the text's transform brings back to 0.
        EXPECT_NEAR(bounds.left(), -10.0, 1e-4);
        EXPECT_NEAR(bounds.top(), 50.0, 1e-4);
    }
}

TEST(SvgTextTest, TextPathToAnElementNotReadYetGivesPlainText)
{
    TextReading reading;
    // References are resolved while the text is read, so a path that follows it is not found. The
    // words survive as ordinary text and a warning names the id.
    const XComponentList elements = reading.read(
        QStringLiteral("<text><textPath xlink:href=\"#later\">words</textPath></text>"
                       "<path id=\"later\" d=\"M0 0 L100 0\"/>"),
        QStringLiteral("svg"));
    ASSERT_EQ(elements.size(), 2);
    const auto text = std::dynamic_pointer_cast<XText>(elements[0]);
    ASSERT_TRUE(text);
    EXPECT_FALSE(text->getTextPath());
    EXPECT_EQ(text->getText(), QStringLiteral("words"));
    EXPECT_TRUE(reading.warningText().contains(QStringLiteral("later")));
}

TEST(SvgTextTest, SuiteTextsTakeTheFontOfTheirDocument)
{
    struct Case {
        const char *file;
        float size;
        bool bold;
        const char *anchor;
    };
    const Case cases[] = {
        {"svg-suite/tests/text/text/simple-case.svg", 64.0f, false, "start"},
        {"svg-suite/tests/text/text-anchor/middle-on-text.svg", 48.0f, false, "middle"},
        {"svg-suite/tests/text/font-weight/700.svg", 40.0f, true, "middle"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file);
        QFile file(testsupport::sharedFixturePath(QString::fromUtf8(c.file)));
        // Skipping returns from the whole test, so the remaining rows are not checked either.
        if (!file.open(QIODevice::ReadOnly))
            GTEST_SKIP() << "the svg suite is not available";
        TextReading reading;
        const XComponentList elements = reading.readDocument(QString::fromUtf8(file.readAll()));
        std::shared_ptr<XText> text;
        // A std::function, because the lambda has to call itself for the children. A later text
        // replaces an earlier one, so the last text of the tree is kept.
        std::function<void(const XComponentList &)> find = [&](const XComponentList &list) {
            for (const XComponentPtr &element : list) {
                if (auto found = std::dynamic_pointer_cast<XText>(element))
                    text = found;
                else if (element)
                    find(element->getChildren());
            }
        };
        find(elements);
        ASSERT_TRUE(text) << reading.reason.toStdString();
        EXPECT_EQ(text->getPixelFont().family(), QStringLiteral("Noto Sans"));
        EXPECT_FLOAT_EQ(text->getPixelFont().size(), c.size);
        EXPECT_EQ(text->getPixelFont().isBold(), c.bold);
        EXPECT_EQ(text->getText(), QStringLiteral("Text"));
        const double width = text->getBounds2D().width();
        // A middle anchor at x = 100 puts the left edge half a width before it; the start row
        // keeps its own x of 32.
        const double expectedX = std::strcmp(c.anchor, "middle") == 0 ? 100.0 - width / 2 : 32.0;
        EXPECT_NEAR(text->getTransform().dx(), expectedX, 1e-3);
        EXPECT_NEAR(text->getTransform().dy(), 100.0, 1e-4);
    }
}
