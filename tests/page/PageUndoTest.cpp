/*
 * Checks that undo records take a page back and forward again. As a rule the change is made on the
 * page first and the record built afterwards, so a record starts out as done and its first step is
 * undo. StructureRecords runs this for a table of list changes; the other tests cover group
 * members, compounds, the purge when a page is disposed, and page setup values. Lists are compared
 * by element identity, so an equal copy in the right place would fail. Tests that need to see what
 * reaches the canvas attach a FakeCanvas.
 */
#include "PageTestSupport.h"

#include "page/PageBackgroundPainter.h"
#include "xundo/UndoAtomAddObjects.h"
#include "xundo/UndoAtomBackgroundTheme.h"
#include "xundo/UndoAtomBounds.h"
#include "xundo/UndoAtomCompound.h"
#include "xundo/UndoAtomCreate.h"
#include "xundo/UndoAtomDelete.h"
#include "xundo/UndoAtomEditor.h"
#include "xundo/UndoAtomGroup.h"
#include "xundo/UndoAtomOrder.h"
#include "xundo/UndoAtomPageColor.h"
#include "xundo/UndoAtomPageDimension.h"
#include "xundo/UndoAtomPageSetup2.h"
#include "xundo/UndoAtomRemoveObjects.h"
#include "xundo/UndoAtomSingleExchange.h"
#include "xundo/UndoAtomUngroup.h"
#include "xundo/UndoManager.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

XComponentList boxes(int count, int layer = 0)
{
    XComponentList list;
    // The boxes stand side by side, so boxes(3) covers x from 0 to 30.
    for (int i = 0; i < count; ++i)
        list << makeBox(10 * i, 0, 10, 10, layer);
    return list;
}

// --- Structure records: made after their change, undo gives the list of
// before, redo the list of after ----------------------------------------------------

struct StructureCase {
    // Becomes part of the test's name, so it has to be unique in the table and made of letters,
    // digits or underscores.
    const char *name;
    // The text the record must answer. Two kinds of record share "change", so it does not identify
    // the kind.
    QString presentationName;
    // Fills the page, notes the list before the change, makes the change and
    // answers its record.
    std::function<UndoAtomPtr(const SlideModelPtr &page, XComponentList &before)> change;
};

class StructureRecords : public ::testing::TestWithParam<StructureCase>
{
};

const StructureCase structureCases[] = {
    {"Group", QStringLiteral("Group"),
     [](const SlideModelPtr &page, XComponentList &before) -> UndoAtomPtr {
         // The page goes from e[0], e[1], e[2] to e[0] and the group. The record gets the members
         // without their former indices.
         const XComponentList e = boxes(3);
         page->addElements(e);
         before = page->getElements();
         const auto group = makeGroup({e[1], e[2]});
         page->removeElements({e[1], e[2]});
         page->addElement(group, true);
         return std::make_shared<UndoAtomGroup>(page, group, XComponentList{e[1], e[2]});
     }},
    {"GroupAcrossLayers", QStringLiteral("Group"),
     [](const SlideModelPtr &page, XComponentList &before) -> UndoAtomPtr {
         // The members come from layers 0 and 1, while the group stands on layer 2 with e[2]. Undo
         // has to bring them back ahead of e[2], not where the group stood.
         const XComponentList e{makeBox(0, 0, 1, 1, 0), makeBox(0, 0, 1, 1, 1),
                                makeBox(0, 0, 1, 1, 2)};
         page->addElements(e);
         before = page->getElements();
         const auto group = makeGroup({e[0], e[1]}, 2);
         page->removeElements({e[0], e[1]});
         page->addElement(group, true);
         return std::make_shared<UndoAtomGroup>(page, group, XComponentList{e[0], e[1]});
     }},
    {"GroupRemembersWhereTheMembersStood", QStringLiteral("Group"),
     [](const SlideModelPtr &page, XComponentList &before) -> UndoAtomPtr {
         // All four share a layer and the members are not neighbours, so the layer cannot tell
         // that e[0] belongs before e[1] and e[2] after it. The record is given the former indices
         // 0 and 2 for that.
         const XComponentList e = boxes(4);
         page->addElements(e);
         before = page->getElements();
         const auto group = makeGroup({e[0], e[2]});
         page->removeElements({e[0], e[2]});
         page->addElement(group, true);
         return std::make_shared<UndoAtomGroup>(page, group, XComponentList{e[0], e[2]}, QList<int>{0, 2});
     }},
    {"Ungroup", QStringLiteral("Ungroup"),
     [](const SlideModelPtr &page, XComponentList &before) -> UndoAtomPtr {
         // The group stands at 1 in [e0, group, e3]. removeElement answers that index, and
         // inserting there gives [e0, e1, e2, e3], so the members take the group's place.
         const XComponentList e = boxes(4);
         const auto group = makeGroup({e[1], e[2]});
         page->addElements({e[0], group, e[3]});
         before = page->getElements();
         const int at = page->removeElement(group);
         page->insertElements(at, {e[1], e[2]});
         return std::make_shared<UndoAtomUngroup>(page, group, XComponentList{e[1], e[2]});
     }},
    {"AddObjects", QStringLiteral("Add Objects"),
     [](const SlideModelPtr &page, XComponentList &before) -> UndoAtomPtr {
         const XComponentList e = boxes(3);
         // e[0] is not part of the record and has to stay through undo and redo.
         page->addElement(e[0]);
         before = page->getElements();
         page->addElements({e[1], e[2]}, true);
         return std::make_shared<UndoAtomAddObjects>(page, XComponentList{e[1], e[2]});
     }},
    {"RemoveObjects", QStringLiteral("Delete"),
     [](const SlideModelPtr &page, XComponentList &before) -> UndoAtomPtr {
         const XComponentList e = boxes(3);
         page->addElements(e);
         before = page->getElements();
         page->removeElements({e[1], e[2]});
         return std::make_shared<UndoAtomRemoveObjects>(page, XComponentList{e[1], e[2]});
     }},
    {"RemoveObjectsOfALayer", QStringLiteral("Delete"),
     [](const SlideModelPtr &page, XComponentList &before) -> UndoAtomPtr {
         // The removed elements stood below the ones that stay, so undo has to get them in front
         // again; appending them alone would leave high before low.
         const XComponentList low = boxes(2, 0);
         const XComponentList high = boxes(2, 1);
         page->addElements(low + high);
         before = page->getElements();
         page->removeElements(low);
         return std::make_shared<UndoAtomRemoveObjects>(page, low);
     }},
    {"ClearAll", QStringLiteral("Clear All"),
     [](const SlideModelPtr &page, XComponentList &before) -> UndoAtomPtr {
         // The change empties the page, so undo has no remaining element to go by when it restores
         // the order of layers 0, 0, 3.
         const XComponentList e{makeBox(0, 0, 1, 1, 0), makeBox(0, 0, 1, 1, 0),
                                makeBox(0, 0, 1, 1, 3)};
         page->addElements(e);
         before = page->getElements();
         page->removeElements(e);
         return std::make_shared<UndoAtomEditor>(page, e);
     }},
    {"ExchangeSameSize", QStringLiteral("change"),
     [](const SlideModelPtr &page, XComponentList &before) -> UndoAtomPtr {
         const XComponentList e = boxes(3);
         page->addElements(e);
         before = page->getElements();
         // Two for two: the new elements take the places of the old, giving [fresh0, e1, fresh1].
         const XComponentList fresh = boxes(2);
         page->replaceElements({e[0], e[2]}, fresh);
         return std::make_shared<UndoAtomSingleExchange>(page, XComponentList{e[0], e[2]}, fresh);
     }},
    {"ExchangeManyForOne", QStringLiteral("change"),
     [](const SlideModelPtr &page, XComponentList &before) -> UndoAtomPtr {
         const XComponentList e = boxes(3);
         page->addElements(e);
         before = page->getElements();
         // Two elements give way to one, so they cannot be swapped pair by pair; the change
         // removes both and then adds the welded one.
         const XComponentList welded = boxes(1);
         page->removeElements({e[1], e[2]});
         page->addElements(welded, true);
         return std::make_shared<UndoAtomSingleExchange>(page, XComponentList{e[1], e[2]}, welded);
     }},
    {"Order", QStringLiteral("change"),
     [](const SlideModelPtr &page, XComponentList &before) -> UndoAtomPtr {
         const XComponentList e = boxes(3);
         page->addElements(e);
         before = page->getElements();
         // converted takes over index 1 from e[1], so the lists of before and after differ in that
         // one place only.
         const auto converted = makeBox(5, 5, 5, 5);
         const int at = page->removeElement(e[1]);
         page->insertElement(converted, at);
         return std::make_shared<UndoAtomOrder>(page, e[1], converted);
     }},
};

} // namespace

TEST_P(StructureRecords, UndoAndRedoRestoreTheListsOfBeforeAndAfter)
{
    const StructureCase &c = GetParam();
    const SlideModelPtr page = SlideModel::createDefault();
    XComponentList before;
    const UndoAtomPtr atom = c.change(page, before);
    const XComponentList after = page->getElements();
    // A case whose change did nothing would pass the undo checks below without proving anything,
    // so it is stopped here.
    ASSERT_NE(identities(before), identities(after));
    EXPECT_EQ(atom->getPresentationName(), c.presentationName);

    atom->undo();
    EXPECT_EQ(identities(page->getElements()), identities(before));
    // A step the flags do not allow changes nothing.
    atom->undo();
    EXPECT_EQ(identities(page->getElements()), identities(before));
    atom->redo();
    EXPECT_EQ(identities(page->getElements()), identities(after));
    atom->redo();
    EXPECT_EQ(identities(page->getElements()), identities(after));
    atom->undo();
    EXPECT_EQ(identities(page->getElements()), identities(before));
}

INSTANTIATE_TEST_SUITE_P(Page, StructureRecords, ::testing::ValuesIn(structureCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(StructureRecords, ClearAllUndoAddsThenRepaintsAll)
{
    FakeCanvas canvas;
    const SlideModelPtr page = SlideModel::createDefault();
    canvas.show(page);
    const XComponentList e = boxes(2);
    // The boxes are not on the page: to the record they are already cleared, so its first undo
    // adds both. The repaintAll comes last, when the list is complete, counted and sorted.
    UndoAtomEditor atom(page, e);
    atom.undo();
    EXPECT_EQ(canvas.calls, (QStringList{"addElements", "countInto 0", "countInto 0", "sortElements", "repaintAll"}));
    EXPECT_EQ(page->getElements().size(), 2);
}

TEST(StructureRecords, GroupMemberReplacedOrRemoved)
{
    const SlideModelPtr page = SlideModel::createDefault();
    const XComponentList members = boxes(3);
    const auto group = makeGroup(members);
    page->addElement(group);
    const auto welded = makeBox(100, 100, 10, 10);

    // The second member replaced by the welded outline.
    group->setChildren({members[0], welded, members[2]});
    UndoAtomBounds replaced(page, 1, 1, welded, members[1], group);
    EXPECT_EQ(replaced.getPresentationName(), QStringLiteral("Change"));
    replaced.undo();
    EXPECT_EQ(identities(group->getChildren()), identities(members));
    // The group's outline has to follow its children. The old members span 30 by 10; with welded
    // reaching from 100 to 110 both ways, the group covers (0, 0) to (110, 110).
    EXPECT_EQ(outlineBounds(group), QRectF(0, 0, 30, 10));
    replaced.redo();
    EXPECT_EQ(identities(group->getChildren()), identities({members[0], welded, members[2]}));
    EXPECT_EQ(outlineBounds(group), QRectF(0, 0, 110, 110));

    // No new member: the old one was removed.
    const SlideModelPtr other = SlideModel::createDefault();
    const XComponentList parts = boxes(3);
    // holder is built as it looks after the removal and is not added to the page; the record
    // reaches it through the pointer it is given.
    const auto holder = makeGroup({parts[0], parts[2]});
    // With -1 and a null new member the record only puts parts[1] back at index 1 or takes it out
    // again.
    UndoAtomBounds removed(other, -1, 1, nullptr, parts[1], holder);
    removed.undo();
    EXPECT_EQ(identities(holder->getChildren()), identities(parts));
    removed.redo();
    EXPECT_EQ(identities(holder->getChildren()), identities({parts[0], parts[2]}));
}

// --- Element records through the page ------------------------------------------------

TEST(PageUndo, DeletingTheLastOfThreeAndUndoingPutsItBackAtIndexTwo)
{
    const SlideModelPtr page = SlideModel::createDefault();
    const XComponentList e = boxes(3);
    page->addElements(e);
    UndoManager manager;
    // The index comes from the removal itself, so the removal runs first and the record is built
    // from its answer.
    const int index = page->removeElement(e[2]);
    ASSERT_EQ(index, 2);
    manager.addEdit(std::make_shared<UndoAtomDelete>(index, page, e[2]));
    manager.undo();
    EXPECT_EQ(identities(page->getElements()), identities(e));
    manager.redo();
    EXPECT_EQ(identities(page->getElements()), identities({e[0], e[1]}));
}

TEST(PageUndo, CompoundOfCreatesKeepsTheStackingOrder)
{
    const SlideModelPtr page = SlideModel::createDefault();
    const XComponentList e = boxes(3);
    QList<UndoAtomPtr> creates;
    for (const XComponentPtr &element : e) {
        page->addElement(element);
        creates << std::make_shared<UndoAtomCreate>(page, element);
    }
    UndoManager manager;
    manager.addEdit(std::make_shared<UndoAtomCompound>(creates));
    manager.undo();
    EXPECT_TRUE(page->getElements().isEmpty());
    manager.redo();
    EXPECT_EQ(identities(page->getElements()), identities(e));
    // Redo has to run the members in the order of creation, or the boxes would stack the other way
    // round. The second round shows that stepping leaves the stored order as it was.
    manager.undo();
    manager.redo();
    EXPECT_EQ(identities(page->getElements()), identities(e));
}

namespace {

struct PurgeCase {
    const char *name;
    bool nested;
};

// Runs the purge on a flat compound and on a nested one, where it has to reach members one level
// further down.
class CompoundPurge : public ::testing::TestWithParam<PurgeCase>
{
};

// Wraps the members in a nested compound when asked.
UndoAtomPtr compoundOf(const QList<UndoAtomPtr> &members, bool nested)
{
    if (!nested)
        return std::make_shared<UndoAtomCompound>(members);
    return std::make_shared<UndoAtomCompound>(
        QList<UndoAtomPtr>{std::make_shared<UndoAtomCompound>(members)});
}

} // namespace

TEST_P(CompoundPurge, DisposingAPageKeepsOnlyTheMembersOfOtherPages)
{
    const bool nested = GetParam().nested;
    const SlideModelPtr removed = SlideModel::createDefault();
    const SlideModelPtr kept = SlideModel::createDefault();
    const XComponentList onRemoved = boxes(2);
    const XComponentList onKept = boxes(2);
    removed->addElements(onRemoved);
    kept->addElements(onKept);

    // Mixes the pages: one member belongs to the removed page, two to the kept one, so the purge
    // may take only the first.
    auto shared = compoundOf({std::make_shared<UndoAtomCreate>(removed, onRemoved[0]),
                              std::make_shared<UndoAtomCreate>(kept, onKept[0]),
                              std::make_shared<UndoAtomCreate>(kept, onKept[1])},
                             nested);
    // Each member belongs to the removed page, so the purge leaves nothing in this compound and it
    // has to go from the list as a whole, with its outer compound when nested.
    auto own = compoundOf({std::make_shared<UndoAtomCreate>(removed, onRemoved[0]),
                           std::make_shared<UndoAtomCreate>(removed, onRemoved[1])},
                          nested);
    UndoManager manager;
    manager.addEdit(shared);
    manager.addEdit(own);

    removed->dispose(&manager);
    ASSERT_EQ(manager.getUndoList().size(), 1);
    // The mixed compound survives as the same object; it is thinned out in place and not replaced.
    EXPECT_EQ(manager.getUndoList().first(), shared);

    // What is left undoes and redoes on the kept page only.
    manager.undo();
    EXPECT_TRUE(kept->getElements().isEmpty());
    manager.redo();
    EXPECT_EQ(identities(kept->getElements()), identities(onKept));
}

INSTANTIATE_TEST_SUITE_P(Page, CompoundPurge,
                         ::testing::Values(PurgeCase{"Flat", false}, PurgeCase{"Nested", true}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(PageUndo, DisposePurgesOnlyTheOwningManager)
{
    const SlideModelPtr page = SlideModel::createDefault();
    const SlideModelPtr other = SlideModel::createDefault();
    const XComponentList e = boxes(2);
    page->addElements(e);
    // e[1] is on both pages, so a purge that went by element would also take the other page's
    // record. Only the page a record refers to counts.
    other->addElement(e[1]);
    UndoManager own;
    UndoManager second;
    own.addEdit(std::make_shared<UndoAtomCreate>(page, e[0]));
    own.addEdit(std::make_shared<UndoAtomPageColor>(QColor(Qt::red), QColor(Qt::white), page));
    own.addEdit(std::make_shared<UndoAtomCreate>(other, e[1]));
    // This manager also has a record of the page, but it is not the one passed to dispose, so its
    // record stays.
    second.addEdit(std::make_shared<UndoAtomCreate>(page, e[1]));

    page->dispose(&own);
    ASSERT_EQ(own.getUndoList().size(), 1);
    EXPECT_TRUE(own.getUndoList().first()->refersTo(other.get()));
    EXPECT_EQ(second.getUndoList().size(), 1);
}

TEST(PageUndo, RecordsReferToTheirPageByIdentity)
{
    const SlideModelPtr page = SlideModel::createDefault();
    // The clone is a second object made from the page; records that matched pages by content could
    // take it for the original.
    const SlideModelPtr copy = page->clone();
    // Empty member lists and null backgrounds are enough here, since these records are asked for
    // their page and not stepped.
    const QList<UndoAtomPtr> atoms{
        std::make_shared<UndoAtomGroup>(page, makeGroup({}), XComponentList{}),
        std::make_shared<UndoAtomAddObjects>(page, XComponentList{}),
        std::make_shared<UndoAtomPageSetup2>(QList<float>{1, 2, 3, 4}, QList<float>{18, 18, 18, 18}, page),
        std::make_shared<UndoAtomPageDimension>(false, QSize(10, 10), QSize(816, 1056), page),
        std::make_shared<UndoAtomBackgroundTheme>(1, 0, nullptr, nullptr, page),
    };
    for (const UndoAtomPtr &atom : atoms) {
        EXPECT_TRUE(atom->refersTo(page.get()));
        EXPECT_FALSE(atom->refersTo(copy.get()));
        EXPECT_EQ(atom->getObserver().get(), page.get());
    }
    // Once disposed a record does nothing.
    const auto color = std::make_shared<UndoAtomPageColor>(QColor(Qt::red), QColor(Qt::white), page);
    page->setBackgroundColor(Qt::red);
    color->dispose();
    color->undo();
    EXPECT_EQ(page->getBackgroundColor(), QColor(Qt::red));
    EXPECT_EQ(color->getObserver(), nullptr);
}

// --- Page setup records ---------------------------------------------------------------

TEST(PageSetupRecords, PageDimensionScalesElementsBackAndForth)
{
    FakeCanvas canvas;
    const SlideModelPtr page = SlideModel::createDefault();
    canvas.show(page);
    // CountingShape shows whether undo drops the geometry cached for the scaled outline.
    const auto box = makeBox<CountingShape>(100, 100, 50, 50);
    page->getElements().append(box);

    // What the page setup does before it records the change.
    const QSize oldSize(816, 1056);
    const QSize newSize(1056, 816);
    // The factors are new size by old size, about the origin: x goes from 100 to 100 * 1056 / 816
    // = 129.41 and the height from 50 to 50 * 816 / 1056 = 38.64.
    box->scaleAbout(1056.0 / 816.0, 816.0 / 1056.0, 0, 0);
    page->setDimension(newSize);
    const QRectF scaled = outlineBounds(box);
    EXPECT_NEAR(scaled.x(), 129.41, 0.01);
    EXPECT_NEAR(scaled.y(), 77.27, 0.01);
    EXPECT_NEAR(scaled.width(), 64.71, 0.01);
    EXPECT_NEAR(scaled.height(), 38.64, 0.01);

    // Takes the resize flag, the new size and the old one. Undo has to scale by the inverse
    // factors, 816 / 1056 for x, to arrive at 100 again.
    UndoAtomPageDimension atom(true, newSize, oldSize, page);
    EXPECT_EQ(atom.getPresentationName(), QStringLiteral("Page Dimension"));
    const int invalidations = box->invalidations;
    atom.undo();
    const QRectF restored = outlineBounds(box);
    EXPECT_NEAR(restored.x(), 100, 1e-6);
    EXPECT_NEAR(restored.y(), 100, 1e-6);
    EXPECT_NEAR(restored.width(), 50, 1e-6);
    EXPECT_NEAR(restored.height(), 50, 1e-6);
    EXPECT_GT(box->invalidations, invalidations);
    EXPECT_EQ(page->getDimension(), oldSize);
    // The guides follow the page size: the restored height of 1056 gives 1055, one less.
    EXPECT_EQ(page->getXGuides()->getLength(), 1055);

    atom.redo();
    EXPECT_NEAR(outlineBounds(box).x(), scaled.x(), 1e-6);
    EXPECT_NEAR(outlineBounds(box).height(), scaled.height(), 1e-6);
    EXPECT_EQ(page->getDimension(), newSize);
    // Undo and redo each hand their size to the canvas. The direct setDimension call further up
    // leaves no entry, so passing the size on is the record's own work.
    EXPECT_EQ(canvas.dimensions, (QList<QSize>{oldSize, newSize}));
}

TEST(PageSetupRecords, PageDimensionLeavesElementsWhereThePageSetupDid)
{
    // Each row leaves the box alone for a reason of its own. 820 / 816 = 1.005 and 1060 / 1056 =
    // 1.004 are too near to 1 to scale by. A zero width before would make the factor 816 / 0 on
    // redo, and a zero height after would make it 1056 / 0 on undo. The page size still has to
    // change in all rows.
    const struct {
        const char *name;
        bool resize;
        QSize newSize;
        QSize oldSize;
    } cases[] = {
        {"resize off", false, QSize(1056, 816), QSize(816, 1056)},
        {"factors within 0.01 of 1", true, QSize(820, 1060), QSize(816, 1056)},
        {"zero width before", true, QSize(816, 1056), QSize(0, 1056)},
        {"zero height after", true, QSize(816, 0), QSize(816, 1056)},
    };
    for (const auto &c : cases) {
        // The page starts at the new size because the record describes a change already made.
        const SlideModelPtr page = std::make_shared<SlideModel>(c.newSize);
        const auto box = makeBox(100, 100, 50, 50);
        page->addElement(box);
        UndoAtomPageDimension atom(c.resize, c.newSize, c.oldSize, page);
        atom.undo();
        EXPECT_EQ(outlineBounds(box), QRectF(100, 100, 50, 50)) << c.name;
        EXPECT_EQ(page->getDimension(), c.oldSize) << c.name;
        atom.redo();
        EXPECT_EQ(outlineBounds(box), QRectF(100, 100, 50, 50)) << c.name;
        EXPECT_EQ(page->getDimension(), c.newSize) << c.name;
    }
}

TEST(PageSetupRecords, MarginsColourAndTheme)
{
    const SlideModelPtr page = SlideModel::createDefault();
    int refreshes = 0;
    SlideModel::setThumbnailRefresher([&refreshes](SlideModel &, const std::optional<QRectF> &) { ++refreshes; });

    page->setMargins(36, 40, 44, 48);
    // The values run left, top, right, bottom, with the new list before the old.
    UndoAtomPageSetup2 margins({36, 40, 44, 48}, {18, 18, 18, 18}, page);
    EXPECT_EQ(margins.getPresentationName(), QStringLiteral("Page Margins"));
    margins.undo();
    EXPECT_FLOAT_EQ(page->getLeftMargin(), 18);
    EXPECT_FLOAT_EQ(page->getBottomMargin(), 18);
    margins.redo();
    EXPECT_FLOAT_EQ(page->getTopMargin(), 40);
    EXPECT_FLOAT_EQ(page->getRightMargin(), 44);
    EXPECT_GE(refreshes, 2);

    // Only the values present are written.
    UndoAtomPageSetup2 partial({1, 2}, {5}, page);
    partial.undo();
    EXPECT_FLOAT_EQ(page->getLeftMargin(), 5);
    EXPECT_FLOAT_EQ(page->getTopMargin(), 40);
    partial.redo();
    EXPECT_FLOAT_EQ(page->getLeftMargin(), 1);
    EXPECT_FLOAT_EQ(page->getTopMargin(), 2);
    EXPECT_FLOAT_EQ(page->getBottomMargin(), 48);

    page->setBackgroundColor(Qt::red);
    UndoAtomPageColor color(QColor(Qt::red), QColor(Qt::white), page);
    EXPECT_EQ(color.getPresentationName(), QStringLiteral("Page Background"));
    color.undo();
    EXPECT_EQ(page->getBackgroundColor(), QColor(Qt::white));
    color.redo();
    EXPECT_EQ(page->getBackgroundColor(), QColor(Qt::red));

    // Paints nothing; the two instances serve only to be told apart by pointer.
    class Backdrop : public PageBackgroundPainter
    {
    public:
        void paint(QPainter &, int, int, int) override {}
    };
    const auto oldBackground = std::make_shared<Backdrop>();
    const auto newBackground = std::make_shared<Backdrop>();
    page->setBackground(oldBackground);
    page->setBackgroundPosition(0);
    page->setBackground(newBackground);
    page->setBackgroundPosition(11);
    // Positions come before backgrounds, the new value first in each pair. One step has to restore
    // both, since a background and its position belong to the same change.
    UndoAtomBackgroundTheme theme(11, 0, newBackground, oldBackground, page);
    EXPECT_EQ(theme.getPresentationName(), QStringLiteral("Background Theme"));
    theme.undo();
    EXPECT_EQ(page->getBackground(), oldBackground);
    EXPECT_EQ(page->getBackgroundPosition(), 0);
    theme.redo();
    EXPECT_EQ(page->getBackground(), newBackground);
    EXPECT_EQ(page->getBackgroundPosition(), 11);

    // The hook refers to the local counter, so it has to go before the counter does.
    SlideModel::setThumbnailRefresher({});
}
