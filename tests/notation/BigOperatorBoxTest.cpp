/*
 * Parses short markup strings with big operators and checks the run list that comes out: the
 * glyph's character, links, stretch and style, and where its body and limits land. Tests that use
 * parsed() stop after the parse and read links, offsets and outlines; those that compare x
 * positions also run NotationLayout::layoutLines on the context they parsed into. The list opens
 * with a start run, so an operator at the head of the markup has its glyph at index 1 and its
 * content from index 2. Expected sizes come from TextEngine's metrics, and y grows downward.
 */
#include "notation/BigOperatorBox.h"
#include "notation/NotationBoxRegistry.h"
#include "notation/NotationLayout.h"
#include "notation/NotationLayoutContext.h"
#include "notation/NotationParser.h"
#include "notation/RunRange.h"
#include "notation/StretchedGlyph.h"
#include "util/TextEngine.h"

#include "NotationTestSupport.h"

#include <gtest/gtest.h>

#include <thread>

using namespace Qt::StringLiterals;

namespace {

const TextFont Serif16(u"Liberation Serif"_s, false, false, 16.0f);

// The context is destroyed on return, so the returned list is what keeps the runs alive for the
// caller. No lines are laid out here.
TextRunList parsed(const QString &markup, const TextFont &font = Serif16)
{
    NotationLayoutContext context(font);
    NotationParser::parse(markup, context);
    return context.getRuns();
}

// Gives null both past the end and for a run of another type, so one ASSERT_TRUE covers a short
// list and a wrong run. The index must not be negative. The pointer belongs to the list and must
// not outlive it.
const StretchedGlyph *glyphAt(const TextRunList &runs, qsizetype index)
{
    return index < runs.size() ? dynamic_cast<const StretchedGlyph *>(runs.at(index).get()) : nullptr;
}

} // namespace

TEST(BigOperatorBox, StretchesTheOperatorToTheLineAndTheBody)
{
    const TextMetrics letters = TextEngine::lineMetrics(Serif16);
    const struct
    {
        QString markup;
        // The font of the body "x".
        TextFont body;
    } cases[] = {
        {u"\\sum{x}"_s, Serif16},
        {u"\\sum{$size=40$x}"_s, Serif16.withSize(40.0f)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.markup.toStdString());
        const TextRunList runs = parsed(c.markup);
        // Start run, operator glyph and body "x", in that order; the fixed indices below rest on
        // this count.
        ASSERT_EQ(runs.size(), 3);
        const StretchedGlyph *glyph = glyphAt(runs, 1);
        ASSERT_TRUE(glyph);
        EXPECT_EQ(glyph->getGlyphChar(), QChar(u'\u2211'));
        EXPECT_FALSE(glyph->isBreakable());
        EXPECT_EQ(glyph->getPrev(), runs.at(0).get());
        const TextRun &body = *runs.at(2);
        EXPECT_EQ(body.getText(), u"x"_s);
        EXPECT_EQ(body.getPrev(), glyph);
        // Neither the glyph nor its body may be a break point, which keeps an operator and what it
        // applies to on one line.
        EXPECT_FALSE(body.isBreakable());

        // The end index comes before the start index: 3, 2 means the half-open range [2, 3), which
        // is the body alone.
        const RunRange range = RunRange::create(Serif16, 3, 2, runs);
        const TextMetrics own = TextEngine::lineMetrics(c.body);
        // Confirms first that the range measures the body in the body's own font, since the
        // expected height and bottom are built from it.
        EXPECT_NEAR(range.getMaxAscent(), own.ascent, 1e-3);
        // The target height is the mean of the surrounding line's height and the body's. With the
        // body in the line's font both are equal and the mean is just the line height; a line of
        // 18 and a body of 46 would give 32. The bottom is the mean of the two descents in the
        // same way.
        const double height =
            (letters.ascent + letters.descent + range.getMaxAscent() + range.getMaxDescent()) / 2.0;
        const double bottom = (range.getMaxDescent() + letters.descent) / 2.0;
        const QRectF path = glyph->getPath().getTightBounds();
        EXPECT_NEAR(path.height(), height, 0.5);
        EXPECT_NEAR(path.bottom(), bottom, 0.1);
        EXPECT_NEAR(glyph->getXOffset(), 0.06 * height, 1e-3);
    }
}

TEST(BigOperatorBox, AnEmptyGroupLeavesTheOperatorAtItsNaturalSize)
{
    // The outline at the origin without any stretch, in the same coordinates as the glyph's own
    // path.
    const QRectF natural = TextEngine::glyphOutline(Serif16, u"\u220F"_s, QPointF()).getTightBounds();
    // A group that holds attributes but no text counts as empty too, so there is no body height to
    // average with.
    for (const QString &markup : {u"\\prod{}"_s, u"\\prod{$fg=red$}"_s}) {
        SCOPED_TRACE(markup.toStdString());
        const TextRunList runs = parsed(markup);
        const StretchedGlyph *glyph = glyphAt(runs, 1);
        ASSERT_TRUE(glyph);
        EXPECT_EQ(glyph->getGlyphChar(), QChar(u'\u220F'));
        const QRectF path = glyph->getPath().getTightBounds();
        EXPECT_NEAR(path.height(), natural.height(), 1e-3);
        EXPECT_NEAR(path.width(), natural.width(), 1e-3);
        EXPECT_NEAR(path.bottom(), natural.bottom(), 1e-3);
        EXPECT_EQ(glyph->getFont()->family(), Serif16.family());
    }
}

TEST(BigOperatorBox, EveryKeywordDrawsItsCharacter)
{
    const struct
    {
        const char *keyword;
        char16_t ch;
    } cases[] = {
        {"sum", u'\u2211'},     {"int", u'\u222B'},    {"iint", u'\u222C'},  {"iiint", u'\u222D'},
        {"cint", u'\u222E'},    {"surfint", u'\u222F'}, {"volint", u'\u2230'}, {"ccint", u'\u2232'},
        {"cccint", u'\u2233'},  {"prod", u'\u220F'},
    };
    // Equal sizes together with the contains() check on each distinct keyword below mean the two
    // sets match exactly. A keyword added to the box fails here until it gets a case.
    ASSERT_EQ(BigOperatorBox::keywords().size(), std::size(cases));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.keyword);
        const QString keyword = QString::fromLatin1(c.keyword);
        EXPECT_TRUE(BigOperatorBox::keywords().contains(keyword));
        // For "sum" this builds \sum{y}z, which parses to the start run, the glyph, "y" and "z".
        const TextRunList runs = parsed(u"\\%1{y}z"_s.arg(keyword));
        ASSERT_EQ(runs.size(), 4);
        const StretchedGlyph *glyph = glyphAt(runs, 1);
        ASSERT_TRUE(glyph);
        EXPECT_EQ(glyph->getGlyphChar(), QChar(c.ch));
        EXPECT_FALSE(glyph->getPath().isEmpty());
        // The integrals beyond the simple one come from the default family.
        const bool own = c.ch == u'\u2211' || c.ch == u'\u222B' || c.ch == u'\u220F';
        EXPECT_EQ(glyph->getFont()->family(), own ? Serif16.family() : u"DejaVu Sans"_s);
        // What follows the group follows the operator.
        EXPECT_EQ(runs.at(3)->getText(), u"z"_s);
        EXPECT_EQ(runs.at(3)->getPrev(), glyph);
    }
}

TEST(BigOperatorBox, TheOperatorTakesTheGroupsAttributesAndPositionKeys)
{
    // Colour and bold reach both the glyph and the body, while dx is a shift used up by the first
    // run of the group. The operator is that first run, so it gets the 4 and "a b" stays at 0.
    const TextRunList runs = parsed(u"\\int{$fg=red;dx=4;bold$a b}"_s);
    ASSERT_EQ(runs.size(), 3);
    const StretchedGlyph *glyph = glyphAt(runs, 1);
    ASSERT_TRUE(glyph);
    EXPECT_EQ(glyph->getDx(), 4.0);
    EXPECT_EQ(glyph->getFill()->color(), QColor(Qt::red));
    EXPECT_TRUE(glyph->getFont()->isBold());
    EXPECT_EQ(runs.at(2)->getDx(), 0.0) << "only the group's first run takes dx";
    EXPECT_EQ(runs.at(2)->getFill()->color(), QColor(Qt::red));
    EXPECT_TRUE(runs.at(2)->getFont()->isBold());
}

TEST(BigOperatorBox, TheBodyFollowsTheOperatorInTheLayout)
{
    NotationLayoutContext context(Serif16);
    NotationLayout::parse(u"a\\sum{x}b"_s, context);
    const TextRunList runs = NotationLayout::layoutLines(false, 0.0f, 1.0f, context);
    // Start run, "a", the glyph, "x" and "b": the text before the operator moves the glyph to
    // index 2.
    ASSERT_EQ(runs.size(), 5);
    const StretchedGlyph *glyph = glyphAt(runs, 2);
    ASSERT_TRUE(glyph);
    EXPECT_NEAR(glyph->bounds2D().left(), runs.at(1)->bounds2D().right(), 1e-3);
    EXPECT_NEAR(runs.at(3)->getX(), glyph->bounds2D().right(), 1e-3);
    EXPECT_EQ(runs.at(4)->getText(), u"b"_s);
    // A lower bound rather than an equality: "b" may start later than the right edge of the "x"
    // ink, but must not overlap it.
    EXPECT_GE(runs.at(4)->getX(), runs.at(3)->bounds2D().right() - 1e-3);
}

TEST(BigOperatorBox, ParsesOnSeveralThreadsKeepTheirOperators)
{
    // The box keeps nothing between selecting and parsing: parses of
    // different operators at once never swap them.
    const auto operators = [](const QString &markup, char16_t ch) {
        int wrong = 0;
        for (int i = 0; i < 200; ++i) {
            const TextRunList runs = parsed(markup);
            const StretchedGlyph *first = glyphAt(runs, 1);
            // A missing glyph counts as a wrong one, so a worker thread reports it through its
            // count instead of following a null pointer.
            if (!first || first->getGlyphChar() != QChar(ch))
                ++wrong;
        }
        return wrong;
    };
    // Starting at -1 makes the checks fail if a thread never stores its result. Each thread writes
    // its own variable, and both are read after the joins.
    int wrongInt = -1;
    int wrongProd = -1;
    std::thread a([&] { wrongInt = operators(u"\\int{a}"_s, u'\u222B'); });
    std::thread b([&] { wrongProd = operators(u"\\prod{b}"_s, u'\u220F'); });
    a.join();
    b.join();
    EXPECT_EQ(wrongInt, 0);
    EXPECT_EQ(wrongProd, 0);

    // One parse with several operators.
    const TextRunList runs = parsed(u"\\int{a}\\cccint{b}\\sum{c}"_s);
    // The start run and three pairs of glyph and body, so the glyphs are at the odd indices 1, 3
    // and 5.
    ASSERT_EQ(runs.size(), 7);
    EXPECT_EQ(glyphAt(runs, 1)->getGlyphChar(), QChar(u'\u222B'));
    EXPECT_EQ(glyphAt(runs, 3)->getGlyphChar(), QChar(u'\u2233'));
    EXPECT_EQ(glyphAt(runs, 5)->getGlyphChar(), QChar(u'\u2211'));

    // A keyword without a symbol keeps the box's own operator.
    const BigOperatorBox &box = BigOperatorBox::getInstance();
    // Addresses are compared because an unknown name must return the very same box. Selecting
    // "prod" gives a box with another operator and leaves the one it was called on at its own, the
    // sum sign.
    EXPECT_EQ(&box.select(u"nosuchsymbol"_s), &box);
    EXPECT_EQ(dynamic_cast<const BigOperatorBox &>(box.select(u"prod"_s)).getOperatorChar(), QChar(u'\u220F'));
    EXPECT_EQ(box.getOperatorChar(), QChar(u'\u2211'));
}

TEST(BigOperatorBox, LeadingScriptsAreLimitsThatFollowTheStretchedGlyph)
{
    // The scripts of the glyph at its natural size, for comparison (after
    // the empty run that closes the empty group).
    const TextRunList natural = parsed(u"\\int{}^{b}_{a}"_s);
    // Start run, glyph, the empty closing run, then "b" at 3 and "a" at 4, in the order the markup
    // has them.
    ASSERT_EQ(natural.size(), 5);
    const QRectF naturalBounds = glyphAt(natural, 1)->bounds2D();
    for (const QString &markup : {u"\\int{^{b}_{a}f}"_s, u"\\int{_{a}^{b}f}"_s}) {
        SCOPED_TRACE(markup.toStdString());
        NotationLayoutContext context(Serif16);
        NotationLayout::parse(markup, context);
        const TextRunList runs = NotationLayout::layoutLines(false, 0.0f, 1.0f, context);
        ASSERT_EQ(runs.size(), 5);
        const StretchedGlyph *glyph = glyphAt(runs, 1);
        ASSERT_TRUE(glyph);
        // The runs keep the order of the markup, so the index of each limit depends on which was
        // written first. Its position must not.
        const bool upperFirst = markup.contains(u"{^"_s);
        const TextRun &b = *runs.at(upperFirst ? 2 : 3);
        const TextRun &a = *runs.at(upperFirst ? 3 : 2);
        const TextRun &f = *runs.at(4);
        ASSERT_EQ(b.getText(), u"b"_s);
        ASSERT_EQ(a.getText(), u"a"_s);
        ASSERT_EQ(f.getText(), u"f"_s);
        for (const TextRun *run : {&a, &b, &f})
            EXPECT_EQ(run->getPrev(), glyph);

        // The glyph grew: "b" rose by as much as its top, "a" sank by as
        // much as its bottom.
        const QRectF bounds = glyph->bounds2D();
        // Requires a growth of more than one pixel; with an unstretched glyph the two differences
        // below would both be zero and prove nothing.
        ASSERT_LT(bounds.top(), naturalBounds.top() - 1.0);
        EXPECT_NEAR(b.getYOffset() - natural.at(3)->getYOffset(), bounds.top() - naturalBounds.top(), 1e-3);
        EXPECT_NEAR(a.getYOffset() - natural.at(4)->getYOffset(), bounds.bottom() - naturalBounds.bottom(), 1e-3);
        // Right of the glyph, and the content after the wider limit.
        EXPECT_NEAR(b.getX(), glyph->getRight(true), 1e-3);
        EXPECT_NEAR(a.getX(), glyph->getRight(true), 1e-3);
        // Both limits start at the glyph's right edge, so the content has to clear the longer one:
        // with right edges at 20 and 24 it starts at 24.
        EXPECT_NEAR(f.getX(), std::max(a.getRight(true), b.getRight(true)), 1e-3);
    }
}

TEST(BigOperatorBox, ScriptsAfterContentAreTheContentsOwn)
{
    const TextRunList alone = parsed(u"x_{i}"_s);
    const TextRunList runs = parsed(u"\\sum{x_{i}}"_s);
    ASSERT_EQ(runs.size(), 5);
    EXPECT_EQ(runs.at(3)->getText(), u"i"_s);
    EXPECT_EQ(runs.at(3)->getPrev(), runs.at(2).get());
    // Index 2 in the plain markup and index 3 here are the same "i"; the operator glyph shifts it
    // by one. Equal offsets mean the operator's growth did not reach it.
    EXPECT_NEAR(runs.at(3)->getYOffset(), alone.at(2)->getYOffset(), 1e-4) << "not moved as a limit";

    // Only the first superscript is a limit; a second one is content.
    const TextRunList twice = parsed(u"\\sum{^{a}^{b}}"_s);
    const TextRunList once = parsed(u"\\sum{^{a}}"_s);
    ASSERT_EQ(twice.size(), 5);
    ASSERT_EQ(once.size(), 4);
    // The limit "a" is in both lists at index 2, and its offset differs by exactly the difference
    // between the two glyph tops, so it follows the top of whichever glyph it stands on.
    EXPECT_NEAR(twice.at(2)->getYOffset() - once.at(2)->getYOffset(),
                glyphAt(twice, 1)->bounds2D().top() - glyphAt(once, 1)->bounds2D().top(), 1e-3);
    EXPECT_NEAR(twice.at(3)->getYOffset(), parsed(u"\\sum{}^{b}"_s).at(3)->getYOffset(), 1e-4)
        << "placed against the unstretched glyph and left there";
}
