/*
 * Checks how root markup becomes a list of runs and where layout puts those runs. Tests of
 * structure, links and fonts stop after the parse, while tests of final positions also lay the
 * runs out in lines, because layout still moves the sign to make room for an index. Expected
 * geometry is mostly computed from the neighbouring runs, so the radicand is measured first and
 * the sign or bar is compared with that range. Some bars are also built by hand, without markup,
 * to reach a line that lacks the sign and a font without a size.
 */
#include "notation/NotationLayout.h"
#include "notation/NotationLayoutContext.h"
#include "notation/RadicalBar.h"
#include "notation/RadicalSign.h"
#include "notation/RunRange.h"
#include "notation/WrappingBox.h"
#include "util/TextEngine.h"

#include "NotationTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

const TextFont Serif16(u"Liberation Serif"_s, false, false, 16.0f);

// Stops before layoutLines, so a sign still holds its index runs and has not yet been moved left
// over them. The list is returned by value, and its shared pointers keep the runs alive after the
// local context is gone.
TextRunList parsed(const QString &markup)
{
    NotationLayoutContext context(Serif16);
    NotationLayout::parse(markup, context);
    return context.getRuns();
}

TextRunList laidOut(const QString &markup)
{
    NotationLayoutContext context(Serif16);
    NotationLayout::parse(markup, context);
    return NotationLayout::layoutLines(false, 0.0f, 1.0f, context);
}

// The runs after the parse's start run: the sign, the bar or the text in
// quotes.
QStringList structure(const TextRunList &runs)
{
    QStringList lines;
    for (qsizetype i = 1; i < runs.size(); ++i) {
        const TextRun *run = runs.at(i).get();
        if (dynamic_cast<const RadicalSign *>(run))
            lines.append(u"sign"_s);
        else if (dynamic_cast<const RadicalBar *>(run))
            lines.append(u"bar"_s);
        else
            lines.append(u'"' + run->getText() + u'"');
    }
    return lines;
}

// Null stands both for an index past the end and for a run of another kind. Only the upper bound
// is checked, so the index must not be negative.
const RadicalSign *signAt(const TextRunList &runs, qsizetype index)
{
    return index < runs.size() ? dynamic_cast<const RadicalSign *>(runs.at(index).get()) : nullptr;
}

} // namespace

TEST(RadicalBox, AddsTheIndexTheSignTheRadicandTheBarAndAnEndRun)
{
    // The runs column leaves out the start run, but the sign column counts it. For the first row
    // the full list is start, "3", sign, "x", bar, "", "y", so the sign is at 2 and the size is 6
    // + 1 = 7.
    const struct
    {
        QString markup;
        QStringList runs;
        qsizetype sign;
        bool hasBar;
    } cases[] = {
        {u"\\sqrt{^{3}x}y"_s, {u"\"3\""_s, u"sign"_s, u"\"x\""_s, u"bar"_s, u"\"\""_s, u"\"y\""_s}, 2, true},
        {u"\\sqrt{x}y"_s, {u"sign"_s, u"\"x\""_s, u"bar"_s, u"\"\""_s, u"\"y\""_s}, 1, true},
        // A superscript after other content is part of the radicand.
        {u"\\sqrt{x^{2}}y"_s, {u"sign"_s, u"\"x\""_s, u"\"2\""_s, u"\"\""_s, u"bar"_s, u"\"\""_s, u"\"y\""_s}, 1,
         true},
        {u"\\sqrt{^{3}}y"_s, {u"\"3\""_s, u"sign"_s, u"\"y\""_s}, 2, false},
        {u"\\sqrt{}y"_s, {u"sign"_s, u"\"y\""_s}, 1, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.markup.toStdString());
        const TextRunList runs = parsed(c.markup);
        EXPECT_EQ(structure(runs), c.runs);
        // Stops here on a wrong size, since the index arithmetic below counts from both ends of
        // the list.
        ASSERT_EQ(runs.size(), c.runs.size() + 1);
        const RadicalSign *sign = signAt(runs, c.sign);
        ASSERT_TRUE(sign);
        // The sign links to the start run even when index runs stand between them in the list, so
        // the index is not part of the chain that places the sign.
        EXPECT_EQ(sign->getPrev(), runs.at(0).get());
        EXPECT_FALSE(sign->isAttached());
        EXPECT_FALSE(sign->isBreakable());
        // Whatever lies between the start run and the sign is the index: a sign at 2 has one index
        // run, a sign at 1 has none.
        EXPECT_EQ(sign->getIndexRuns().size(), c.sign - 1);
        for (qsizetype i = 0; i < runs.size(); ++i)
            EXPECT_EQ(runs.at(i)->getIndex(), i);
        const TextRun &follower = *runs.last();
        if (c.hasBar) {
            EXPECT_EQ(runs.at(c.sign + 1)->getPrev(), sign) << "the radicand follows the sign";
            // Counted from the end, the list closes with the bar, the empty end run and "y". With
            // 7 runs the bar is at 4.
            const TextRun &bar = *runs.at(runs.size() - 3);
            EXPECT_EQ(bar.getPrev(), sign);
            EXPECT_TRUE(bar.isAttached());
            EXPECT_EQ(runs.at(runs.size() - 2)->getPrev(), &bar);
            EXPECT_EQ(follower.getPrev(), runs.at(runs.size() - 2).get());
        } else {
            // With nothing under the root there is neither a bar nor an end run, so the text after
            // it links straight to the sign.
            EXPECT_EQ(follower.getPrev(), sign);
            const QRectF natural =
                TextEngine::glyphOutline(sign->fontFor(), u"\u221A"_s, QPointF()).getTightBounds();
            EXPECT_GT(natural.height(), 0.0);
        }
    }
}

TEST(RadicalBox, TheSignSpansTheRadicandAndShowsARealGlyph)
{
    const TextRunList runs = parsed(u"\\sqrt{\\frac{{a}{b}}}"_s);
    const RadicalSign *sign = signAt(runs, 1);
    ASSERT_TRUE(sign);
    // Nothing follows the root in this markup, so only the empty end run comes after the bar.
    const qsizetype barAt = runs.size() - 2;
    // The end index comes before the start index and is exclusive: the range runs from 2, the
    // first run after the sign, up to but not including the bar.
    const RunRange::VerticalExtents radicand = RunRange::measureVertical(Serif16, barAt, 2, runs);
    const QRectF path = sign->getPath().getTightBounds();
    EXPECT_NEAR(path.height(), radicand.maxAscent + radicand.maxDescent, 0.01);
    // The path is relative to the sign's own origin while the radicand is measured from the
    // baseline, so the sign's vertical offset has to be taken off.
    EXPECT_NEAR(path.bottom(), 0.5 * radicand.maxLeading + radicand.maxDescent - sign->getYOffset(), 0.01);

    // The preferred family resolves to a face with the radical sign.
    EXPECT_EQ(sign->fontFor().family(), u"Lucida Sans"_s);
    EXPECT_TRUE(TextEngine::canDisplay(sign->fontFor(), 0x221A));
    EXPECT_FALSE(sign->isBreakable());

    // The bar's pen: size / 32 + 0.5 of its covering font, round ends.
    const auto *bar = dynamic_cast<const RadicalBar *>(runs.at(barAt).get());
    ASSERT_TRUE(bar);
    const TextFont covering = WrappingBox::coveringFont(Serif16, 2.0, radicand.maxAscent);
    EXPECT_FLOAT_EQ(bar->fontFor().size(), covering.size());
    ASSERT_TRUE(bar->getShapeStroke());
    const QPen &pen = *bar->getShapeStroke();
    // A covering font of size 16 would give a pen 16 / 32 + 0.5 = 1 unit wide.
    EXPECT_NEAR(pen.widthF(), covering.size() / 32.0 + 0.5, 1e-6);
    EXPECT_EQ(pen.capStyle(), Qt::RoundCap);
    EXPECT_EQ(pen.joinStyle(), Qt::RoundJoin);
    EXPECT_DOUBLE_EQ(pen.miterLimit(), 10.0);
}

TEST(RadicalBox, TheIndexEndsAtSixTenthsOfTheSign)
{
    // The second markup puts a run before the root, which shifts the sign's position in the list.
    // The third has a long index, to reach the case where the sign's width limits the move.
    for (const QString &markup : {u"\\sqrt{^{3}x}"_s, u"a\\sqrt{^{n}x}"_s, u"\\sqrt{^{123456}x}"_s}) {
        SCOPED_TRACE(markup.toStdString());
        const TextRunList parsedRuns = parsed(markup);
        qsizetype signAtIndex = -1;
        for (qsizetype i = 0; i < parsedRuns.size(); ++i) {
            if (signAt(parsedRuns, i))
                signAtIndex = i;
        }
        ASSERT_GT(signAtIndex, 0);
        const RadicalSign &unplaced = *signAt(parsedRuns, signAtIndex);
        // Read from a separate parse, because laidOut parses the markup again and layout changes
        // the offset of its own sign.
        const qreal bearingOffset = unplaced.getXOffset();

        const TextRunList runs = laidOut(markup);
        const RadicalSign *sign = signAt(runs, signAtIndex);
        ASSERT_TRUE(sign);
        EXPECT_TRUE(sign->getIndexRuns().isEmpty()) << "let go after the build";
        // Starts as a null rectangle, which united ignores, so the result is just the bounds of
        // the index runs.
        QRectF index;
        // Each index here is one run.
        const qsizetype indexStart = signAtIndex - 1;
        for (qsizetype i = indexStart; i < signAtIndex; ++i)
            index = index.united(runs.at(i)->bounds2D());
        const QRectF bounds = sign->bounds2D();
        const qreal reach = 0.6 * bounds.width();
        EXPECT_NEAR(index.right(), bounds.left() + reach, 0.01);
        const qreal moved = bearingOffset - sign->getXOffset();
        // The move is the smaller of the two widths. With a sign 10 wide the reach is 6: an index
        // 4 wide moves the sign by 4, one 30 wide by only 6, and the rest of it sticks out to the
        // left.
        EXPECT_NEAR(moved, std::min(index.width(), reach), 0.01) << "the sign moved left by c";

        // The index stands above the radicand's baseline, the radicand after
        // the sign.
        const TextRun &radicand = *runs.at(signAtIndex + 1);
        EXPECT_LT(index.bottom(), radicand.baselineY());
        EXPECT_GE(radicand.bounds2D().left(), bounds.right() - 0.01);
    }
}

TEST(RadicalBar, RunsOverTheRadicandFromInsideTheSign)
{
    const TextRunList runs = laidOut(u"\\sqrt{^{3}x+1}"_s);
    const RadicalSign *sign = signAt(runs, 2);
    ASSERT_TRUE(sign);
    qsizetype barAt = -1;
    for (qsizetype i = 0; i < runs.size(); ++i) {
        if (dynamic_cast<const RadicalBar *>(runs.at(i).get()))
            barAt = i;
    }
    // The radicand starts at 3, after the start run, the index and the sign, so a bar beyond 3
    // guarantees a range that is not empty.
    ASSERT_GT(barAt, 3);
    const TextRun &bar = *runs.at(barAt);
    const RunRange radicand = RunRange::create(Serif16, barAt, 3, runs);
    // The height of the line above the bar's own origin. With no offset, an ascent of 14 and a
    // leading of 1 it is 13.5; the line then starts 1.62 left of the origin and ends 0.81 beyond
    // the radicand.
    const qreal e = bar.getYOffset() + radicand.getMaxAscent() - 0.5 * radicand.getMaxLeading();
    const QRectF line = static_cast<const RadicalBar &>(bar).getPath().getTightBounds();
    EXPECT_NEAR(line.top(), -e, 1e-6);
    EXPECT_NEAR(line.height(), 0.0, 1e-9);
    EXPECT_NEAR(line.left(), -0.12 * e, 1e-6);
    // Path coordinates start at the draw origin, but getMaxRight is a position on the line, so the
    // origin must be added before the two are compared.
    const qreal x = bar.getX() + bar.getXOffset() + bar.getDx();
    EXPECT_NEAR(x + line.right(), radicand.getMaxRight() + 0.06 * e, 1e-6);
    EXPECT_NEAR(x, sign->getRight(true), 1e-6) << "the bar starts at the sign's right edge";
}

TEST(RadicalBar, WithoutTheSignOnItsLineItSpansTheLine)
{
    // A bar built over a line that does not hold its sign.
    TextRunList line{std::make_shared<TextRun>(u"wide text"_s)};
    line.first()->setFallbackFont(Serif16);
    RadicalBar bar;
    const RadicalSign elsewhere;
    // setPrev takes a pointer to a mutable run, hence the cast. The sign itself is declared const,
    // so nothing may write through this link.
    bar.setPrev(const_cast<RadicalSign *>(&elsewhere));
    bar.setFallbackFont(Serif16);
    const RunRange range = RunRange::create(Serif16, 1, 0, line);
    bar.build(range);
    // The expected height is the plain ascent here, without the offset and half leading that the
    // laid out bar above needs.
    const qreal e = range.getMaxAscent();
    const QRectF path = bar.getPath().getTightBounds();
    EXPECT_NEAR(path.top(), -e, 1e-6);
    EXPECT_NEAR(path.right(), range.getMaxRight() + 0.06 * e, 1e-6);
}

TEST(RadicalBar, AFontWithoutAscentKeepsItsSize)
{
    RadicalBar bar;
    bar.setUpFont(Serif16.withSize(0.0f), 20.0);
    EXPECT_FLOAT_EQ(bar.fontFor().size(), 0.0f);
    // The pen keeps its constant part when the size is 0: 0 / 32 + 0.5 = 0.5.
    ASSERT_TRUE(bar.getShapeStroke());
    EXPECT_NEAR(bar.getShapeStroke()->widthF(), 0.5, 1e-9);
    // An element font of size 0 lays a root out without a failing size.
    NotationLayoutContext context(Serif16.withSize(0.0f));
    NotationLayout::parse(u"\\sqrt{^{3}x}"_s, context);
    const TextRunList runs = NotationLayout::layoutLines(false, 0.0f, 1.0f, context);
    for (const TextRunPtr &run : runs)
        EXPECT_TRUE(std::isfinite(run->getX()) && std::isfinite(run->getXOffset()));
    // Without this check an empty list would pass, since the loop above would have nothing to
    // test.
    EXPECT_FALSE(runs.isEmpty());
}
