/*
 * Checks the fences drawn around content: paired, left-only and right-only ones, and the
 * parentheses of a matrix. Markup goes through parsed(), and structure() and glyphChars() turn the
 * run list into strings to compare, while fittedOver() measures a glyph against the content it
 * encloses. The expected height is the content's extent less a cut taken from the line's metrics,
 * and the bottom may be lifted as well. The first run of a list is the parse's start run, so what
 * the markup makes begins at index 1. Expected outlines come from TextEngine in the glyph's font.
 */
#include "notation/FenceBox.h"
#include "notation/LeftFenceBox.h"
#include "notation/MatrixGrid.h"
#include "notation/NotationBoxRegistry.h"
#include "notation/NotationLayout.h"
#include "notation/NotationLayoutContext.h"
#include "notation/RightFenceBox.h"
#include "notation/RunRange.h"
#include "notation/ScriptBox.h"
#include "notation/StretchedGlyph.h"
#include "util/TextEngine.h"

#include "NotationTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <thread>

using namespace Qt::StringLiterals;

namespace {

const TextFont Serif16(u"Liberation Serif"_s, false, false, 16.0f);

TextRunList parsed(const QString &markup)
{
    NotationLayoutContext context(Serif16);
    NotationLayout::parse(markup, context);
    return context.getRuns();
}

// Both ends are checked because callers pass computed indices such as runs.size() - 2, which is
// negative for a list of one run.
const StretchedGlyph *glyphAt(const TextRunList &runs, qsizetype index)
{
    return index >= 0 && index < runs.size() ? dynamic_cast<const StretchedGlyph *>(runs.at(index).get()) : nullptr;
}

// The runs after the parse's start run: a glyph as its character in
// brackets, a matrix grid as "grid", any other run as its text in quotes.
QStringList structure(const TextRunList &runs)
{
    // The loop starts at 1, so the result is one entry shorter than the list. For \brace{x}y it
    // gives [{], "x", [}] and "y". The two casts come first because a glyph or grid would
    // otherwise be shown by its text.
    QStringList lines;
    for (qsizetype i = 1; i < runs.size(); ++i) {
        const TextRun *run = runs.at(i).get();
        if (const auto *glyph = dynamic_cast<const StretchedGlyph *>(run))
            lines.append(u'[' + QString(glyph->getGlyphChar()) + u']');
        else if (dynamic_cast<const MatrixGrid *>(run))
            lines.append(u"grid"_s);
        else
            lines.append(u'"' + run->getText() + u'"');
    }
    return lines;
}

// The characters of the glyphs in list order.
QString glyphChars(const TextRunList &runs)
{
    // Runs that are not glyphs are skipped, so an empty string means no fence was made, and the
    // order shows which side came first.
    QString chars;
    for (const TextRunPtr &run : runs) {
        if (const auto *glyph = dynamic_cast<const StretchedGlyph *>(run.get()))
            chars += glyph->getGlyphChar();
    }
    return chars;
}

// Measured in Serif16 whatever font the glyph has, so it is a fair comparison only for glyphs at
// the base size.
qreal naturalHeight(const StretchedGlyph &glyph)
{
    return TextEngine::glyphOutline(Serif16, QString(glyph.getGlyphChar()), QPointF()).getTightBounds().height();
}

// The glyph's outline height, the height of the content [start, end) less
// the cut, and the bottom the rule gives without a lift.
struct Fitted
{
    qreal height = 0.0;
    // The full ascent plus descent of the content. The cut is not taken off here; each test
    // subtracts its own.
    qreal extent = 0.0;
    qreal bottom = 0.0;
    // The bottom a glyph has when nothing lifts it. A lift makes the real bottom smaller, as y
    // grows downward.
    qreal plainBottom = 0.0;
};

// The range is half-open, and measureVertical takes its end before its start. The path is in the
// glyph's own coordinates, so the glyph's y offset is taken off the content's bottom: with a
// leading of 2, a descent of 4 and an offset of -6 the plain bottom is 1 + 4 + 6 = 11.
Fitted fittedOver(const StretchedGlyph &glyph, const TextRunList &runs, qsizetype start, qsizetype end)
{
    const RunRange::VerticalExtents content = RunRange::measureVertical(Serif16, end, start, runs);
    const QRectF path = glyph.getPath().getTightBounds();
    return Fitted{path.height(), content.maxAscent + content.maxDescent, path.bottom(),
                  0.5 * content.maxLeading + content.maxDescent - glyph.getYOffset()};
}

constexpr char16_t DoubleBar = u'\u2225';

} // namespace

TEST(FenceBox, EveryKeywordGivesItsCharacters)
{
    const struct
    {
        QString keyword;
        QString glyphs;
    } cases[] = {
        {u"parths"_s, u"()"_s},     {u"brace"_s, u"{}"_s},
        {u"verbar"_s, u"||"_s},     {u"abs"_s, u"||"_s},
        {u"sqbrack"_s, u"[]"_s},    {u"Verbar"_s, QString(2, QChar(DoubleBar))},
        {u"angbrack"_s, u"<>"_s},   {u"lparths"_s, u"("_s},
        {u"lbrace"_s, u"{"_s},      {u"lverbar"_s, u"|"_s},
        {u"lsqbrack"_s, u"["_s},    {u"langbrack"_s, u"<"_s},
        {u"lVerbar"_s, QString(QChar(DoubleBar))}, {u"rparths"_s, u")"_s},
        {u"rbrace"_s, u"}"_s},      {u"rverbar"_s, u"|"_s},
        {u"rsqbrack"_s, u"]"_s},    {u"rangbrack"_s, u">"_s},
        {u"rVerbar"_s, QString(QChar(DoubleBar))},
    };
    // Seven pairs, six left and six right fences make 19 cases. Summing the three keyword tables
    // makes a newly added keyword fail here until its characters are listed.
    const int tableSize = int(FenceBox::keywords().size() + LeftFenceBox::keywords().size()
                              + RightFenceBox::keywords().size());
    EXPECT_EQ(tableSize, int(std::size(cases)));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.keyword.toStdString());
        ASSERT_TRUE(NotationBoxRegistry::getInstance().lookup(c.keyword));
        const TextRunList runs = parsed(u'\\' + c.keyword + u"{x}"_s);
        EXPECT_EQ(glyphChars(runs), c.glyphs);
        for (const TextRunPtr &run : runs) {
            if (const auto *glyph = dynamic_cast<const StretchedGlyph *>(run.get())) {
                EXPECT_FALSE(glyph->isUniform());
                // A pair has its opening glyph at index 1 and its closing one at 3. A right fence
                // has "x" at index 1 and its glyph at 2, so it must not count as opening, while a
                // left fence does.
                EXPECT_EQ(glyph->isOpening(), c.keyword.startsWith(u'l') || glyph == runs.at(1).get());
            }
        }
    }
    // Each parse takes its keyword's pair, whatever was parsed before,
    // and a keyword of no pair keeps the box's own.
    EXPECT_EQ(glyphChars(parsed(u"\\parths{x}\\brace{x}\\parths{y}"_s)), u"(){}()"_s);
    // The fallback is checked on the brace box rather than the default one, so an unknown name
    // must keep the current pair, not go back to a default.
    const auto &paired = static_cast<const FenceBox &>(FenceBox::getInstance().select(u"brace"_s));
    EXPECT_EQ(&paired.select(u"nothing"_s), &paired);
}

TEST(FenceBox, PairsParseOnManyThreadsAtOnce)
{
    // Once a mismatch is seen the flag stays false and the && skips the remaining parses. Each
    // thread has its own flag, which is read after the join.
    const auto parseMany = [](const QString &markup, const QString &glyphs, bool *same) {
        for (int i = 0; i < 40; ++i)
            *same = *same && glyphChars(parsed(markup)) == glyphs;
    };
    bool braces = true;
    bool bars = true;
    // Each markup mixes a pair with a one-sided fence, so both kinds are parsed while the other
    // thread parses different ones.
    std::thread first(parseMany, u"\\brace{a}\\lsqbrack{b}"_s, u"{}["_s, &braces);
    std::thread second(parseMany, u"\\abs{a}\\rangbrack{b}"_s, u"||>"_s, &bars);
    first.join();
    second.join();
    EXPECT_TRUE(braces);
    EXPECT_TRUE(bars);
}

TEST(FenceBox, LinksItsRunsAsEachFenceKindDoes)
{
    const struct
    {
        QString markup;
        QStringList runs;
        // The index of the run that the following "y" links to.
        int followed;
        // The index of the closing glyph's previous run, -1 for none.
        int closingPrev;
    } cases[] = {
        {u"\\brace{x}y"_s, {u"[{]"_s, u"\"x\""_s, u"[}]"_s, u"\"y\""_s}, 3, 1},
        {u"\\rbrace{x}y"_s, {u"\"x\""_s, u"[}]"_s, u"\"y\""_s}, 2, 1},
        {u"\\lbrace{x}y"_s, {u"[{]"_s, u"\"x\""_s, u"\"y\""_s}, 2, -1},
        {u"\\brace{}y"_s, {u"[{]"_s, u"[}]"_s, u"\"y\""_s}, 1, 1},
        {u"\\rbrace{}y"_s, {u"[}]"_s, u"\"y\""_s}, 1, 0},
        {u"\\lbrace{}y"_s, {u"[{]"_s, u"\"y\""_s}, 1, -1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.markup.toStdString());
        const TextRunList runs = parsed(c.markup);
        EXPECT_EQ(structure(runs), c.runs);
        // Adds back the start run that structure() leaves out.
        ASSERT_EQ(runs.size(), c.runs.size() + 1);
        EXPECT_EQ(runs.last()->getPrev(), runs.at(c.followed).get());
        if (c.closingPrev >= 0) {
            // "y" is the last run, so the closing glyph is the one before it.
            const StretchedGlyph *closing = glyphAt(runs, runs.size() - 2);
            ASSERT_TRUE(closing);
            EXPECT_EQ(closing->getPrev(), runs.at(c.closingPrev).get());
            EXPECT_FALSE(closing->isAttached());
        }
        for (qsizetype i = 0; i < runs.size(); ++i)
            EXPECT_EQ(runs.at(i)->getIndex(), i);
    }
}

TEST(FenceBox, GlyphsStretchToTheContentLessTheCut)
{
    const TextMetrics letters = TextEngine::lineMetrics(Serif16);
    // The normal cut is the line's leading plus descent; with "small" it is half the ascent plus
    // the descent. For an ascent of 14, a descent of 4 and a leading of 1 the cuts are 5 and 11,
    // so content 30 high gets glyphs of 25 or 19.
    const qreal lineCut = letters.leading + letters.descent;
    const qreal smallCut = 0.5 * letters.ascent + letters.descent;
    const qreal scale = ScriptBox::SCALE;
    const struct
    {
        QString markup;
        qreal cut;
        // How far the bottom is raised above the plain one: the line's descent with "small",
        // nothing without it.
        qreal lift;
    } cases[] = {
        {u"\\brace{\\frac{{a}{b}}}"_s, lineCut, 0.0},
        {u"\\brace{$small$\\frac{{a}{b}}}"_s, smallCut, letters.descent},
        {u"\\lbrace{\\frac{{a}{b}}}"_s, lineCut, 0.0},
        {u"\\rbrace{$small$\\frac{{a}{b}}}"_s, smallCut, letters.descent},
        // Inside a superscript the cut shrinks with the script, the lift
        // does not.
        {u"x^{\\brace{\\frac{{a}{b}}}}"_s, scale * lineCut, 0.0},
        {u"x^{\\brace{$small$\\frac{{a}{b}}}}"_s, scale * smallCut, letters.descent},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.markup.toStdString());
        const TextRunList runs = parsed(c.markup);
        QList<qsizetype> glyphs;
        // Positions are searched for rather than fixed, since the text and script before the fence
        // move the glyphs in the superscript cases.
        for (qsizetype i = 0; i < runs.size(); ++i) {
            if (glyphAt(runs, i))
                glyphs.append(i);
        }
        ASSERT_FALSE(glyphs.isEmpty());
        // The content: between the glyphs, or beside the single one.
        const bool right = c.markup.contains(u"rbrace"_s);
        // A right fence encloses all from index 1 up to its glyph, a left fence all from its glyph
        // to the end of the list, and a pair what lies between its two glyphs.
        const qsizetype start = right ? 1 : glyphs.first() + 1;
        const qsizetype end = glyphs.size() == 2 ? glyphs.last() : right ? glyphs.first() : runs.size();
        for (const qsizetype at : glyphs) {
            // Both glyphs of a pair are measured over the same content, so they must come out
            // equally high and level.
            const Fitted fitted = fittedOver(*glyphAt(runs, at), runs, start, end);
            EXPECT_NEAR(fitted.height, fitted.extent - c.cut, 0.01);
            EXPECT_NEAR(fitted.bottom, fitted.plainBottom - c.lift, 0.01);
        }
        for (qsizetype i = start; i < end; ++i)
            EXPECT_FALSE(runs.at(i)->isBreakable());
    }
}

TEST(FenceBox, GlyphsWidenByATenthOfTheirStretch)
{
    const TextRunList runs = parsed(u"\\brace{\\frac{{a}{b}}}"_s);
    const StretchedGlyph *opening = glyphAt(runs, 1);
    ASSERT_TRUE(opening);
    const QRectF natural = TextEngine::glyphOutline(Serif16, u"{"_s, QPointF()).getTightBounds();
    const QRectF fitted = opening->getPath().getTightBounds();
    // The height factor. The width takes a tenth of what exceeds 1: a glyph stretched to twice its
    // height becomes 1.1 times as wide. The bound of 1.5 makes sure there is a real stretch to
    // measure.
    const qreal sy = fitted.height() / natural.height();
    EXPECT_GT(sy, 1.5);
    EXPECT_NEAR(fitted.width(), natural.width() * (1.0 + 0.1 * (sy - 1.0)), 0.01);
}

TEST(FenceBox, ContentNoTallerThanTheCutKeepsTheNaturalSize)
{
    // Content of 1 px under fences cut by a 16 px line's leading and
    // descent leaves no height: the glyphs are neither stretched nor
    // turned upside down.
    const TextFont tiny = Serif16.withSize(1.0f);
    const struct
    {
        QString markup;
        // The glyph is drawn at the size its group sets, so the natural outline to compare with is
        // the 1 px one wherever the markup says size=1.
        TextFont glyphFont;
    } cases[] = {
        {u"\\brace{}"_s, Serif16},
        {u"\\brace{$size=1$x}"_s, tiny},
        {u"\\rbrace{$size=1$x}"_s, tiny},
        {u"\\lbrace{$size=1;small$x}"_s, tiny},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.markup.toStdString());
        const TextRunList runs = parsed(c.markup);
        for (const TextRunPtr &run : runs) {
            const auto *glyph = dynamic_cast<const StretchedGlyph *>(run.get());
            if (!glyph)
                continue;
            const QRectF natural =
                TextEngine::glyphOutline(c.glyphFont, QString(glyph->getGlyphChar()), QPointF()).getTightBounds();
            const QRectF path = glyph->getPath().getTightBounds();
            EXPECT_NEAR(path.height(), natural.height(), 0.01);
            EXPECT_NEAR(path.bottom(), natural.bottom(), 0.01) << "its natural bottom kept";
        }
    }
}

TEST(ParenMatrixBox, ParenthesesStretchOverTheMatrix)
{
    const TextRunList runs = parsed(u"\\pmatrix{$col=2$ {a}{b}{c}{d}}y"_s);
    // The grid stands between two empty runs, so the content of the parentheses is the range [2,
    // 5) and the closing one is at index 5.
    EXPECT_EQ(structure(runs), (QStringList{u"[(]"_s, u"\"\""_s, u"grid"_s, u"\"\""_s, u"[)]"_s, u"\"y\""_s}));
    ASSERT_EQ(runs.size(), 7);
    const StretchedGlyph *opening = glyphAt(runs, 1);
    const StretchedGlyph *closing = glyphAt(runs, 5);
    ASSERT_TRUE(opening && closing);
    EXPECT_EQ(runs.at(2)->getPrev(), opening);
    // As with other pairs, the closing parenthesis links to the opening one and not to the grid's
    // last run.
    EXPECT_EQ(closing->getPrev(), opening);
    EXPECT_EQ(runs.at(6)->getPrev(), closing);
    const TextMetrics letters = TextEngine::lineMetrics(Serif16);
    for (const StretchedGlyph *glyph : {opening, closing}) {
        const Fitted fitted = fittedOver(*glyph, runs, 2, 5);
        EXPECT_NEAR(fitted.height, fitted.extent - (letters.descent + letters.leading), 0.01);
        // Rules out a glyph left at its natural size, which the height check alone would not show
        // if the grid happened to be that low.
        EXPECT_GT(fitted.height, 1.5 * naturalHeight(*glyph));
    }

    // Without a cell the parentheses keep their natural size.
    const TextRunList empty = parsed(u"\\pmatrix{}"_s);
    ASSERT_EQ(glyphChars(empty), u"()"_s);
    const StretchedGlyph *first = glyphAt(empty, 1);
    ASSERT_TRUE(first);
    EXPECT_NEAR(first->getPath().getTightBounds().height(), naturalHeight(*first), 0.01);
}

TEST(FenceBox, OddMarkupLaysOutAndDraws)
{
    // Unclosed groups, fences nested without content, a size of 0, a matrix of 0 columns and a
    // huge font. The bounds must stay finite, so no division by a zero height or width may reach a
    // position.
    for (const QString &markup :
         {u"\\brace{"_s, u"\\sqrt{\\rVerbar{"_s, u"\\abs{$small;size=0$x}"_s, u"\\pmatrix{$col=0$ {}}"_s,
          u"\\lbrace{\\rbrace{\\brace{\\brace{}}}}"_s, u"\\parths{$size=1000000$x}"_s}) {
        SCOPED_TRACE(markup.toStdString());
        NotationLayoutContext context(Serif16);
        NotationLayout::parse(markup, context);
        const TextRunList runs = NotationLayout::layoutLines(false, 0.0f, 1.0f, context);
        for (const TextRunPtr &run : runs) {
            const QRectF bounds = run->bounds2D();
            EXPECT_TRUE(std::isfinite(bounds.left()) && std::isfinite(bounds.bottom()));
        }
    }
}
