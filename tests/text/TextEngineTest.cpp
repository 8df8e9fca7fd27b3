/*
 * Checks font resolution and the text engine's measuring, layout, drawing and outlines against
 * known font figures, Qt's own measurements and rendered pixels. Requested names are first
 * resolved to installed families, and the expected values rest on the Liberation and DejaVu fonts
 * being installed. Glyph runs from layoutLine are compared with what advance and stringBounds
 * report, then drawn at several zooms and searched for ink. The later tests cover characters that
 * a font lacks: what is shown for them, and how canDisplay answers.
 */
#include "util/FontResolver.h"
#include "util/TextEngine.h"
#include "util/TextFont.h"

#include "TextTestSupport.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QRawFont>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

TextFont serif(float size)
{
    return TextFont(QStringLiteral("Times New Roman"), false, false, size);
}

} // namespace

TEST(FontResolver, ResolvesNamesLogicalNamesAndUnknownFamilies)
{
    // Letter case does not matter for the names. An unknown or empty name falls back to the sans
    // family, whereas "DefaultFont" gives the serif one.
    const struct
    {
        const char *name;
        const char *family;
    } cases[] = {
        {"Times New Roman", "Liberation Serif"},
        {"times new roman", "Liberation Serif"},
        {"Serif", "Liberation Serif"},
        {"serif", "Liberation Serif"},
        {"SERIF", "Liberation Serif"},
        {"DefaultFont", "Liberation Serif"},
        {"Dialog", "Liberation Sans"},
        {"NoSuchFamily", "Liberation Sans"},
        {"", "Liberation Sans"},
        {"Arial", "Liberation Sans"},
        {"Helvetica", "Liberation Sans"},
        {"SansSerif", "Liberation Sans"},
        {"Courier New", "Liberation Mono"},
        {"courier", "Liberation Mono"},
        {"Monospaced", "Liberation Mono"},
        {"DialogInput", "Liberation Mono"},
        // Installed families stand for themselves, in their own spelling.
        {"DejaVu Sans", "DejaVu Sans"},
        {"dejavu serif", "DejaVu Serif"},
        {"Liberation Mono", "Liberation Mono"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(FontResolver::resolveFamily(QString::fromUtf8(c.name)), QString::fromUtf8(c.family)) << c.name;
}

TEST(TextEngine, MetricsAreProportionalToFractionalSizes)
{
    // 11 pt is 14.6667 px; QFont alone lays that out as 15 px.
    const float size = 11.0f * 4.0f / 3.0f;
    // The size of 16 px serves as the base, and the other sizes are checked as ratios to it, so
    // the font's own widths cancel out.
    const qreal at16 = TextEngine::advance(serif(16.0f), QStringLiteral("abcdefg"));
    const qreal atSize = TextEngine::advance(serif(size), QStringLiteral("abcdefg"));
    ASSERT_GT(at16, 40.0);
    // The expected ratio is 14.6667 / 16 = 0.9167. A size rounded to 15 px would give 0.9375, far
    // outside this tolerance.
    EXPECT_NEAR(atSize / at16, size / 16.0, size / 16.0 * 0.0005);

    // A plain QFont is measured as a control. If it did not round the size, the check above could
    // not tell the engine's scaling from Qt's own.
    QFont naive(QStringLiteral("Liberation Serif"));
    naive.setPointSizeF(11.0);
    QFont naive16(QStringLiteral("Liberation Serif"));
    naive16.setPixelSize(16);
    const qreal naiveRatio = QFontMetricsF(naive).horizontalAdvance(QStringLiteral("abcdefg"))
        / QFontMetricsF(naive16).horizontalAdvance(QStringLiteral("abcdefg"));
    EXPECT_GT(std::abs(naiveRatio - size / 16.0), 0.01) << "the naive font is expected to round the size";

    const TextMetrics m16 = TextEngine::lineMetrics(serif(16.0f));
    const TextMetrics mSize = TextEngine::lineMetrics(serif(size));
    EXPECT_NEAR(mSize.ascent / m16.ascent, size / 16.0, 1e-6);
    EXPECT_NEAR(mSize.height() / m16.height(), size / 16.0, 1e-6);
    // Sizes far below a pixel and far above normal text must follow the same ratio; rounding to
    // whole pixels would show most at 0.5 and 3.3.
    for (const float small : {0.5f, 3.3f, 9.0f, 250.0f}) {
        const TextMetrics m = TextEngine::lineMetrics(serif(small));
        EXPECT_NEAR(m.ascent / m16.ascent, small / 16.0, 1e-6) << small;
        EXPECT_NEAR(TextEngine::advance(serif(small), QStringLiteral("abcdefg")) / at16, small / 16.0, 1e-4) << small;
    }
}

TEST(TextEngine, LineMetricsAreThoseOfTheFontAtItsPixelSize)
{
    const TextMetrics m = TextEngine::lineMetrics(serif(16.0f));
    // Liberation Serif: ascent 0.891, descent 0.216, line gap 0.042 of the em.
    EXPECT_NEAR(m.ascent, 14.26, 0.01);
    EXPECT_NEAR(m.descent, 3.46, 0.01);
    EXPECT_NEAR(m.leading, 0.68, 0.01);
    // The height includes the leading: 14.26 + 3.46 + 0.68 = 18.40, which is the distance between
    // baselines.
    EXPECT_DOUBLE_EQ(m.height(), m.ascent + m.descent + m.leading);

    QFont big(QStringLiteral("Liberation Serif"));
    big.setPixelSize(1600);
    big.setHintingPreference(QFont::PreferNoHinting);
    // The reference is measured at 100 times the size and divided again, so a rounding of one
    // pixel there shrinks to 0.01 here.
    EXPECT_NEAR(m.height(), QFontMetricsF(big).lineSpacing() / 100.0, 0.01);
}

TEST(TextEngine, StringBoundsAreLogical)
{
    const TextFont font = serif(16.0f);
    const TextMetrics m = TextEngine::lineMetrics(font);
    const QRectF ab = TextEngine::stringBounds(font, QStringLiteral("ab"));
    EXPECT_DOUBLE_EQ(ab.x(), 0.0);
    // The baseline is y 0 and y grows downwards, so the box starts at minus the ascent.
    EXPECT_DOUBLE_EQ(ab.y(), -m.ascent);
    EXPECT_DOUBLE_EQ(ab.height(), m.height());
    // The width is the sum of the advances, not the extent of the ink: "a" and "b" take about
    // 0.444 and 0.5 of the em, and 0.944 * 16 is 15.1.
    EXPECT_NEAR(ab.width(), 15.1, 0.05);
    // Blanks have no ink but an advance; an empty text has height only.
    EXPECT_GT(TextEngine::stringBounds(font, QStringLiteral("ab  ")).width(), ab.width() + 7.0);
    EXPECT_DOUBLE_EQ(TextEngine::stringBounds(font, QString()).width(), 0.0);
    EXPECT_DOUBLE_EQ(TextEngine::stringBounds(font, QString()).height(), m.height());
}

TEST(TextEngine, UnusableSizesMeasureAsNothing)
{
    // NaN fails every ordered comparison, so a test for sizes up to zero would not catch it;
    // infinity is positive and would pass such a test too.
    for (const float size : {0.0f, -4.0f, std::numeric_limits<float>::quiet_NaN(),
                             std::numeric_limits<float>::infinity()}) {
        const TextFont font = serif(size);
        EXPECT_EQ(TextEngine::lineMetrics(font).height(), 0.0) << size;
        EXPECT_EQ(TextEngine::advance(font, QStringLiteral("abc")), 0.0) << size;
        EXPECT_TRUE(TextEngine::layoutLine(font, QStringLiteral("abc")).isEmpty()) << size;
        EXPECT_TRUE(TextEngine::glyphOutline(font, QStringLiteral("abc"), QPointF()).isEmpty()) << size;
    }
}

TEST(TextEngine, GlyphRunDrawsAtTheMeasuredPositionsUnderAnyScale)
{
    const TextFont font(QStringLiteral("Liberation Sans"), false, false, 20.0f);
    const GlyphRun run = TextEngine::layoutLine(font, QStringLiteral("Hamburg"));
    ASSERT_EQ(run.glyphCount(), 7);
    EXPECT_NEAR(run.advance(), TextEngine::advance(font, QStringLiteral("Hamburg")), 1e-9);
    // Index 6 is the last of the seven glyphs, and its right edge has to meet the end of the line.
    EXPECT_NEAR(run.glyphPosition(6).x() + run.glyphAdvance(6), run.advance(), 0.01);

    QRect inkAt1;
    // The order matters: 1.0 has to come before 4.0, because the checks at 4.0 use the ink found
    // at 1.0. The other two zooms only have to leave some ink.
    for (const qreal zoom : {0.13, 1.0, 3.7, 4.0}) {
        QImage image = texttest::whiteImage(800, 200);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::TextAntialiasing, true);
        painter.scale(zoom, zoom);
        painter.setPen(Qt::black);
        run.draw(painter, QPointF(10.0, 30.0));
        // Painting has to end before the image's pixels are examined.
        painter.end();
        const QRect ink = texttest::inkBounds(image);
        ASSERT_FALSE(ink.isEmpty()) << zoom;
        if (zoom == 1.0) {
            inkAt1 = ink;
            // The ink lies within the logical bounds of the line.
            const QRectF logical = TextEngine::stringBounds(font, run.text()).translated(10.0, 30.0);
            // One pixel of slack on each side allows for ink rounded out to whole pixels and for
            // softened edges.
            EXPECT_TRUE(logical.adjusted(-1, -1, 1, 1).contains(QRectF(ink))) << logical.x() << " " << ink.x();
        } else if (zoom == 4.0) {
            // An ink edge at zoom 1 is known only to a pixel, which becomes 4 pixels at zoom 4.
            // The sizes below get one more for the rounding at zoom 4 itself.
            EXPECT_NEAR(ink.left(), inkAt1.left() * 4.0, 4.0);
            EXPECT_NEAR(ink.width(), inkAt1.width() * 4.0, 4.0 + 1.0);
            EXPECT_NEAR(ink.height(), inkAt1.height() * 4.0, 4.0 + 1.0);
        }
    }
}

TEST(TextEngine, AntiAliasingFollowsThePaintersTextHint)
{
    const TextFont font(QStringLiteral("Liberation Sans"), false, false, 40.0f);
    const GlyphRun run = TextEngine::layoutLine(font, QStringLiteral("Hi"));
    for (const bool antiAliased : {false, true}) {
        for (const qreal zoom : {1.0, 2.5}) {
            QImage image = texttest::whiteImage(300, 150);
            QPainter painter(&image);
            // Qt uses one hint for text and the other for paths. Setting both alike makes the
            // result independent of which way the run is drawn.
            painter.setRenderHint(QPainter::Antialiasing, antiAliased);
            painter.setRenderHint(QPainter::TextAntialiasing, antiAliased);
            painter.scale(zoom, zoom);
            // The shift moves the straight stems off the pixel grid, by 0.3 device pixels at zoom
            // 1 and 0.75 at 2.5. Smoothed edges then give grey pixels even on vertical strokes.
            painter.translate(0.3, 0.0);
            painter.setPen(Qt::black);
            run.draw(painter, QPointF(5.0, 45.0));
            painter.end();
            ASSERT_FALSE(texttest::inkBounds(image).isEmpty());
            if (antiAliased)
                EXPECT_GT(texttest::greyPixels(image), 10) << zoom;
            else
                EXPECT_EQ(texttest::greyPixels(image), 0) << zoom;
        }
    }
}

TEST(TextEngine, GlyphOutlinesFillNonZeroWhereTheTextIsDrawn)
{
    const TextFont font(QStringLiteral("Liberation Sans"), true, false, 60.0f);
    const QString text = QStringLiteral("Bo8");
    const GeneralPath glyphs = TextEngine::glyphOutline(font, text, QPointF(10.0, 70.0));
    EXPECT_EQ(glyphs.getWindingRule(), GeneralPath::WIND_NON_ZERO);
    const QPainterPath outline = glyphs.toPainterPath();

    QImage drawn = texttest::whiteImage(200, 100);
    QImage filled = texttest::whiteImage(200, 100);
    {
        QPainter painter(&drawn);
        // Smoothing is off here, and the other painter leaves it at its default for paths, so both
        // images have hard edges that can be compared to within a pixel.
        painter.setRenderHint(QPainter::TextAntialiasing, false);
        painter.setPen(Qt::black);
        TextEngine::drawString(painter, font, text, QPointF(10.0, 70.0));
    }
    {
        QPainter painter(&filled);
        // The same outline added twice overlaps itself everywhere: odd-even
        // filling would leave it empty.
        QPainterPath twice = outline;
        // The copy keeps the fill rule of the outline. Where both layers wind the same way the
        // count is 2, which fills under the non-zero rule.
        twice.addPath(outline);
        painter.fillPath(twice, Qt::black);
    }
    const QRect a = texttest::inkBounds(drawn);
    const QRect b = texttest::inkBounds(filled);
    ASSERT_FALSE(b.isEmpty());
    EXPECT_LE(std::abs(a.left() - b.left()), 1);
    EXPECT_LE(std::abs(a.right() - b.right()), 1);
    EXPECT_LE(std::abs(a.top() - b.top()), 1);
    EXPECT_LE(std::abs(a.bottom() - b.bottom()), 1);
    // Counters stay open: the middle of the "o" is not filled.
    const GlyphRun run = TextEngine::layoutLine(font, text);
    // The glyph at index 1 is the "o". Half its advance gives the x, and 0.27 * 60 = 16.2 above
    // the baseline at 70 gives a y of 53.8, inside the counter.
    const QPointF oCentre(10.0 + run.glyphPosition(1).x() + run.glyphAdvance(1) / 2.0, 70.0 - 0.27 * 60.0);
    EXPECT_FALSE(outline.contains(oCentre));
}

namespace {

// The reference advance and outline of the missing glyph of a family, at the
// document size.
struct MissingForm
{
    // Distance to the next glyph's origin, already scaled to the requested size.
    qreal advance;
    // Box of the outline relative to the glyph's origin on the baseline, so its top is negative
    // for ink above the baseline.
    QRectF bounds;
};

// Measures at 256 px without hinting and scales down, which keeps rounding out of the reference:
// for 36 px the factor is 36 / 256 = 0.140625. Glyph index 0 is the missing glyph by the
// convention of TrueType and OpenType fonts.
MissingForm missingForm(const QString &family, qreal size)
{
    QFont font(family);
    font.setPixelSize(256);
    font.setHintingPreference(QFont::PreferNoHinting);
    const QRawFont raw = QRawFont::fromFont(font);
    const qreal s = size / 256.0;
    // Design metrics give the advance as the font defines it, not one rounded to pixels.
    const QList<QPointF> advances =
        raw.advancesForGlyphIndexes(QList<quint32>{0}, QRawFont::SeparateAdvances | QRawFont::UseDesignMetrics);
    const QRectF box = raw.pathForGlyph(0).boundingRect();
    return {advances.first().x() * s, QRectF(box.topLeft() * s, box.size() * s)};
}

} // namespace

TEST(TextEngine, CharactersNoFontCoversShowTheMissingGlyphOfTheOwnFont)
{
    // Devanagari has no font here, and Qt shapes it with a stand-in engine
    // that has no family; a private-use code point has no glyph in any font.
    const TextFont font(QStringLiteral("DejaVu Sans"), false, false, 36.0f);
    const MissingForm missing = missingForm(QStringLiteral("DejaVu Sans"), 36.0);
    ASSERT_GT(missing.advance, 0.0);
    // One glyph is expected for each code point, blanks included: two letters, a blank, "x", a
    // blank and a letter make 6. The combining signs in the fifth text count as well, since
    // nothing merges them without a font for the script. The last text starts with Hebrew, which
    // runs from right to left.
    const struct
    {
        const char *text;
        int glyphs;
    } cases[] = {
        {"\u0915", 1},
        {"\uE000", 1},
        {"a\u0915b", 3},
        {"\u0915\u0916 x \u0917", 6},
        {"\u0928\u092E\u0938\u094D\u0924\u0947", 6},
        {"\u05E9\u05DC\u05D5\u05DD \u0915", 6},
    };
    for (const auto &c : cases) {
        const QString text = QString::fromUtf8(c.text);
        SCOPED_TRACE(c.text);
        const GlyphRun run = TextEngine::layoutLine(font, text);
        EXPECT_EQ(run.text(), text);
        ASSERT_EQ(run.glyphCount(), c.glyphs);
        EXPECT_NEAR(TextEngine::advance(font, text), run.advance(), 1e-9);

        // No glyph overlaps the next, and the last ends where the line does.
        QList<std::pair<qreal, qreal>> placed;
        for (int i = 0; i < run.glyphCount(); ++i)
            placed.append({run.glyphPosition(i).x(), run.glyphAdvance(i)});
        // Glyphs need not come in order of their x, as with the Hebrew text, so they are sorted by
        // position before neighbours are compared.
        std::sort(placed.begin(), placed.end());
        for (qsizetype i = 1; i < placed.size(); ++i)
            EXPECT_GE(placed.at(i).first, placed.at(i - 1).first + placed.at(i - 1).second - 0.01) << i;
        // After sorting, the last entry is the rightmost glyph, whichever character it stands for.
        EXPECT_NEAR(placed.last().first + placed.last().second, run.advance(), 0.01);

        QImage image = texttest::whiteImage(400, 80);
        QPainter painter(&image);
        painter.setPen(Qt::black);
        run.draw(painter, QPointF(10.0, 50.0));
        painter.end();
        EXPECT_FALSE(texttest::inkBounds(image).isEmpty());
        // The outline has to show something as well, so the box is there for callers that fill
        // paths instead of drawing the run.
        EXPECT_FALSE(run.outline(QPointF(10.0, 50.0)).isEmpty());
    }

    // One character alone is one box of the font's own missing glyph.
    const GlyphRun one = TextEngine::layoutLine(font, QString::fromUtf8("\u0915"));
    EXPECT_NEAR(one.advance(), missing.advance, 1e-6);
    EXPECT_NEAR(one.glyphAdvance(0), missing.advance, 1e-6);
    // The outline of a single glyph is taken relative to its own origin, so it compares directly
    // with the reference box without an offset.
    const QRectF box = one.glyphOutline(0).toPainterPath().boundingRect();
    EXPECT_NEAR(box.left(), missing.bounds.left(), 1e-3);
    EXPECT_NEAR(box.top(), missing.bounds.top(), 1e-3);
    EXPECT_NEAR(box.width(), missing.bounds.width(), 1e-3);
    EXPECT_NEAR(box.height(), missing.bounds.height(), 1e-3);
}

TEST(TextEngine, CanDisplayAsksTheFontsOwnFaceNotTheFallbacks)
{
    const TextFont liberation(QStringLiteral("Liberation Serif"), false, false, 16.0f);
    const TextFont dejaVu(QStringLiteral("DejaVu Sans"), false, false, 16.0f);
    // Only the bold face of DejaVu Serif has U+1D400.
    const TextFont dejaVuSerifBold(QStringLiteral("DejaVu Serif"), true, false, 0.0f);
    const TextFont dejaVuSerif(QStringLiteral("DejaVu Serif"), false, false, 16.0f);
    const struct
    {
        TextFont font;
        // A full code point is needed, because U+1D400 takes two UTF-16 units, D835 and DC00, and
        // does not fit in one QChar.
        char32_t codePoint;
        bool displays;
    } cases[] = {
        {liberation, U'a', true},
        {liberation, U'\u2022', true},
        // Layout would draw these from another installed family.
        {liberation, U'\u2A00', false},
        {liberation, U'\u222F', false},
        {dejaVu, U'\u222F', true},
        {dejaVu, U'\u2233', true},
        // Beyond the first plane; the style's face counts, the size
        // (here one that measures as nothing) does not.
        {dejaVu, U'\U0001D538', true},
        {dejaVu, U'\U0001D400', false},
        {dejaVuSerifBold, U'\U0001D400', true},
        {dejaVuSerif, U'\U0001D400', false},
        {dejaVu, U'\uE000', false},
        // "Times New Roman" stands for Liberation Serif, an unknown family
        // for the fallback family.
        {serif(12.0f), U'\u2A00', false},
        {TextFont(QStringLiteral("No Such Family"), false, false, 12.0f), U'\u222F', false},
    };
    for (const auto &c : cases) {
        // The family and the code point in hexadecimal name the failing case, as most of these
        // characters would be hard to recognise in the output.
        SCOPED_TRACE(QStringLiteral("%1 U+%2").arg(c.font.family()).arg(uint(c.codePoint), 4, 16).toStdString());
        EXPECT_EQ(TextEngine::canDisplay(c.font, c.codePoint), c.displays);
    }
}
