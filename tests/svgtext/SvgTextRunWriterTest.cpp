// Marked-up text as SVG: every laid-out run with its font, colours,
// decorations, link and place; symbols and backgrounds as paths.
#include "SvgTextSupport.h"

#include "export/SvgAttributeWriter.h"
#include "export/SvgNumberFormat.h"
#include "util/ShapeBuilder.h"

#include <gtest/gtest.h>

#include <functional>

using namespace svgtext;

namespace {

// plainText supplies the font, kFamily at 12 points, and the marked-up text goes in last, after
// syntax is switched on, so "{$...$...}" is read as markup and not as literal characters.
std::shared_ptr<XText> markup(const QString &text)
{
    auto element = plainText(QString());
    element->setSyntax(true);
    element->setText(text);
    return element;
}

// The run-level spans: those that hold the positioned glyph spans.
QList<XmlElement> runSpans(const QString &svg)
{
    // A glyph span has an x attribute and a run span has none, so a missing x is what tells them
    // apart. For <tspan><tspan x="40.0" y="0.0">y</tspan></tspan> the list gets one element, the
    // outer span.
    QList<XmlElement> spans;
    for (const XmlElement &span : elementsNamed(svg, QStringLiteral("tspan"))) {
        if (!span.has(QStringLiteral("x")))
            spans.append(span);
    }
    return spans;
}

// A symbol drawn as a 10 by 10 square at its draw position.
class SquareSymbol : public TextRun
{
public:
    // The two flags let one class stand for the three kinds the symbol test needs: (true, false)
    // paints its background, (false, false) has a background but does not paint it, and (true,
    // true) is a spacer.
    SquareSymbol(bool paintsBackground, bool spacer) : m_paintsBackground(paintsBackground), m_spacer(spacer) {}

    bool isSymbolShape() const override { return true; }
    bool paintsBackground() const override { return m_paintsBackground; }
    bool isSpacer() const override { return m_spacer; }
    GeneralPath getOutline() const override
    {
        // The outline is computed from the current draw position on each call, so the test asks
        // for it after the element has been built and written. The square stands on the draw
        // position: at (20, 0) it reaches from x 20 to 30 and from y -10 to 0.
        const QPointF at = drawPosition(0);
        return ShapeBuilder::rectangle(float(at.x()), float(at.y()) - 10.0f, 10.0f, 10.0f);
    }

private:
    bool m_paintsBackground;
    bool m_spacer;
};

} // namespace

TEST(SvgTextRunWriter, RunAttributesFollowTheirMarkup)
{
    struct Case {
        const char *name;
        QString markup;
        std::function<void(const QString &svg)> check;
    };
    // The lambda returns a value, and gtest's ASSERT macros work only in functions returning void,
    // hence EXPECT. With an empty list value(0) gives a default-constructed element, so a missing
    // span fails the checks instead of reading out of range.
    const auto onlySpan = [](const QString &svg) {
        const QList<XmlElement> spans = runSpans(svg);
        EXPECT_EQ(spans.size(), 1);
        return spans.value(0);
    };
    // The checks capture onlySpan by reference, so the list must not outlive this test body. An
    // ASSERT inside a check leaves only that lambda; the loop then goes on to the next case.
    const QList<Case> cases{
        {"decorations in order", QStringLiteral("{$ul;cl$both}"),
         [&](const QString &svg) {
             // The markup names the underline first and the strike second, but the attribute lists
             // line-through first: the order is the writer's own and does not follow the markup.
             EXPECT_EQ(onlySpan(svg)[QStringLiteral("text-decoration")], QStringLiteral("line-through underline"));
         }},
        {"all three decorations", QStringLiteral("{$ol;ul;cl$all}"),
         [&](const QString &svg) {
             EXPECT_EQ(onlySpan(svg)[QStringLiteral("text-decoration")],
                       QStringLiteral("line-through overline underline"));
         }},
        {"the element's font", QStringLiteral("plain {$fg=red$red}"),
         [&](const QString &svg) {
             // Run spans and glyph spans are both searched. Neither run changes the font, so
             // neither may repeat it.
             for (const XmlElement &span : elementsNamed(svg, QStringLiteral("tspan"))) {
                 EXPECT_FALSE(span.has(QStringLiteral("font-family")));
                 EXPECT_FALSE(span.has(QStringLiteral("font-size")));
             }
             // The red run comes last in the text, so its span is the last of the run spans.
             EXPECT_EQ(runSpans(svg).last()[QStringLiteral("fill")], QStringLiteral("red"));
         }},
        {"a bold 20-pixel font", QStringLiteral("{$size=20;bold$big}"),
         [&](const QString &svg) {
             const XmlElement span = onlySpan(svg);
             EXPECT_EQ(span[QStringLiteral("font-family")], kFamily);
             // The size from the markup is written in pixels, unlike the group's font size, which
             // is in points.
             EXPECT_EQ(span[QStringLiteral("font-size")], QStringLiteral("20.0px"));
             EXPECT_EQ(span[QStringLiteral("font-weight")], QStringLiteral("bold"));
             EXPECT_FALSE(span.has(QStringLiteral("font-style")));
         }},
        {"outline only", QStringLiteral("{$fg=none;stroke=red$out}"),
         [&](const QString &svg) {
             // "none" has to be written out: SVG fills text with black when no fill is given or
             // inherited, so leaving the attribute off would not give an outline only.
             const XmlElement span = onlySpan(svg);
             EXPECT_EQ(span[QStringLiteral("fill")], QStringLiteral("none"));
             EXPECT_EQ(span[QStringLiteral("stroke")], QStringLiteral("red"));
         }},
        {"outlined and filled", QStringLiteral("{$fg=#123456;stroke=blue$both}"),
         [&](const QString &svg) {
             const XmlElement span = onlySpan(svg);
             EXPECT_EQ(span[QStringLiteral("fill")], QStringLiteral("#123456"));
             EXPECT_EQ(span[QStringLiteral("stroke")], QStringLiteral("blue"));
         }},
        {"a link", QStringLiteral("{$href=http://example.org/a$link}"),
         [&](const QString &svg) {
             const QList<XmlElement> links = elementsNamed(svg, QStringLiteral("a"));
             // Guards the links[0] below, which would be out of range if no link was written.
             ASSERT_EQ(links.size(), 1);
             EXPECT_EQ(links[0][QStringLiteral("target")], QStringLiteral("new"));
             EXPECT_EQ(links[0][QStringLiteral("xlink:href")], QStringLiteral("http://example.org/a"));
             // Inside the run's span, around its glyphs; underlined and blue.
             EXPECT_TRUE(svg.contains(QStringLiteral("<a target=\"new\" xlink:href=\"http://example.org/a\"><tspan")));
             EXPECT_EQ(onlySpan(svg)[QStringLiteral("text-decoration")], QStringLiteral("underline"));
             EXPECT_EQ(onlySpan(svg)[QStringLiteral("fill")], QStringLiteral("blue"));
         }},
        {"a link that would run script", QStringLiteral("{$href=javascript:alert(1)$link}"),
         [&](const QString &svg) {
             // Only the link is dropped. The run keeps its span, so the reader still sees the
             // word, and the script's address must not turn up anywhere else in the output either.
             EXPECT_TRUE(elementsNamed(svg, QStringLiteral("a")).isEmpty());
             EXPECT_FALSE(svg.contains(QStringLiteral("javascript")));
             EXPECT_EQ(runSpans(svg).size(), 1);
         }},
        {"a background", QStringLiteral("{$bg=yellow$marked}"),
         [&](const QString &svg) {
             const QList<XmlElement> paths = elementsNamed(svg, QStringLiteral("path"));
             ASSERT_EQ(paths.size(), 1);
             EXPECT_EQ(paths[0][QStringLiteral("fill")], QStringLiteral("yellow"));
             // SVG paints in document order, so the background lies behind the glyphs only if its
             // path comes before the text element.
             EXPECT_LT(svg.indexOf(QStringLiteral("<path")), svg.indexOf(QStringLiteral("<text")));
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto text = markup(c.markup);
        // An element without laid-out runs would have nothing to check, so the case stops here
        // before writing.
        ASSERT_FALSE(text->getLayoutLines().isEmpty());
        const QString svg = writtenElement(text);
        ASSERT_EQ(elementsNamed(svg, QStringLiteral("text")).size(), 1);
        c.check(svg);
    }
}

TEST(SvgTextRunWriter, GlyphsStandWhereTheLayoutDrawsThem)
{
    // The text mixes what moves a baseline or a start position: a larger font within a line, a run
    // shifted by dy, a new line and an empty line.
    auto text = markup(QStringLiteral("first {$size=24$big} line\nsecond {$dy=-4$up}\n\nlast"));
    const QString svg = writtenElement(text);
    // Each run's lines at their draw positions, in reading order.
    QStringList expected;
    // The expected places come from the layout itself and not from fixed numbers, so the test
    // holds whatever metrics the installed font has.
    for (const TextRunPtr &run : text->getLayoutLines()) {
        for (qsizetype line = 0; line < run->lineCount(); ++line) {
            // An empty line of a run has no glyphs and gets no span, so counting it would put the
            // two lists out of step.
            if (run->lineText(line).isEmpty())
                continue;
            const QPointF at = run->drawPosition(line);
            // Positions are compared as text, so they have to go through the same number format as
            // the writer's attributes.
            expected.append(SvgNumberFormat::format(at.x()) + u' ' + SvgNumberFormat::format(at.y()));
        }
    }
    QStringList placed;
    for (const XmlElement &span : elementsNamed(svg, QStringLiteral("tspan"))) {
        if (span.has(QStringLiteral("x")))
            placed.append(span[QStringLiteral("x")] + u' ' + span[QStringLiteral("y")]);
    }
    // Comparing whole lists checks the order and the number of the spans as well as their places.
    EXPECT_EQ(placed, expected);
    // Two empty lists would be equal too. This makes sure that something was placed, and that
    // first() and last() below have an element to return.
    ASSERT_GE(placed.size(), 4);
    // The lines go down the page.
    EXPECT_LT(placed.first().split(u' ')[1].toDouble(), placed.last().split(u' ')[1].toDouble());
    // The glyph texts have no whitespace of the serializer around them.
    EXPECT_TRUE(svg.contains(QStringLiteral(">last</tspan></tspan></text>")));
}

TEST(SvgTextRunWriter, SymbolsArePathsBeforeTheText)
{
    // The two fonts are the same size in two units: 12 points times 4/3 are 16 pixels.
    const TextFont pixelFont(kFamily, false, false, 16.0f);
    const TextFont pointFont(kFamily, false, false, 12.0f);
    auto before = std::make_shared<TextRun>(QStringLiteral("x"));
    auto symbol = std::make_shared<SquareSymbol>(true, false);
    // The x values 20 and 40 set the symbol and the last run apart, and the 40 is found again in
    // the final check.
    symbol->setX(false, 20);
    symbol->setFill(QBrush(Qt::red));
    symbol->setBackground(QColor(Qt::yellow));
    auto bare = std::make_shared<SquareSymbol>(false, false);
    // Green is a colour that must not appear: the run has a background but says it does not paint
    // one.
    bare->setBackground(QColor(Qt::green));
    // The spacer also claims to paint its background, so the test shows that being a spacer wins
    // over that flag.
    auto spacer = std::make_shared<SquareSymbol>(true, true);
    spacer->setBackground(QColor(Qt::blue));
    auto after = std::make_shared<TextRun>(QStringLiteral("y"));
    after->setX(false, 40);
    // These runs are built by hand and not from markup, so they get the font to fall back on here,
    // before the element takes them over.
    for (const TextRunPtr &run : TextRunList{before, symbol, bare, spacer, after})
        run->setFallbackFont(pixelFont);
    auto text = std::make_shared<XText>(0, 1.0f, true, true, pixelFont, pointFont,
                                        TextRunList{before, symbol, bare, spacer, after}, QStringList(),
                                        QStringLiteral("x y"));
    const QString svg = writtenElement(text);

    const QList<XmlElement> paths = elementsNamed(svg, QStringLiteral("path"));
    // The symbol's background (it paints one), its outline, the outline of
    // the one that paints none; nothing of the spacer.
    ASSERT_EQ(paths.size(), 3);
    // Paths follow the order of the runs, and a symbol's background precedes its outline so that
    // the outline is painted over it. The background covers the symbol's bounds, not its outline.
    EXPECT_EQ(paths[0][QStringLiteral("fill")], QStringLiteral("yellow"));
    EXPECT_EQ(paths[0][QStringLiteral("d")], SvgAttributeWriter::toPathData(symbol->getBounds()));
    // The outline is filled only: no stroke was set on the symbol, and the path says so with
    // "none".
    EXPECT_EQ(paths[1][QStringLiteral("stroke")], QStringLiteral("none"));
    EXPECT_EQ(paths[1][QStringLiteral("fill")], QStringLiteral("red"));
    EXPECT_EQ(paths[1][QStringLiteral("d")], SvgAttributeWriter::toPathData(symbol->getOutline()));
    // No fill was set on this run, so its path carries no fill attribute.
    EXPECT_FALSE(paths[2].has(QStringLiteral("fill")));
    EXPECT_EQ(paths[2][QStringLiteral("d")], SvgAttributeWriter::toPathData(bare->getOutline()));
    // Even the last path stands before the text, although the run "y" comes after all the symbols
    // in the list.
    EXPECT_LT(svg.lastIndexOf(QStringLiteral("<path")), svg.indexOf(QStringLiteral("<text")));
    // The text holds the two runs of text only.
    EXPECT_EQ(runSpans(svg).size(), 2);
    // A run with no formatting of its own still gets its outer span, without attributes. The inner
    // one holds the x of 40 set above.
    EXPECT_TRUE(svg.contains(QStringLiteral("<tspan><tspan x=\"40.0\" y=\"0.0\">y</tspan></tspan></text>")));
}

TEST(SvgTextRunWriter, AMatrixWritesItsCellsAsTextAndItsLinesAsAPath)
{
    // Two columns and two cells make a single row. The border is switched on so that the matrix
    // has something to draw besides text.
    const QString svg = writtenElement(markup(QStringLiteral("A=\\matrix{$col=2;borderon$ {$fg=red$a}{b}}")));
    // The cells' glyphs after the text before the matrix, the red cell in red.
    const qsizetype before = svg.indexOf(QStringLiteral(">A=</tspan>"));
    const qsizetype a = svg.indexOf(QStringLiteral(">a</tspan>"));
    const qsizetype b = svg.indexOf(QStringLiteral(">b</tspan>"));
    // indexOf gives -1 for text that is not found. Testing before >= 0 and then a strictly rising
    // order therefore also proves that all three were written.
    EXPECT_TRUE(before >= 0 && a > before && b > a) << svg.toStdString();
    QStringList fills;
    for (const XmlElement &span : runSpans(svg))
        fills.append(span[QStringLiteral("fill")]);
    // One run for "A=" and one for each of the two cells. Only the cell marked red may have that
    // fill, so the colour does not spill over to its neighbour.
    EXPECT_EQ(fills.size(), 3);
    EXPECT_EQ(fills.count(QStringLiteral("red")), 1);
    // The border, drawn as a shape.
    EXPECT_EQ(elementsNamed(svg, QStringLiteral("path")).size(), 1);
}
