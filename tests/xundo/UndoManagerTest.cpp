/*
 * These tests check the manager's two lists, its labels and the notices it sends to listeners. An
 * edit goes onto the end of the undo list; undo moves the last record to the end of the redo list
 * and redo moves it back. The fixture registers one counting listener, so nearly every test can
 * check the number of notices along with the lists. Records write to a shared log, which shows
 * what ran or was disposed and in which order.
 */
#include "xundo/UndoManager.h"

#include "xundo/UndoAtomChangeListener.h"
#include "xundo/UndoAtomCompound.h"

#include "LoggingAtom.h"
#include "QtPrinters.h"
#include "RecordingObserver.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Counts notifications and keeps what the manager looked like at each one.
class CountingListener : public UndoAtomChangeListener
{
public:
    int calls = 0;
    // Each entry is the undo size and the redo size, so "1/0" means one record to undo and none to
    // redo.
    QStringList seen;
    // Runs after the counting, so a test can call back into the manager in the middle of a
    // notification.
    std::function<void(UndoManager &)> during;

    void undoAtomChanged(UndoManager &manager) override
    {
        ++calls;
        seen << QStringLiteral("%1/%2").arg(manager.getUndoList().size()).arg(manager.getRedoList().size());
        // Calling an empty std::function throws, so the hook is tested first.
        if (during)
            during(manager);
    }
};

class UndoManagerTest : public ::testing::Test
{
protected:
    std::shared_ptr<QStringList> log = std::make_shared<QStringList>();
    UndoManager manager;
    // The fixture has to own the listener, because the manager holds it only weakly and would
    // otherwise lose it at once.
    std::shared_ptr<CountingListener> listener = std::make_shared<CountingListener>();

    void SetUp() override { manager.addUndoAtomChangeListener(listener); }

    std::shared_ptr<LoggingAtom> atom(const QString &tag, const std::shared_ptr<UndoObserver> &page = {},
                                      const QString &name = QString())
    {
        return std::make_shared<LoggingAtom>(log, tag, page, name);
    }
};

TEST_F(UndoManagerTest, KeepsThirtyAndCountsInTheLabels)
{
    QList<std::shared_ptr<LoggingAtom>> atoms;
    // One edit more than the limit of 30: record 0 falls off the front and record 1 becomes the
    // oldest.
    for (int i = 0; i < 31; ++i) {
        atoms << atom(QString::number(i), {}, QStringLiteral("Create Object"));
        manager.addEdit(atoms.last());
    }
    ASSERT_EQ(manager.getUndoList().size(), 30);
    EXPECT_EQ(manager.getUndoList().first(), atoms.at(1));
    EXPECT_EQ(manager.getUndoList().last(), atoms.at(30));
    // The dropped record is released without dispose. The atoms list keeps it alive so that its
    // counter can still be read.
    EXPECT_EQ(atoms.at(0)->disposeCount, 0);
    EXPECT_EQ(manager.getUndoPresentationName(), QStringLiteral("Undo Create Object (30)"));
    EXPECT_EQ(manager.getRedoPresentationName(), QStringLiteral("Redo"));
    // Trimming sends no notice of its own: 31 edits give 31 calls.
    EXPECT_EQ(listener->calls, 31);

    manager.undo();
    manager.undo();
    EXPECT_EQ(*log, (QStringList{QStringLiteral("undo 30"), QStringLiteral("undo 29")}));
    EXPECT_EQ(manager.getUndoPresentationName(), QStringLiteral("Undo Create Object (28)"));
    EXPECT_EQ(manager.getRedoPresentationName(), QStringLiteral("Redo Create Object (2)"));
    EXPECT_TRUE(manager.canRedo());
    // The redo list is in undo order: the record undone last is redone first.
    EXPECT_EQ(manager.getRedoList().last(), atoms.at(29));

    manager.redo();
    EXPECT_EQ(log->last(), QStringLiteral("redo 29"));
    manager.undo();

    // The lists stood at 28 and 2. The new edit empties the redo list, again without dispose, and
    // brings the undo list to 29.
    manager.addEdit(atom(QStringLiteral("new")));
    EXPECT_FALSE(manager.canRedo());
    EXPECT_EQ(manager.getRedoPresentationName(), QStringLiteral("Redo"));
    EXPECT_EQ(atoms.at(29)->disposeCount, 0);
    EXPECT_EQ(atoms.at(30)->disposeCount, 0);
    EXPECT_EQ(manager.getUndoList().size(), 29);
}

TEST_F(UndoManagerTest, RecordMovesBeforeItRunsAndListenersSeeTheFinalLists)
{
    auto a = atom(QStringLiteral("a"));
    QString listsDuringUndo;
    // The hook reads the lists while the record is running. As a is undone second, "0/2" shows it
    // had already moved; had it run first, the sizes would be "1/1".
    a->onUndo = [&] {
        listsDuringUndo = QStringLiteral("%1/%2").arg(manager.getUndoList().size()).arg(manager.getRedoList().size());
    };
    manager.addEdit(a);
    manager.addEdit(atom(QStringLiteral("b")));
    manager.undo();
    manager.undo();
    EXPECT_EQ(listsDuringUndo, QStringLiteral("0/2"));
    manager.redo();
    // One entry for each call, in order: add a, add b, undo b, undo a, redo a. Each shows the
    // sizes after the move.
    EXPECT_EQ(listener->seen, (QStringList{QStringLiteral("1/0"), QStringLiteral("2/0"), QStringLiteral("1/1"),
                                           QStringLiteral("0/2"), QStringLiteral("1/1")}));
    EXPECT_TRUE(manager.canUndo());
    EXPECT_TRUE(manager.canRedo());
}

TEST_F(UndoManagerTest, UndoAndRedoOnEmptyListsNotifyNobody)
{
    manager.undo();
    manager.redo();
    EXPECT_EQ(listener->calls, 0);
    EXPECT_FALSE(manager.canUndo());
    EXPECT_FALSE(manager.canRedo());
    EXPECT_EQ(manager.getUndoPresentationName(), QStringLiteral("Undo"));
    EXPECT_EQ(manager.getRedoPresentationName(), QStringLiteral("Redo"));

    // A null edit is ignored completely; storing it would make canUndo true with nothing to run.
    manager.addEdit(nullptr);
    EXPECT_FALSE(manager.canUndo());
    EXPECT_EQ(listener->calls, 0);
}

TEST_F(UndoManagerTest, LabelsFollowTheNameOfTheLastRecord)
{
    struct Case {
        const char *what;
        std::function<UndoAtomPtr()> make;
        QString undoLabel;
        QString redoLabel;
    };
    // A null name hides the count as well, giving a bare "Undo". An empty name keeps it, so two
    // spaces stand before "(1)".
    const QList<Case> cases{
        {"null name", [&] { return atom(QStringLiteral("x")); }, QStringLiteral("Undo"), QStringLiteral("Redo")},
        {"empty name", [&] { return atom(QStringLiteral("x"), {}, QStringLiteral("")); },
         QStringLiteral("Undo  (1)"), QStringLiteral("Redo  (1)")},
        {"unnamed compound", [] { return std::make_shared<UndoAtomCompound>(QList<UndoAtomPtr>{}); },
         QStringLiteral("Undo  (1)"), QStringLiteral("Redo  (1)")},
        {"named", [&] { return atom(QStringLiteral("x"), {}, QStringLiteral("Fill Paint")); },
         QStringLiteral("Undo Fill Paint (1)"), QStringLiteral("Redo Fill Paint (1)")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // A new manager for each case keeps the count at 1 and the redo list free of earlier
        // records.
        UndoManager fresh;
        fresh.addEdit(c.make());
        EXPECT_EQ(fresh.getUndoPresentationName(), c.undoLabel);
        fresh.undo();
        EXPECT_EQ(fresh.getUndoPresentationName(), QStringLiteral("Undo"));
        EXPECT_EQ(fresh.getRedoPresentationName(), c.redoLabel);
    }

    // Only the last record's name counts, the count is of the whole list.
    manager.addEdit(atom(QStringLiteral("1"), {}, QStringLiteral("Create Object")));
    manager.addEdit(atom(QStringLiteral("2")));
    // There are two records, but the last one has a null name, so neither the older name nor the
    // count is shown.
    EXPECT_EQ(manager.getUndoPresentationName(), QStringLiteral("Undo"));
    manager.addEdit(atom(QStringLiteral("3"), {}, QStringLiteral("Delete")));
    EXPECT_EQ(manager.getUndoPresentationName(), QStringLiteral("Undo Delete (3)"));
}

TEST_F(UndoManagerTest, ListenersAreHeldWeaklyAndToldOncePerChange)
{
    // The listener is already registered by SetUp. The single call counted below shows that a
    // second registration has no effect, and neither does a null one.
    manager.addUndoAtomChangeListener(listener);
    manager.addUndoAtomChangeListener(nullptr);

    auto late = std::make_shared<CountingListener>();
    auto gone = std::make_shared<CountingListener>();
    manager.addUndoAtomChangeListener(gone);
    gone.reset();
    // Registered during the first notification, told in that same round.
    listener->during = [&](UndoManager &m) { m.addUndoAtomChangeListener(late); };

    manager.addEdit(atom(QStringLiteral("a")));
    EXPECT_EQ(listener->calls, 1);
    EXPECT_EQ(late->calls, 1);

    manager.fireUndoAtomChanged();
    EXPECT_EQ(listener->calls, 2);
    EXPECT_EQ(late->calls, 2);

    // A listener destroyed after registration is skipped, the others still heard.
    listener->during = nullptr;
    late.reset();
    manager.undo();
    EXPECT_EQ(listener->calls, 3);
}

TEST_F(UndoManagerTest, DiscardAllEditsDisposesUndoThenRedoAndNotifiesOnce)
{
    for (const char *tag : {"u1", "u2", "r2", "r1"})
        manager.addEdit(atom(QString::fromLatin1(tag)));
    // Undoing twice leaves u1, u2 on the undo list and r1, r2 on the redo list, in that order;
    // both are later disposed from the front.
    manager.undo(); // r1
    manager.undo(); // r2
    log->clear();
    listener->calls = 0;

    manager.discardAllEdits();
    EXPECT_EQ(*log, (QStringList{QStringLiteral("dispose u1"), QStringLiteral("dispose u2"),
                                 QStringLiteral("dispose r1"), QStringLiteral("dispose r2")}));
    EXPECT_EQ(listener->calls, 1);
    // The notice goes out after both lists are empty, so a listener never sees a half-cleared
    // state here.
    EXPECT_EQ(listener->seen.last(), QStringLiteral("0/0"));
    EXPECT_FALSE(manager.canUndo());
    EXPECT_FALSE(manager.canRedo());
}

TEST_F(UndoManagerTest, RemoveEditsReferringToForgetsThePagesRecords)
{
    auto pageA = std::make_shared<RecordingObserver>();
    auto pageB = std::make_shared<RecordingObserver>();
    auto closed = std::make_shared<RecordingObserver>();
    auto a1 = atom(QStringLiteral("a1"), pageA);
    auto b1 = atom(QStringLiteral("b1"), pageB);
    auto none = atom(QStringLiteral("none"));
    auto stale = atom(QStringLiteral("stale"), closed);
    auto b2 = atom(QStringLiteral("b2"), pageB);
    auto a2 = atom(QStringLiteral("a2"), pageA);
    for (const auto &a : {a1, b1, none, stale, b2, a2})
        manager.addEdit(a);
    // The page of stale is gone from here on, while pageA and pageB stay alive until the end of
    // the test.
    closed.reset();
    manager.undo(); // a2
    manager.undo(); // b2
    listener->calls = 0;
    log->clear();

    // A null page is not taken to mean records without a page: none stays, and no one is notified.
    manager.removeEditsReferringTo(nullptr);
    EXPECT_EQ(listener->calls, 0);
    EXPECT_TRUE(log->isEmpty());
    EXPECT_EQ(manager.getUndoList().size(), 4);

    // The undo list holds a1, b1, none, stale and the redo list a2, b2. Besides the records of
    // pageA, those with no page or a closed one are dropped and disposed too, the undo list first.
    manager.removeEditsReferringTo(pageA.get());
    EXPECT_EQ(listener->calls, 1);
    EXPECT_EQ(manager.getUndoList(), (QList<UndoAtomPtr>{b1}));
    EXPECT_EQ(manager.getRedoList(), (QList<UndoAtomPtr>{b2}));
    EXPECT_EQ(*log, (QStringList{QStringLiteral("dispose a1"), QStringLiteral("dispose none"),
                                 QStringLiteral("dispose stale"), QStringLiteral("dispose a2")}));
    EXPECT_EQ(b1->disposeCount, 0);

    // Nothing left of page A: the listeners are told all the same.
    manager.removeEditsReferringTo(pageA.get());
    EXPECT_EQ(listener->calls, 2);
    EXPECT_EQ(manager.getUndoList().size() + manager.getRedoList().size(), 2);
}

TEST_F(UndoManagerTest, CanvasEditorMovesRecordsThroughTheLists)
{
    auto a = atom(QStringLiteral("a"), {}, QStringLiteral("Move"));
    manager.addEdit(a);
    // The lists are handed out by reference, so a caller can move a record itself. It must then
    // also do the rest of what undo does: run the record after the move and notify the listeners.
    manager.getRedoList().append(manager.getUndoList().takeLast());
    manager.getRedoList().last()->undo();
    manager.fireUndoAtomChanged();
    EXPECT_FALSE(manager.canUndo());
    EXPECT_EQ(manager.getRedoPresentationName(), QStringLiteral("Redo Move (1)"));
    // The manager redoes the moved record like one it had undone itself.
    manager.redo();
    EXPECT_EQ(*log, (QStringList{QStringLiteral("undo a"), QStringLiteral("redo a")}));
}

} // namespace
