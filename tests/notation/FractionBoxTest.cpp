/*
 * Checks how fractions become runs, where numerator, denominator and bar are placed, how they
 * scale and what is painted. laidOut() parses and then lays out the lines, so runs have their
 * final positions. A fraction puts its start run first, then each part as an empty attached run
 * followed by its content, then the bar and an end run; for a plain \frac{{1}{2}} the digits are
 * at indices 3 and 5. chain() prints this structure, while runOf() and barOf() find single runs.
 * Vertical positions are compared through drawnBaseline(), with y growing downward.
 */
#include "notation/FractionBar.h"
#include "notation/FractionBox.h"
#include "notation/NotationLayout.h"
#include "notation/NotationLayoutContext.h"
#include "notation/NotationParseState.h"
#include "notation/NotationParser.h"
#include "notation/RunRange.h"
#include "util/TextEngine.h"

#include "NotationTestSupport.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

const TextFont Serif16(u"Liberation Serif"_s, false, false, 16.0f);

// The parse has to come first, as layoutLines works on the runs the parse left in the context.
TextRunList laidOut(const QString &markup, const TextFont &font = Serif16)
{
    NotationLayoutContext context(font);
    NotationLayout::parse(markup, context);
    return NotationLayout::layoutLines(false, 0.0f, 1.0f, context);
}

// Returns the first match, so the markup of a test must not repeat a text it looks up. The result
// is null when nothing matches and is valid as long as the list lives.
const TextRun *runOf(const TextRunList &runs, const QString &text)
{
    for (const TextRunPtr &run : runs) {
        if (run->getText() == text)
            return run.get();
    }
    return nullptr;
}

// With nested fractions this is the inner bar, because an inner fraction completes its runs before
// the outer bar is added.
const FractionBar *barOf(const TextRunList &runs)
{
    for (const TextRunPtr &run : runs) {
        if (const auto *bar = dynamic_cast<const FractionBar *>(run.get()))
            return bar;
    }
    return nullptr;
}

// Text, index, the index of prev and "a" when attached, for each run.
QStringList chain(const TextRunList &runs)
{
    // For \frac{{1}{2}} the numerator's digit reads '1' #3 ^2, and the bar reads bar #6 ^1 a:
    // seventh in the list, linked to the fraction's start run and attached. A run without a
    // previous one shows a dash.
    QStringList lines;
    for (const TextRunPtr &run : runs) {
        const QString text = dynamic_cast<const FractionBar *>(run.get()) ? u"bar"_s : u"'%1'"_s.arg(run->getText());
        // Each arg() call also replaces markers in what earlier calls inserted, so the texts in
        // the cases must not contain a percent sign followed by a digit.
        lines.append(u"%1 #%2 ^%3%4"_s.arg(text)
                         .arg(run->getIndex())
                         .arg(run->getPrev() ? QString::number(run->getPrev()->getIndex()) : u"-"_s)
                         .arg(run->isAttached() ? u" a"_s : QString()));
    }
    return lines;
}

// The y of a run's line is not yet where it is drawn: the script or fraction offset and the
// markup's own shift are added to it.
double drawnBaseline(const TextRun &run)
{
    return run.getY() + run.getYOffset() + run.getDy();
}

} // namespace

TEST(FractionBox, MakesItsRunsInListOrder)
{
    const struct
    {
        QString markup;
        QStringList runs;
    } cases[] = {
        {u"\\frac{{1}{2}}"_s,
         {u"'' #0 ^-"_s, u"'' #1 ^0"_s, u"'' #2 ^1 a"_s, u"'1' #3 ^2"_s, u"'' #4 ^1 a"_s, u"'2' #5 ^4"_s,
          u"bar #6 ^1 a"_s, u"'' #7 ^6"_s}},
        // Text between the groups shows nothing; a third group ends the
        // fraction, with what is left of its group; what follows links to
        // the end run.
        {u"\\frac{{a} text {b}{c} d}e"_s,
         {u"'' #0 ^-"_s, u"'' #1 ^0"_s, u"'' #2 ^1 a"_s, u"'a' #3 ^2"_s, u"'' #4 ^1 a"_s, u"'b' #5 ^4"_s,
          u"bar #6 ^1 a"_s, u"'' #7 ^6"_s, u"'e' #8 ^7"_s}},
        // A numerator alone.
        {u"\\frac{{a}}"_s, {u"'' #0 ^-"_s, u"'' #1 ^0"_s, u"'' #2 ^1 a"_s, u"'a' #3 ^2"_s, u"bar #4 ^1 a"_s,
                            u"'' #5 ^4"_s}},
        // An empty group is still the numerator.
        {u"\\frac{{}{b}}"_s, {u"'' #0 ^-"_s, u"'' #1 ^0"_s, u"'' #2 ^1 a"_s, u"'' #3 ^2"_s, u"'' #4 ^1 a"_s,
                              u"'b' #5 ^4"_s, u"bar #6 ^1 a"_s, u"'' #7 ^6"_s}},
        // No group: the start run alone, and what follows links to it.
        {u"\\frac{}x"_s, {u"'' #0 ^-"_s, u"'' #1 ^0"_s, u"'x' #2 ^1"_s}},
        {u"\\frac{only text}x"_s, {u"'' #0 ^-"_s, u"'' #1 ^0"_s, u"'x' #2 ^1"_s}},
        // An unknown keyword is a plain group without its name.
        {u"\\frac{\\nosuch{a}{b}}"_s, {u"'' #0 ^-"_s, u"'' #1 ^0"_s, u"'' #2 ^1 a"_s, u"'a' #3 ^2"_s,
                                       u"'' #4 ^1 a"_s, u"'b' #5 ^4"_s, u"bar #6 ^1 a"_s, u"'' #7 ^6"_s}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.markup.toStdString());
        const TextRunList runs = laidOut(c.markup);
        EXPECT_EQ(chain(runs), c.runs);
    }
}

TEST(FractionBox, CountsTheRunsItAdds)
{
    // The text starts just inside the fraction's group, so the last brace closes the fraction. The
    // counts match the lists above without the parse's start run: 7 for two parts, 5 for a
    // numerator alone, and 1 for no group, where the start run is all there is.
    for (const auto &[text, count] : {std::pair{u"{1}{2}}"_s, 7}, {u"{a}}"_s, 5}, {u"}"_s, 1}}) {
        SCOPED_TRACE(text.toStdString());
        NotationParseState state(Serif16);
        state.tokenizer().setText(text);
        TextRunList runs;
        // The list starts empty, so the returned count must equal its size. A caller relies on
        // that number to know how many runs were appended.
        EXPECT_EQ(FractionBox::getInstance().parse(std::nullopt, Serif16, runs, std::nullopt, nullptr, state), count);
        EXPECT_EQ(runs.size(), count);
        // Asked after the parse and with the same state. It names the run that following text
        // links to: the end run, or the start run when the fraction has no part.
        EXPECT_EQ(FractionBox::getInstance().takeLastRun(nullptr, state), runs.last().get());
    }
}

TEST(FractionBox, StacksTheNumeratorOverTheAxisAndCentresTheNarrowerPart)
{
    const TextMetrics letters = TextEngine::lineMetrics(Serif16);
    // The axis lies 0.45 of the ascent above the baseline. With an ascent of 14 and a leading of 1
    // it is 6.3 up; the numerator's descent then ends 8.3 above the baseline and the denominator's
    // ascent begins 5.3 above it.
    const double axis = 0.45f * letters.ascent;
    for (const QString &markup : {u"\\frac{{abc}{x}}"_s, u"\\frac{{x}{abc}}"_s}) {
        SCOPED_TRACE(markup.toStdString());
        const TextRunList runs = laidOut(markup);
        // Matches when "abc" is followed by another group, which is the markup with the wide
        // numerator. The same checks then run with the roles swapped.
        const bool wideTop = markup.contains(u"{abc}{"_s);
        const TextRun &top = *runs.at(3);
        const TextRun &bottom = *runs.at(5);
        const TextRun &wide = wideTop ? top : bottom;
        const TextRun &narrow = wideTop ? bottom : top;
        const FractionBar *bar = barOf(runs);
        ASSERT_TRUE(bar);
        // The fraction's start run sits on the surrounding baseline, so it serves as the reference
        // for both parts.
        const double baseline = runs.at(1)->getY();

        // The numerator's descent 1 + leading over the axis; the
        // denominator's ascent a leading under it.
        EXPECT_NEAR(drawnBaseline(top) + letters.descent, baseline - axis - letters.leading - 1.0, 1e-3);
        EXPECT_NEAR(drawnBaseline(bottom) - letters.ascent, baseline - axis + letters.leading, 1e-3);
        // The narrower part centred on the wider one.
        const double shift = (TextEngine::advance(Serif16, u"abc"_s) - TextEngine::advance(Serif16, u"x"_s)) / 2.0;
        EXPECT_NEAR(narrow.bounds2D().left() - wide.bounds2D().left(), shift, 1e-3);
        // The bar as wide as the wider part, on the denominator's ascent.
        EXPECT_NEAR(bar->bounds2D().left(), wide.bounds2D().left(), 1e-3);
        EXPECT_NEAR(bar->bounds2D().right(), wide.bounds2D().right(), 1e-3);
        EXPECT_NEAR(bar->bounds2D().top(), drawnBaseline(bottom) - letters.ascent, 1e-3);
        // What follows starts after it.
        EXPECT_NEAR(runs.last()->getX(), bar->bounds2D().right(), 1e-3);
        EXPECT_TRUE(bar->getNumeratorRuns().isEmpty()) << "let go once built";
        EXPECT_FALSE(top.isBreakable());
        EXPECT_FALSE(bottom.isBreakable());
    }
}

TEST(FractionBox, ANumeratorAloneHasItsBarUnderIt)
{
    const TextRunList runs = laidOut(u"\\frac{{a}}"_s);
    const FractionBar *bar = barOf(runs);
    ASSERT_TRUE(bar);
    const TextMetrics letters = TextEngine::lineMetrics(Serif16);
    const TextRun &a = *runs.at(3);
    // Without a denominator to lie on, the bar is placed from the numerator: three leadings below
    // its descent. In a full fraction that gap is two leadings plus 1.
    EXPECT_NEAR(bar->bounds2D().top(), drawnBaseline(a) + letters.descent + 3.0 * letters.leading, 1e-3);
    EXPECT_NEAR(bar->bounds2D().left(), a.bounds2D().left(), 1e-3);
    EXPECT_NEAR(bar->bounds2D().right(), a.bounds2D().right(), 1e-3);
}

TEST(FractionBox, SmallFractionsAndFractionsInScriptsAreScaled)
{
    const struct
    {
        QString markup;
        // The size after all scaling: 16 × 0.667 is 10.672, and the lower limit of 0.55 gives 8.8.
        double size;
    } cases[] = {
        {u"\\frac{{1}{2}}"_s, 16.0},
        {u"\\sfrac{{1}{2}}"_s, 16 * 0.667},
        {u"x^{\\frac{{1}{2}}}"_s, 16 * 0.667},
        // 0.667 × 0.667 would be under 0.55: 0.55 in all.
        {u"x^{\\sfrac{{1}{2}}}"_s, 16 * 0.55},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.markup.toStdString());
        const TextRunList runs = laidOut(c.markup);
        for (const QString &digit : {u"1"_s, u"2"_s}) {
            const TextRun *run = runOf(runs, digit);
            ASSERT_TRUE(run);
            EXPECT_NEAR(run->fontFor().size(), c.size, 1e-3);
        }
    }
    // In a context at 0.7 a small fraction scales by 0.55 / 0.7.
    NotationParseState state(Serif16);
    // Feeding the box directly allows a surrounding scale that the markup cases do not reach. 0.7
    // × 0.667 is about 0.467, under 0.55, so the fraction must scale by less than its usual amount
    // to land on 8.8.
    state.tokenizer().setText(u"{1}{2}}"_s);
    TextRunList runs;
    const NotationBox &small = FractionBox::getInstance().select(u"sfrac"_s);
    ASSERT_TRUE(dynamic_cast<const FractionBox &>(small).isSmallFraction());
    EXPECT_FALSE(dynamic_cast<const FractionBox &>(FractionBox::getInstance().select(u"frac"_s)).isSmallFraction());
    // The first argument is the transform of the surroundings, which the small fraction's own
    // scale is combined with.
    small.parse(QTransform::fromScale(0.7, 0.7), Serif16, runs, std::nullopt, nullptr, state);
    const TextRun *one = runOf(runs, u"1"_s);
    ASSERT_TRUE(one);
    EXPECT_NEAR(one->fontFor().size(), 16 * 0.55, 1e-3);
}

TEST(FractionBox, TheBarsStrokeFollowsTheElementsFont)
{
    for (const auto &[size, width] : {std::pair{16.0f, 1.0}, {40.0f, 1.75}}) {
        const TextRunList runs = laidOut(u"\\frac{{1}{2}}"_s, Serif16.withSize(size));
        const FractionBar *bar = barOf(runs);
        ASSERT_TRUE(bar && bar->getShapeStroke());
        // Stroke width grows with the font size but not in proportion: 2.5 times the size gives
        // 1.75 times the width.
        EXPECT_DOUBLE_EQ(bar->getShapeStroke()->widthF(), width);
        EXPECT_EQ(bar->getShapeStroke()->capStyle(), Qt::RoundCap);
        EXPECT_EQ(bar->getShapeStroke()->joinStyle(), Qt::RoundJoin);
        // The bar is a stroked line; filling it as well would add nothing but a second way of
        // being drawn.
        EXPECT_FALSE(bar->isFilled());
    }
}

TEST(FractionBox, DrawsTheBarBetweenBothDigits)
{
    // The larger font gives a bar 1.75 wide and digits with enough ink to tell drawn from missing.
    const TextFont font = Serif16.withSize(40.0f);
    const TextRunList runs = laidOut(u"\\frac{{1}{2}}"_s, font);
    QImage image(100, 100, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    {
        // The block ends the painter before any pixel is read, so all drawing has reached the
        // image.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        // Moves the layout's origin to (30, 55), inside the image, as the numerator lies at
        // negative y. The same shift is added to each bound that is compared with pixels below.
        painter.translate(30.0, 55.0);
        for (const TextRunPtr &run : runs)
            run->draw(QBrush(Qt::black), QPen(Qt::NoPen), painter);
    }
    const FractionBar *bar = barOf(runs);
    ASSERT_TRUE(bar);
    const QRectF one = runs.at(3)->bounds2D().translated(30.0, 55.0);
    const QRectF two = runs.at(5)->bounds2D().translated(30.0, 55.0);
    const double barY = bar->bounds2D().top() + 55.0;
    // 0 for white and 1 for black. Antialiased edges give values in between, so a sum over pixels
    // measures covered area.
    const auto darkness = [&](int x, int y) { return 1.0 - qGray(image.pixel(x, y)) / 255.0; };
    // Ink of each digit on its side of the bar.
    const auto inked = [&](int top, int bottom) {
        double ink = 0.0;
        for (int y = top; y < bottom; ++y) {
            // The columns of the "1" are used for both digits, which stand in the same place one
            // above the other.
            for (int x = int(one.left()); x < int(one.right()) + 1; ++x)
                ink += darkness(x, y);
        }
        return ink;
    };
    // The rows next to the bar are left out on both sides, so its ink cannot stand in for a
    // missing digit.
    EXPECT_GT(inked(int(one.top()), int(barY) - 2), 20.0) << "the numerator is drawn";
    EXPECT_GT(inked(int(barY) + 3, int(two.bottom())), 20.0) << "the denominator is drawn";
    // Across the middle of the bar: one line 1.75 wide.
    const int x = int(bar->bounds2D().center().x() + 30.0);
    // Adds up one column over nine rows around the bar. Wherever the line falls between pixels,
    // partly covered ones add up to its width, 1.75.
    double across = 0.0;
    for (int y = int(barY) - 4; y <= int(barY) + 4; ++y)
        across += darkness(x, y);
    EXPECT_NEAR(across, 1.75, 0.2);
    EXPECT_NEAR(darkness(x, int(barY) - 6) + darkness(x, int(barY) + 6), 0.0, 0.05) << "nothing else at the bar";
}

TEST(FractionBox, AFractionAfterTextStandsOnItsOwnDigitsAndInTheBounds)
{
    NotationLayoutContext context(Serif16);
    NotationLayout::parse(u"a=\\frac{{1}{2}}"_s, context);
    const TextRunList runs = NotationLayout::layoutLines(false, 0.0f, 1.0f, context);
    const TextRun *equals = runOf(runs, u"a="_s);
    const TextRun *one = runOf(runs, u"1"_s);
    const TextRun *two = runOf(runs, u"2"_s);
    const FractionBar *bar = barOf(runs);
    ASSERT_TRUE(equals && one && two && bar);
    // The bar starts where "a=" ends and spans exactly the digit, so text before a fraction moves
    // the digits and the bar together.
    EXPECT_NEAR(bar->bounds2D().left(), equals->getRight(true), 1e-3);
    EXPECT_NEAR(bar->bounds2D().left(), one->bounds2D().left(), 1e-3);
    EXPECT_NEAR(bar->bounds2D().right(), one->bounds2D().right(), 1e-3);
    // Edges truncated toward zero.
    const QRect bounds = NotationLayout::textBounds(true, Serif16, runs, context);
    // The top is negative here, so truncation moves it down toward the baseline: -20.7 becomes
    // -20.
    EXPECT_EQ(bounds.top(), int(one->bounds2D().top()));
    // Top plus height is the lower edge; QRect::bottom() would give one less.
    EXPECT_GE(bounds.top() + bounds.height(), int(two->bounds2D().bottom()));
    EXPECT_LT(one->bounds2D().top(), equals->bounds2D().top() - 1.0) << "the numerator rises above the line";
}

TEST(FractionBox, OddMarkupLaysOutAndDraws)
{
    QString deepScripts;
    QString deepFractions;
    // Opens 300 nested scripts and 300 nested fractions and closes none, so parsing, layout and
    // drawing all have to cope with deep nesting and a sudden end of text.
    for (int i = 0; i < 300; ++i) {
        deepScripts += u"x^{"_s;
        deepFractions += u"\\frac{{"_s;
    }
    const QString cases[] = {
        u"\\frac{{"_s,
        u"\\frac{{a}{b"_s,
        u"\\frac{{a}{b}{c"_s,
        u"^{"_s,
        u"_{}}}}x"_s,
        u"\\sfrac{$size=0$ {a}{b}}"_s,
        u"\\frac{{$size=-3;dx=4$a}{$fg=red$}}"_s,
        u"\\frac{{\\frac{{1}{2}}}{\\frac{{3}{4}}}}"_s,
        u"\\sum{^{\\frac{{1}{2}}}_{}}"_s,
        u"x^{\\frac{{}{}}}y"_s,
        deepScripts,
        deepFractions,
    };
    // A target to draw into; its pixels are not read, so it needs no background.
    QImage image(60, 60, QImage::Format_ARGB32_Premultiplied);
    for (const QString &markup : cases) {
        // Shortened because the deep cases run to 900 and 2100 characters.
        SCOPED_TRACE(markup.left(40).toStdString());
        const TextRunList runs = laidOut(markup);
        ASSERT_FALSE(runs.isEmpty());
        // Made anew for each markup and ended before the next one, since an image can have one
        // active painter at a time.
        QPainter painter(&image);
        for (qsizetype i = 0; i < runs.size(); ++i) {
            EXPECT_EQ(runs.at(i)->getIndex(), i);
            runs.at(i)->draw(QBrush(Qt::black), QPen(Qt::NoPen), painter);
            // Read after drawing. Sizes of 0 and -3 and empty parts must not leave an infinite or
            // undefined edge.
            const QRectF bounds = runs.at(i)->bounds2D();
            EXPECT_TRUE(std::isfinite(bounds.top()) && std::isfinite(bounds.bottom()));
        }
    }
}

TEST(FractionBox, ANestedFractionsBarLiesOnItsOwnDenominator)
{
    const TextRunList runs = laidOut(u"\\frac{{\\frac{{1}{2}}}{3}}"_s);
    // All bars are collected, in list order: the inner fraction's first, then the outer one's.
    QList<const FractionBar *> bars;
    for (const TextRunPtr &run : runs) {
        if (const auto *bar = dynamic_cast<const FractionBar *>(run.get()))
            bars.append(bar);
    }
    ASSERT_EQ(bars.size(), 2);
    const TextMetrics letters = TextEngine::lineMetrics(Serif16);
    const TextRun *two = runOf(runs, u"2"_s);
    const TextRun *three = runOf(runs, u"3"_s);
    ASSERT_TRUE(two && three);
    // Each bar lies on the ascent of its own denominator, "2" for the inner and "3" for the outer,
    // so moving the inner fraction up as a numerator has to carry its bar along.
    EXPECT_NEAR(bars.at(0)->bounds2D().top(), drawnBaseline(*two) - letters.ascent, 1e-3);
    EXPECT_NEAR(bars.at(1)->bounds2D().top(), drawnBaseline(*three) - letters.ascent, 1e-3);
    EXPECT_LT(bars.at(0)->bounds2D().bottom(), bars.at(1)->bounds2D().top() - 5.0) << "the inner one above";
}
