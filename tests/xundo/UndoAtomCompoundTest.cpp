/*
 * These tests check how a compound runs its members as one step and how it sheds those of a
 * closing page. Members write to one shared log, so the order of calls across several atoms can be
 * compared as a list of strings. Undo runs last to first, redo first to last with refreshes held
 * back to the end. refersTo does the pruning: it changes the compound and returns true once no
 * member is left, which is how the manager knows to drop the whole record.
 */
#include "xundo/UndoAtomCompound.h"

#include "xundo/UndoManager.h"

#include "LoggingAtom.h"
#include "QtPrinters.h"
#include "RecordingObserver.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

class UndoAtomCompoundTest : public ::testing::Test
{
protected:
    std::shared_ptr<QStringList> log = std::make_shared<QStringList>();
    std::shared_ptr<RecordingObserver> pageA = std::make_shared<RecordingObserver>();
    std::shared_ptr<RecordingObserver> pageB = std::make_shared<RecordingObserver>();

    // The name is passed as a null QString, and the refresh flag marks an atom that redo must hold
    // back until the others have run.
    std::shared_ptr<LoggingAtom> atom(const QString &tag, const std::shared_ptr<UndoObserver> &page = {},
                                      bool refresh = false)
    {
        return std::make_shared<LoggingAtom>(log, tag, page, QString(), refresh);
    }
};

TEST_F(UndoAtomCompoundTest, UndoesBackwardsAndRedoesForwardsWithRefreshesLast)
{
    // A group factory puts the refresh first; it must still run after the
    // members on redo, and it does so on undo by running last to first.
    UndoAtomCompound compound(QList<UndoAtomPtr>{atom(QStringLiteral("refresh"), {}, true), atom(QStringLiteral("1")),
                                                 atom(QStringLiteral("2")), atom(QStringLiteral("3"))});
    compound.undo();
    EXPECT_EQ(*log, (QStringList{QStringLiteral("undo 3"), QStringLiteral("undo 2"), QStringLiteral("undo 1"),
                                 QStringLiteral("undo refresh")}));
    log->clear();
    compound.redo();
    EXPECT_EQ(*log, (QStringList{QStringLiteral("redo 1"), QStringLiteral("redo 2"), QStringLiteral("redo 3"),
                                 QStringLiteral("redo refresh")}));

    // The flags allow one step at a time.
    log->clear();
    compound.redo();
    EXPECT_TRUE(log->isEmpty());
    // The first undo runs all four members and the second is refused, so the log holds 4 entries
    // and not 8.
    compound.undo();
    compound.undo();
    EXPECT_EQ(log->size(), 4);
}

TEST_F(UndoAtomCompoundTest, ArrayFormsKeepTheOrderAndNullsAreLeftOut)
{
    // The null in the middle is dropped on construction, leaving 2 members, so undo and redo need
    // not test for it.
    const std::array<UndoAtomPtr, 3> array{atom(QStringLiteral("1")), nullptr, atom(QStringLiteral("2"))};
    const std::vector<UndoAtomPtr> vector{atom(QStringLiteral("3")), atom(QStringLiteral("4"))};
    UndoAtomCompound fromArray(array);
    UndoAtomCompound fromVector(vector);
    EXPECT_EQ(fromArray.getAtoms().size(), 2);
    fromArray.undo();
    fromArray.redo();
    fromVector.undo();
    fromVector.redo();
    EXPECT_EQ(*log, (QStringList{QStringLiteral("undo 2"), QStringLiteral("undo 1"), QStringLiteral("redo 1"),
                                 QStringLiteral("redo 2"), QStringLiteral("undo 4"), QStringLiteral("undo 3"),
                                 QStringLiteral("redo 3"), QStringLiteral("redo 4")}));
}

TEST_F(UndoAtomCompoundTest, NameObserverAndDispose)
{
    auto member = atom(QStringLiteral("1"), pageA);
    UndoAtomCompound compound(QList<UndoAtomPtr>{member});
    // Empty but not null matters: the manager shows a bare "Undo" for a null name, but adds the
    // count for an empty one.
    EXPECT_FALSE(compound.getPresentationName().isNull());
    EXPECT_TRUE(compound.getPresentationName().isEmpty());
    // A compound has no page of its own, even when its only member belongs to pageA; the pages are
    // found through the members.
    EXPECT_EQ(compound.getObserver(), nullptr);
    compound.setPresentationName(QStringLiteral("Align Top"));
    EXPECT_EQ(compound.getPresentationName(), QStringLiteral("Align Top"));

    // Dispose drops the members without disposing them; a disposed compound
    // does nothing, whatever is asked of it.
    compound.dispose();
    compound.dispose();
    EXPECT_EQ(member->disposeCount, 0);
    EXPECT_TRUE(compound.getAtoms().isEmpty());
    compound.undo();
    compound.redo();
    EXPECT_TRUE(log->isEmpty());
    // The member belonged to pageA, yet the answer for pageB is true: an empty compound counts as
    // finished for whichever page is asked about.
    EXPECT_TRUE(compound.refersTo(pageB.get()));
}

TEST_F(UndoAtomCompoundTest, PruningLeavesTheOtherPagesMembersInOrder)
{
    auto a1 = atom(QStringLiteral("a1"), pageA);
    auto b1 = atom(QStringLiteral("b1"), pageB);
    auto a2 = atom(QStringLiteral("a2"), pageA);
    auto b2 = atom(QStringLiteral("b2"), pageB);
    auto onlyB = std::make_shared<UndoAtomCompound>(QList<UndoAtomPtr>{b1, b2});
    auto mixed = std::make_shared<UndoAtomCompound>(QList<UndoAtomPtr>{a1, b1, a2, b2});
    auto onlyA = std::make_shared<UndoAtomCompound>(QList<UndoAtomPtr>{atom(QStringLiteral("a3"), pageA)});

    // No member belongs to pageA, so nothing is removed and the answer is false.
    EXPECT_FALSE(onlyB->refersTo(pageA.get()));
    EXPECT_EQ(onlyB->getAtoms().size(), 2);

    // From {a1, b1, a2, b2} the call takes out and disposes a1 and a2. It answers false because b1
    // and b2 remain, so the compound has to stay on the undo list.
    EXPECT_FALSE(mixed->refersTo(pageA.get()));
    EXPECT_EQ(mixed->getAtoms(), (QList<UndoAtomPtr>{b1, b2}));
    EXPECT_EQ(a1->disposeCount, 1);
    EXPECT_EQ(a2->disposeCount, 1);
    EXPECT_EQ(b1->disposeCount, 0);

    // The only member goes, the compound is empty and the answer turns true.
    EXPECT_TRUE(onlyA->refersTo(pageA.get()));
    EXPECT_TRUE(onlyA->getAtoms().isEmpty());
    // Nothing left: both flags are off.
    log->clear();
    onlyA->undo();
    onlyA->redo();
    EXPECT_TRUE(log->isEmpty());

    log->clear();
    // The survivors still undo last to first, so pruning a compound that has not been undone
    // leaves it ready to undo.
    mixed->undo();
    EXPECT_EQ(*log, (QStringList{QStringLiteral("undo b2"), QStringLiteral("undo b1")}));
}

TEST_F(UndoAtomCompoundTest, NestedCompoundsArePrunedToo)
{
    // A record of page A inside a nested compound must go with page A, or it
    // would outlive the page it points at.
    auto innerA = atom(QStringLiteral("innerA"), pageA);
    auto innerB = atom(QStringLiteral("innerB"), pageB);
    auto deepA = atom(QStringLiteral("deepA"), pageA);
    auto deepA2 = atom(QStringLiteral("deepA2"), pageA);
    auto inner = std::make_shared<UndoAtomCompound>(QList<UndoAtomPtr>{innerA, innerB});
    // deepA lies two compounds down. Pruning empties the innermost one first, which empties
    // innerOnlyA in turn, so outer drops that whole branch.
    auto innerOnlyA = std::make_shared<UndoAtomCompound>(
        QList<UndoAtomPtr>{std::make_shared<UndoAtomCompound>(QList<UndoAtomPtr>{deepA})});
    auto outerB = atom(QStringLiteral("outerB"), pageB);
    auto outer = std::make_shared<UndoAtomCompound>(QList<UndoAtomPtr>{inner, innerOnlyA, outerB});
    // Every record in here belongs to pageA, at both levels, so the manager must drop this
    // compound altogether.
    auto allA = std::make_shared<UndoAtomCompound>(QList<UndoAtomPtr>{
        atom(QStringLiteral("a"), pageA), std::make_shared<UndoAtomCompound>(QList<UndoAtomPtr>{deepA2})});
    auto bOnly = atom(QStringLiteral("b"), pageB);

    UndoManager manager;
    manager.addEdit(outer);
    manager.addEdit(allA);
    manager.addEdit(bOnly);
    manager.undo(); // bOnly waits on the redo list

    // One call prunes both lists: outer stays in a reduced form, allA leaves the undo list, and
    // bOnly is kept on the redo list.
    manager.removeEditsReferringTo(pageA.get());
    EXPECT_EQ(manager.getUndoList(), (QList<UndoAtomPtr>{outer}));
    EXPECT_EQ(manager.getRedoList(), (QList<UndoAtomPtr>{bOnly}));
    EXPECT_EQ(outer->getAtoms(), (QList<UndoAtomPtr>{inner, outerB}));
    // The inner compound survives because innerB is still in it; only innerA was taken out.
    EXPECT_EQ(inner->getAtoms(), (QList<UndoAtomPtr>{innerB}));
    EXPECT_EQ(innerA->disposeCount, 1);
    EXPECT_EQ(deepA->disposeCount, 1);
    EXPECT_EQ(deepA2->disposeCount, 1);
    EXPECT_TRUE(allA->getAtoms().isEmpty());

    log->clear();
    manager.undo();
    EXPECT_EQ(*log, (QStringList{QStringLiteral("undo outerB"), QStringLiteral("undo innerB")}));
}

TEST_F(UndoAtomCompoundTest, MembersOfAClosedPageAreNeverReached)
{
    // The page of one member is gone; pruning for another page must not touch
    // it through a dangling reference, and the live members are unaffected.
    auto closed = std::make_shared<RecordingObserver>();
    auto orphan = atom(QStringLiteral("orphan"), closed);
    auto b = atom(QStringLiteral("b"), pageB);
    auto a = atom(QStringLiteral("a"), pageA);
    UndoAtomCompound compound(QList<UndoAtomPtr>{orphan, b, a});
    // This was the last owner of the page. The atom does not keep it alive, so its observer reads
    // as null from here on.
    closed.reset();
    EXPECT_EQ(orphan->getObserver(), nullptr);
    EXPECT_FALSE(compound.refersTo(pageA.get()));
    // A member whose page is gone matches no page and is kept. The manager treats a top-level
    // record in that state differently and drops it when it prunes.
    EXPECT_EQ(compound.getAtoms(), (QList<UndoAtomPtr>{orphan, b}));
    EXPECT_FALSE(compound.refersTo(pageB.get()));
    // Only the orphan is left, but it still counts as a member, so the answer above is false and
    // the compound is not reported as empty.
    EXPECT_EQ(compound.getAtoms(), (QList<UndoAtomPtr>{orphan}));
}

} // namespace
