// Plain text as SVG: lines, columns, text paths, the group's font and the
// indentation around the text.
#include "SvgTextSupport.h"

#include "export/SvgAttributeWriter.h"
#include "export/SvgNumberFormat.h"
#include "util/TextEngine.h"
#include "xcomponent/TextPathRecord.h"
#include "xcomponent/XTextArt.h"

#include <gtest/gtest.h>

using namespace svgtext;

namespace {

// The element with its definitions written twice, as for an element in two
// lists.
QString writtenTwice(const XComponentPtr &element)
{
    return writtenElement(element, 2);
}

// The line pitch the writer places lines by: the pixel font's line height
// times the spacing, in single precision.
float lineStep(const XText &text)
{
    // The product is formed in float and widened only by the callers. Computing it in double could
    // give other digits once it is formatted, and the tests compare text.
    return float(TextEngine::lineMetrics(text.getPixelFont()).height()) * text.getLineSpacing();
}

QStringList attributeOf(const QList<XmlElement> &elements, const QString &name)
{
    // The values stay in document order, one for each element, so a list can be compared with the
    // expected one at a glance.
    QStringList values;
    for (const XmlElement &element : elements)
        values.append(element[name]);
    return values;
}

} // namespace

TEST(SvgTextWriter, LinesStepDownByTheLinesPassed)
{
    struct Case {
        QString text;
        float spacing;
        QList<int> steps; // lines passed before each written line
    };
    // Only lines with text get a span, and its step counts the line breaks since the previous
    // span. In "a\n\nb" the b is two lines below the a, so the steps are 0 and 2, while the empty
    // line between them has no entry.
    const QList<Case> cases{
        {QStringLiteral("a\n\nb"), 1.0f, {0, 2}},
        {QStringLiteral("a\nb\nc"), 1.5f, {0, 1, 1}},
        // A text that starts with empty lines keeps its first written line
        // where the canvas draws it.
        {QStringLiteral("\n\nb\nc"), 1.0f, {2, 1}},
        {QStringLiteral("only"), 2.0f, {0}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        auto text = plainText(c.text);
        text->setLineSpacing(c.spacing);
        const QList<XmlElement> spans = elementsNamed(writtenTwice(text), QStringLiteral("tspan"));
        ASSERT_EQ(spans.size(), c.steps.size());
        QStringList dys;
        // dy is relative to the previous span, so the expected value is the pitch times the lines
        // passed since then, not since the top. For "a\nb\nc" at spacing 1.5, b and c both get one
        // pitch of 1.5 line heights.
        for (int step : c.steps)
            dys.append(SvgNumberFormat::format(double(lineStep(*text) * float(step))));
        EXPECT_EQ(attributeOf(spans, QStringLiteral("dy")), dys);
        // The absolute x takes each line back to the left edge; without it a line would go on
        // where the one before it ended.
        EXPECT_EQ(attributeOf(spans, QStringLiteral("x")), QStringList(spans.size(), QStringLiteral("0")));
    }
    // 12 pt is laid out in 16 pixels: the step is that font's line height.
    auto text = plainText(QStringLiteral("a\n\nb"));
    // 12 points times 4/3 are 16 pixels.
    EXPECT_EQ(text->getPixelFont().size(), 16.0f);
    EXPECT_EQ(elementsNamed(writtenTwice(text), QStringLiteral("tspan"))[1][QStringLiteral("dy")],
              SvgNumberFormat::format(double(lineStep(*text) * 2.0f)));
}

TEST(SvgTextWriter, ColumnsMoveLeftUnlessLeftToRight)
{
    struct Case {
        QString text;
        bool leftToRight;
        float spacing;
        QStringList dxs;
    };
    // At spacing 1 the pitch is the 16 pixels of the font. In the third case it is 24, and the
    // empty column makes the first move two pitches, -48, and the next one -24. A leading empty
    // column moves the first written one as well, so "\nab" starts at 16 and not at 0.
    const QList<Case> cases{
        {QStringLiteral("ab\ncd"), false, 1.0f, {QStringLiteral("0.0"), QStringLiteral("-16.0")}},
        {QStringLiteral("ab\ncd"), true, 1.0f, {QStringLiteral("0.0"), QStringLiteral("16.0")}},
        // An empty column is passed over; the pitch is the canvas's,
        // (int) (16 x 1.5).
        {QStringLiteral("ab\n\ncd\nef"), false, 1.5f,
         {QStringLiteral("0.0"), QStringLiteral("-48.0"), QStringLiteral("-24.0")}},
        {QStringLiteral("\nab"), true, 1.0f, {QStringLiteral("16.0")}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        auto text = plainText(c.text);
        text->setVertical(true);
        text->setLeftToRightColumns(c.leftToRight);
        text->setLineSpacing(c.spacing);
        const QString svg = writtenTwice(text);
        const QList<XmlElement> texts = elementsNamed(svg, QStringLiteral("text"));
        ASSERT_EQ(texts.size(), 1);
        // The text runs from top to bottom, and an orientation of 0 keeps the glyphs upright
        // instead of turning them sideways.
        EXPECT_EQ(texts[0][QStringLiteral("writing-mode")], QStringLiteral("tb"));
        EXPECT_EQ(texts[0][QStringLiteral("glyph-orientation-vertical")], QStringLiteral("0"));
        const QList<XmlElement> spans = elementsNamed(svg, QStringLiteral("tspan"));
        EXPECT_EQ(attributeOf(spans, QStringLiteral("dx")), c.dxs);
        // Every column starts at the same top.
        const TextMetrics m = TextEngine::lineMetrics(text->getPixelFont());
        // The top depends on the font's metrics alone. With an ascent of 16, a descent of 4 and no
        // leading it would be -8 - 4 - 0 = -12.
        const QString top = SvgNumberFormat::format(-(m.ascent * 0.5) - m.descent - 2.0 * m.leading);
        EXPECT_EQ(attributeOf(spans, QStringLiteral("y")), QStringList(spans.size(), top));
        // Columns differ in dx only. The absolute y already takes each one back to the top, and a
        // dy would push it down from there.
        EXPECT_FALSE(spans[0].has(QStringLiteral("dy")));
    }
}

TEST(SvgTextWriter, TextOnAPathFollowsItsDefinition)
{
    GeneralPath curve;
    curve.moveTo(0, 50);
    curve.quadTo(100, -20, 200, 50);
    auto text = plainText(QStringLiteral("along\nthe path"));
    // The second value is the start along the path as a fraction of its length; 0.25 comes out as
    // the "25.0%" checked below.
    text->setTextPath(std::make_shared<TextPathRecord>(curve, 0.25f));
    const QString svg = writtenTwice(text);

    // One definition, whichever number of times the definitions are written.
    QList<XmlElement> paths;
    // Only paths with an id are counted, as an id is what makes a path a definition that can be
    // referred to.
    for (const XmlElement &path : elementsNamed(svg, QStringLiteral("path"))) {
        if (path.has(QStringLiteral("id")))
            paths.append(path);
    }
    ASSERT_EQ(paths.size(), 1);
    // The path's id is the group's id with "_path" added, and the text refers to it by "#" and
    // that same id. If either side built the name differently, the text would lose its curve.
    const QString groupId = elementsNamed(svg, QStringLiteral("g"))[0][QStringLiteral("id")];
    EXPECT_EQ(paths[0][QStringLiteral("id")], groupId + QStringLiteral("_path"));
    EXPECT_EQ(paths[0][QStringLiteral("d")], SvgAttributeWriter::toPathData(curve));

    const QList<XmlElement> onPath = elementsNamed(svg, QStringLiteral("textPath"));
    ASSERT_EQ(onPath.size(), 1);
    EXPECT_EQ(onPath[0][QStringLiteral("xlink:href")], u'#' + groupId + QStringLiteral("_path"));
    EXPECT_EQ(onPath[0][QStringLiteral("startOffset")], QStringLiteral("25.0%"));
    // On a path the text is written in one piece with its line break kept, so there are no line
    // spans.
    EXPECT_TRUE(svg.contains(QStringLiteral("startOffset=\"25.0%\">along\nthe path</textPath></text>")));
    EXPECT_TRUE(elementsNamed(svg, QStringLiteral("tspan")).isEmpty());

    // The serializer escapes the text.
    text->setText(QStringLiteral("a <b> & c"));
    EXPECT_TRUE(writtenTwice(text).contains(QStringLiteral(">a &lt;b&gt; &amp; c</textPath>")));
}

TEST(SvgTextWriter, GroupCarriesThePointFontAndTheRenderingHint)
{
    struct Case {
        XComponentPtr element;
        bool antiAliasing;
    };
    // Built by hand because plainText makes only regular fonts. This one is bold and italic, with
    // a size that is not a whole number.
    auto bold = std::make_shared<XText>();
    bold->setFont(false, TextFont(kFamily, true, true, 10.5f));
    bold->setText(QStringLiteral("x"));
    auto art = std::make_shared<XTextArt>();
    art->setFont(false, TextFont(kFamily, false, false, 12.0f));
    art->setText(QStringLiteral("art"));
    const QList<Case> cases{{plainText(QStringLiteral("x")), false}, {bold, true}, {art, true}};
    for (const Case &c : cases) {
        c.element->setAntiAliasing(c.antiAliasing);
        // A cast to a reference throws if the element is not an XText, so a wrong case cannot pass
        // unnoticed. Text art passes the cast and is written under the same element type.
        const auto &text = dynamic_cast<const XText &>(*c.element);
        SCOPED_TRACE(text.getPointFont().size());
        const QString svg = writtenTwice(c.element);
        const XmlElement group = elementsNamed(svg, QStringLiteral("g"))[0];
        EXPECT_EQ(group[QStringLiteral("zdq:element-type")], QStringLiteral("xtext"));
        EXPECT_EQ(group[QStringLiteral("font-family")], kFamily);
        // The group has the point font with the unit "pt", although the lines are placed by the
        // pixel font.
        EXPECT_EQ(group[QStringLiteral("font-size")],
                  SvgNumberFormat::format(double(text.getPointFont().size())) + QStringLiteral("pt"));
        EXPECT_EQ(group.has(QStringLiteral("font-weight")), text.getPointFont().isBold());
        // The hint appears only when anti-aliasing is off. An attribute that is not there compares
        // equal to the empty string.
        EXPECT_EQ(group[QStringLiteral("text-rendering")],
                  c.antiAliasing ? QString() : QStringLiteral("optimizeSpeed"));
        EXPECT_EQ(elementsNamed(svg, QStringLiteral("text")).size(), 1);
    }
}

TEST(SvgTextWriter, TextContentGetsNoIndentationWhileTheDocumentDoes)
{
    // The empty line in the first text gives its last span a step of two lines, which the check of
    // the text's end relies on.
    auto first = plainText(QStringLiteral("a\n\nb"));
    first->translate(10, 20);
    auto second = plainText(QStringLiteral("c"));
    const QString document = exportedPage(pageOf(QSize(200, 100), {first, second}));

    const QString text = firstTextElement(document);
    ASSERT_FALSE(text.isEmpty());
    // Whitespace inside a text element can be drawn, so line breaks and indentation added there
    // would show up as gaps between the glyphs.
    EXPECT_FALSE(text.contains(u'\n'));
    EXPECT_FALSE(text.contains(QStringLiteral("> ")));
    EXPECT_FALSE(text.contains(QStringLiteral(" <")));
    EXPECT_TRUE(text.endsWith(QStringLiteral("<tspan x=\"0\" dy=\"")
                              + SvgNumberFormat::format(double(lineStep(*first) * 2.0f))
                              + QStringLiteral("\">b</tspan></text>")));

    // The text stands on a line of its own, one level deeper than the end
    // tag of its group that follows on the next line.
    const qsizetype at = document.indexOf(text);
    // The line starts right after the last line break before the text. If there were none, -1 + 1
    // would give the start of the document.
    const qsizetype lineStart = document.lastIndexOf(u'\n', at) + 1;
    const QString indent = document.mid(lineStart, at - lineStart);
    ASSERT_FALSE(indent.isEmpty());
    EXPECT_EQ(indent, QString(indent.size(), u' '));
    // One level of indentation is three blanks: a text indented by 9 would be followed by a new
    // line with 6 blanks and "</g>".
    const QString groupEnd = u'\n' + QString(indent.size() - 3, u' ') + QStringLiteral("</g>");
    EXPECT_EQ(document.mid(at + text.size(), groupEnd.size()), groupEnd);
    // The second text's group is indented as the first one's is.
    const qsizetype firstGroup = document.lastIndexOf(QStringLiteral("<g"), at);
    const qsizetype secondGroup = document.indexOf(QStringLiteral("<g"), at);
    ASSERT_GT(secondGroup, 0);
    // Gives the column of a position: the number of characters between the start of its line and
    // the position itself.
    const auto indentOf = [&](qsizetype position) {
        return position - (document.lastIndexOf(u'\n', position) + 1);
    };
    // The end of the first text must restore the indentation exactly, or whatever follows it would
    // drift in or out by a level.
    EXPECT_EQ(indentOf(secondGroup), indentOf(firstGroup));
    EXPECT_EQ(indentOf(firstGroup), indent.size() - 3);
    EXPECT_EQ(elementsNamed(document, QStringLiteral("text")).size(), 2);
}
