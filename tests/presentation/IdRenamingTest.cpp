/*
 * Checks how identifiers are gathered from elements, backgrounds, pages and decks, and how those
 * that clash are replaced. The tests build small object trees, set the ids by hand, run one of the
 * IdRenamer calls and then compare ids and object pointers. The string set passed to the
 * lower-level calls works both ways: it says which ids are taken and receives the ids that the
 * visited objects end up with. The calls that take a deck pointer instead compare with that deck,
 * or just within the given objects when it is null. Order matters throughout, because the first
 * object met with a free id keeps it and a later one with the same id is renamed.
 */
#include "PresentationTestSupport.h"

#include "filter/FilterDefinition.h"
#include "page/PresentationModel.h"
#include "paint/LinearGradientPaintAgent.h"
#include "page/IdRenamer.h"

#include <gtest/gtest.h>

namespace {

// The fill paint keeps the id makeBox left it with, so a test that expects an exact set of ids has
// to name that paint as well.
XComponentPtr boxWithId(const QString &id)
{
    auto box = makeBox(0, 0, 10, 10);
    box->setId(id);
    return box;
}

// A deck of one page holding the elements, with the page id "page1".
PresentationModelPtr deckWith(const XComponentList &elements)
{
    auto page = makePage(200, 200);
    page->setId(QStringLiteral("page1"));
    page->addElements(elements, true);
    return std::make_shared<PresentationModel>(page);
}

} // namespace

// --- Collecting -----------------------------------------------------------------

TEST(IdRenamingTest, CollectsElementPaintAndFilterIdsAndExcludesOnlyTheElementsOwn)
{
    auto child = boxWithId(QStringLiteral("child"));
    // A paint made for this child alone, so naming it cannot change the id of a stroke that other
    // elements use.
    auto stroke = std::make_shared<ColorPaintAgent>(Qt::black);
    stroke->setId(QStringLiteral("strokePaint"));
    child->setStrokePaint(stroke);
    child->getFillPaint()->setId(QStringLiteral("fillPaint"));
    auto filter = std::make_shared<FilterDefinition>();
    filter->setId(QStringLiteral("blur"));
    child->setFilter(filter);
    auto group = makeGroup({child});
    group->setId(QStringLiteral("group"));

    QSet<QString> all;
    IdRenamer::collectElementIds({}, group, all);
    // The comparison is exact: the walk goes down into the child, its two paints and its filter,
    // and the group adds nothing but its own id.
    EXPECT_EQ(all, (QSet<QString>{"child", "fillPaint", "strokePaint", "blur", "group"}));

    QSet<QString> withoutGroup;
    // Excluding the group drops just the group's id. The walk still goes on into its children,
    // which a group already on a page relies on further down.
    IdRenamer::collectElementIds({group}, group, withoutGroup);
    EXPECT_EQ(withoutGroup, (QSet<QString>{"child", "fillPaint", "strokePaint", "blur"}));

    QSet<QString> withoutChild;
    // Excluding the child takes its paints and filter along with it, so the group's id is all that
    // remains.
    IdRenamer::collectElementIds({child}, group, withoutChild);
    EXPECT_EQ(withoutChild, (QSet<QString>{"group"}));
}

TEST(IdRenamingTest, CollectsBackgroundsPagesAndElementsOfADeck)
{
    auto element = boxWithId(QStringLiteral("e1"));
    element->getFillPaint()->setId(QStringLiteral("p1"));
    auto deck = deckWith({element});
    auto background = std::make_shared<PageBackground>(boxWithId(QStringLiteral("unused")));
    background->setId(QStringLiteral("theme"));
    // Has to come after the background is made, because the PageBackground constructor gives its
    // element a fresh id and would overwrite one set earlier. That is also why the box could be
    // called "unused".
    background->getElement()->setId(QStringLiteral("bgElement"));
    background->getElement()->getFillPaint()->setId(QStringLiteral("p2"));
    deck->setDefaultBackground(background);

    QSet<QString> backgrounds;
    IdRenamer::collectBackgroundIds({}, *deck, backgrounds);
    // Page and element ids stay out: this collector covers the background, its element and that
    // element's paint.
    EXPECT_EQ(backgrounds, (QSet<QString>{"theme", "bgElement", "p2"}));

    QSet<QString> ids;
    IdRenamer::collectDeckIds({}, *deck, ids);
    EXPECT_EQ(ids, (QSet<QString>{"theme", "bgElement", "p2", "page1", "e1", "p1"}));

    // isIdUsed has to agree with collectDeckIds, so it is asked for each of the six ids collected
    // above and for one that the deck lacks.
    for (const char *id : {"theme", "bgElement", "p2", "page1", "e1", "p1"})
        EXPECT_TRUE(IdRenamer::isIdUsed(*deck, QString::fromLatin1(id))) << id;
    EXPECT_FALSE(IdRenamer::isIdUsed(*deck, QStringLiteral("e2")));
}

// --- Renaming -------------------------------------------------------------------

TEST(IdRenamingTest, AGroupWhoseChildClashesRenamesTheChildOnly)
{
    auto child = boxWithId(QStringLiteral("taken"));
    auto free = boxWithId(QStringLiteral("free"));
    auto group = makeGroup({child, free});
    group->setId(QStringLiteral("group"));
    // Seeded with the child's id as if something else already owned it. The ids of the group and
    // the other box are free.
    QSet<QString> ids{QStringLiteral("taken")};
    IdRenamer::makeIdsUnique(group, ids);
    EXPECT_NE(child->getId(), QStringLiteral("taken"));
    EXPECT_EQ(free->getId(), QStringLiteral("free"));
    EXPECT_EQ(group->getId(), QStringLiteral("group"));
    // The replacement id must be entered too, not just the ids that were kept; otherwise a later
    // object could be given the same one.
    EXPECT_TRUE(ids.contains(child->getId()));
    EXPECT_TRUE(ids.contains(QStringLiteral("group")));
    EXPECT_TRUE(ids.contains(QStringLiteral("free")));
}

// A paint or filter may hang on several elements, so a new id in place would also change elements
// that were not being renamed. The element in hand gets a copy with a new id instead, and the
// others go on using the original object.
TEST(IdRenamingTest, SharedPaintsAndFiltersAreNeverRenamedInPlace)
{
    auto first = makeBox(0, 0, 10, 10);
    auto second = makeBox(0, 0, 10, 10);
    const PaintAgentPtr sharedStroke = XComponent::defaultStrokePaint();
    const QString strokeId = sharedStroke->getId();
    auto gradient = std::make_shared<LinearGradientPaintAgent>(0.0f, 0.0f, 10.0f, 0.0f,
                                                               QList<QColor>{Qt::red, Qt::blue},
                                                               QList<float>{0.0f, 1.0f}, 0);
    auto filter = std::make_shared<FilterDefinition>();
    // A recognisable value that shows further down that the replacement filter is a copy with its
    // contents and not a blank one.
    filter->setDesc(QStringLiteral("Soft"));
    for (const auto &element : {first, second}) {
        element->setStrokePaint(sharedStroke);
        element->setFillPaint(gradient);
        element->setFilter(filter);
    }
    const QString gradientId = gradient->getId();
    const QString filterId = filter->getId();

    // All three shared ids count as taken, so the stroke, the fill and the filter of the first box
    // must each be replaced.
    QSet<QString> ids{strokeId, gradientId, filterId};
    IdRenamer::makeIdsUnique(first, ids);

    EXPECT_EQ(sharedStroke->getId(), strokeId);
    EXPECT_EQ(gradient->getId(), gradientId);
    EXPECT_EQ(filter->getId(), filterId);
    EXPECT_EQ(second->getStrokePaint(), sharedStroke);

    // Compares pointers, not contents: the first box must now hold another object. The checks that
    // follow would mean little if it were still the shared one.
    ASSERT_NE(first->getStrokePaint(), sharedStroke);
    EXPECT_NE(first->getStrokePaint()->getId(), strokeId);
    // This holds although the ids differ, so equals leaves the id out of the comparison.
    EXPECT_TRUE(first->getStrokePaint()->equals(*sharedStroke));
    ASSERT_NE(first->getFillPaint(), gradient);
    EXPECT_NE(first->getFillPaint()->getId(), gradientId);
    EXPECT_EQ(first->getFillPaint()->getKind(), gradient->getKind());
    ASSERT_NE(first->getFilter(), filter);
    EXPECT_NE(first->getFilter()->getId(), filterId);
    EXPECT_EQ(first->getFilter()->getDesc(), QStringLiteral("Soft"));
    for (const QString &id : {first->getStrokePaint()->getId(), first->getFillPaint()->getId(),
                              first->getFilter()->getId()})
        EXPECT_TRUE(ids.contains(id));

    // Free identifiers keep the very same objects.
    QSet<QString> empty;
    // Needs a set of its own, since the one above already holds the shared ids and would force
    // copies here as well.
    IdRenamer::makeIdsUnique(second, empty);
    EXPECT_EQ(second->getStrokePaint(), sharedStroke);
    EXPECT_EQ(second->getFillPaint(), gradient);
    EXPECT_EQ(second->getFilter(), filter);
}

TEST(IdRenamingTest, PastedElementsWithOneIdGetTwo)
{
    auto a = boxWithId(QStringLiteral("same"));
    auto b = boxWithId(QStringLiteral("same"));
    // With no deck the pasted elements are compared with one another in list order: a comes first
    // and keeps "same", b finds it taken.
    IdRenamer::makeElementsUnique(nullptr, {a, b});
    EXPECT_EQ(a->getId(), QStringLiteral("same"));
    EXPECT_NE(b->getId(), QStringLiteral("same"));

    // Against a deck that uses the id, both are renamed, to different ids.
    auto deck = deckWith({boxWithId(QStringLiteral("same"))});
    auto c = boxWithId(QStringLiteral("same"));
    auto d = boxWithId(QStringLiteral("same"));
    IdRenamer::makeElementsUnique(deck.get(), {c, d});
    EXPECT_NE(c->getId(), QStringLiteral("same"));
    EXPECT_NE(d->getId(), QStringLiteral("same"));
    // Avoiding the deck's id is not enough. Two elements renamed in one run must not receive the
    // same replacement either.
    EXPECT_NE(c->getId(), d->getId());
}

// The group is left out when the deck's ids are gathered, but its children are not. So the group
// does not clash with itself, while a and b meet their own ids in the deck and are renamed.
TEST(IdRenamingTest, AGroupAlreadyOnThePageRenamesEveryChildAndKeepsItsId)
{
    auto a = boxWithId(QStringLiteral("a"));
    auto b = boxWithId(QStringLiteral("b"));
    auto group = makeGroup({a, b});
    group->setId(QStringLiteral("group"));
    auto deck = deckWith({group});
    IdRenamer::makeElementUnique(deck.get(), group);
    EXPECT_EQ(group->getId(), QStringLiteral("group"));
    EXPECT_NE(a->getId(), QStringLiteral("a"));
    EXPECT_NE(b->getId(), QStringLiteral("b"));

    // An element that is only pasted keeps what is free.
    auto pasted = boxWithId(QStringLiteral("fresh"));
    IdRenamer::makeElementUnique(deck.get(), pasted);
    EXPECT_EQ(pasted->getId(), QStringLiteral("fresh"));
}

// The id set grows during the walk. A second visit to the same background would find "theme"
// already entered by the first visit and rename it without need.
TEST(IdRenamingTest, ABackgroundSharedByThreePagesIsVisitedOnce)
{
    auto deck = std::make_shared<PresentationModel>(SlideModelPtr());
    auto background = std::make_shared<PageBackground>(boxWithId(QStringLiteral("unused")));
    background->setId(QStringLiteral("theme"));
    background->getElement()->setId(QStringLiteral("bgElement"));
    for (int i = 0; i < 3; ++i) {
        auto page = makePage(100, 100);
        page->setBackground(background);
        deck->addPage(page);
    }
    // A fourth reference to the same object, since the default background is walked together with
    // those of the pages.
    deck->setDefaultBackground(background);

    QSet<QString> ids;
    IdRenamer::makeBackgroundsUnique(*deck, ids);
    EXPECT_EQ(background->getId(), QStringLiteral("theme"));
    EXPECT_EQ(background->getElement()->getId(), QStringLiteral("bgElement"));
    EXPECT_TRUE(ids.contains(QStringLiteral("theme")));

    // Now the id really is taken from outside, so the background is renamed. Its element has a
    // free id and keeps it, as each object is judged by itself.
    QSet<QString> clash{QStringLiteral("theme")};
    IdRenamer::makeBackgroundsUnique(*deck, clash);
    EXPECT_NE(background->getId(), QStringLiteral("theme"));
    EXPECT_EQ(background->getElement()->getId(), QStringLiteral("bgElement"));
}

TEST(IdRenamingTest, APageIsMadeUniqueAgainstTheDeckOrWithinItself)
{
    auto deck = deckWith({boxWithId(QStringLiteral("e1"))});
    auto deckBackground = std::make_shared<PageBackground>();
    deckBackground->setId(QStringLiteral("theme"));
    deck->setDefaultBackground(deckBackground);

    auto page = makePage(100, 100);
    page->setId(QStringLiteral("page1"));
    auto pageBackground = std::make_shared<PageBackground>(boxWithId(QStringLiteral("x")));
    pageBackground->setId(QStringLiteral("theme"));
    // The deck already uses "page1", "theme" and "e1". The page repeats all three, with "e1" both
    // here and on its first element.
    pageBackground->getElement()->setId(QStringLiteral("e1"));
    page->setBackground(pageBackground);
    auto first = boxWithId(QStringLiteral("e1"));
    auto second = boxWithId(QStringLiteral("e2"));
    page->addElements({first, second}, true);

    IdRenamer::makePageUnique(deck.get(), *page);
    EXPECT_NE(page->getId(), QStringLiteral("page1"));
    EXPECT_NE(pageBackground->getId(), QStringLiteral("theme"));
    EXPECT_NE(pageBackground->getElement()->getId(), QStringLiteral("e1"));
    EXPECT_NE(first->getId(), QStringLiteral("e1"));
    // The deck has no "e2", so this element is left alone although it arrived with elements that
    // clash.
    EXPECT_EQ(second->getId(), QStringLiteral("e2"));
    // Just the page's side is changed; the deck's background keeps the id that both had.
    EXPECT_EQ(deckBackground->getId(), QStringLiteral("theme"));

    // No deck: the background element and the first element share an id.
    auto alone = makePage(100, 100);
    auto bg = std::make_shared<PageBackground>(boxWithId(QStringLiteral("x")));
    bg->getElement()->setId(QStringLiteral("dup"));
    alone->setBackground(bg);
    auto dup = boxWithId(QStringLiteral("dup"));
    alone->addElement(dup);
    const QString pageId = alone->getId();
    IdRenamer::makePageUnique(nullptr, *alone);
    // The background is handled before the page's elements, so its element keeps "dup" and the box
    // on the page gives way.
    EXPECT_EQ(bg->getElement()->getId(), QStringLiteral("dup"));
    EXPECT_NE(dup->getId(), QStringLiteral("dup"));
    // The generated page id clashes with nothing and must survive.
    EXPECT_EQ(alone->getId(), pageId);
}

TEST(IdRenamingTest, AnIncomingDeckIsMadeUniqueAgainstTheTargetOrWithinItself)
{
    auto target = deckWith({boxWithId(QStringLiteral("e1"))});

    auto incoming = std::make_shared<PresentationModel>(SlideModelPtr());
    auto p1 = makePage(100, 100);
    p1->setId(QStringLiteral("page1"));
    auto p2 = makePage(100, 100);
    // Both incoming pages carry the id of the target's page, so each has to avoid the target and
    // also the new id of the other.
    p2->setId(QStringLiteral("page1"));
    auto kept = boxWithId(QStringLiteral("e2"));
    auto clashing = boxWithId(QStringLiteral("e1"));
    p1->addElement(kept);
    p2->addElement(clashing);
    incoming->addPages({p1, p2});

    IdRenamer::makePresentationUnique(target.get(), *incoming);
    EXPECT_NE(p1->getId(), QStringLiteral("page1"));
    EXPECT_NE(p2->getId(), QStringLiteral("page1"));
    EXPECT_NE(p1->getId(), p2->getId());
    EXPECT_EQ(kept->getId(), QStringLiteral("e2"));
    EXPECT_NE(clashing->getId(), QStringLiteral("e1"));

    // No target: the second page of the same id is renamed, the first kept.
    auto q1 = makePage(100, 100);
    q1->setId(QStringLiteral("same"));
    auto q2 = makePage(100, 100);
    q2->setId(QStringLiteral("same"));
    // Braces are needed here: with round brackets the line would declare a function instead of an
    // object.
    PresentationModel alone{SlideModelPtr()};
    alone.addPages({q1, q2});
    IdRenamer::makePresentationUnique(nullptr, alone);
    // Pages are visited in deck order, so the first owner of the id wins.
    EXPECT_EQ(q1->getId(), QStringLiteral("same"));
    EXPECT_NE(q2->getId(), QStringLiteral("same"));
}
