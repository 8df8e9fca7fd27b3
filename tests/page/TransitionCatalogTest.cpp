/*
 * Checks TransitionCatalog as a plain settings object, without setting up transition definitions:
 * what its constructors normalise, how the reverse flag and the DHTML index and name follow their
 * setters, and what a clone shares with its source. Index and name are two views of one setting,
 * so the tests set it either way and read the name back. An index of -1 stands for no such
 * transition.
 */
#include "page/TransitionCatalog.h"
#include "util/IdGenerator.h"

#include <gtest/gtest.h>

TEST(TransitionCatalog, Constructors)
{
    // The constructor raises a duration below zero to 0, unlike setDuration, which keeps -2
    // further down.
    const TransitionCatalog negative(QStringLiteral("fade.crossfade"), -1.0f);
    EXPECT_FLOAT_EQ(negative.getDuration(), 0.0f);
    EXPECT_FALSE(negative.isReverse());
    EXPECT_EQ(negative.getDhtmlIndex(), -1);
    EXPECT_TRUE(negative.getStoredSvgImplFile().isNull());
    EXPECT_EQ(negative.getId().size(), 16);
    EXPECT_TRUE(IdGenerator::isValidId(negative.getId()));

    const TransitionCatalog withFile(QStringLiteral("barWipe.leftToRight"), 1.5f, QStringLiteral("bar.svg"));
    EXPECT_EQ(withFile.getType(), QStringLiteral("barWipe.leftToRight"));
    EXPECT_FLOAT_EQ(withFile.getDuration(), 1.5f);
    EXPECT_EQ(withFile.getStoredSvgImplFile(), QStringLiteral("bar.svg"));
    EXPECT_NE(withFile.getId(), negative.getId());

    const TransitionCatalog emptyFile(QStringLiteral("x"), 1.0f, QString(QStringLiteral("")));
    EXPECT_TRUE(emptyFile.getStoredSvgImplFile().isNull());

    const TransitionCatalog reversed(QStringLiteral("x"), 2.0f, true);
    EXPECT_TRUE(reversed.isReverse());
    EXPECT_EQ(reversed.getDhtmlIndex(), -1);

    // The setter does not clamp.
    TransitionCatalog set(QStringLiteral("x"), 1.0f);
    set.setDuration(-2.0f);
    EXPECT_FLOAT_EQ(set.getDuration(), -2.0f);
}

TEST(TransitionCatalog, ReverseByName)
{
    TransitionCatalog t(QStringLiteral("x"), 1.0f);
    const struct {
        const char *text;
        bool reverse;
    } cases[] = {{"REVERSE", true}, {"reverse", true}, {"Reverse", true},
                 {"reversed", false}, {"", false}, {"forward", false}};
    for (const auto &c : cases) {
        // Starting from the opposite value proves that the call writes the flag in both
        // directions: "reversed" has to turn true into false, not just leave it alone.
        t.setReverse(!c.reverse);
        t.setReverseByName(QString::fromLatin1(c.text));
        EXPECT_EQ(t.isReverse(), c.reverse) << c.text;
    }
    t.setReverse(true);
    t.setReverseByName(QString());
    EXPECT_FALSE(t.isReverse());
}

TEST(TransitionCatalog, DhtmlTable)
{
    const QStringList &names = TransitionCatalog::getDhtmlTransitions();
    ASSERT_EQ(names.size(), 24);
    EXPECT_EQ(names.first(), QStringLiteral("dhtml.boxIn"));
    EXPECT_EQ(names.at(8), QStringLiteral("dhtml.verticleBlinds"));
    EXPECT_EQ(names.last(), QStringLiteral("dhtml.random"));

    TransitionCatalog t(QStringLiteral("x"), 1.0f);
    EXPECT_FALSE(t.hasDhtmlTransition());
    EXPECT_TRUE(t.getDhtmlTransitionName().isNull());
    t.setDhtmlTransition(QStringLiteral("dhtml.dissolve"));
    EXPECT_EQ(t.getDhtmlIndex(), 12);
    EXPECT_TRUE(t.hasDhtmlTransition());
    EXPECT_EQ(t.getDhtmlTransitionName(), QStringLiteral("dhtml.dissolve"));
    // An unknown name replaces the earlier index 12 with -1 instead of leaving the old choice in
    // force.
    t.setDhtmlTransition(QStringLiteral("dhtml.nothing"));
    EXPECT_EQ(t.getDhtmlIndex(), -1);

    // The table has 24 names, so 23 is the last usable index and 24 the first beyond it; values
    // outside 0 to 23 read back as no transition, with a null name.
    for (int index : {23, 24, -1, -5, 100}) {
        t.setDhtmlIndex(index);
        EXPECT_EQ(t.hasDhtmlTransition(), index >= 0 && index <= 23) << index;
        EXPECT_EQ(t.getDhtmlTransitionName().isNull(), !(index >= 0 && index <= 23)) << index;
    }
}

TEST(TransitionCatalog, CloneHasANewIdAndKeepsTheSettings)
{
    TransitionCatalog t(QStringLiteral("barWipe.topToBottom"), 0.7f, QStringLiteral("wipe.svg"));
    t.setReverse(true);
    t.setDhtmlIndex(5);
    const TransitionCatalogPtr copy = t.clone();
    EXPECT_NE(copy->getId(), t.getId());
    EXPECT_EQ(copy->getType(), t.getType());
    EXPECT_FLOAT_EQ(copy->getDuration(), 0.7f);
    EXPECT_EQ(copy->getStoredSvgImplFile(), QStringLiteral("wipe.svg"));
    EXPECT_TRUE(copy->isReverse());
    EXPECT_EQ(copy->getDhtmlIndex(), 5);
}

TEST(TransitionCatalog, IdIsSetOnlyOnce)
{
    TransitionCatalog t(QStringLiteral("x"), 1.0f);
    // A newly constructed object still accepts an id from its caller; once that has happened, a
    // second setId is ignored silently.
    t.setId(QStringLiteral("first"));
    EXPECT_EQ(t.getId(), QStringLiteral("first"));
    t.setId(QStringLiteral("second"));
    EXPECT_EQ(t.getId(), QStringLiteral("first"));
}
