/*
 * Checks the context menu of a canvas object: which entries are enabled, what they do to the page
 * and the undo list, and how the layer and page submenus are built. A test prepares the fixture's
 * menu with menuFor() and triggers an action, or lets choose() do both, then compares the page's
 * elements, the status message and the name of the next undo. Running an action makes the menu
 * forget its object, canvas and tool, so it must be prepared again before another action can take
 * effect. Export and preview go through globally installed services, which tests replace and must
 * take out again.
 */
#include "MenuFixture.h"

#include "gui/CanvasInternalFrame.h"
#include "gui/PrintPreviewHost.h"
#include "gui/SelectionExport.h"
#include "gui/SingleObjectExporter.h"
#include "ScriptedPrompter.h"
#include "page/PresentationModel.h"
#include "paint/ColorPaintAgent.h"
#include "util/ShapeBuilder.h"
#include "xcomponent/XCompound.h"
#include "xcomponent/XImage.h"
#include "xcomponent/XText.h"
#include "xundo/UndoAtomCompound.h"
#include "xundo/UndoManager.h"

#include <QAction>
#include <QDir>
#include <QKeyEvent>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Separators become "-", so one list comparison covers both the texts and the places of the
// dividing lines.
QStringList textsOf(const QMenu *menu)
{
    QStringList texts;
    for (const QAction *action : menu->actions())
        texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
    return texts;
}

// Collects the entries in menu order, so a test can compare the whole list as well as look for
// single entries.
QStringList enabledOf(const OrderPopupMenu &menu)
{
    QStringList enabled;
    for (const QAction *action : menu.actions()) {
        if (!action->isSeparator() && action->isEnabled())
            enabled << action->text();
    }
    return enabled;
}

// Both ends are included. Page numbers start at 1, so the default of 0 skips nothing; pageItems(1,
// 3, 2) gives "Page 1" and "Page 3".
QStringList pageItems(int from, int to, int skipped = 0)
{
    QStringList items;
    for (int n = from; n <= to; ++n) {
        if (n != skipped)
            items << QStringLiteral("Page %1").arg(n);
    }
    return items;
}

// Members are added in the order given, which is the order the ungroup test expects to find on the
// page later. The group is not put on a canvas here.
std::shared_ptr<XCompound> groupOf(const XComponentList &members)
{
    auto group = std::make_shared<XCompound>();
    for (const XComponentPtr &member : members)
        group->addChild(member);
    return group;
}

// Writes down what it is given; answers `outcome`.
class RecordingExporter : public SingleObjectExporter
{
public:
    Outcome exportObject(const XComponentPtr &element, const QRect &bounds, const SlideModelPtr &page) override
    {
        // Keeping the shared pointer lets the prepared copy live on after the menu is done with
        // it, so the test can examine it.
        exported = element;
        exportedBounds = bounds;
        exportedPage = page;
        return outcome;
    }

    // Tests change this between triggers to see how the menu reports each result.
    Outcome outcome = Outcome::Exported;
    XComponentPtr exported;
    QRect exportedBounds;
    SlideModelPtr exportedPage;
};

// Writes down the object it previews.
class RecordingPreview : public PrintPreviewHost
{
public:
    void showObjectPreview(const XComponentPtr &element, const QRect &bounds) override
    {
        previewed = element;
        previewedBounds = bounds;
    }

    XComponentPtr previewed;
    QRect previewedBounds;
};

// Installs an exporter for the length of a scope, so it is taken out even when an ASSERT leaves
// the test early. The destructor installs none instead of restoring a previous exporter, so scopes
// must not be nested.
class ExporterScope
{
public:
    explicit ExporterScope(const std::shared_ptr<SingleObjectExporter> &exporter)
    {
        SingleObjectExporter::install(exporter);
    }
    ~ExporterScope() { SingleObjectExporter::install(nullptr); }
};

} // namespace

TEST_F(MenuTest, TheEntriesStandInTheirOrderWithTheThreeSubmenus)
{
    OrderPopupMenu &shown = menuFor(addRect(10, 10, 40, 30));
    const QStringList texts = textsOf(&shown);
    ASSERT_EQ(texts.size(), 22);
    // The positions count from 1, hence the subtraction: the separators stand at indexes 2, 10, 13
    // and 16.
    for (int position : {3, 11, 14, 17})
        EXPECT_EQ(texts.at(position - 1), QStringLiteral("-")) << position;
    QStringList expected = OrderPopupMenu::menuItems();
    expected.replaceInStrings(QStringLiteral("separator"), QStringLiteral("-"));
    // The entry at index 17 gets its text when the menu is prepared, because it names the object's
    // current layer, here 0. The list from menuItems() cannot contain that, so the expected text
    // is put in by hand.
    expected[17] = QStringLiteral("Send from layer (0) to");
    EXPECT_EQ(texts, expected);
    EXPECT_EQ(shown.actions().at(17)->menu(), shown.getSendToMenu());
    EXPECT_EQ(shown.actions().at(18)->menu(), shown.getMirrorToPageMenu());
    EXPECT_EQ(shown.actions().at(19)->menu(), shown.getCopyToPageMenu());

    // A titled menu is the same menu.
    OrderPopupMenu titled(QStringLiteral("Object"));
    EXPECT_EQ(titled.title(), QStringLiteral("Object"));
    EXPECT_EQ(titled.actions().size(), 22);
}

// One kind of object and the entries it must or must not offer. For a locked object both lists are
// ignored, since its enabled entries are compared as a whole.
struct PrepareCase {
    // Becomes the last part of the test's name, so it must be unique and consist of letters,
    // digits or underscores.
    const char *name;
    // A function and not a finished object, because the parameters are set up outside the fixture
    // and the object should be made inside the running test.
    std::function<XComponentPtr()> make;
    bool locked;
    QStringList enabledNow;
    QStringList disabledNow;
};

class PrepareTest : public MenuTest, public ::testing::WithParamInterface<PrepareCase>
{
};

TEST_P(PrepareTest, TheEntriesFitTheObject)
{
    const PrepareCase &c = GetParam();
    const XComponentPtr object = c.make();
    // The lock is set before menuFor(), because the enabled entries are worked out from the
    // object's state at that moment.
    object->setLocked(c.locked);
    canvas->addObject(object, true);
    const QStringList enabled = enabledOf(menuFor(object));
    if (c.locked) {
        // Equality, not contains(): on a locked object unlocking must be the one thing left to do.
        EXPECT_EQ(enabled, QStringList{OrderPopupMenu::UNLOCK_OBJECT});
        return;
    }
    EXPECT_FALSE(enabled.contains(OrderPopupMenu::UNLOCK_OBJECT));
    for (const QString &entry : c.enabledNow)
        EXPECT_TRUE(enabled.contains(entry)) << entry.toStdString();
    for (const QString &entry : c.disabledNow)
        EXPECT_FALSE(enabled.contains(entry)) << entry.toStdString();
}

// Entries named in neither list are not checked. The group shows the two paint entries the other
// way round from the single shape, although its members come from the same redRect(): it offers
// unbinding and not binding.
INSTANTIATE_TEST_SUITE_P(
    Objects, PrepareTest,
    ::testing::Values(
        PrepareCase{"LockedShape", []() -> XComponentPtr { return redRect(0, 0, 20, 20); }, true, {}, {}},
        PrepareCase{"UnboundShape",
                    []() -> XComponentPtr { return redRect(0, 0, 20, 20); },
                    false,
                    {OrderPopupMenu::BIND_PAINT, OrderPopupMenu::LOCK_OBJECT, OrderPopupMenu::CONVERT_TO_BITMAP,
                     OrderPopupMenu::BRING_FORWARD, OrderPopupMenu::COPY_OBJECT, OrderPopupMenu::COPY_TO_ALL},
                    {OrderPopupMenu::UNBIND_PAINT, OrderPopupMenu::UNGROUP, OrderPopupMenu::CONVERT_TO_SHAPE}},
        PrepareCase{"Group",
                    []() -> XComponentPtr { return groupOf({redRect(0, 0, 10, 10), redRect(20, 0, 10, 10)}); },
                    false,
                    {OrderPopupMenu::UNGROUP, OrderPopupMenu::UNBIND_PAINT},
                    {OrderPopupMenu::BIND_PAINT, OrderPopupMenu::CONVERT_TO_SHAPE}},
        PrepareCase{"Text",
                    []() -> XComponentPtr {
                        auto text = std::make_shared<XText>();
                        text->setText(QStringLiteral("Hi"));
                        return text;
                    },
                    false,
                    {OrderPopupMenu::CONVERT_TO_SHAPE, OrderPopupMenu::CONVERT_TO_BITMAP},
                    {OrderPopupMenu::UNGROUP}},
        PrepareCase{"Image", []() -> XComponentPtr { return std::make_shared<XImage>(); }, false, {OrderPopupMenu::LOCK_OBJECT},
                    {OrderPopupMenu::CONVERT_TO_BITMAP, OrderPopupMenu::CONVERT_TO_SHAPE}}),
    [](const ::testing::TestParamInfo<PrepareCase> &info) { return std::string(info.param.name); });

TEST_F(MenuTest, ConvertToShapeReplacesTheTextInItsPlace)
{
    // The text gets a neighbour on either side on the same layer, so index 1 proves that the
    // converted shape took its exact place. If it were appended instead, it would end up at index
    // 2.
    addRect(0, 0, 10, 10, 2);
    auto text = std::make_shared<XText>();
    text->setText(QStringLiteral("Hi"));
    text->setFillPaint(std::make_shared<ColorPaintAgent>(QColor(Qt::black)));
    text->translate(50, 80);
    text->setDepth(2);
    canvas->addObject(text, true);
    addRect(30, 0, 10, 10, 2);
    ASSERT_EQ(canvas->indexOfObject(text), 1);

    choose(text, OrderPopupMenu::CONVERT_TO_SHAPE);
    const XComponentPtr shape = page->getElements().at(1);
    EXPECT_EQ(shape->getTypeName(), QStringLiteral("GeomShape"));
    EXPECT_EQ(shape->getDepth(), 2);
    EXPECT_FALSE(canvas->containsObject(text));
    EXPECT_EQ(page->getElements().size(), 3);
    EXPECT_EQ(undoName(), QStringLiteral("Undo Convert to Shape (1)"));

    undo().undo();
    // Undo brings back the very same text object, not an equal copy, so other references to it
    // stay valid.
    EXPECT_EQ(page->getElements().at(1), text);
    EXPECT_EQ(page->getElements().size(), 3);
}

TEST_F(MenuTest, ConvertToBitmapPaintsTheImageWhereTheObjectWas)
{
    addRect(0, 0, 10, 10);
    const auto rect = addRect(100, 60, 40, 30);
    addRect(300, 0, 10, 10);
    // Taken before the conversion, so that the surroundings of the object can be compared
    // afterwards.
    const QImage before = canvas->grab().toImage();

    choose(rect, OrderPopupMenu::CONVERT_TO_BITMAP);
    const XComponentPtr image = page->getElements().at(1);
    ASSERT_EQ(image->getTypeName(), QStringLiteral("Image"));
    EXPECT_FALSE(canvas->containsObject(rect));
    EXPECT_EQ(undoName(), QStringLiteral("Undo Convert to Bitmap (1)"));
    const QRectF bounds = image->getBounds2D();
    EXPECT_TRUE(bounds.contains(QRectF(100, 60, 40, 30))) << bounds.x() << " " << bounds.width();
    // The image may be a little larger than the rectangle's 40, but at most 6 wider in all; a
    // larger box would mean that it took in empty space.
    EXPECT_LE(bounds.width(), 46);

    const QImage after = canvas->grab().toImage();
    // The points lie two pixels inside the top left corner, in the middle and two pixels inside
    // the bottom right corner of the rectangle from (100, 60) to (140, 90). A bitmap painted
    // several pixels off or at another scale would miss one of the corners.
    for (const QPoint at : {QPoint(102, 62), QPoint(120, 75), QPoint(138, 88)})
        EXPECT_EQ(after.pixelColor(at), QColor(Qt::red)) << at.x() << "," << at.y();
    // This point is 10 to the right of the rectangle and must look as it did before: the image may
    // not cover what lies beside it.
    EXPECT_EQ(after.pixelColor(150, 75), before.pixelColor(150, 75));

    undo().undo();
    EXPECT_EQ(page->getElements().at(1), rect);
}

TEST_F(MenuTest, TheLayerSubmenuListsTheOtherLayersAndTheTwoNeighbours)
{
    addRect(0, 0, 10, 10, 0);
    addRect(20, 0, 10, 10, 20);
    const auto object = addRect(40, 0, 10, 10, 10);
    // A second object on layer 10 keeps that layer in use after the first has left it, and gives
    // the index check after the undo a neighbour to be measured against.
    addRect(60, 0, 10, 10, 10);
    const int oldIndex = canvas->indexOfObject(object);
    OrderPopupMenu &shown = menuFor(object);
    QMenu *layers = shown.getSendToMenu();
    EXPECT_EQ(layers->title(), QStringLiteral("Send from layer (10) to"));
    // The object's own layer 10 is left out. The layers in use come first in ascending order,
    // followed by the two neighbours, which are offered although no object is on 11 or 9.
    EXPECT_EQ(textsOf(layers), (QStringList{QStringLiteral("layer 0"), QStringLiteral("layer 20"),
                                            QStringLiteral("One layer above (i.e. 11)"),
                                            QStringLiteral("One layer below (i.e. 9)")}));
    QList<int> targets;
    for (const QAction *item : layers->actions())
        targets << item->data().toInt();
    // Each item carries its target layer as data, so the result does not depend on parsing the
    // item's text.
    EXPECT_EQ(targets, (QList<int>{0, 20, 11, 9}));

    layers->actions().at(2)->trigger();
    EXPECT_EQ(object->getDepth(), 11);
    // Moving an object to an unused layer is enough to bring that layer into being.
    EXPECT_TRUE(canvas->getLayerNumbers().contains(11));
    EXPECT_EQ(undoName(), QStringLiteral("Undo Change (1)"));
    // Submenu actions clear the menu's object too, just as the main entries do.
    EXPECT_EQ(shown.getObject(), nullptr);

    undo().undo();
    EXPECT_EQ(object->getDepth(), 10);
    EXPECT_EQ(canvas->indexOfObject(object), oldIndex);

    // Below layer 0 is a layer too.
    const auto lowest = addRect(80, 0, 10, 10, 0);
    EXPECT_EQ(textsOf(menuFor(lowest).getSendToMenu()).last(), QStringLiteral("One layer below (i.e. -1)"));
    menu->getSendToMenu()->actions().last()->trigger();
    EXPECT_EQ(lowest->getDepth(), -1);
    // The page keeps its elements ordered by layer, so an object on -1 comes before those on 0.
    EXPECT_EQ(page->getElements().first(), lowest);
}

TEST_F(MenuTest, PageSubmenusNestTwelvePagesALevelAndLeaveOutTheCurrentPage)
{
    growTo(30);
    const PresentationModelPtr &presentation = frame->getPresentation();
    // The presentation's current index and the canvas's page have to be changed together, so that
    // both agree on page 30 as the current one. That leaves 29 pages to list: 12, 12 and 5.
    presentation->setCurrentIndex(29);
    canvas->setPage(presentation->getPages().at(29));
    const auto object = addRect(10, 10, 20, 20);

    OrderPopupMenu &shown = menuFor(object);
    for (QMenu *pages : {shown.getCopyToPageMenu(), shown.getMirrorToPageMenu()}) {
        EXPECT_EQ(textsOf(pages), pageItems(1, 12) << QStringLiteral("More..."));
        QMenu *more = pages->actions().last()->menu();
        ASSERT_NE(more, nullptr);
        EXPECT_EQ(textsOf(more), pageItems(13, 24) << QStringLiteral("More..."));
        QMenu *most = more->actions().last()->menu();
        ASSERT_NE(most, nullptr);
        EXPECT_EQ(textsOf(most), pageItems(25, 29));
    }

    // A second prepare builds the submenus anew.
    presentation->setCurrentIndex(0);
    canvas->setPage(presentation->getPages().at(0));
    const auto first = addRect(10, 10, 20, 20);
    menuFor(first);
    // The levels are cut by page number and not by number of items: with page 1 current the first
    // level holds only the 11 pages 2 to 12, and the second still begins at 13.
    EXPECT_EQ(textsOf(menu->getCopyToPageMenu()), pageItems(2, 12) << QStringLiteral("More..."));
    EXPECT_EQ(textsOf(menu->getCopyToPageMenu()->actions().last()->menu()),
              pageItems(13, 24) << QStringLiteral("More..."));
    // The nested menus of the earlier showings are gone.
    EXPECT_EQ(menu->getCopyToPageMenu()->findChildren<QMenu *>().size(), 2);
    // findChildren() also searches nested menus, so 2 stands for the menus of pages 13 to 24 and
    // 25 to 30. Menus left over from the first prepare would raise the count.
    EXPECT_EQ(menu->getMirrorToPageMenu()->findChildren<QMenu *>().size(), 2);

    // With 13 pages and the 13th current no "More..." is left empty.
    presentation->getPages().remove(13, 17);
    // Removing 17 of the 30 pages leaves 13, and index 12 is the last of them. The second level
    // would hold page 13 alone, and that is the current page, so no second level may be made.
    presentation->setCurrentIndex(12);
    canvas->setPage(presentation->getPages().at(12));
    EXPECT_EQ(textsOf(menuFor(addRect(10, 10, 20, 20)).getCopyToPageMenu()), pageItems(1, 12));
    EXPECT_TRUE(menu->getCopyToPageMenu()->findChildren<QMenu *>().isEmpty());
}

TEST_F(MenuTest, WithoutADocumentWindowThePageSubmenusStayEmpty)
{
    // A canvas outside any document window has no presentation to take pages from. The test needs
    // a menu of its own because it calls prepare() with this canvas instead of the fixture's.
    CanvasPanel alone;
    const auto object = redRect(0, 0, 10, 10);
    alone.addObject(object);
    OrderPopupMenu own;
    own.prepare(tool.get(), object, &alone);
    EXPECT_TRUE(own.getCopyToPageMenu()->isEmpty());
    EXPECT_TRUE(own.getMirrorToPageMenu()->isEmpty());
    // The object's layer is the only one in use and is not listed, so just the layer above and the
    // layer below remain.
    EXPECT_EQ(own.getSendToMenu()->actions().size(), 2);
}

TEST_F(MenuTest, MirrorToPagePutsTheSameObjectOnTheOtherPage)
{
    growTo(2);
    const SlideModelPtr second = frame->getPresentation()->getPages().at(1);
    const auto object = addRect(10, 10, 20, 20);
    // Page 1 is current and left out, so the first item of the submenu is page 2.
    menuFor(object).getMirrorToPageMenu()->actions().first()->trigger();
    ASSERT_EQ(second->getElements().size(), 1);
    EXPECT_EQ(second->getElements().first(), object);
    EXPECT_EQ(undoName(), QStringLiteral("Undo Mirror Object (1)"));
    // Both pages hold the same object, so moving it by 5 on one shows at once on the other: its
    // left edge goes from 10 to 15.
    object->translate(5, 0);
    EXPECT_EQ(second->getElements().first()->getBounds2D().left(), 15);

    undo().undo();
    EXPECT_TRUE(second->getElements().isEmpty());
    EXPECT_TRUE(canvas->containsObject(object));
}

TEST_F(MenuTest, CopyToPageAddsAClone)
{
    growTo(2);
    const SlideModelPtr second = frame->getPresentation()->getPages().at(1);
    const auto object = addRect(10, 10, 20, 20);
    menuFor(object).getCopyToPageMenu()->actions().first()->trigger();
    ASSERT_EQ(second->getElements().size(), 1);
    const XComponentPtr copy = second->getElements().first();
    EXPECT_NE(copy, object);
    // The copy must have an id of its own, because original and copy now exist side by side in one
    // document.
    EXPECT_NE(copy->getId(), object->getId());
    EXPECT_EQ(copy->getBounds2D(), object->getBounds2D());
    EXPECT_EQ(undoName(), QStringLiteral("Undo Copy (1)"));
    undo().undo();
    EXPECT_TRUE(second->getElements().isEmpty());
}

TEST_F(MenuTest, CopyToAllPagesMakesOneRecordWhenThereAreOtherPages)
{
    const auto object = addRect(10, 10, 20, 20);
    choose(object, OrderPopupMenu::COPY_TO_ALL);
    // With a single page there is no target, and an undo record that changes nothing must not be
    // left behind.
    EXPECT_TRUE(undo().getUndoList().isEmpty());

    growTo(3);
    choose(object, OrderPopupMenu::COPY_TO_ALL);
    // Two pages receive a copy but there is one record, so the single undo below has to empty both
    // of them.
    ASSERT_EQ(undo().getUndoList().size(), 1);
    EXPECT_EQ(undoName(), QStringLiteral("Undo Copy (1)"));
    const SlideModelList &pages = frame->getPresentation()->getPages();
    for (int i : {1, 2}) {
        ASSERT_EQ(pages.at(i)->getElements().size(), 1);
        EXPECT_NE(pages.at(i)->getElements().first(), object);
    }
    undo().undo();
    EXPECT_TRUE(pages.at(1)->getElements().isEmpty());
    EXPECT_TRUE(pages.at(2)->getElements().isEmpty());

    // Mirroring skips a page that holds the object already.
    pages.at(1)->addElement(object);
    choose(object, OrderPopupMenu::MIRROR_TO_ALL);
    EXPECT_EQ(pages.at(1)->getElements().size(), 1);
    // Only the third page gains the object; the second, which already held it, keeps one entry and
    // not two.
    EXPECT_EQ(pages.at(2)->getElements(), XComponentList{object});
    EXPECT_EQ(undoName(), QStringLiteral("Undo Mirror Object (1)"));
}

TEST_F(MenuTest, SendBackwardAndBringForwardKeepTheLayer)
{
    const auto a = addRect(0, 0, 10, 10);
    const auto b = addRect(20, 0, 10, 10);
    const auto c = addRect(40, 0, 10, 10);
    choose(c, OrderPopupMenu::SEND_BACKWARD);
    // Sending backward goes all the way to the back of the layer, past both a and b, and not just
    // one step.
    EXPECT_EQ(page->getElements(), (XComponentList{c, a, b}));
    EXPECT_EQ(undoName(), QStringLiteral("Undo Send Backward (1)"));
    choose(c, OrderPopupMenu::BRING_FORWARD);
    EXPECT_EQ(page->getElements(), (XComponentList{a, b, c}));
    // The number in brackets grows with the undo records: this is the second operation with the
    // first still in place. Where a test undoes a step before the next one, it stays at 1.
    EXPECT_EQ(undoName(), QStringLiteral("Undo Bring Forward (2)"));

    // On layer 5 while layer 0 is active: it stays on 5, at the top of it.
    const auto d = addRect(60, 0, 10, 10, 5);
    const auto e = addRect(80, 0, 10, 10, 5);
    const auto f = addRect(100, 0, 10, 10, 9);
    // The active layer differs from the object's on purpose. Bringing d forward must put it after
    // e, the last object on layer 5, and still before f on layer 9, without drawing it to layer 0.
    ASSERT_EQ(canvas->getActiveLayer(), 0);
    const XComponentList before = page->getElements();
    choose(d, OrderPopupMenu::BRING_FORWARD);
    EXPECT_EQ(d->getDepth(), 5);
    EXPECT_EQ(page->getElements(), (XComponentList{a, b, c, e, d, f}));
    undo().undo();
    EXPECT_EQ(page->getElements(), before);
    EXPECT_EQ(d->getDepth(), 5);
}

TEST_F(MenuTest, PaintBindingIsRecordedAndUndone)
{
    const auto shape = addRect(0, 0, 10, 10);
    ASSERT_FALSE(shape->isApplyTransformAll());
    choose(shape, OrderPopupMenu::BIND_PAINT);
    EXPECT_TRUE(shape->isApplyTransformAll());
    EXPECT_EQ(undoName(), QStringLiteral("Undo Bind Paint to Shape (1)"));
    undo().undo();
    EXPECT_FALSE(shape->isApplyTransformAll());

    const auto one = redRect(0, 0, 10, 10);
    const auto two = redRect(20, 0, 10, 10);
    // Both members are bound first, so that unbinding the group has something to change in each of
    // them.
    one->setApplyTransformAll(true);
    two->setApplyTransformAll(true);
    const auto group = groupOf({one, two});
    canvas->addObject(group);
    choose(group, OrderPopupMenu::UNBIND_PAINT);
    EXPECT_FALSE(one->isApplyTransformAll());
    EXPECT_FALSE(two->isApplyTransformAll());
    ASSERT_EQ(undo().getUndoList().size(), 1);
    const auto compound = std::dynamic_pointer_cast<UndoAtomCompound>(undo().getUndoList().first());
    ASSERT_TRUE(compound);
    // There is one atom for each member, wrapped in a compound, so the user sees one step and a
    // single undo binds both members again.
    EXPECT_EQ(compound->getAtoms().size(), 2);
    EXPECT_EQ(undoName(), QStringLiteral("Undo Unbind Paint from Shape (1)"));
    undo().undo();
    EXPECT_TRUE(one->isApplyTransformAll());
    EXPECT_TRUE(two->isApplyTransformAll());
}

TEST_F(MenuTest, LockingRecordsNothing)
{
    const auto shape = addRect(0, 0, 10, 10);
    choose(shape, OrderPopupMenu::LOCK_OBJECT);
    EXPECT_TRUE(shape->isLocked());
    choose(shape, OrderPopupMenu::UNLOCK_OBJECT);
    EXPECT_FALSE(shape->isLocked());
    // Locking changes the object but is not an undoable step; the user takes it back with the
    // unlock entry.
    EXPECT_TRUE(undo().getUndoList().isEmpty());
}

TEST_F(MenuTest, UngroupPutsTheMembersWhereTheGroupStood)
{
    const auto first = addRect(0, 0, 10, 10, 3);
    const auto one = redRect(0, 0, 10, 10, 3);
    const auto two = redRect(20, 0, 10, 10, 3);
    const auto group = groupOf({one, two});
    group->setDepth(3);
    canvas->addObject(group, true);
    const auto last = addRect(50, 0, 10, 10, 3);
    // The group lies between two neighbours on its own layer, which makes it visible whether the
    // members take its place or are added at the end.
    ASSERT_EQ(canvas->indexOfObject(group), 1);

    choose(group, OrderPopupMenu::UNGROUP);
    // The members keep their order within the group and together fill the gap it leaves, so what
    // is painted above or below them does not change.
    EXPECT_EQ(page->getElements(), (XComponentList{first, one, two, last}));
    EXPECT_EQ(one->getDepth(), 3);
    EXPECT_EQ(two->getDepth(), 3);
    EXPECT_EQ(message(), QStringLiteral("Objects ungrouped."));
    EXPECT_EQ(undoName(), QStringLiteral("Undo Ungroup (1)"));
    undo().undo();
    EXPECT_EQ(page->getElements(), (XComponentList{first, group, last}));
}

TEST_F(MenuTest, NothingHappensForAnObjectNoLongerOnThePage)
{
    const auto shape = addRect(0, 0, 10, 10);
    OrderPopupMenu &shown = menuFor(shape);
    // The object goes after the menu was prepared, so the menu still refers to something its
    // canvas no longer holds. The actions must notice this when they run, since their enabled
    // state dates from before.
    canvas->removeObject(shape);
    for (const QString &entry : {OrderPopupMenu::LOCK_OBJECT, OrderPopupMenu::BIND_PAINT,
                                 OrderPopupMenu::CONVERT_TO_BITMAP, OrderPopupMenu::SEND_BACKWARD})
        shown.findEntry(entry)->trigger();
    // This item would move the object to another layer, so the depth of 0 checked below shows that
    // the submenu is guarded as well.
    shown.getSendToMenu()->actions().first()->trigger();
    EXPECT_FALSE(shape->isLocked());
    EXPECT_FALSE(shape->isApplyTransformAll());
    EXPECT_EQ(shape->getDepth(), 0);
    EXPECT_TRUE(page->getElements().isEmpty());
    EXPECT_TRUE(undo().getUndoList().isEmpty());
}

TEST_F(MenuTest, ClosingResetsTheToolOnceAndActionsForgetTheObject)
{
    const auto shape = addRect(0, 0, 10, 10);
    menuFor(shape).popup(canvas->mapToGlobal(QPoint(20, 20)));
    ASSERT_TRUE(menu->isVisible());
    // Escape closes the menu without any entry running, and that alone must reset the tool.
    QTest::keyClick(menu, Qt::Key_Escape);
    EXPECT_FALSE(menu->isVisible());
    EXPECT_EQ(tool->resets, 1);

    // A click on an entry: the menu closes, then the entry runs.
    menuFor(shape).popup(canvas->mapToGlobal(QPoint(20, 20)));
    QAction *lock = menu->findEntry(OrderPopupMenu::LOCK_OBJECT);
    // A real click is needed here: trigger() would run the action without closing the menu and so
    // would not show that the entry still finds its object after the menu has closed.
    QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(lock).center());
    EXPECT_FALSE(menu->isVisible());
    // One reset for each of the two showings. Closing the menu and running the entry must not each
    // count as one.
    EXPECT_EQ(tool->resets, 2);
    EXPECT_TRUE(shape->isLocked());
    EXPECT_EQ(menu->getObject(), nullptr);
    EXPECT_EQ(menu->getCanvas(), nullptr);
    EXPECT_EQ(menu->getTool(), nullptr);
}

TEST_F(MenuTest, ExportSingleObjectHandsOverABoundCopyAtTheOrigin)
{
    const auto exporter = std::make_shared<RecordingExporter>();
    const ExporterScope installed(exporter);
    const auto shape = addRect(200, 100, 40, 30);
    // Remembered to show that binding and moving happen on the copy and leave the page object's
    // transform alone.
    const QTransform placed = shape->getTransform();

    // Not one of the menu's entries: an action with its command reaches the
    // handler all the same.
    QAction outside(OrderPopupMenu::EXPORT_OBJECT);
    menuFor(shape).addAction(&outside);
    outside.trigger();
    ASSERT_TRUE(exporter->exported);
    EXPECT_NE(exporter->exported, shape);
    EXPECT_TRUE(exporter->exported->isApplyTransformAll());
    EXPECT_EQ(exporter->exported->getHitBounds().topLeft(), QPoint(0, 0));
    // The bounds handed over are those of the moved copy, so an exporter can use them as they are
    // without knowing where the object stood on the page.
    EXPECT_EQ(exporter->exportedBounds, exporter->exported->getHitBounds());
    EXPECT_EQ(exporter->exportedPage, page);
    EXPECT_FALSE(shape->isApplyTransformAll());
    EXPECT_EQ(shape->getTransform(), placed);
    EXPECT_EQ(message(), QStringLiteral("The selected object is successfully exported."));

    exporter->outcome = SingleObjectExporter::Outcome::Failed;
    // The previous run made the menu forget the shape, so it is prepared again; the added action
    // stays in the menu throughout.
    menuFor(shape);
    outside.trigger();
    EXPECT_EQ(message(), QStringLiteral("Failed to export the selected object."));

    // A cancelled choice is no failure: nothing is shown.
    exporter->outcome = SingleObjectExporter::Outcome::Cancelled;
    messageLine.clear();
    menuFor(shape);
    outside.trigger();
    EXPECT_EQ(message(), QString());
    menu->removeAction(&outside);
}

TEST_F(MenuTest, ExportSingleObjectWritesTheChosenImageFile)
{
    QTemporaryDir dir;
    // Declared before the scripted prompter is installed, so that the earlier prompter comes back
    // when the test ends, even after a failed assertion.
    const PrompterRestorer restorer;
    // The answers are used up in order, one for each export: a file name, a cancelled dialog, and
    // a path below o.png. By the third export o.png is an ordinary file and cannot serve as a
    // folder, so that write has to fail.
    const auto log = ScriptedPrompter::installWith(
        {}, {{true, dir.filePath(QStringLiteral("o.png"))}, {false, {}}, {true, dir.filePath(QStringLiteral("o.png/x.png"))}});
    // The program's export, seen on its way.
    struct Watched : SelectionExport {
        Outcome exportObject(const XComponentPtr &element, const QRect &bounds, const SlideModelPtr &page) override
        {
            // Noted before passing the call on, because the written picture must have exactly the
            // size of the prepared copy, which the test cannot see otherwise.
            copyBounds = element->getHitBounds();
            return SelectionExport::exportObject(element, bounds, page);
        }
        QRect copyBounds;
    };
    const auto exporter = std::make_shared<Watched>();
    const ExporterScope installed(exporter);
    const auto shape = addRect(200, 100, 40, 30);
    QAction exportAction(OrderPopupMenu::EXPORT_OBJECT);
    menuFor(shape).addAction(&exportAction);

    exportAction.trigger();
    EXPECT_EQ(message(), QStringLiteral("The selected object is successfully exported."));
    const QImage written(dir.filePath(QStringLiteral("o.png")));
    ASSERT_FALSE(written.isNull());
    EXPECT_EQ(written.size(), exporter->copyBounds.size());
    EXPECT_EQ(written.pixel(written.width() / 2, written.height() / 2), qRgb(255, 0, 0));

    // Cancelled: nothing written, nothing told.
    messageLine.clear();
    menuFor(shape);
    exportAction.trigger();
    EXPECT_EQ(message(), QString());
    // A file that cannot be written is a failure.
    menuFor(shape);
    exportAction.trigger();
    EXPECT_EQ(message(), QStringLiteral("Failed to export the selected object."));
    // Only the first export left a file: neither the cancelled nor the failed one wrote anything
    // into the folder.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("o.png")});
    menu->removeAction(&exportAction);
}

TEST_F(MenuTest, TheHiddenEntriesDoNothingUntilTheirServiceIsThere)
{
    const auto shape = addRect(200, 100, 40, 30);
    QAction exportAction(OrderPopupMenu::EXPORT_OBJECT);
    QAction previewAction(OrderPopupMenu::PREVIEW_OBJECT);
    menuFor(shape).addAction(&exportAction);
    menu->addAction(&previewAction);
    // Cleared so that an empty line afterwards proves that triggering the export without an
    // exporter shows neither success nor failure.
    messageLine.clear();
    exportAction.trigger();
    EXPECT_EQ(message(), QString());
    menuFor(shape);
    previewAction.trigger();

    const auto host = std::make_shared<RecordingPreview>();
    PrintPreviewHost::install(host);
    menuFor(shape);
    previewAction.trigger();
    // Taken out right after the trigger and before the first ASSERT, which could otherwise leave
    // the test early with the host still installed.
    PrintPreviewHost::install(nullptr);
    ASSERT_TRUE(host->previewed);
    // The preview, like the export, gets a copy at the origin and not the object on the page.
    EXPECT_NE(host->previewed, shape);
    EXPECT_EQ(host->previewedBounds.topLeft(), QPoint(0, 0));
    EXPECT_EQ(host->previewedBounds, host->previewed->getHitBounds());
    EXPECT_TRUE(undo().getUndoList().isEmpty());
    menu->removeAction(&exportAction);
    menu->removeAction(&previewAction);
}
