// The view commands of the Tool menu and the tool bar: grid, snapping,
// guides, anti-aliasing and the display aids, and the texts that name each
// command's next action.
#include "EditorTestSupport.h"

#include "gui/CanvasPanel.h"
#include "gui/GridSizePopup.h"
#include "page/GuideLineSet.h"
#include "page/PresentationModel.h"
#include "page/SlideModel.h"
#include "xundo/UndoManager.h"

#include <QAction>
#include <QTest>
#include <QToolButton>

namespace {

// Binds one window with default view settings, and shows the editor first because the tests click
// its buttons and compare popup positions on the screen.
class ViewCommandsTest : public EditorTest
{
protected:
    void SetUp() override
    {
        editor().move(10, 10);
        editor().show();
        // If this fails, googletest skips the test body, so `frame` and `canvas` are not used
        // while null.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor()));
        frame = openWindow();
        editor().setWorkingCanvasFrame(frame);
        canvas = frame->getCanvas();
    }
    // Runs even when a test stops at a failed ASSERT, so a popup left open is closed before the
    // windows are destroyed.
    void TearDown() override { editor().getGridSizePopup()->hide(); }

    CanvasInternalFrame *frame = nullptr;
    CanvasPanel *canvas = nullptr;
};

TEST_F(ViewCommandsTest, GridItemAndToggleShowTheGridAndOpenTheGridSizePopup)
{
    CanvasEditor &e = editor();
    QAction *item = e.getShowGridItem();
    QToolButton *toggle = e.getGridToggle();
    GridSizePopup *popup = e.getGridSizePopup();
    // The popup opens 20 pixels left of and 30 below the toggle's top left corner, whichever of
    // the two controls was used.
    const QPoint popupAt = toggle->mapToGlobal(QPoint(-20, 30));
    EXPECT_EQ(item->text(), QStringLiteral("Show grid"));

    // The item's text names the next action, not the present state, so it turns to "Hide grid"
    // once the grid shows.
    item->trigger();
    EXPECT_TRUE(canvas->isGridVisible());
    EXPECT_TRUE(toggle->isChecked());
    EXPECT_EQ(item->text(), QStringLiteral("Hide grid"));
    EXPECT_TRUE(popup->isVisible());
    EXPECT_EQ(popup->pos(), popupAt);
    // Closed by hand, so that the next visibility check shows whether hiding the grid opens it
    // again.
    popup->hide();

    item->trigger();
    EXPECT_FALSE(canvas->isGridVisible());
    EXPECT_FALSE(toggle->isChecked());
    EXPECT_EQ(item->text(), QStringLiteral("Show grid"));
    EXPECT_FALSE(popup->isVisible()) << "hiding the grid asks for no size";

    // The toggle must have the same effects as the item: grid, item text and popup all follow.
    QTest::mouseClick(toggle, Qt::LeftButton);
    EXPECT_TRUE(canvas->isGridVisible());
    EXPECT_EQ(item->text(), QStringLiteral("Hide grid"));
    EXPECT_TRUE(popup->isVisible());
    EXPECT_EQ(popup->pos(), popupAt);
    EXPECT_EQ(e.getGridSizePopup(), popup) << "the one popup of the editor";
    popup->hide();

    QTest::mouseClick(toggle, Qt::LeftButton);
    EXPECT_FALSE(canvas->isGridVisible());
    EXPECT_EQ(item->text(), QStringLiteral("Show grid"));
    EXPECT_FALSE(popup->isVisible());
}

TEST_F(ViewCommandsTest, SnapToggleAndItemMirrorEachOther)
{
    CanvasEditor &e = editor();
    // Snapping to the grid starts off. Either control changes the canvas, and the other one must
    // follow without being clicked.
    QTest::mouseClick(e.getSnapToggle(), Qt::LeftButton);
    EXPECT_TRUE(canvas->isSnapToGrid());
    EXPECT_TRUE(e.getSnapToGridItem()->isChecked());
    e.getSnapToGridItem()->trigger();
    EXPECT_FALSE(canvas->isSnapToGrid());
    EXPECT_FALSE(e.getSnapToggle()->isChecked());
    e.getSnapToGridItem()->trigger();
    EXPECT_TRUE(canvas->isSnapToGrid());
    EXPECT_TRUE(e.getSnapToggle()->isChecked());

    // Snapping to guides is a setting of its own: it starts on and is not affected by the grid
    // snapping switched above.
    EXPECT_TRUE(canvas->isSnapToGuides());
    e.getSnapToGuidesItem()->trigger();
    EXPECT_FALSE(canvas->isSnapToGuides());
    e.getSnapToGuidesItem()->trigger();
    EXPECT_TRUE(canvas->isSnapToGuides());
}

TEST_F(ViewCommandsTest, GuidesShowOrHideAndGoBehindOrInFrontInCanvasAndPresentation)
{
    CanvasEditor &e = editor();
    const PresentationModelPtr presentation = frame->getPresentation();
    QAction *shown = e.getHideGuidesItem();
    QAction *back = e.getGuidesBackItem();

    // Guides start visible, so the first choice hides them. Canvas and presentation each hold the
    // flag, and the command has to change both or they would disagree.
    shown->trigger();
    EXPECT_FALSE(canvas->isGuidesVisible());
    EXPECT_FALSE(presentation->isGuidesVisible());
    EXPECT_EQ(shown->text(), QStringLiteral("Show guides"));
    shown->trigger();
    EXPECT_TRUE(canvas->isGuidesVisible());
    EXPECT_TRUE(presentation->isGuidesVisible());
    EXPECT_EQ(shown->text(), QStringLiteral("Hide guides"));

    EXPECT_EQ(back->text(), QStringLiteral("Send guides to back"));
    back->trigger();
    EXPECT_TRUE(canvas->isGuidesBehind());
    // The two flags have opposite senses: behind in the canvas means not on top in the
    // presentation.
    EXPECT_FALSE(presentation->isGuidesOnTop()) << "the presentation keeps the same state the other way round";
    EXPECT_EQ(back->text(), QStringLiteral("Bring guides to front"));
    back->trigger();
    EXPECT_FALSE(canvas->isGuidesBehind());
    EXPECT_TRUE(presentation->isGuidesOnTop());
    EXPECT_EQ(back->text(), QStringLiteral("Send guides to back"));
}

TEST_F(ViewCommandsTest, AntiAliasingItemAndToggle)
{
    CanvasEditor &e = editor();
    QAction *item = e.getAntiAliasingItem();
    QToolButton *toggle = e.getAntiAliasingToggle();
    // Anti-aliasing starts on, so this turns it off and checks the toggle, whose checked state
    // means off. The steps below cover both controls in both directions.
    item->trigger();
    EXPECT_FALSE(canvas->isPageAntialiased());
    EXPECT_TRUE(toggle->isChecked());
    EXPECT_EQ(item->text(), QStringLiteral("Turn on anti-aliasing"));

    QTest::mouseClick(toggle, Qt::LeftButton);
    EXPECT_FALSE(toggle->isChecked());
    EXPECT_TRUE(canvas->isPageAntialiased());
    EXPECT_EQ(item->text(), QStringLiteral("Turn off anti-aliasing"));
    QTest::mouseClick(toggle, Qt::LeftButton);
    EXPECT_FALSE(canvas->isPageAntialiased());
    EXPECT_EQ(item->text(), QStringLiteral("Turn on anti-aliasing"));
    item->trigger();
    EXPECT_TRUE(canvas->isPageAntialiased());
    EXPECT_FALSE(toggle->isChecked());
}

TEST_F(ViewCommandsTest, DisplayAidsCopyTheirItemsIntoTheCanvas)
{
    CanvasEditor &e = editor();
    EXPECT_FALSE(canvas->isShowLayerLabels());
    e.getShowLayerInfoItem()->trigger();
    EXPECT_TRUE(canvas->isShowLayerLabels());
    // Lock labels start on while layer labels start off; switching one must leave the other as it
    // was.
    EXPECT_TRUE(canvas->isShowLockLabels());
    e.getShowLockStatusItem()->trigger();
    EXPECT_FALSE(canvas->isShowLockLabels());
    e.getShowLayerInfoItem()->trigger();
    EXPECT_FALSE(canvas->isShowLayerLabels());
}

TEST_F(ViewCommandsTest, BindingShowsTheTextsTogglesAndItemsOfTheWindow)
{
    CanvasEditor &e = editor();
    CanvasInternalFrame *other = openWindow();
    CanvasPanel *otherCanvas = other->getCanvas();
    // Each of the eight settings gets the opposite of its default, so a control that binding
    // forgot would show the wrong value. The other window is still the bound one while they are
    // set.
    otherCanvas->setGridVisible(true);
    otherCanvas->setSnapToGrid(true);
    otherCanvas->setSnapToGuides(false);
    otherCanvas->setGuidesVisible(false);
    otherCanvas->setGuidesBehind(true);
    otherCanvas->setPageAntialiased(false);
    otherCanvas->setShowLayerLabels(true);
    otherCanvas->setShowLockLabels(false);

    // Four item texts come first, then the grid, snap and anti-aliasing toggles, then the items
    // for snapping to grid, snapping to guides, layer info and lock status. One string lets a
    // single comparison cover them all.
    auto state = [&e] {
        return QStringList{e.getShowGridItem()->text(),
                           e.getHideGuidesItem()->text(),
                           e.getGuidesBackItem()->text(),
                           e.getAntiAliasingItem()->text(),
                           QString::number(int(e.getGridToggle()->isChecked())),
                           QString::number(int(e.getSnapToggle()->isChecked())),
                           QString::number(int(e.getAntiAliasingToggle()->isChecked())),
                           QString::number(int(e.getSnapToGridItem()->isChecked())),
                           QString::number(int(e.getSnapToGuidesItem()->isChecked())),
                           QString::number(int(e.getShowLayerInfoItem()->isChecked())),
                           QString::number(int(e.getShowLockStatusItem()->isChecked()))}
            .join(QLatin1Char('|'));
    };
    e.setWorkingCanvasFrame(other);
    // The toggles read 1|1|1, the third because anti-aliasing is off. The items read 1|0|1|0: grid
    // snapping on, guide snapping off, layer labels on, lock labels off.
    EXPECT_EQ(state(), QStringLiteral("Hide grid|Show guides|Bring guides to front|Turn on anti-aliasing|1|1|1|1|0|1|0"));
    // Going back must restore each value, which shows that the state is kept by the canvas and not
    // by the editor's controls.
    e.setWorkingCanvasFrame(frame);
    EXPECT_EQ(state(), QStringLiteral("Show grid|Hide guides|Send guides to back|Turn off anti-aliasing|0|0|0|0|1|0|1"));

    // Each next choice does what its item says, on the window bound.
    e.setWorkingCanvasFrame(other);
    // The grid is visible in this window, so the command hides it; a command still working from
    // the first window's state would show it.
    e.getShowGridItem()->trigger();
    e.getGridSizePopup()->hide();
    e.getHideGuidesItem()->trigger();
    e.getGuidesBackItem()->trigger();
    e.getAntiAliasingItem()->trigger();
    e.getSnapToGuidesItem()->trigger();
    EXPECT_FALSE(otherCanvas->isGridVisible());
    EXPECT_TRUE(otherCanvas->isGuidesVisible());
    EXPECT_FALSE(otherCanvas->isGuidesBehind());
    EXPECT_TRUE(otherCanvas->isPageAntialiased());
    EXPECT_TRUE(otherCanvas->isSnapToGuides());
    EXPECT_TRUE(canvas->isGuidesVisible()) << "the other window is left alone";
}

TEST_F(ViewCommandsTest, ClearGuidesGivesThePageNewEmptySetsWithoutAnUndoStep)
{
    CanvasEditor &e = editor();
    // The page uses the default size of openWindow, 400 by 300, which the lengths checked below
    // rely on.
    const SlideModelPtr page = canvas->getPage();
    for (int x : {10, 50, 90})
        page->getXGuides()->toggleGuideAt(x);
    for (int y : {20, 60})
        page->getYGuides()->toggleGuideAt(y);
    // Because the clone shares the guide sets, emptying them in place would clear the clone too.
    // The command therefore has to give the page new sets.
    const SlideModelPtr clone = page->clone();
    ASSERT_EQ(clone->getXGuides(), page->getXGuides()) << "the clone shares the sets";
    // Holding the old set also keeps its address in use, so the inequality below cannot fail
    // through a new set being placed there.
    const GuideLineSetPtr oldVertical = page->getXGuides();
    // Starts from a saved document, so that the enabled Save entries below are the work of the
    // command.
    e.setDocumentModified(false);

    e.getClearGuidesItem()->trigger();
    EXPECT_FALSE(page->getXGuides()->hasGuides());
    EXPECT_FALSE(page->getYGuides()->hasGuides());
    EXPECT_NE(page->getXGuides(), oldVertical);
    EXPECT_TRUE(page->getXGuides()->isVertical());
    EXPECT_FALSE(page->getYGuides()->isVertical());
    // A vertical guide runs along the page's height and a horizontal one along its width, so the
    // new sets must not have their lengths swapped.
    EXPECT_EQ(page->getXGuides()->getLength(), 300) << "the page's height";
    EXPECT_EQ(page->getYGuides()->getLength(), 400) << "the page's width";
    EXPECT_TRUE(e.getSaveButton()->isEnabled());
    EXPECT_TRUE(e.getSaveItem()->isEnabled());
    EXPECT_FALSE(e.isDocumentSaved());
    EXPECT_TRUE(frame->getUndoManager()->getUndoList().isEmpty()) << "not an undo step";
    // The clone still holds the old sets with all five guides.
    EXPECT_EQ(clone->getXGuides()->getPositions(), (QList<int>{10, 50, 90}));
    EXPECT_EQ(clone->getYGuides()->getPositions(), (QList<int>{20, 60}));
}

} // namespace
