/*
 * Checks the boxes that draw arrows and plain lines with text: ExtArrow, which stretches to fit
 * labels over and under it, and OverArrow, which spans its content. Markup is parsed into a chain
 * of runs, laid out, and then searched for the arrow shapes and the text runs around them. The
 * tests compare three things: the order and links of the runs, the points of the drawn path, and
 * the positions of labels and following text. Expected lengths come from the metrics of the same
 * font, so no pixel values are fixed here.
 */
#include "notation/ExtArrow.h"
#include "notation/ExtArrowBox.h"
#include "notation/NotationBoxRegistry.h"
#include "notation/NotationLayout.h"
#include "notation/NotationLayoutContext.h"
#include "notation/NotationParseState.h"
#include "notation/OverArrow.h"
#include "notation/OverArrowBox.h"
#include "notation/RunRange.h"
#include "util/TextEngine.h"

#include "NotationTestSupport.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const TextFont Serif16(u"Liberation Serif"_s, false, false, 16.0f);

// Parsing fills the context with runs and layoutLines then places them, so the order is fixed. The
// arguments lay the text out at x 0.
TextRunList laidOut(const QString &markup)
{
    NotationLayoutContext context(Serif16);
    NotationLayout::parse(markup, context);
    return NotationLayout::layoutLines(false, 0.0f, 1.0f, context);
}

// Collects the runs of one shape class in list order. The pointers refer into the list, so it has
// to stay alive while they are used.
template <typename Shape>
QList<const Shape *> shapesOf(const TextRunList &runs)
{
    QList<const Shape *> shapes;
    for (const TextRunPtr &run : runs) {
        if (const auto *shape = dynamic_cast<const Shape *>(run.get()))
            shapes.append(shape);
    }
    return shapes;
}

// First run with exactly this text, or null when there is none. Several tests dereference the
// result at once and rely on their markup to contain the text.
const TextRun *runOf(const TextRunList &runs, const QString &text)
{
    for (const TextRunPtr &run : runs) {
        if (run->getText() == text)
            return run.get();
    }
    return nullptr;
}

// Where the run starts horizontally once its shifts are added. An arrow's path is relative to this
// point, so it links path coordinates with the bounds of other runs.
qreal originX(const TextRun &run)
{
    return run.getX() + run.getXOffset() + run.getDx();
}

// Works as the length of the line because heads reach back from its ends and never stick out
// sideways. The path is measured, not the stroke, so the pen width adds nothing.
qreal lineLength(const SymbolShape &shape)
{
    return shape.getPath().getTightBounds().width();
}

// The path's subpaths, each as its points.
QList<QList<QPointF>> polylines(const GeneralPath &path)
{
    QList<QList<QPointF>> lines;
    for (const auto &segment : path) {
        // A move starts a new list and other segments add their end point to the last one, so a
        // path has to begin with a move.
        if (segment.type == GeneralPath::SEG_MOVETO)
            lines.append(QList<QPointF>());
        lines.last().append(segment.endPoint());
    }
    return lines;
}

// Text, index, prev's index and "a" when attached; "arrow" for the arrow.
QStringList chain(const TextRunList &runs)
{
    QStringList lines;
    for (const TextRunPtr &run : runs) {
        // Makes the links between runs readable: 'x' #3 ^2 is run 3 with text x, placed after run
        // 2, and a dash stands for no previous run.
        const QString text = dynamic_cast<const ExtArrow *>(run.get()) ? u"arrow"_s : u"'%1'"_s.arg(run->getText());
        lines.append(u"%1 #%2 ^%3%4"_s.arg(text)
                         .arg(run->getIndex())
                         .arg(run->getPrev() ? QString::number(run->getPrev()->getIndex()) : u"-"_s)
                         .arg(run->isAttached() ? u" a"_s : QString()));
    }
    return lines;
}

// An extended arrow is longer than its label by this much, half of it on each side.
qreal ascentA()
{
    return TextEngine::lineMetrics(Serif16).ascent;
}

} // namespace

TEST(ArrowBoxes, SelectTheirKindHeadsAndSideByKeyword)
{
    const NotationBoxRegistry &registry = NotationBoxRegistry::getInstance();
    const struct
    {
        QString keyword;
        // Empty for the plain line, which has no direction of its own.
        std::optional<int> kind;
        bool heads;
    } extended[] = {
        {u"xrarrow"_s, ExtArrow::RIGHT, true},
        {u"xlarrow"_s, ExtArrow::LEFT, true},
        {u"xlrarrow"_s, ExtArrow::BOTH, true},
        {u"xline"_s, std::nullopt, false},
    };
    for (const auto &c : extended) {
        SCOPED_TRACE(c.keyword.toStdString());
        const auto *box = dynamic_cast<const ExtArrowBox *>(registry.lookup(c.keyword));
        ASSERT_TRUE(box);
        EXPECT_EQ(box->getArrowKind(), c.kind);
        EXPECT_EQ(box->hasHeads(), c.heads);
    }
    // Each kind comes as a pair of keywords that differ in their first letter: o draws over the
    // content, u under it.
    const struct
    {
        QString keyword;
        std::optional<int> kind;
        bool heads;
        bool over;
    } overUnder[] = {
        {u"orarrow"_s, ExtArrow::RIGHT, true, true},  {u"urarrow"_s, ExtArrow::RIGHT, true, false},
        {u"olarrow"_s, ExtArrow::LEFT, true, true},   {u"ularrow"_s, ExtArrow::LEFT, true, false},
        {u"olrarrow"_s, ExtArrow::BOTH, true, true},  {u"ulrarrow"_s, ExtArrow::BOTH, true, false},
        {u"obline"_s, std::nullopt, false, true},     {u"ubline"_s, std::nullopt, false, false},
    };
    for (const auto &c : overUnder) {
        SCOPED_TRACE(c.keyword.toStdString());
        const auto *box = dynamic_cast<const OverArrowBox *>(registry.lookup(c.keyword));
        ASSERT_TRUE(box);
        EXPECT_EQ(box->getArrowKind(), c.kind);
        EXPECT_EQ(box->hasHeads(), c.heads);
        EXPECT_EQ(box->isOver(), c.over);
    }
}

TEST(ArrowBoxes, PlainLinesKeepTheKindOfTheTextsLastArrow)
{
    // A plain line still has to report a kind, and takes that of the arrow before it in the same
    // text. In the third case these are BOTH, BOTH and RIGHT, while the heads are true, false and
    // true. With no arrow before it, the line reports RIGHT.
    const struct
    {
        QString markup;
        QList<int> kinds;
        QList<bool> heads;
    } cases[] = {
        {u"\\xrarrow{a}\\xline{b}"_s, {ExtArrow::RIGHT, ExtArrow::RIGHT}, {true, false}},
        {u"\\xlarrow{a}\\xline{b}"_s, {ExtArrow::LEFT, ExtArrow::LEFT}, {true, false}},
        {u"\\xlrarrow{a}\\xline{b}\\xrarrow{c}"_s, {ExtArrow::BOTH, ExtArrow::BOTH, ExtArrow::RIGHT},
         {true, false, true}},
        // A text of its own starts afresh.
        {u"\\xline{b}"_s, {ExtArrow::RIGHT}, {false}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.markup.toStdString());
        const TextRunList runs = laidOut(c.markup);
        const QList<const ExtArrow *> arrows = shapesOf<ExtArrow>(runs);
        // The loop indexes the expected lists by the arrow's position, so the counts have to agree
        // first.
        ASSERT_EQ(arrows.size(), c.kinds.size());
        for (qsizetype i = 0; i < arrows.size(); ++i) {
            EXPECT_EQ(arrows.at(i)->getArrowKind(), c.kinds.at(i)) << i;
            EXPECT_EQ(arrows.at(i)->hasHeads(), c.heads.at(i)) << i;
        }
    }
    // The same holds for lines over and under content. Only the kind carries over: the second
    // shape is LEFT like the first, but keeps its own side and has no heads.
    const TextRunList overRuns = laidOut(u"\\olarrow{a}\\ubline{b}"_s);
    const QList<const OverArrow *> over = shapesOf<OverArrow>(overRuns);
    ASSERT_EQ(over.size(), 2);
    EXPECT_EQ(over.at(1)->getArrowKind(), ExtArrow::LEFT);
    EXPECT_FALSE(over.at(1)->hasHeads());
    EXPECT_FALSE(over.at(1)->isOver());
}

TEST(ExtArrowBox, PutsALeadingSubscriptUnderTheArrowAndTheRestOverIt)
{
    // A label opens with an empty run attached to the start run #1, and its text follows that. The
    // arrow is attached to #1 as well and not to a label, so labels do not push it along. The end
    // run follows the arrow, and later text such as c follows the end run. With two labels, #2 and
    // #4 are both attached to #1.
    const struct
    {
        QString markup;
        QStringList runs;
    } cases[] = {
        // Under label, then the arrow attached to the start run.
        {u"\\xrarrow{_{x}}"_s,
         {u"'' #0 ^-"_s, u"'' #1 ^0"_s, u"'' #2 ^1 a"_s, u"'x' #3 ^2"_s, u"arrow #4 ^1 a"_s, u"'' #5 ^4"_s}},
        // A subscript after content is part of the over label.
        {u"\\xrarrow{f_{x}}"_s,
         {u"'' #0 ^-"_s, u"'' #1 ^0"_s, u"'' #2 ^1 a"_s, u"'f' #3 ^2"_s, u"'x' #4 ^3 a"_s, u"arrow #5 ^1 a"_s,
          u"'' #6 ^5"_s}},
        // Both labels, the under one first in the list.
        {u"\\xrarrow{_{x}ab}c"_s,
         {u"'' #0 ^-"_s, u"'' #1 ^0"_s, u"'' #2 ^1 a"_s, u"'x' #3 ^2"_s, u"'' #4 ^1 a"_s, u"'ab' #5 ^4"_s,
          u"arrow #6 ^1 a"_s, u"'' #7 ^6"_s, u"'c' #8 ^7"_s}},
        // No labels: start, arrow, end; an unknown keyword shows its name.
        {u"\\xrarrow{}"_s, {u"'' #0 ^-"_s, u"'' #1 ^0"_s, u"arrow #2 ^1 a"_s, u"'' #3 ^2"_s}},
        {u"\\xrarrow{\\nosuch{a}}"_s,
         {u"'' #0 ^-"_s, u"'' #1 ^0"_s, u"'' #2 ^1 a"_s, u"'nosuch' #3 ^2"_s, u"'a' #4 ^3"_s, u"arrow #5 ^1 a"_s,
          u"'' #6 ^5"_s}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.markup.toStdString());
        EXPECT_EQ(chain(laidOut(c.markup)), c.runs);
    }
}

TEST(ExtArrowBox, CountsTheLabelRunsAndItsOwnThree)
{
    // The text starts behind the opening brace, as the box finds it when it is called. For _{x}ab}
    // each label gives an empty run and a text run, which makes 4, and the start, arrow and end
    // runs bring it to 7. One label gives 5, none gives 3.
    for (const auto &[text, count] : {std::pair{u"_{x}ab}"_s, 7}, {u"}"_s, 3}, {u"ab}"_s, 5}}) {
        SCOPED_TRACE(text.toStdString());
        NotationParseState state(Serif16);
        state.tokenizer().setText(text);
        TextRunList runs;
        EXPECT_EQ(ExtArrowBox::getInstance().parse(std::nullopt, Serif16, runs, std::nullopt, nullptr, state), count);
        EXPECT_EQ(runs.size(), count);
        // The last run is the end run, the one that following text is chained to.
        EXPECT_EQ(ExtArrowBox::getInstance().takeLastRun(nullptr, state), runs.last().get());
    }
}

TEST(ExtArrow, GrowsToItsLabelsAndItsLeastLength)
{
    const qreal a = ascentA();
    // Labels are set in this smaller size, so their widths have to be measured with it, while the
    // ascent added to the length is that of the full size.
    const TextFont script = Serif16.withSize(16.0f * ExtArrowBox::SCALE);
    const qreal x = TextEngine::advance(script, u"x"_s);
    const qreal abc = TextEngine::advance(script, u"abc"_s);
    // The length is the widest label or the length asked for, whichever is greater, plus one
    // ascent. So 40 without labels gives 40 plus the ascent, and 2 with a wider label gives the
    // label plus the ascent. The negative -5 counts as nothing and leaves just the ascent.
    const struct
    {
        QString markup;
        qreal length;
    } cases[] = {
        {u"\\xrarrow{_{x}}"_s, x + a},
        {u"\\xrarrow{abc}"_s, abc + a},
        {u"\\xrarrow{$length=100$_{x}abc}"_s, 100.0 + a},
        {u"\\xrarrow{$length=40$}"_s, 40.0 + a},
        {u"\\xrarrow{$length=-5$}"_s, a},
        // One label narrower than the length asked for: still that long.
        {u"\\xrarrow{$length=100$abc}"_s, 100.0 + a},
        {u"\\xrarrow{$length=100$_{x}}"_s, 100.0 + a},
        // A label wider than the length asked for.
        {u"\\xrarrow{$length=2$abc}"_s, abc + a},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.markup.toStdString());
        const TextRunList runs = laidOut(c.markup);
        const QList<const ExtArrow *> arrows = shapesOf<ExtArrow>(runs);
        ASSERT_EQ(arrows.size(), 1);
        const ExtArrow &arrow = *arrows.first();
        EXPECT_NEAR(lineLength(arrow), c.length, 1e-3);
        // Every label centred on the line; what follows starts after it.
        for (const QString &label : {u"x"_s, u"abc"_s}) {
            // Not every case has both labels; a missing one is passed over.
            if (const TextRun *run = runOf(runs, label)) {
                const QRectF ink = run->bounds2D();
                EXPECT_NEAR(ink.center().x(), originX(arrow) + c.length / 2.0, 1e-3) << label.toStdString();
            }
        }
        // The last run is the empty end run, so its x is where text after the arrow would begin.
        EXPECT_NEAR(runs.last()->getX(), arrow.bounds2D().right(), 1e-3);
        EXPECT_TRUE(arrow.getOverRuns().isEmpty() && arrow.getUnderRuns().isEmpty()) << "let go once built";
    }

    // The wider label starts half an ascent from the start, the narrower is
    // centred on it; alone, a label is shifted by that half ascent.
    const TextRunList both = laidOut(u"\\xrarrow{_{x}abc}"_s);
    const ExtArrow &arrow = *shapesOf<ExtArrow>(both).first();
    // The line is one ascent longer than its widest label, and centring leaves half of that on
    // either side.
    EXPECT_NEAR(runOf(both, u"abc"_s)->bounds2D().left() - originX(arrow), a / 2.0, 1e-3);
    const TextRunList alone = laidOut(u"\\xrarrow{_{x}}"_s);
    EXPECT_NEAR(runOf(alone, u"x"_s)->bounds2D().left() - originX(*shapesOf<ExtArrow>(alone).first()), a / 2.0,
                1e-3);
}

TEST(ExtArrow, DrawsTheLineAndOpenHeadsAboveTheBaseline)
{
    const TextMetrics letters = TextEngine::lineMetrics(Serif16);
    // The reach of a head, both back along the line and up and down from it.
    const qreal head = 0.8 * letters.descent;
    const TextRunList runs = laidOut(u"\\xrarrow{ab}"_s);
    const ExtArrow &arrow = *shapesOf<ExtArrow>(runs).first();
    // The over label, measured where it was drawn.
    const RunRange label = RunRange::create(Serif16, 4, 2, runs);
    // Path coordinates count from the arrow's shifted baseline, so its own offset is taken off.
    // The line's height follows from the label's leading and descent.
    const qreal y = 3.0 * label.getMaxLeading() + label.getMaxDescent() - arrow.getYOffset();
    const qreal length = lineLength(arrow);
    const QList<QList<QPointF>> lines = polylines(arrow.getPath());
    ASSERT_EQ(lines.size(), 2);
    // First the line itself, then the head as one open stroke: from the upper barb to the tip at
    // the line's end and back to the lower barb.
    const QList<QList<QPointF>> expected{{{0.0, y}, {length, y}},
                                         {{length - head, y - head}, {length, y}, {length - head, y + head}}};
    for (int l = 0; l < 2; ++l) {
        ASSERT_EQ(lines.at(l).size(), expected.at(l).size());
        for (qsizetype i = 0; i < lines.at(l).size(); ++i) {
            EXPECT_NEAR(lines.at(l).at(i).x(), expected.at(l).at(i).x(), 1e-3) << l << i;
            EXPECT_NEAR(lines.at(l).at(i).y(), expected.at(l).at(i).y(), 1e-3) << l << i;
        }
    }
    ASSERT_TRUE(arrow.getShapeStroke());
    // For the 16 font this makes a pen 1.0 wide.
    EXPECT_FLOAT_EQ(arrow.getShapeStroke()->widthF(), 16.0 / 32.0 + 0.5);
    EXPECT_EQ(arrow.getShapeStroke()->capStyle(), Qt::RoundCap);
    EXPECT_EQ(arrow.getShapeStroke()->joinStyle(), Qt::RoundJoin);
    EXPECT_FALSE(arrow.isFilled());
    // The label above the line, at script size.
    const qreal lineY = arrow.getY() + arrow.getYOffset() + arrow.getDy() + y;
    // Run 3 is the label's text. Smaller y is higher up, so the lower edge of the label has to
    // come out less than the line's y.
    EXPECT_LT(runs.at(3)->getY() + runs.at(3)->getYOffset() + label.getMaxDescent() - runs.at(3)->getYOffset(),
              lineY);
    EXPECT_FLOAT_EQ(runs.at(3)->getFont()->size(), 16.0f * ExtArrowBox::SCALE);

    // No label: the line a third of the ascent up.
    const TextRunList bareRuns = laidOut(u"\\xrarrow{}"_s);
    const ExtArrow &bare = *shapesOf<ExtArrow>(bareRuns).first();
    EXPECT_NEAR(polylines(bare.getPath()).first().first().y(), -0.33 * (letters.ascent + bare.getYOffset()), 1e-3);

    // One subpath for the line and one for each head. A left head comes directly after the line
    // and has its tip, the middle one of its three points, at x 0.
    const struct
    {
        QString markup;
        qsizetype polylines;
        bool leftHead;
    } heads[] = {{u"\\xrarrow{ab}"_s, 2, false}, {u"\\xlarrow{ab}"_s, 2, true}, {u"\\xlrarrow{ab}"_s, 3, true},
                 {u"\\xline{ab}"_s, 1, false}};
    for (const auto &c : heads) {
        SCOPED_TRACE(c.markup.toStdString());
        // The laid out runs live only until this statement ends. The points are copied out of the
        // path, so drawn stays valid after that.
        const QList<QList<QPointF>> drawn = polylines(shapesOf<ExtArrow>(laidOut(c.markup)).first()->getPath());
        EXPECT_EQ(drawn.size(), c.polylines);
        // The size is tested first because a plain line has no second subpath to look at.
        EXPECT_EQ(drawn.size() > 1 && drawn.at(1).at(1).x() == 0.0, c.leftHead);
        EXPECT_EQ(drawn.first().size(), 2) << "the line is one segment";
    }
}

TEST(ExtArrow, LabelsInNestedArrowsAreNoSmallerThanTheLeastScriptSize)
{
    // The letter b is a label within a label. Its size is LEAST_SCALE of the outer 16 font and not
    // of the label it sits in, so deeper nesting does not go on shrinking the text.
    const TextRunList runs = laidOut(u"\\xrarrow{\\xrarrow{b}a}"_s);
    EXPECT_FLOAT_EQ(runOf(runs, u"a"_s)->getFont()->size(), 16.0f * ExtArrowBox::SCALE);
    EXPECT_FLOAT_EQ(runOf(runs, u"b"_s)->getFont()->size(), 16.0f * ExtArrowBox::LEAST_SCALE);
}

TEST(OverArrow, SpansItsContentOverOrUnderIt)
{
    const TextMetrics letters = TextEngine::lineMetrics(Serif16);
    // Each markup ends in c, which serves to show where text after the box continues.
    const struct
    {
        QString markup;
        bool over;
        qsizetype polylines;
    } cases[] = {
        {u"\\orarrow{ab}c"_s, true, 2},
        {u"\\olrarrow{ab}c"_s, true, 3},
        {u"\\ubline{ab}c"_s, false, 1},
        {u"\\urarrow{ab}c"_s, false, 2},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.markup.toStdString());
        const TextRunList runs = laidOut(c.markup);
        const QList<const OverArrow *> arrows = shapesOf<OverArrow>(runs);
        ASSERT_EQ(arrows.size(), 1);
        const OverArrow &arrow = *arrows.first();
        const TextRun &content = *runOf(runs, u"ab"_s);
        // Measures the content run alone, without the arrow and the c.
        const RunRange measured = RunRange::create(Serif16, content.getIndex() + 1, content.getIndex(), runs);
        // With y growing downwards, a line over the content lies at minus its ascent and one under
        // it at its descent. Both are corrected by the arrow's own offset, from which the path
        // counts.
        const qreal y = c.over ? -(arrow.getYOffset() + measured.getMaxAscent())
                               : measured.getMaxDescent() - arrow.getYOffset();
        const QList<QList<QPointF>> lines = polylines(arrow.getPath());
        ASSERT_EQ(lines.size(), c.polylines);
        EXPECT_NEAR(lines.first().first().x(), 0.0, 1e-3);
        EXPECT_NEAR(lines.first().first().y(), y, 1e-3);
        // The line runs from the left to the right edge of the content, without the half ascent
        // that an extended arrow adds on each side.
        EXPECT_NEAR(originX(arrow), content.bounds2D().left(), 1e-3);
        EXPECT_NEAR(originX(arrow) + lines.first().last().x(), content.bounds2D().right(), 1e-3);
        // Smaller than the head of an extended arrow, and at least 2 so that it can still be seen
        // with small fonts.
        EXPECT_DOUBLE_EQ(arrow.getHeadSize(), std::max(0.7 * letters.descent, 2.0));
        EXPECT_FALSE(arrow.isFilled());
        EXPECT_EQ(arrow.getShapeStroke()->capStyle(), Qt::RoundCap);
        EXPECT_DOUBLE_EQ(arrow.getShapeStroke()->miterLimit(), 10.0);
        // What follows follows the content.
        EXPECT_EQ(runs.last()->getPrev(), &content);
        // The arrow takes up no width in the line: c starts right at the edge of the content.
        EXPECT_NEAR(runs.last()->getX(), content.bounds2D().right(), 1e-3);
        // The font grown to cover the line with two descents.
        EXPECT_GT(arrow.getFont()->size(), 16.0f);
        // A single straight line could not span content that wraps onto a second line.
        EXPECT_FALSE(content.isBreakable());
    }
}

TEST(OverArrow, EmptyContentAddsNothing)
{
    // The result for x alone is the measure: an empty box must leave neither an arrow nor helper
    // runs behind.
    const QStringList plain = notationtest::runLines(laidOut(u"x"_s));
    // Empty means that no text comes out of the content. A nested empty group and an empty box
    // inside count as empty as well, though there is markup between the braces.
    for (const QString &markup : {u"\\orarrow{}x"_s, u"\\ubline{{}}x"_s, u"\\olarrow{\\tspan{}}x"_s}) {
        SCOPED_TRACE(markup.toStdString());
        const TextRunList runs = laidOut(markup);
        EXPECT_TRUE(shapesOf<OverArrow>(runs).isEmpty());
        EXPECT_EQ(notationtest::runLines(runs), plain);
    }
}
