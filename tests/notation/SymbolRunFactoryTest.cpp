/*
 * Checks when a symbol becomes a glyph shape and when it stays a text run, and then how the glyph
 * shape measures and draws itself. The choice is tested through the parser, which hands back the
 * first run after the start run. Context and attributes are tested on the factory directly, since
 * it changes the attribute map it is given. Drawing is compared pixel by pixel with the same
 * outline filled by hand.
 */
#include "notation/GlyphSymbol.h"
#include "notation/NotationLayoutContext.h"
#include "notation/NotationParser.h"
#include "notation/SymbolRunFactory.h"
#include "util/TextEngine.h"

#include "NotationTestSupport.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const TextFont Serif16(u"Liberation Serif"_s, false, false, 16.0f);
const TextFont SerifBoldItalic16(u"Liberation Serif"_s, true, true, 16.0f);
const TextFont DejaVu16(u"DejaVu Sans"_s, false, false, 16.0f);

// The run that the markup's first symbol makes.
TextRunPtr symbolRun(const QString &markup, const TextFont &font)
{
    NotationLayoutContext context(font);
    NotationParser::parse(markup, context);
    const TextRunList &runs = context.getRuns();
    return runs.size() > 1 ? runs.at(1) : nullptr;
}

} // namespace

TEST(SymbolRunFactory, GlyphSymbolsForTheBulletAndWhatTheFontLacks)
{
    // The default family does not rule out a glyph symbol: DejaVu Sans text stays a text run where
    // the font has the character, as for U+2A00, and becomes a glyph symbol where it does not, as
    // for U+1D400. Style and size carry over from the requested font.
    const struct
    {
        QString markup;
        TextFont font;
        QString text;
        // The glyph symbol's font; none for a text run.
        std::optional<TextFont> glyphFont;
    } cases[] = {
        // Liberation Serif has the bullet: it is drawn from the default
        // family all the same.
        {u"&bull;"_s, Serif16, u"\u2022"_s, DejaVu16},
        {u"&bull;"_s, SerifBoldItalic16, u"\u2022"_s, TextFont(u"DejaVu Sans"_s, true, true, 16.0f)},
        {u"&alpha;"_s, Serif16, u"\u03B1"_s, std::nullopt},
        {u"&#x2A00;"_s, Serif16, u"\u2A00"_s, DejaVu16},
        {u"&#x2A00;"_s, DejaVu16, u"\u2A00"_s, std::nullopt},
        // Only the first character counts.
        {u"&#x2A00;"_s, Serif16.withSize(13.333f), u"\u2A00"_s, DejaVu16.withSize(13.333f)},
        // A character beyond the first plane, whole.
        {u"&#x1D400;"_s, DejaVu16, u"\U0001D400"_s, DejaVu16},
        {u"&#x1D538;"_s, DejaVu16, u"\U0001D538"_s, std::nullopt},
        // The group's font over the default family's.
        {u"{$size=20$&#x2A00;}"_s, Serif16, u"\u2A00"_s, DejaVu16.withSize(20.0f)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.markup.toStdString() + " in " + c.font.family().toStdString());
        const TextRunPtr run = symbolRun(c.markup, c.font);
        ASSERT_TRUE(run);
        EXPECT_EQ(run->getText(), c.text);
        const auto *symbol = dynamic_cast<const GlyphSymbol *>(run.get());
        ASSERT_EQ(symbol != nullptr, c.glyphFont.has_value());
        // A text run has no symbol properties to check.
        if (!symbol)
            continue;
        EXPECT_EQ(symbol->getFont(), c.glyphFont);
        EXPECT_FALSE(symbol->getPath().isEmpty());
        EXPECT_FALSE(symbol->wrapsContent());
        EXPECT_TRUE(symbol->isFilled());
        EXPECT_TRUE(symbol->paintsBackground());
    }
    // An empty string has no first character to decide by, so it is not drawn as a glyph.
    EXPECT_FALSE(SymbolRunFactory::drawsAsGlyph(Serif16, QString()));
}

TEST(SymbolRunFactory, ContextAndAttributesApplyToTheGlyphSymbol)
{
    std::optional<MarkupAttributeMap> attributes = MarkupAttributeMap();
    attributes->insert(u"fg"_s, std::optional<QColor>(QColor(Qt::red)));
    attributes->insert(u"dx"_s, 2.0f);
    // The order matters: scaling after the translation leaves it at 3 and 4, whereas scaling first
    // would halve it to 1.5 and 2.
    QTransform context = QTransform::fromTranslate(3.0, 4.0);
    context.scale(0.5, 0.5);
    const TextRunPtr run = SymbolRunFactory::create(context, SerifBoldItalic16, attributes, u"\u2A00"_s);
    const auto *symbol = dynamic_cast<const GlyphSymbol *>(run.get());
    ASSERT_TRUE(symbol);
    // The context's scale goes into the font size, 16 × 0.5 = 8, and its translation into the
    // offsets. The dx attribute is kept apart from both.
    EXPECT_EQ(symbol->getFont(), TextFont(u"DejaVu Sans"_s, true, true, 8.0f));
    EXPECT_EQ(symbol->getXOffset(), 3.0);
    EXPECT_EQ(symbol->getYOffset(), 4.0);
    EXPECT_EQ(symbol->getDx(), 2.0);
    EXPECT_EQ(symbol->getFill()->color(), QColor(Qt::red));
    // The factory takes dx out of the caller's map once it has been applied, so a map used again
    // no longer holds it.
    EXPECT_FALSE(attributes->contains(u"dx"_s));
}

TEST(GlyphSymbol, BoundsAreTheStringBoundsInItsFontAtTheDrawOrigin)
{
    const TextRunPtr run = symbolRun(u"&#x2A00;"_s, Serif16);
    ASSERT_TRUE(dynamic_cast<GlyphSymbol *>(run.get()));
    // These are the logical bounds of the text, with its advance and line height, and not the
    // tight box around the ink.
    const QRectF logical = TextEngine::stringBounds(DejaVu16, u"\u2A00"_s);
    EXPECT_EQ(run->bounds2D(), logical);
    EXPECT_NEAR(run->getRight(true), logical.width(), 1e-9);

    // The bounds follow every move.
    run->setX(false, 10.0);
    run->setY(false, 30.0);
    run->setDx(2.0);
    // Position and shift add up: 10 + 2 = 12 across. The vertical offset below then lifts the 30
    // to 26.
    EXPECT_EQ(run->bounds2D(), logical.translated(12.0, 30.0));
    run->setYOffset(-4.0);
    EXPECT_EQ(run->bounds2D(), logical.translated(12.0, 26.0));

    // Without a font: the path's bounds, an empty path.
    GlyphSymbol bare(u"\u2A00"_s);
    bare.setFont(std::nullopt);
    bare.setX(false, 5.0);
    EXPECT_EQ(bare.bounds2D(), QRectF(5.0, 0.0, 0.0, 0.0));

    // It may break as a text run does.
    EXPECT_TRUE(run->isBreakable());
    // Breaking is allowed at first but can be switched off for a single symbol.
    run->setBreakable(false);
    EXPECT_FALSE(run->isBreakable());
    EXPECT_TRUE(run->isSymbolShape());
}

TEST(GlyphSymbol, DrawsTheOutlineOfItsText)
{
    const TextRunPtr run = symbolRun(u"&#x2A00;"_s, Serif16.withSize(40.0f));
    ASSERT_TRUE(dynamic_cast<GlyphSymbol *>(run.get()));
    run->setX(false, 10.0);
    run->setY(false, 50.0);

    QImage drawn(80, 70, QImage::Format_ARGB32_Premultiplied);
    drawn.fill(Qt::white);
    QPainter painter(&drawn);
    run->draw(QBrush(Qt::black), QPen(Qt::NoPen), painter);
    painter.end();

    // As the default family draws the character at the same place.
    QImage expected(80, 70, QImage::Format_ARGB32_Premultiplied);
    expected.fill(Qt::white);
    QPainter reference(&expected);
    // Same font, size, origin and default render hints as above, so the images can be compared
    // exactly and without a tolerance.
    reference.fillPath(TextEngine::glyphOutline(DejaVu16.withSize(40.0f), u"\u2A00"_s, QPointF(10.0, 50.0))
                           .toPainterPath(),
                       QBrush(Qt::black));
    reference.end();
    EXPECT_EQ(drawn, expected);
    // Two blank images would be equal as well, so one pixel near the middle of the glyph must
    // carry ink.
    EXPECT_NE(drawn.pixelColor(int(run->bounds2D().center().x()), int(run->bounds2D().center().y() + 5)),
              QColor(Qt::white));
}
