/*
 * These tests check the records for creating, deleting and reordering elements, run directly and
 * once through the manager. A record is built after its edit is already on the page, so each test
 * first puts page->elements into the edited state. Undo and redo then change that list in place,
 * and the test compares it with the expected order.
 */
#include "xundo/UndoAtomCreate.h"
#include "xundo/UndoAtomDelete.h"
#include "xundo/UndoAtomOrderStep.h"
#include "xundo/UndoAtomOrderStep2.h"
#include "xundo/UndoManager.h"

#include "QtPrinters.h"
#include "RecordingObserver.h"
#include "UndoTestElements.h"

#include <gtest/gtest.h>

namespace {

class StructureUndoAtomTest : public ::testing::Test
{
protected:
    std::shared_ptr<RecordingObserver> page = std::make_shared<RecordingObserver>();
    XComponentPtr a = UndoTestShape::rectangle(0, 0, 10, 10);
    XComponentPtr b = UndoTestShape::rectangle(20, 0, 10, 10);
    XComponentPtr c = UndoTestShape::rectangle(40, 0, 10, 10);

    void SetUp() override { page->elements = {a, b, c}; }
};

TEST_F(StructureUndoAtomTest, CreateTakesTheElementOffAndPutsItBackWhereItWas)
{
    // Here c sits between a and b, not at the end, so a redo that merely appended it would give
    // {a, b, c} and fail.
    page->elements = {a, c, b};
    UndoAtomCreate atom(page, c);
    EXPECT_EQ(atom.getPresentationName(), QStringLiteral("Create Object"));
    atom.undo();
    EXPECT_EQ(page->elements, (XComponentList{a, b}));
    EXPECT_EQ(page->repainted, (QList<QRectF>{QRectF(c->getRepaintBounds())}));
    // A repeated step must not put the element on the page twice.
    atom.undo();
    atom.redo();
    atom.redo();
    EXPECT_EQ(page->elements, (XComponentList{a, c, b}));
}

TEST_F(StructureUndoAtomTest, CreateOfAnElementThatIsNoLongerOnThePageAddsNothing)
{
    // With c missing when the record is made there is no position to remember, so redo must not
    // invent one.
    page->elements = {a, b};
    UndoAtomCreate atom(page, c);
    atom.undo();
    atom.redo();
    EXPECT_EQ(page->elements, (XComponentList{a, b}));
}

TEST_F(StructureUndoAtomTest, DeleteKeepsTheElementAndRestoresItsIndex)
{
    std::weak_ptr<XComponent> alive = b;
    page->elements = {a, c};
    // The record gets index 1, where b stood in {a, b, c}. After b.reset() the record is the only
    // owner left, since the page no longer lists the element.
    auto atom = std::make_shared<UndoAtomDelete>(1, page, b);
    b.reset();
    EXPECT_FALSE(alive.expired());
    EXPECT_EQ(atom->getPresentationName(), QStringLiteral("Delete"));

    atom->undo();
    atom->undo();
    // The size is asserted first because at(1) needs a valid index; 3 also shows that the second
    // undo inserted nothing.
    ASSERT_EQ(page->elements.size(), 3);
    EXPECT_EQ(page->elements.at(1), alive.lock());
    atom->redo();
    EXPECT_EQ(page->elements, (XComponentList{a, c}));

    // Trimmed without dispose, the record frees the element all the same.
    atom.reset();
    EXPECT_TRUE(alive.expired());
}

TEST_F(StructureUndoAtomTest, OrderStepsMoveTheElementBackAndForth)
{
    page->elements = {b, c, a};
    // The index after the edit (2) comes before the index prior to it (0), so undo moves a from 2
    // to 0.
    UndoAtomOrderStep step(page, 2, 0, a);
    EXPECT_EQ(step.getPresentationName(), QStringLiteral("Change"));
    step.undo();
    EXPECT_EQ(page->elements, (XComponentList{a, b, c}));
    step.redo();
    EXPECT_EQ(page->elements, (XComponentList{b, c, a}));

    a->setDepth(3);
    // This record adds the depths in the same order, 3 now and 1 before. It relies on the redo
    // above having left {b, c, a}.
    UndoAtomOrderStep2 step2(page, 2, 0, 3, 1, a);
    step2.undo();
    EXPECT_EQ(page->elements, (XComponentList{a, b, c}));
    EXPECT_EQ(a->getDepth(), 1);
    step2.redo();
    EXPECT_EQ(page->elements, (XComponentList{b, c, a}));
    EXPECT_EQ(a->getDepth(), 3);
}

TEST_F(StructureUndoAtomTest, OrderStepOfAnElementNotOnThePageChangesNothing)
{
    auto stranger = UndoTestShape::rectangle(0, 0, 1, 1);
    stranger->setDepth(5);
    UndoAtomOrderStep2 atom(page, 0, 2, 5, 1, stranger);
    atom.undo();
    EXPECT_EQ(page->elements, (XComponentList{a, b, c}));
    EXPECT_EQ(stranger->getDepth(), 5);
    // An insert followed by a removal would leave the list equal, so the call log is checked as
    // well.
    EXPECT_FALSE(page->calls.contains(QStringLiteral("insertObject")));
}

TEST_F(StructureUndoAtomTest, ThroughTheManagerCreateAndDeleteRoundTrip)
{
    UndoManager manager;
    auto d = UndoTestShape::rectangle(60, 0, 10, 10);
    page->elements << d;
    manager.addEdit(std::make_shared<UndoAtomCreate>(page, d));
    page->removeObject(b);
    manager.addEdit(std::make_shared<UndoAtomDelete>(1, page, b));
    EXPECT_EQ(manager.getUndoPresentationName(), QStringLiteral("Undo Delete (2)"));
    manager.undo();
    manager.undo();
    EXPECT_EQ(page->elements, (XComponentList{a, b, c}));
    manager.redo();
    manager.redo();
    EXPECT_EQ(page->elements, (XComponentList{a, c, d}));
}

} // namespace
