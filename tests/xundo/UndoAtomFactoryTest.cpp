/*
 * These tests check the static create functions that turn a finished change into an undo record.
 * The usual order is to clone the element, change the original, then pass both to the factory,
 * which takes the old values from the clone and the new ones from the original. A plain shape
 * gives a single record, while a group gives a compound with one record for each leaf, plus a
 * refresh in front if the group has a filter. The paint binding factory differs: it takes no clone
 * and makes the change itself.
 */
#include "xundo/AbstractUndoAtom.h"
#include "xundo/UndoAtomAntiAliasing.h"
#include "xundo/UndoAtomBindPaint.h"
#include "xundo/UndoAtomCompound.h"
#include "xundo/UndoAtomFillPaint.h"
#include "xundo/UndoAtomRefresh.h"
#include "xundo/UndoAtomTransform.h"
#include "xundo/UndoManager.h"

#include "paint/ColorPaintAgent.h"

#include "QtPrinters.h"
#include "RecordingObserver.h"
#include "UndoTestElements.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

class UndoAtomFactoryTest : public ::testing::Test
{
protected:
    std::shared_ptr<RecordingObserver> page = std::make_shared<RecordingObserver>();
    std::shared_ptr<UndoTestShape> leaf1 = UndoTestShape::rectangle(0, 0, 10, 10);
    std::shared_ptr<UndoTestShape> leaf2 = UndoTestShape::rectangle(20, 0, 10, 10);
    std::shared_ptr<UndoTestShape> leaf3 = UndoTestShape::rectangle(40, 0, 10, 10);
    std::shared_ptr<UndoTestGroup> inner = UndoTestGroup::of({leaf2});
    // The nested group puts leaf2 one level deeper, so reading the tree depth first gives leaf1,
    // leaf2, leaf3.
    std::shared_ptr<UndoTestGroup> group = UndoTestGroup::of({leaf1, inner, leaf3});

    // The filter holds one primitive. It has to be set before the factory runs, since the refresh
    // is added when the compound is built.
    void addFilter()
    {
        auto filter = std::make_shared<FilterDefinition>();
        filter->getPrimitives() << std::make_shared<UndoTestPrimitive>();
        group->setFilter(filter);
    }
    // The reference points into the atom, so the caller must keep that atom alive while using it.
    // A wrong type throws and fails the test instead of dereferencing null.
    static const UndoAtomCompound &asCompound(const UndoAtomPtr &atom)
    {
        auto *compound = dynamic_cast<UndoAtomCompound *>(atom.get());
        if (!compound)
            throw std::logic_error("not a compound");
        return *compound;
    }
};

TEST_F(UndoAtomFactoryTest, CollectLeavesFlattensNestedGroups)
{
    auto empty = UndoTestGroup::of({});
    auto outer = UndoTestGroup::of({group, empty, UndoTestGroup::of({UndoTestGroup::of({leaf1})})});
    EXPECT_EQ(AbstractUndoAtom::collectLeaves(group), (XComponentList{leaf1, leaf2, leaf3}));
    // leaf1 is listed twice because it is reached by two paths: duplicates are kept, and the empty
    // group adds nothing.
    EXPECT_EQ(AbstractUndoAtom::collectLeaves(outer), (XComponentList{leaf1, leaf2, leaf3, leaf1}));
    // A shape is not its own leaf: the result is empty, so this call cannot stand in for the
    // single-shape case.
    EXPECT_TRUE(AbstractUndoAtom::collectLeaves(leaf1).isEmpty());
}

TEST_F(UndoAtomFactoryTest, GroupChangeGivesOneRecordPerLeaf)
{
    // The clone must come before the loop below; taken later, it would hold the new values and
    // undo would restore nothing.
    const XComponentPtr copy = group->clone();
    for (const XComponentPtr &leaf : AbstractUndoAtom::collectLeaves(group))
        leaf->setAntiAliasing(false);

    const UndoAtomPtr atom = UndoAtomAntiAliasing::create(page, copy, group);
    const UndoAtomCompound &compound = asCompound(atom);
    EXPECT_EQ(compound.getPresentationName(), QStringLiteral("Anti-Aliasing"));
    // Three leaves give three records; the inner group adds none of its own.
    ASSERT_EQ(compound.getAtoms().size(), 3);
    for (const UndoAtomPtr &member : compound.getAtoms()) {
        EXPECT_NE(dynamic_cast<UndoAtomAntiAliasing *>(member.get()), nullptr);
        EXPECT_EQ(member->getObserver(), page);
    }

    atom->undo();
    EXPECT_TRUE(leaf1->isAntiAliasing());
    EXPECT_TRUE(leaf2->isAntiAliasing());
    EXPECT_TRUE(leaf3->isAntiAliasing());
    atom->redo();
    EXPECT_FALSE(leaf2->isAntiAliasing());
}

TEST_F(UndoAtomFactoryTest, FilteredGroupGetsARefreshFirstThatRunsAfterTheOthersOnRedo)
{
    addFilter();
    const XComponentPtr copy = group->clone();
    // Nothing was changed between clone and call, yet each leaf still gets its record: 3 leaves
    // and 1 refresh make 4.
    const UndoAtomPtr atom = UndoAtomAntiAliasing::create(page, copy, group);
    const UndoAtomCompound &compound = asCompound(atom);
    ASSERT_EQ(compound.getAtoms().size(), 4);
    const auto *refresh = dynamic_cast<UndoAtomRefresh *>(compound.getAtoms().first().get());
    ASSERT_NE(refresh, nullptr);
    EXPECT_EQ(refresh->getElement(), group);
    EXPECT_TRUE(refresh->getPresentationName().isNull());

    atom->undo();
    // Each pass invalidates the group once, however many leaves it has, so the count reads 1 after
    // undo and 2 after redo.
    EXPECT_EQ(group->invalidateCount, 1);
    atom->redo();
    EXPECT_EQ(group->invalidateCount, 2);
}

TEST_F(UndoAtomFactoryTest, TransformLabelsOfAShapeAndOfAGroup)
{
    UndoManager manager;
    const XComponentPtr shapeCopy = leaf1->clone();
    leaf1->setTransform(QTransform::fromTranslate(5, 0));
    manager.addEdit(UndoAtomTransform::create(page, shapeCopy, leaf1));
    // The record of a single shape is itself named "Undo Transform", and the manager puts its own
    // "Undo " in front, hence the doubled word. The group's compound is named just "Transform".
    EXPECT_EQ(manager.getUndoPresentationName(), QStringLiteral("Undo Undo Transform (1)"));

    UndoManager groupManager;
    // leaf1 already carries the shift by 5 when this clone is made, so undoing the group step
    // returns it to that shift and not to the identity.
    const XComponentPtr groupCopy = group->clone();
    for (const XComponentPtr &leaf : AbstractUndoAtom::collectLeaves(group))
        leaf->translate(0, 7);
    groupManager.addEdit(UndoAtomTransform::create(page, groupCopy, group));
    EXPECT_EQ(groupManager.getUndoPresentationName(), QStringLiteral("Undo Transform (1)"));
    groupManager.undo();
    EXPECT_EQ(leaf2->getTransform(), QTransform());
    EXPECT_EQ(leaf1->getTransform(), QTransform::fromTranslate(5, 0));
}

TEST_F(UndoAtomFactoryTest, FillPaintOfAGroupRestoresEachLeafsOwnPaint)
{
    const PaintAgentPtr red = std::make_shared<ColorPaintAgent>(QColor(Qt::red));
    const PaintAgentPtr blue = std::make_shared<ColorPaintAgent>(QColor(Qt::blue));
    leaf1->setFillPaint(red);
    leaf2->setFillPaint(blue);
    const XComponentPtr copy = group->clone();
    for (const XComponentPtr &leaf : AbstractUndoAtom::collectLeaves(group))
        leaf->setFillPaint(nullptr);
    const UndoAtomPtr atom = UndoAtomFillPaint::create(page, copy, group);
    EXPECT_EQ(atom->getPresentationName(), QStringLiteral("Fill Paint"));
    atom->undo();
    // Shared pointers compare by address, so the very same paint object must come back. That works
    // only if the clone shares the paint with its original.
    EXPECT_EQ(leaf1->getFillPaint(), red);
    EXPECT_EQ(leaf2->getFillPaint(), blue);
    EXPECT_EQ(leaf3->getFillPaint(), nullptr);
}

TEST_F(UndoAtomFactoryTest, BindPaintFactoryAppliesTheFlagAndRecordsTheOldOne)
{
    // leaf2 starts with the flag already on, so an undo that just inverted the new value would
    // wrongly switch it off.
    leaf2->setApplyTransformAll(true);
    const UndoAtomPtr atom = UndoAtomBindPaint::create(page, group, true);
    EXPECT_EQ(asCompound(atom).getPresentationName(), QStringLiteral("Paint Binding"));
    EXPECT_EQ(asCompound(atom).getAtoms().size(), 3);
    EXPECT_TRUE(leaf1->isApplyTransformAll());
    EXPECT_TRUE(leaf3->isApplyTransformAll());
    atom->undo();
    EXPECT_FALSE(leaf1->isApplyTransformAll());
    EXPECT_TRUE(leaf2->isApplyTransformAll());
    EXPECT_FALSE(leaf3->isApplyTransformAll());

    // The undo above left leaf1 with the flag off, so this call makes a real change on a plain
    // shape.
    const UndoAtomPtr single = UndoAtomBindPaint::create(page, leaf1, true);
    EXPECT_EQ(dynamic_cast<UndoAtomCompound *>(single.get()), nullptr);
    EXPECT_EQ(single->getPresentationName(), QStringLiteral("Paint Binding"));
    EXPECT_TRUE(leaf1->isApplyTransformAll());
    single->undo();
    EXPECT_FALSE(leaf1->isApplyTransformAll());
}

TEST_F(UndoAtomFactoryTest, FactoriesRefuseAMissingElement)
{
    EXPECT_THROW(UndoAtomAntiAliasing::create(page, nullptr, leaf1), std::invalid_argument);
    EXPECT_THROW(UndoAtomTransform::create(page, leaf1, nullptr), std::invalid_argument);
    EXPECT_THROW(UndoAtomBindPaint::create(page, nullptr, true), std::invalid_argument);
}

TEST_F(UndoAtomFactoryTest, PagePruningReachesIntoGroupRecords)
{
    auto otherPage = std::make_shared<RecordingObserver>();
    UndoManager manager;
    const XComponentPtr copy = group->clone();
    auto atom = UndoAtomAntiAliasing::create(page, copy, group);
    auto otherShape = UndoTestShape::rectangle(0, 0, 1, 1);
    auto otherAtom = std::make_shared<UndoAtomAntiAliasing>(otherPage, true, false, otherShape);
    // The factory's result is itself a compound, so the records of page sit two levels down.
    // Pruning empties and drops that inner compound, leaving only otherAtom in the outer one.
    manager.addEdit(std::make_shared<UndoAtomCompound>(QList<UndoAtomPtr>{atom, otherAtom}));
    manager.removeEditsReferringTo(page.get());
    ASSERT_EQ(manager.getUndoList().size(), 1);
    EXPECT_EQ(asCompound(manager.getUndoList().first()).getAtoms(), (QList<UndoAtomPtr>{otherAtom}));
}

} // namespace
