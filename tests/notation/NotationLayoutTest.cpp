#include "notation/LineCounter.h"
#include "notation/NotationLayout.h"
#include "notation/RunRange.h"
#include "util/TextEngine.h"

#include "NotationTestSupport.h"
#include "filter/WarningCounter.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Qt::StringLiterals;
using notationtest::placedLines;

namespace {

const TextFont Serif16(u"Liberation Serif"_s, false, false, 16.0f);
// The pitch of Liberation Serif at 16 pixels, its ascent, and the advances
// of "ab" and "a".
constexpr double LineHeight = 18.3984;
constexpr double Ascent = 14.2578;
constexpr double AbWidth = 15.1016;

TextRunList laidOut(const QString &markup, float spacing = 1.0f, bool wrap = false, float width = 0.0f)
{
    NotationLayoutContext context(Serif16);
    NotationLayout::parse(markup, context);
    return NotationLayout::layoutLines(wrap, width, spacing, context);
}

// The runs of the markup as the layout placed them, the empty first run
// left out.
QStringList placed(const QString &markup, float spacing = 1.0f, bool wrap = false, float width = 0.0f)
{
    QStringList lines = placedLines(laidOut(markup, spacing, wrap, width));
    lines.removeFirst();
    return lines;
}

struct PlacedCase
{
    QString markup;
    float spacing;
    QStringList runs;
};

// A run whose text ink ends where a line of it is drawn: the right edge of
// its glyph outline.
double inkRight(const QString &line, const TextFont &font)
{
    return TextEngine::glyphOutline(font, line, QPointF()).getTightBounds().right();
}

} // namespace

TEST(NotationLayout, BreaksRunsAtTheirLineBreaksAndPlacesThemOnTheLines)
{
    // "text@x,y" per line, "#" the line number, "!" a position the markup set.
    const std::vector<PlacedCase> cases = {
        {u"a\nb"_s, 1.0f, {u"a@0,0 | b@0,18.3984 #1"_s}},
        {u"a\nb"_s, 2.0f, {u"a@0,0 | b@0,36.7969 #1"_s}},
        // A break at the end opens an empty last line for what follows.
        {u"a\n{b}"_s, 1.0f, {u"a@0,0 | @0,18.3984 #1"_s, u"b@0,18.3984 #1"_s}},
        {u"a\r\nb\rc"_s, 1.0f, {u"a@0,0 | b@0,18.3984 | c@0,36.7969 #2"_s}},
        {u"\n\n"_s, 1.0f, {u"@0,0 | @0,18.3984 | @0,36.7969 #2"_s}},
        // Runs follow each other on the baseline.
        {u"ab{c}d"_s, 1.0f, {u"ab@0,0 #0"_s, u"c@15.1016,0 #0"_s, u"d@22.2031,0 #0"_s}},
        {u"{$x=40;y=10$a}b"_s, 1.0f, {u"a@40!,10! #0"_s, u"b@47.1016,10 #0"_s}},
        // The first line of a run that breaks goes on after the runs before
        // it, its later lines start at the indent.
        {u"ab{$bold$c\nd}"_s, 1.0f, {u"ab@0,0 #0"_s, u"c@15.1016,0 | d@0,18.3984 #1"_s}},
        // A line taller than the one before lowers the later lines by its
        // gap: "B" raises its line by the ascent difference times the
        // spacing, the run before it included.
        {u"x\na{$size=32$B}"_s, 1.0f, {u"x@0,0 | a@0,32.6563 #1"_s, u"B@7.1016,32.6563 #1"_s}},
        {u"x\na{$size=32$B}"_s, 2.0f, {u"x@0,0 | a@0,65.3125 #1"_s, u"B@7.1016,65.3125 #1"_s}},
        // No line is raised before the first break: the first baseline stays
        // at 0.
        {u"a{$size=32$B}"_s, 1.0f, {u"a@0,0 #0"_s, u"B@7.1016,0 #0"_s}},
    };
    for (const PlacedCase &c : cases)
        EXPECT_EQ(placed(c.markup, c.spacing), c.runs) << c.markup.toStdString() << " spacing " << c.spacing;

    // The empty text has its one empty run.
    const TextRunList empty = laidOut(QString());
    ASSERT_EQ(empty.size(), 1);
    EXPECT_TRUE(empty.first()->getText().isEmpty());
    EXPECT_EQ(empty.first()->bounds2D().x(), 0.0);

    // The figures the table rests on.
    const TextMetrics metrics = TextEngine::lineMetrics(Serif16);
    EXPECT_NEAR(metrics.height(), LineHeight, 1e-4);
    EXPECT_NEAR(metrics.ascent, Ascent, 1e-4);
    EXPECT_NEAR(TextEngine::advance(Serif16, u"ab"_s), AbWidth, 1e-4);
    EXPECT_NEAR(TextEngine::lineMetrics(Serif16.withSize(32.0f)).ascent - Ascent, 14.2578, 1e-4);
}

TEST(NotationLayout, RunsFollowTheirPredecessorsEdgeOrExtent)
{
    // A base with a script: the script starts at the base's own right edge,
    // the run after both (linked to the base) at the larger of the two.
    NotationLayoutContext context(Serif16);
    const auto base = std::make_shared<TextRun>(u"x"_s);
    const auto script = std::make_shared<TextRun>(u"2222"_s);
    const auto after = std::make_shared<TextRun>(u"y"_s);
    const TextRunList runs{std::make_shared<TextRun>(), base, script, after};
    base->setPrev(runs.first().get());
    script->setPrev(base.get());
    script->setAttached(true);
    script->setYOffset(-6.0);
    after->setPrev(base.get());
    context.setRuns(runs);
    const TextRunList laid = NotationLayout::layoutLines(false, 0.0f, 1.0f, context);
    EXPECT_TRUE(context.getRuns().isEmpty()) << "the context lets its runs go";
    ASSERT_EQ(laid, runs);
    EXPECT_NEAR(script->getX(), base->getRight(true), 1e-9);
    EXPECT_NEAR(after->getX(), script->getRight(true), 1e-9);
    for (qsizetype i = 0; i < laid.size(); ++i)
        EXPECT_EQ(laid.at(i)->getIndex(), i);
}

TEST(NotationLayout, WrapsBetweenWordsWithinTheWidth)
{
    const QString text = u"aaa bbb ccc ddd eee fff"_s;
    const TextRunList runs = laidOut(text, 1.0f, true, 100.0f);
    ASSERT_EQ(runs.size(), 2);
    const TextRun &run = *runs.at(1);
    ASSERT_GE(run.getLines().size(), 2);
    EXPECT_EQ(run.getLines().join(QString()), text) << "the lines hold the whole text";
    for (qsizetype i = 0; i < run.getLines().size(); ++i) {
        const QString &line = run.getLines().at(i);
        EXPECT_TRUE(i + 1 == run.getLines().size() || line.endsWith(u' ')) << line.toStdString();
        EXPECT_LE(run.getLineXs().at(i) + inkRight(line, Serif16), 100.0) << line.toStdString();
        EXPECT_NEAR(run.getLineYs().at(i), double(i) * LineHeight, 1e-4);
    }
    EXPECT_EQ(run.getLineNumber(), run.getLines().size() - 1);
    // The lines are as long as they may be: each next word would overflow.
    for (qsizetype i = 0; i + 1 < run.getLines().size(); ++i) {
        const QString longer = run.getLines().at(i) + run.getLines().at(i + 1).section(u' ', 0, 0);
        EXPECT_GT(TextEngine::advance(Serif16, longer), 100.0);
    }

    // Blanks at the end of a line hang past the width.
    const QString hanging = u"aaa bbb"_s + QString(30, u' ');
    ASSERT_GT(TextEngine::advance(Serif16, hanging), 100.0);
    EXPECT_EQ(placed(hanging, 1.0f, true, 100.0f), QStringList{hanging + u"@0,0 #0"_s});
    // A width of 0 or less does not wrap.
    EXPECT_EQ(placed(text, 1.0f, true, 0.0f), QStringList{text + u"@0,0 #0"_s});
    EXPECT_EQ(placed(text, 1.0f, true, -5.0f), QStringList{text + u"@0,0 #0"_s});
    EXPECT_EQ(placed(text, 1.0f, false, 100.0f), QStringList{text + u"@0,0 #0"_s});
}

TEST(NotationLayout, WrappingStartsARunOnTheNextLineOrBreaksAWordThatIsTooLong)
{
    // At x 90 the first word does not fit: the run starts on the next line.
    EXPECT_EQ(placed(u"{$x=90$bbb ccc}"_s, 1.0f, true, 100.0f),
              QStringList{u"@90!,0 | bbb ccc@0,18.3984 #1"_s});
    // Not raised by a larger font either: it starts below.
    const QStringList below = placed(u"x\nab {$size=32$WWWWWW}"_s, 1.0f, true, 100.0f);
    ASSERT_EQ(below.size(), 2);
    EXPECT_EQ(below.at(0), u"x@0,0 | ab @0,18.3984 #1"_s);
    EXPECT_TRUE(below.at(1).startsWith(u"@19.1016,18.3984 | WWW@0,55.1953 | WWW@0,"_s)) << below.at(1).toStdString();

    // A word wider than the line is broken inside on the later lines.
    const QString word(15, u'W');
    ASSERT_GT(TextEngine::advance(Serif16, word), 100.0);
    const TextRunList runs = laidOut(word, 1.0f, true, 100.0f);
    const TextRun &run = *runs.at(1);
    ASSERT_GE(run.getLines().size(), 3);
    EXPECT_EQ(run.getLines().first(), QString()) << "the first line breaks between words only";
    EXPECT_EQ(run.getLines().join(QString()), word);
    for (const QString &line : run.getLines()) {
        EXPECT_LE(TextEngine::advance(Serif16, line), 100.0) << line.toStdString();
        EXPECT_LE(line.size(), 6);
    }
    EXPECT_GT(TextEngine::advance(Serif16, run.getLines().at(1) + u'W'), 100.0) << "as much of the word as fits";

    // A width narrower than one character still makes progress.
    EXPECT_EQ(placed(u"abc"_s, 1.0f, true, 1.0f),
              QStringList{u"@0,0 | a@0,18.3984 | b@0,36.7969 | c@0,55.1953 #3"_s});
}

namespace {

// A shape run as the box issues make them: a symbol or a shape around the
// runs of its line.
class ShapeRun : public TextRun
{
public:
    ShapeRun(const QString &text, bool wraps)
        : TextRun(text)
        , m_wraps(wraps)
    {
    }
    bool isSymbolShape() const override { return true; }
    bool wrapsContent() const override { return m_wraps; }
    void build(const RunRange &range) override
    {
        builtStart = range.getStart();
        builtEnd = range.getEnd();
        builtAt = QPointF(getX(), getY());
    }
    qsizetype builtStart = -1;
    qsizetype builtEnd = -1;
    QPointF builtAt;

private:
    bool m_wraps;
};

TextRunList layOutRuns(const TextRunList &runs, bool wrap, float width)
{
    NotationLayoutContext context(Serif16);
    TextRun *prev = nullptr;
    for (const TextRunPtr &run : runs) {
        run->setPrev(prev);
        prev = run.get();
    }
    context.setRuns(runs);
    return NotationLayout::layoutLines(wrap, width, 1.0f, context);
}

} // namespace

TEST(NotationLayout, SymbolsThatDoNotFitMoveToTheNextLineAndShapesAreBuiltOverTheirLine)
{
    const QString text = u"aaaaaaaaaaa"_s;
    const qreal textWidth = TextEngine::advance(Serif16, text);
    auto symbol = std::make_shared<ShapeRun>(u"WWW"_s, false);
    symbol->setFallbackFont(Serif16);
    const qreal symbolWidth = symbol->bounds2D().width();
    ASSERT_GT(textWidth + symbolWidth, 100.0);
    ASSERT_LT(textWidth, 100.0);
    const TextRunList runs = layOutRuns({std::make_shared<TextRun>(), std::make_shared<TextRun>(text), symbol,
                                         std::make_shared<TextRun>(u"b"_s)},
                                        true, 100.0f);
    const TextMetrics metrics = TextEngine::lineMetrics(Serif16);
    EXPECT_EQ(symbol->getX(), 0.0);
    // One line below: the line's descent and leading, then its own ascent.
    EXPECT_NEAR(symbol->getY(), metrics.height(), 1e-9);
    EXPECT_EQ(symbol->getLineNumber(), 1);
    EXPECT_EQ(runs.at(1)->getLineNumber(), 0);
    EXPECT_NEAR(runs.at(3)->getX(), symbolWidth, 1e-9) << "what follows goes on after the symbol";
    EXPECT_EQ(runs.at(3)->getY(), symbol->getY());
    EXPECT_EQ(runs.at(3)->getLineNumber(), 1);
    // Without wrapping, or when it fits, it stays.
    auto staying = std::make_shared<ShapeRun>(u"WWW"_s, false);
    layOutRuns({std::make_shared<TextRun>(), std::make_shared<TextRun>(text), staying}, false, 100.0f);
    EXPECT_NEAR(staying->getX(), textWidth, 1e-9);
    EXPECT_EQ(staying->getLineNumber(), 0);

    // A run that may not break stays one line, wrapped or not.
    auto whole = std::make_shared<TextRun>(u"aaa bbb\nccc ddd eee fff ggg hhh"_s);
    whole->setBreakable(false);
    const TextRunList unbroken = layOutRuns({std::make_shared<TextRun>(), whole, std::make_shared<TextRun>(u"x"_s)}, true, 50.0f);
    EXPECT_TRUE(whole->getLines().isEmpty());
    EXPECT_EQ(whole->getLineNumber(), 0);
    EXPECT_EQ(unbroken.at(2)->getLines(), (QStringList{QString(), u"x"_s})) << "what follows wraps";

    // A shape around content is built over the runs of its line, where it
    // stands.
    auto around = std::make_shared<ShapeRun>(u"("_s, true);
    layOutRuns({std::make_shared<TextRun>(), std::make_shared<TextRun>(u"a\nbc"_s), std::make_shared<TextRun>(u"d"_s),
                around},
               true, 100.0f);
    EXPECT_EQ(around->builtStart, 1);
    EXPECT_EQ(around->builtEnd, 3);
    EXPECT_NEAR(around->builtAt.x(), TextEngine::advance(Serif16, u"bcd"_s), 1e-3);
    EXPECT_NEAR(around->builtAt.y(), LineHeight, 1e-4);
}

TEST(NotationLayout, LinesOfOneLayoutAreCappedAndTheRestJoinsTheLastLine)
{
    // Line breaks and a wrap width under one character, each past the cap.
    struct Case
    {
        QString text;
        bool wrap;
        float width;
    };
    const std::vector<Case> cases = {
        {QString(LineCounter::MAX_LINES + 5, u'\n') + u"end"_s, false, 0.0f},
        {QString(LineCounter::MAX_LINES + 5, u'i'), true, 0.01f},
    };
    for (const Case &c : cases) {
        WarningCounter warnings;
        NotationLayoutContext context(Serif16);
        TextRunList runs{std::make_shared<TextRun>(), std::make_shared<TextRun>(c.text), std::make_shared<TextRun>(u"x\ny"_s)};
        runs.at(1)->setPrev(runs.at(0).get());
        runs.at(2)->setPrev(runs.at(1).get());
        context.setRuns(runs);
        NotationLayout::layoutLines(c.wrap, c.width, 1.0f, context);
        const TextRun &run = *runs.at(1);
        EXPECT_EQ(run.getLines().size(), LineCounter::MAX_LINES);
        EXPECT_EQ(run.getLineNumber(), LineCounter::MAX_LINES - 1);
        EXPECT_FALSE(run.getLines().last().isEmpty());
        EXPECT_EQ(runs.at(2)->getLineNumber(), LineCounter::MAX_LINES - 1);
        EXPECT_TRUE(runs.at(2)->getLines().isEmpty()) << "no further line opens";
        EXPECT_EQ(runs.at(2)->getText(), u"x\ny"_s);
        EXPECT_EQ(WarningCounter::count(), 1);
    }
}

namespace {

// Aligns as the text element does: runs without an alignment take the
// element's, then the lines align within the width of the text's bounds.
int alignAsTheElement(const TextRunList &runs, int alignment)
{
    NotationLayoutContext context(Serif16);
    for (const TextRunPtr &run : runs) {
        if (!run->isAlignSet())
            run->setAlign(alignment);
    }
    const int width = NotationLayout::textBounds(false, Serif16, runs, context).width();
    NotationLayout::alignLines(float(width), runs);
    return width;
}

} // namespace

TEST(NotationLayout, AlignsEachLineWithinTheTextWidth)
{
    const qreal abcd = TextEngine::advance(Serif16, u"abcd"_s);
    TextRunList runs = laidOut(u"abcd\nab"_s);
    int width = alignAsTheElement(runs, 1);
    EXPECT_EQ(width, int(abcd));
    const TextRun &lines = *runs.at(1);
    EXPECT_NEAR(lines.getLineXs().at(1), (width - AbWidth) / 2.0, 1e-4);
    EXPECT_NEAR(lines.getLineXs().at(0), (width - abcd) / 2.0, 1e-6) << "the first line is centred too";
    EXPECT_NEAR(lines.getX(), lines.getLineXs().at(0), 1e-9);

    runs = laidOut(u"abcd\nab"_s);
    width = alignAsTheElement(runs, 2);
    EXPECT_NEAR(runs.at(1)->getLineXs().at(1), width - AbWidth, 1e-4);

    // A line moves as a whole, the first line of a run that breaks with the
    // runs before it.
    runs = laidOut(u"{$bold$Title} of\nthe second line"_s);
    width = alignAsTheElement(runs, 1);
    const TextRun &title = *runs.at(1);
    const TextRun &rest = *runs.at(2);
    ASSERT_EQ(title.getText(), u"Title"_s);
    EXPECT_NEAR(rest.getLineXs().at(0), title.getRight(true), 1e-9);
    const qreal firstLine = rest.lineBounds(0).right() - title.bounds2D().left();
    EXPECT_NEAR(title.getX(), (width - firstLine) / 2.0, 1e-6);
    EXPECT_NEAR(rest.getLineXs().at(1), (width - rest.lineBounds(1).width()) / 2.0, 1e-6);

    // Left, and runs without an alignment, stay; so does everything for a
    // width under 1. A line takes the alignment of its first run that has
    // one; inner lines of a run that breaks take the run's.
    runs = laidOut(u"abcd\nab\nabc"_s);
    NotationLayout::alignLines(100.0f, runs);
    EXPECT_EQ(placedLines(runs), placedLines(laidOut(u"abcd\nab\nabc"_s)));
    runs.at(1)->setAlign(2);
    NotationLayout::alignLines(0.5f, runs);
    EXPECT_EQ(placedLines(runs), placedLines(laidOut(u"abcd\nab\nabc"_s)));
    NotationLayout::alignLines(100.0f, runs);
    EXPECT_NEAR(runs.at(1)->getLineXs().at(0), 100.0 - abcd, 1e-4);
    EXPECT_NEAR(runs.at(1)->getLineXs().at(1), 100.0 - AbWidth, 1e-4);
    EXPECT_NEAR(runs.at(1)->getLineXs().at(2), 100.0 - TextEngine::advance(Serif16, u"abc"_s), 1e-4);

    runs = laidOut(u"ab\n{$bold$cd}"_s);
    runs.at(2)->setAlign(1);
    const qreal secondLine = runs.at(2)->bounds2D().right();
    NotationLayout::alignLines(100.0f, runs);
    EXPECT_EQ(runs.at(1)->getLineXs().at(0), 0.0) << "the first line has no alignment";
    EXPECT_NEAR(runs.at(1)->getLineXs().at(1), (100.0 - secondLine) / 2.0, 1e-6);
    EXPECT_NEAR(runs.at(2)->getX(), runs.at(1)->getLineXs().at(1), 1e-9) << "the line moves as a whole";
}

TEST(NotationLayout, TextBoundsTruncateTheUnionTowardZero)
{
    const TextRunList runs = laidOut(u"{$x=-14.26$ab}\ncd"_s);
    NotationLayoutContext context(Serif16);
    const QRect bounds = NotationLayout::textBounds(false, Serif16, runs, context);
    QRectF united;
    for (const TextRunPtr &run : runs)
        united |= run->bounds2D();
    EXPECT_EQ(bounds.x(), -14) << "not -15";
    EXPECT_EQ(bounds.y(), int(united.y()));
    EXPECT_LT(united.y(), -14.0);
    EXPECT_EQ(bounds.width(), int(united.width()));
    EXPECT_EQ(bounds.height(), int(united.height()));
    EXPECT_EQ(NotationLayout::textBounds(false, Serif16, {}, context), QRect());
}
