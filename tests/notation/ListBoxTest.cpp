/*
 * Runs list markup through the notation parser and checks the labels, indents and run counts that
 * come out. One helper stops after parsing, while the label spacers still hold their labels; the
 * other goes on to line layout, which the position tests need. Lookups by text or by run type then
 * pick out the bullet, label or content to check. The counting test bypasses both helpers and
 * calls the item box directly with a parse state of its own.
 */
#include "notation/GlyphSymbol.h"
#include "notation/LabelSpacer.h"
#include "notation/ListBox.h"
#include "notation/NotationLayout.h"
#include "notation/NotationLayoutContext.h"
#include "notation/NotationParseState.h"

#include "NotationTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

const TextFont Serif16(u"Liberation Serif"_s, false, false, 16.0f);
// The indents of a 16 px group: the whole part of 1.8 x 16.
constexpr qreal Indent = 28.0;

TextRunList parsed(const QString &markup)
{
    // Each call builds its own context, so no numbering or style carries over from one markup to
    // the next.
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

// The label of every item (and the empty one of every list), in list order:
// the texts of the runs each spacer holds before the layout.
QStringList labelsOf(const QString &markup)
{
    QStringList labels;
    for (const TextRunPtr &run : parsed(markup)) {
        // Spacers are recognised by type and other runs are passed over. A label may consist of
        // several runs, so their texts are joined, and a spacer holding none still adds an entry.
        if (const auto *spacer = dynamic_cast<const LabelSpacer *>(run.get())) {
            QString label;
            for (const TextRunPtr &part : spacer->getEnclosedRuns())
                label += part->getText();
            labels.append(label);
        }
    }
    return labels;
}

// Returns the nth match counted from zero, or null if there are too few. The pointer is borrowed
// from the list, so the list must stay in a variable for as long as the run is used.
const TextRun *runOf(const TextRunList &runs, const QString &text, int nth = 0)
{
    for (const TextRunPtr &run : runs) {
        // The count drops only on a text match, because && skips nth-- otherwise. With nth = 1 the
        // first match compares 1 with 0 and leaves 0, so the second match is returned.
        if (run->getText() == text && nth-- == 0)
            return run.get();
    }
    return nullptr;
}

qreal drawX(const TextRun &run, qsizetype line = 0)
{
    return run.drawPosition(line).x();
}

} // namespace

TEST(ListBox, LabelsItemsByTheirPattern)
{
    const QString bullet(ListBox::BULLET);
    struct Case
    {
        QString markup;
        QStringList labels;
    };
    // Labels come in document order, so a nested list's entries stand between those of its parent:
    // 1., the inner list's empty one, 1.1., 1.2., and only then 2. The inner items do not disturb
    // the outer count.
    const Case cases[] = {
        {u"\\list{\\item{a}\\item{b}\\item{c}}"_s, {u""_s, bullet, bullet, bullet}},
        {u"\\list{$autolabel$\\item{a}\\item{b}\\item{c}}"_s, {u""_s, u"1."_s, u"2."_s, u"3."_s}},
        {u"\\list{$autolabel=([#])$\\item{a}\\item{b}\\item{c}}"_s, {u""_s, u"(1)"_s, u"(2)"_s, u"(3)"_s}},
        {u"\\list{$autolabel=&diams;$\\item{a}\\item{b}}"_s, {u""_s, u"\u2666"_s, u"\u2666"_s}},
        {u"\\list{$autolabel=&nosuchname;$\\item{a}}"_s, {u""_s, u"nosuchname"_s}},
        // Nested in item 1, the items carry its number.
        {u"\\list{$autolabel$\\item{a\\list{\\item{x}\\item{y}}}\\item{b}}"_s,
         {u""_s, u"1."_s, u""_s, u"1.1."_s, u"1.2."_s, u"2."_s}},
        {u"\\list{$autolabel=([#])$\\item{a\\list{\\item{x}\\item{y}}}}"_s, {u""_s, u"(1)"_s, u""_s, u"(1.1)"_s, u"(1.2)"_s}},
        {u"\\list{$autolabel$\\item{a\\item{x}}}"_s, {u""_s, u"1."_s, u"1.1."_s}},
        // A pattern of its own starts a numbering of its own.
        {u"\\list{$autolabel$\\item{a\\list{$autolabel=([#])$\\item{x}}}}"_s, {u""_s, u"1."_s, u""_s, u"(1)"_s}},
        // An explicit label before the text replaces the bullet; later it is content.
        {u"\\list{\\item{\\label{$fg=red$&diams;}a}\\item{b\\label{c}}}"_s, {u""_s, u"\u2666"_s, bullet}},
        {u"\\item{$autolabel$a}"_s, {u"1."_s}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.markup.toStdString());
        EXPECT_EQ(labelsOf(c.markup), c.labels);
    }
}

TEST(ListBox, NumbersArePlainDecimal)
{
    EXPECT_EQ(ListBox::numberLabel(u""_s, 12), u"12."_s);
    // The whole marker [#] is replaced, brackets included, and 1234 gets no group separator.
    EXPECT_EQ(ListBox::numberLabel(u"[#])"_s, 1234), u"1234)"_s);
    EXPECT_EQ(ListBox::nestedPattern(u""_s, 3), u"3."_s);
    // The parent's number goes in front of the marker, which stays for the child's own number:
    // item 2 below item 10 would read (10.2).
    EXPECT_EQ(ListBox::nestedPattern(u"([#])"_s, 10), u"(10.[#])"_s);
}

TEST(ListBox, TheBulletIsADefaultFontGlyphInTheGroupsStyleAndExactSize)
{
    const TextRunList runs = parsed(u"\\list{\\item{$size=13.5;bold;fg=blue$a}}"_s);
    const GlyphSymbol *bullet = nullptr;
    for (const TextRunPtr &run : runs) {
        // The bullet is found by its run type. The last glyph wins, which is enough here because
        // the markup has a single item.
        if (const auto *glyph = dynamic_cast<const GlyphSymbol *>(run.get()))
            bullet = glyph;
    }
    ASSERT_TRUE(bullet);
    ASSERT_TRUE(bullet->getFont());
    EXPECT_EQ(bullet->getFont()->family(), SymbolShape::defaultFamily());
    EXPECT_TRUE(bullet->getFont()->isBold());
    EXPECT_FLOAT_EQ(bullet->getFont()->size(), 13.5f);
    EXPECT_EQ(bullet->getFill()->color(), QColor(Qt::blue));
    EXPECT_FALSE(bullet->isAttached());

    // An explicit label keeps its own attributes.
    const TextRunList labelled = parsed(u"\\list{\\item{\\label{$fg=red$&diams;}a}}"_s);
    const TextRun *diamond = runOf(labelled, u"\u2666"_s);
    ASSERT_TRUE(diamond);
    EXPECT_EQ(diamond->getFill()->color(), QColor(Qt::red));
}

TEST(ListBox, PlacesLabelsAndTextAtTheirIndents)
{
    struct Case
    {
        const char *name;
        QString markup;
        qreal bulletX;
        qreal continuationX;
    };
    // The bullet stands at the bullet indent and later lines at bullet plus text indent:
    // bullind=50 gives 50 and 50 + 28 = 78. A bullind on the item adds to the list's, so 10 moves
    // the bullet to 28 + 10 = 38. A negative textind counts as 0.
    const Case cases[] = {
        {"defaults", u"\\list{\n\\item{a\nb}}"_s, Indent, 2.0 * Indent},
        {"bullind=0", u"\\list{$bullind=0$\n\\item{a\nb}}"_s, 0.0, Indent},
        {"bullind=50", u"\\list{$bullind=50$\n\\item{a\nb}}"_s, 50.0, 50.0 + Indent},
        {"textind=0", u"\\list{$textind=0$\n\\item{a\nb}}"_s, Indent, Indent},
        {"textind<0", u"\\list{$textind=-9$\n\\item{a\nb}}"_s, Indent, Indent},
        {"item bullind", u"\\list{\n\\item{$bullind=10$a\nb}}"_s, Indent + 10.0, 2.0 * Indent + 10.0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const TextRunList runs = laidOut(c.markup);
        const TextRun *bullet = runOf(runs, QString(ListBox::BULLET));
        const TextRun *text = nullptr;
        for (const TextRunPtr &run : runs) {
            // Both lines of the item are in one run, so its text is longer than "a" and an exact
            // lookup would miss it.
            if (run->getText().startsWith(u'a'))
                text = run.get();
        }
        ASSERT_TRUE(bullet && text);
        EXPECT_NEAR(drawX(*bullet), c.bulletX, 1e-3);
        ASSERT_EQ(text->lineCount(), 2);
        EXPECT_NEAR(drawX(*text, 1), c.continuationX, 1e-3) << "where the item's next line starts";
        // The first line starts at the text indent unless the label is too wide for it; then the
        // label's width plus the least gap decides.
        const qreal textIndent = std::max(Indent, bullet->bounds2D().width() + LabelSpacer::LEAST_GAP);
        // The two cases with a zero or negative textind are left out, since the expected value
        // above is built from the default indent of 28.
        if (QString(c.name) != u"textind=0"_s && QString(c.name) != u"textind<0"_s) {
            EXPECT_NEAR(drawX(*text), drawX(*bullet) + textIndent, 1e-3) << "the text at the text indent";
        }
    }
}

TEST(ListBox, ALabelNarrowerThanTheIndentByLessThanFiveKeepsAGapOfFive)
{
    const TextRunList plain = laidOut(u"\\list{\n\\item{a}}"_s);
    // The bullet's width depends on the font, so it is measured first and the indents under test
    // are derived from it.
    const qreal bulletWidth = runOf(plain, QString(ListBox::BULLET))->bounds2D().width();
    for (const qreal narrower : {3.0, 8.0}) {
        SCOPED_TRACE(narrower);
        // Four decimals keep the rounding error of the written indent far below the tolerance of
        // 1e-3.
        const QString markup = u"\\list{\n\\item{$textind=%1$a}}"_s.arg(bulletWidth + narrower, 0, 'f', 4);
        const TextRunList runs = laidOut(markup);
        const TextRun *bullet = runOf(runs, QString(ListBox::BULLET));
        const TextRun *text = runOf(runs, u"a"_s);
        ASSERT_TRUE(bullet && text);
        // An indent 3 wider than the bullet would leave a gap of 3, which is raised to 5; one 8
        // wider keeps its 8.
        EXPECT_NEAR(drawX(*text) - bullet->getRight(true), std::max(narrower, 5.0), 1e-3);
    }
}

TEST(ListBox, CountsItsLabelSpacerAndContent)
{
    // An item without text still gives 3 runs, and an explicit label takes the bullet's place
    // instead of adding to the count.
    for (const auto &[text, count] : {std::pair{u"a}"_s, 3}, {u"}"_s, 3}, {u"\\label{x}b}"_s, 3},
                                      {u"a\\item{b}}"_s, 7}}) {
        SCOPED_TRACE(text.toStdString());
        NotationParseState state(Serif16);
        // The text begins just after the item's opening brace, because the box is called directly
        // and reads up to the closing one.
        state.tokenizer().setText(text);
        TextRunList runs;
        const NotationBox &item = ListBox::getInstance().select(u"item"_s);
        EXPECT_EQ(item.parse(std::nullopt, Serif16, runs, std::nullopt, nullptr, state), count);
        EXPECT_EQ(runs.size(), count);
        // Indexes must match the positions in the list, nested items included, with no gap or
        // repeat.
        for (qsizetype i = 0; i < runs.size(); ++i)
            EXPECT_EQ(runs.at(i)->getIndex(), i);
    }
}

TEST(ListBox, OddMarkupLaysOut)
{
    QString deep;
    for (int i = 0; i < 300; ++i)
        deep += u"\\item{$autolabel$"_s;
    // These are unclosed groups, an indent beyond the range of float (1e39), a NaN indent, a zero
    // size with an empty label, an item inside a matrix, and 300 items nested without a close.
    for (const QString &markup : {u"\\list{"_s, u"\\item{\\label{"_s, u"\\list{$bullind=1e39;textind=nan$\\item{a}}"_s,
                                  u"\\item{$size=0$\\label{}}"_s, u"\\list{\\matrix{{\\item{a}}}}"_s, deep}) {
        // The nested markup is 300 x 17 = 5100 characters long, so the trace shows only its start.
        SCOPED_TRACE(markup.left(40).toStdString());
        for (const TextRunPtr &run : laidOut(markup)) {
            EXPECT_TRUE(std::isfinite(run->bounds2D().left()));
            EXPECT_TRUE(run->getPrev() == nullptr || run->getPrev()->getIndex() >= 0);
        }
    }
}
