/*
 * Checks the size, shift and links of superscripts and subscripts. Most tests lay out markup, look
 * a run up by its text and compare its offset with a formula over the base's metrics and the
 * script's own extents. Those extents come from a fresh copy of the run, because the laid out one
 * already carries the shift under test. One test calls the script boxes directly, to pass in a
 * transform of its own.
 */
#include "notation/NotationLayout.h"
#include "notation/NotationLayoutContext.h"
#include "notation/NotationParseState.h"
#include "notation/RunMetrics.h"
#include "notation/RunRange.h"
#include "notation/StretchedGlyph.h"
#include "notation/SubscriptBox.h"
#include "notation/SuperscriptBox.h"
#include "util/TextEngine.h"

#include "NotationTestSupport.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const TextFont Serif16(u"Liberation Serif"_s, false, false, 16.0f);
// The ascent expected of text in Serif16, written as a number so that the superscript test does
// not take it from the engine it checks. It holds for this font and size only.
constexpr double Ascent = 14.2578;

TextRunList laidOut(const QString &markup)
{
    NotationLayoutContext context(Serif16);
    NotationLayout::parse(markup, context);
    return NotationLayout::layoutLines(false, 0.0f, 1.0f, context);
}

// Gives the first run with exactly this text, or null. The list still owns the run, so it has to
// outlive the pointer.
const TextRun *runOf(const TextRunList &runs, const QString &text)
{
    for (const TextRunPtr &run : runs) {
        if (run->getText() == text)
            return run.get();
    }
    return nullptr;
}

double fontSize(const TextRun &run)
{
    return double(run.fontFor().size());
}

// The range of one run as it was before its script moved it.
RunRange unmoved(const TextRun &run)
{
    // Only the text and font are copied. The offsets stay at their initial values, so the extents
    // are those around an unshifted baseline.
    TextRunPtr copy = std::make_shared<TextRun>(run.getText());
    copy->setFont(run.getFont());
    return RunRange::create(Serif16, 1, 0, {copy});
}

} // namespace

TEST(ScriptBox, ScriptsShrinkToTwoThirdsAndNestedOnesNoFurtherThanTheLeastScale)
{
    // The first level gives 16 × 0.667 = 10.672. A second one would give about 7.12, but the scale
    // stops at 0.55, so it is 8.8, and the third level stays at 8.8 too. A size set inside the
    // script is scaled as well: 30 × 0.667 = 20.01.
    const struct
    {
        QString markup;
        QString run;
        double size;
    } cases[] = {
        {u"x^{2}"_s, u"2"_s, 16 * 0.667},
        {u"x_{i}"_s, u"i"_s, 16 * 0.667},
        {u"x^{a^{b}}"_s, u"a"_s, 16 * 0.667},
        // Not 0.667 × 0.667 of the size.
        {u"x^{a^{b}}"_s, u"b"_s, 16 * 0.55},
        {u"x_{a^{b_{c}}}"_s, u"c"_s, 16 * 0.55},
        {u"x^{$size=30$y}"_s, u"y"_s, 30 * 0.667},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.markup.toStdString() + " " + c.run.toStdString());
        const TextRunList runs = laidOut(c.markup);
        const TextRun *run = runOf(runs, c.run);
        ASSERT_TRUE(run);
        EXPECT_NEAR(fontSize(*run), c.size, 1e-4);
        EXPECT_TRUE(run->isAttached());
    }
}

TEST(ScriptBox, ASuperscriptsCentreStandsAtTwoThirdsOfTheBasesAscent)
{
    const TextRunList runs = laidOut(u"x^{2}"_s);
    ASSERT_EQ(runs.size(), 3);
    const TextRun &x = *runs.at(1);
    const TextRun &two = *runs.at(2);
    EXPECT_EQ(two.getPrev(), &x);
    // Base and script share one baseline position; the raise is held in the script's vertical
    // offset.
    EXPECT_EQ(two.getY(), x.getY());
    // Measured as moved: its centre over the base's baseline, at two
    // thirds of the ascent of "x" and the script's own leading above it
    // (the shift takes the leading off).
    const RunRange range = RunRange::create(Serif16, 3, 2, runs);
    EXPECT_NEAR(range.getMaxLeading(), 0.4536, 1e-3);
    // With the top at the ascent and the bottom at minus the descent, half their difference is the
    // height of the centre. The expected value is 0.667 × 14.2578 + 0.4536, about 9.96.
    EXPECT_NEAR((range.getMaxAscent() - range.getMaxDescent()) / 2.0, 0.667 * Ascent + range.getMaxLeading(), 0.05);
    // It starts where the base ends.
    EXPECT_NEAR(two.getX(), x.getRight(true), 1e-3);
}

TEST(ScriptBox, ScriptsMeasureAgainstTheirBase)
{
    // A run that is not found yields a huge offset, so the comparison fails instead of reading
    // through null.
    const auto yOffsetOf = [](const TextRunList &runs, const QString &text) {
        const TextRun *run = runOf(runs, text);
        return run ? run->getYOffset() : 1e9;
    };
    const TextMetrics letters = TextEngine::lineMetrics(Serif16);
    {
        SCOPED_TRACE("a subscript after a superscript hangs from the base");
        const TextRunList runs = laidOut(u"x^{2}_{i}"_s);
        const TextRun *x = runOf(runs, u"x"_s);
        const TextRun *i = runOf(runs, u"i"_s);
        ASSERT_TRUE(x && i);
        // The link skips the superscript: both scripts hang from "x", which is why both start at
        // its right edge.
        EXPECT_EQ(i->getPrev(), x);
        const RunRange range = unmoved(*i);
        // Y grows downwards, so a positive offset lowers the script: by the base's descent and
        // half the script's own.
        EXPECT_NEAR(i->getYOffset(), letters.descent + 0.5 * range.getMaxDescent(), 1e-4);
        EXPECT_NEAR(i->getX(), x->getRight(true), 1e-3);
    }
    {
        SCOPED_TRACE("no base");
        const TextRunList sup = laidOut(u"^{2}"_s);
        const RunRange two = unmoved(*runOf(sup, u"2"_s));
        // Without a base the font's line metrics stand in for one, and no leading is taken off.
        // For a script with ascent 9.5 and descent 2.3 the offset would be -9.51 + 3.6 = -5.91.
        EXPECT_NEAR(yOffsetOf(sup, u"2"_s),
                    -0.667 * letters.ascent + (two.getMaxAscent() - two.getMaxDescent()) / 2.0, 1e-4);
        EXPECT_NEAR(yOffsetOf(laidOut(u"_{2}"_s), u"2"_s), 0.5 * two.getMaxAscent(), 1e-4);
    }
    {
        SCOPED_TRACE("a symbol base");
        // The scripts of a symbol are placed from the edges of its drawn bounds and not from font
        // metrics: a superscript from the top, a subscript from the bottom.
        for (const QString &markup : {u"\\sum{}^{2}"_s, u"\\sum{}_{2}"_s}) {
            const TextRunList runs = laidOut(markup);
            const auto *glyph = dynamic_cast<const StretchedGlyph *>(runs.at(1).get());
            ASSERT_TRUE(glyph);
            const TextRun *two = runOf(runs, u"2"_s);
            ASSERT_TRUE(two);
            EXPECT_EQ(two->getPrev(), glyph);
            const RunRange range = unmoved(*two);
            const QRectF bounds = glyph->bounds2D();
            const double expected = markup.contains(u'^')
                                        ? bounds.top() + (range.getMaxAscent() - range.getMaxDescent()) / 2.0 -
                                              range.getMaxLeading()
                                        : bounds.bottom() + 0.5 * range.getMaxDescent();
            EXPECT_NEAR(two->getYOffset(), expected, 1e-4) << markup.toStdString();
        }
    }
}

TEST(ScriptBox, WhatFollowsStartsAfterTheWiderScript)
{
    // Each script is the wider one once, so neither the last script nor the superscript alone can
    // decide where the plus starts.
    for (const QString &markup : {u"x^{22}_{i}+"_s, u"x^{2}_{iii}+"_s}) {
        SCOPED_TRACE(markup.toStdString());
        const TextRunList runs = laidOut(markup);
        ASSERT_EQ(runs.size(), 5);
        const TextRun &plus = *runs.at(4);
        EXPECT_EQ(plus.getText(), u"+"_s);
        EXPECT_EQ(plus.getPrev(), runs.at(1).get()) << "the base stays the previous run";
        // The plus links to the base, yet its position comes from the scripts. The link alone does
        // not tell where a run starts.
        const double wider = std::max(runs.at(2)->getRight(true), runs.at(3)->getRight(true));
        EXPECT_NEAR(plus.getX(), wider, 1e-3);
    }
}

TEST(ScriptBox, AGroupThatShowsNothingAddsNoRun)
{
    // An inner pair of braces without content counts as empty too. In the last row the subscript
    // must still find "x" as its base after the dropped superscript.
    const struct
    {
        QString markup;
        QStringList texts;
    } cases[] = {
        {u"x^{}"_s, {u""_s, u"x"_s}},
        {u"x^{}y"_s, {u""_s, u"x"_s, u"y"_s}},
        {u"x_{{}}y"_s, {u""_s, u"x"_s, u"y"_s}},
        {u"x^{}_{i}"_s, {u""_s, u"x"_s, u"i"_s}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.markup.toStdString());
        const TextRunList runs = laidOut(c.markup);
        QStringList texts;
        for (const TextRunPtr &run : runs)
            texts.append(run->getText());
        EXPECT_EQ(texts, c.texts);
        // Indexes have to stay equal to list positions, with no gap where the empty group stood.
        for (qsizetype i = 0; i < runs.size(); ++i)
            EXPECT_EQ(runs.at(i)->getIndex(), i);
        // What follows links to the base, and nothing raised the line.
        EXPECT_EQ(runs.last()->getPrev(), runs.size() > 2 ? runs.at(1).get() : runs.at(0).get());
        EXPECT_EQ(runs.at(1)->getY(), 0.0);
    }
}

TEST(ScriptBox, TheContextsTranslationIsTakenOffTheShift)
{
    const auto shifted = [](const std::optional<QTransform> &context) {
        NotationParseState state(Serif16);
        // The box takes over after the opening brace, so the text holds only the content and the
        // closing one.
        state.tokenizer().setText(u"2}"_s);
        TextRunList runs;
        const auto base = std::make_shared<TextRun>(u"x"_s);
        state.append(runs, base, nullptr, false);
        const int count = SuperscriptBox::getInstance().parse(context, Serif16, runs, std::nullopt, base.get(), state);
        EXPECT_EQ(count, 1);
        EXPECT_EQ(SuperscriptBox::getInstance().takeLastRun(base.get(), state), base.get());
        return runs.size() == 2 ? runs.at(1)->getYOffset() : 1e9;
    };
    // The same script is parsed with and without the transform, so its normal raise cancels out
    // and only the vertical translation of 5 remains.
    EXPECT_NEAR(shifted(QTransform::fromTranslate(3.0, 5.0)) - shifted(std::nullopt), -5.0, 1e-6);
    // The context for the content keeps the scale but drops the translation, which would otherwise
    // move nested runs as well.
    const std::optional<QTransform> context = SubscriptBox::getInstance().childContext(Serif16, QTransform::fromTranslate(3.0, 5.0));
    ASSERT_TRUE(context);
    EXPECT_EQ(context->dx(), 0.0);
    EXPECT_EQ(context->dy(), 0.0);
    EXPECT_FLOAT_EQ(float(context->m11()), 0.667f);
    EXPECT_FLOAT_EQ(float(context->m22()), 0.667f);
}

TEST(ScriptBox, OnlyTheEmptyRunThatStartsTheTextIsNoBase)
{
    // After a group the base is the group's closing run, a text run.
    const TextRunList runs = laidOut(u"{&alpha;}^{2}"_s);
    const TextRun *two = runOf(runs, u"2"_s);
    ASSERT_TRUE(two && two->getPrev());
    EXPECT_TRUE(two->getPrev()->getText().isEmpty());
    const RunRange range = unmoved(*two);
    // The leading term tells this case from a script without any base: an empty closing run still
    // counts as a base, so the script stands higher by its own leading.
    EXPECT_NEAR(two->getYOffset(),
                -0.667 * TextEngine::lineMetrics(Serif16).ascent +
                    (range.getMaxAscent() - range.getMaxDescent()) / 2.0 - range.getMaxLeading(),
                1e-4);
}
