/*
 * Checks alignment boxes in two stages: the code that parsing puts on each text run, and the place
 * that line layout then gives to the runs. The first test looks up keywords and parses nested
 * boxes without laying them out. The second lays out whole XText elements and compares edges and
 * centres with the widest line.
 */
#include "notation/AlignBox.h"
#include "notation/NotationBoxRegistry.h"
#include "notation/NotationLayout.h"
#include "notation/NotationLayoutContext.h"
#include "xcomponent/XText.h"

#include "NotationTestSupport.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const TextFont Serif16(u"Liberation Serif"_s, false, false, 16.0f);

TextRunList parsed(const QString &markup)
{
    NotationLayoutContext context(Serif16);
    NotationLayout::parse(markup, context);
    return context.getRuns();
}

// Gives the first run with exactly this text, or null. The pointer refers to a run of the list, so
// callers keep the list while they use it.
const TextRun *runWithText(const TextRunList &runs, const QString &text)
{
    for (const TextRunPtr &run : runs) {
        if (run->getText() == text)
            return run.get();
    }
    return nullptr;
}

} // namespace

TEST(AlignBox, KeywordsGiveTheirCodesAndTheInnerOneWins)
{
    const NotationBoxRegistry &registry = NotationBoxRegistry::getInstance();
    const struct
    {
        QString keyword;
        int code;
    } cases[] = {{u"left"_s, 0}, {u"center"_s, 1}, {u"right"_s, 2}};
    for (const auto &c : cases) {
        const auto *box = dynamic_cast<const AlignBox *>(registry.lookup(c.keyword));
        // Null for a keyword that is not registered as well as for one that belongs to another
        // kind of box.
        ASSERT_TRUE(box) << c.keyword.toStdString();
        EXPECT_EQ(box->getAlignment(), c.code);
    }
    // Asked directly, select() falls back to code 0 for an unknown word, whereas the registry does
    // not find the word.
    EXPECT_EQ(static_cast<const AlignBox &>(AlignBox::getInstance().select(u"middle"_s)).getAlignment(), 0);
    EXPECT_FALSE(registry.lookup(u"middle"_s)) << "not a box";

    // After the inner box closes, c is back at the centre code of the outer one. Both d and e have
    // code 0, so only isAlignSet tells left alignment from none.
    const TextRunList runs = parsed(u"\\center{a\\right{b}c}\\left{d}e"_s);
    const struct
    {
        QString text;
        bool set;
        int code;
    } expected[] = {{u"a"_s, true, 1}, {u"b"_s, true, 2}, {u"c"_s, true, 1}, {u"d"_s, true, 0}, {u"e"_s, false, 0}};
    for (const auto &e : expected) {
        SCOPED_TRACE(e.text.toStdString());
        const TextRun *run = runWithText(runs, e.text);
        ASSERT_TRUE(run);
        EXPECT_EQ(run->isAlignSet(), e.set) << "left is a code, not the absence of one";
        EXPECT_EQ(run->getAlign(), e.code);
    }
    // An unknown keyword shows its name.
    EXPECT_TRUE(runWithText(parsed(u"\\middle{x}"_s), u"middle"_s));
}

TEST(AlignBox, TheLineLayoutPlacesTheLinesByTheirCodes)
{
    // A line aligns by its first run that has a code; the wide last line
    // gives the width.
    const auto laidOut = [](XText &element, const QString &markup) {
        element.setFont(true, Serif16);
        element.setSyntax(true);
        element.setText(markup);
        return element.getLayoutLines();
    };
    XText nested;
    const TextRunList runs = laidOut(nested, u"\\center{\\right{b}\na\nthe wide last line}"_s);
    const TextRun *b = runWithText(runs, u"b"_s);
    const TextRun *rest = runWithText(runs, u"\na\nthe wide last line"_s);
    ASSERT_TRUE(b && rest);
    ASSERT_EQ(rest->lineCount(), 3);
    EXPECT_EQ(b->getAlign(), 2);
    EXPECT_EQ(rest->getAlign(), 1);
    const QRectF wide = rest->lineBounds(2);
    EXPECT_NEAR(b->bounds2D().right(), wide.right(), 0.5) << "b keeps its right alignment";
    EXPECT_NEAR(rest->lineBounds(1).center().x(), wide.center().x(), 0.5) << "a is centred";
    // Both are single letters, so centring b as well would make them overlap; b has to lie wholly
    // to the right of a.
    EXPECT_GT(b->bounds2D().left(), rest->lineBounds(1).right());

    XText together;
    // The first line holds codes 1, 2 and 1. Its first run a decides, and b's own code moves
    // nothing.
    const TextRunList line = laidOut(together, u"\\center{a\\right{b}c}\nthe wide last line"_s);
    const TextRun *a = runWithText(line, u"a"_s);
    const TextRun *c = runWithText(line, u"c"_s);
    const TextRun *last = runWithText(line, u"\nthe wide last line"_s);
    ASSERT_TRUE(a && c && last);
    // Uniting a and c also covers b between them, which gives the extent of the whole line.
    const QRectF abc = a->bounds2D().united(c->bounds2D());
    EXPECT_NEAR(abc.center().x(), last->lineBounds(1).center().x(), 0.5) << "the first line is centred";
}
