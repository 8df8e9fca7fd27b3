// Binding a window, the modified flag, enabling, toggles and the export popup.
#include "EditorTestSupport.h"

#include "gui/CanvasPanel.h"
#include "gui/LayerBrowser.h"
#include "page/StateChangeNotifier.h"
#include "xundo/UndoManager.h"

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QTest>
#include <QToolButton>

namespace {

using EditorStateTest = EditorTest;

// The view state is written to each canvas before the editor is bound to its window, so the checks
// show what setWorkingCanvasFrame itself carries over to the toggles and the zoom box. The zooms
// 1.125 and 0.125 are exact in a float, so 112.5 and 12.5 are true ties; rounding half up would
// turn the last text into 13%. The 12.0 case covers the thousands separator.
TEST_F(EditorStateTest, BindingTakesTheWindowsViewState)
{
    struct Case
    {
        bool grid;
        bool snap;
        bool antialiased;
        float zoom;
        const char *zoomText;
    };
    // The locale's format rounds half to even: 112.5 gives 112.
    const Case cases[] = {{true, false, false, 1.125f, "112%"},
                          {false, true, true, 0.5439f, "54%"},
                          {false, false, true, 12.0f, "1,200%"},
                          {true, true, false, 0.125f, "12%"}};
    CanvasEditor &e = editor();
    for (const Case &c : cases) {
        // The fixture keeps each window until the test ends, so the editor moves from one live
        // window to the next, as when a user switches documents.
        CanvasInternalFrame *frame = openWindow();
        CanvasPanel *canvas = frame->getCanvas();
        canvas->setGridVisible(c.grid);
        canvas->setSnapToGrid(c.snap);
        canvas->setPageAntialiased(c.antialiased);
        canvas->setZoom(c.zoom);
        e.setWorkingCanvasFrame(frame);
        EXPECT_EQ(e.getGridToggle()->isChecked(), c.grid) << c.zoomText;
        EXPECT_EQ(e.getSnapToggle()->isChecked(), c.snap) << c.zoomText;
        // This toggle works the other way round from its canvas flag: checked means anti-aliasing
        // is off.
        EXPECT_EQ(e.getAntiAliasingToggle()->isChecked(), !c.antialiased) << c.zoomText;
        EXPECT_EQ(e.getZoomBox()->currentText(), QLatin1String(c.zoomText));
        // Binding has just written the zoom text, and the flag must be down again once it returns.
        EXPECT_FALSE(e.isUpdatingZoomBox());
        EXPECT_EQ(LayerBrowser::getLayerCanvas(), canvas);
        EXPECT_EQ(CanvasEditor::getCurrentEditor(), &e);
        EXPECT_EQ(e.getWorkingCanvas(), canvas);
        EXPECT_EQ(e.getWorkingUndoManager(), frame->getUndoManager());
    }
    // The editor's own zoom writing rounds half up, unlike the binding.
    e.setPercentZoom(1.125f);
    // The last window bound had zoom 0.125, so the box goes from 12% to 113%; 1.125 * 100 = 112.5
    // is rounded up here.
    EXPECT_EQ(e.getZoomBox()->currentText(), QStringLiteral("113%"));
}

TEST_F(EditorStateTest, BindingEnablesSaveExportAndPrintAndRegistersOnce)
{
    CanvasEditor &e = editor();
    CanvasInternalFrame *frame = openWindow();
    StateChangeNotifier &notifier = frame->getCanvas()->getNotifier();
    // Counted before binding, because the canvas may have observers of its own; only the
    // difference matters. Binding the same frame twice must add one observer, or each canvas
    // change would reach the editor twice.
    const int observers = notifier.countObservers();
    e.setWorkingCanvasFrame(frame);
    e.setWorkingCanvasFrame(frame);
    EXPECT_EQ(notifier.countObservers(), observers + 1);

    for (QToolButton *button : {e.getSaveButton(), e.getSaveCopyButton(), e.getPreviewButton()})
        EXPECT_TRUE(button->isEnabled()) << button->toolTip();
    for (QAction *item : {e.getSaveItem(), e.getSaveCopyItem(), e.getExportMenu()->menuAction(), e.getPrintItem()})
        EXPECT_TRUE(item->isEnabled()) << item->text();
    // A new window has no records, so undo and redo stay off while the save and print entries are
    // on.
    EXPECT_FALSE(e.getUndoButton()->isEnabled());
    EXPECT_FALSE(e.getRedoItem()->isEnabled());
}

TEST_F(EditorStateTest, SavedStateFollowsTheModifiedFlagAndCanvasChanges)
{
    CanvasEditor &e = editor();
    CanvasInternalFrame *frame = openWindow();
    CanvasPanel *canvas = frame->getCanvas();
    e.setWorkingCanvasFrame(frame);

    // Clearing the flag turns off both Save entries but leaves Save Copy usable, and the canvas
    // notifier must not be left marked as changed.
    e.setDocumentModified(false);
    EXPECT_TRUE(e.isDocumentSaved());
    EXPECT_FALSE(e.getSaveButton()->isEnabled());
    EXPECT_FALSE(e.getSaveItem()->isEnabled());
    EXPECT_TRUE(e.getSaveCopyItem()->isEnabled());
    EXPECT_FALSE(canvas->getNotifier().hasChanged());

    // The editor hears this because binding made it an observer of the canvas's notifier; no
    // editor method is called here.
    canvas->getNotifier().notifyStateChanged(canvas);
    EXPECT_FALSE(e.isDocumentSaved());
    EXPECT_TRUE(e.getSaveButton()->isEnabled());
    EXPECT_TRUE(e.getSaveItem()->isEnabled());

    // A disabled tool bar greys the button but does not save the document.
    e.setEnabled(false);
    EXPECT_FALSE(e.isEnabled());
    EXPECT_FALSE(e.isDocumentSaved());
    for (const QList<QAction *> *items : {&e.getFileMenuItems(), &e.getEditMenuItems(), &e.getToolMenuItems()}) {
        for (const QAction *item : *items)
            EXPECT_FALSE(item->isEnabled()) << item->text();
    }
    // Enabling the menu items is a separate step from enabling the editor: Purge comes on while
    // isEnabled() still reads false.
    e.setMenuItemsEnabled(true);
    EXPECT_FALSE(e.isEnabled()) << "the items alone";
    EXPECT_TRUE(e.getPurgeItem()->isEnabled());
    e.setEnabled(true);
    EXPECT_TRUE(e.isEnabled());
    // The document is still unsaved at this point, so Save has to come back on with the tool bar.
    EXPECT_TRUE(e.getSaveButton()->isEnabled());

    e.setDocumentModified(false);
    // The direct route to the unsaved state, without the test going through the notifier.
    e.notifyCanvasChanged();
    EXPECT_FALSE(e.isDocumentSaved());
}

TEST_F(EditorStateTest, AutoEditToggleDrivesTheToolsAutoEditMode)
{
    CanvasEditor &e = editor();
    e.show();
    QToolButton *autoEdit = e.getAutoEditToggle();
    // Taken before the first click, for the comparison at the end of the test.
    const QString ownBorder = autoEdit->styleSheet();
    // The toggle starts checked, so the first click switches auto-edit off. The mode is a static
    // of DrawAction shared by all tests; the fixture's destructor sets it back to true.
    QTest::mouseClick(autoEdit, Qt::LeftButton);
    EXPECT_FALSE(autoEdit->isChecked());
    EXPECT_FALSE(DrawAction::autoEditMode);
    EXPECT_TRUE(autoEdit->styleSheet().contains(QLatin1String("2px solid transparent"))) << autoEdit->styleSheet();
    QTest::mouseClick(autoEdit, Qt::LeftButton);
    EXPECT_TRUE(autoEdit->isChecked());
    EXPECT_TRUE(DrawAction::autoEditMode);

    // Selected toggles share one border, unselected ones another.
    QToolButton *grid = e.getGridToggle();
    const QString unselected = grid->styleSheet();
    EXPECT_EQ(e.getSnapToggle()->styleSheet(), unselected);
    QTest::mouseClick(grid, Qt::LeftButton);
    EXPECT_TRUE(grid->isChecked());
    EXPECT_NE(grid->styleSheet(), unselected);
    // Two clicks have left auto-edit checked, so its present style is the border for selected
    // toggles.
    EXPECT_EQ(grid->styleSheet(), autoEdit->styleSheet());
    EXPECT_NE(ownBorder, unselected);
}

TEST_F(EditorStateTest, ExportPopupLendsTheDeployEntries)
{
    CanvasEditor &e = editor();
    e.move(10, 10);
    e.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&e));
    // A copy of the list taken before the popup opens; the popup and the Deploy menu are both
    // compared with it, order included.
    const QList<QAction *> deploy = e.getDeployItems();
    ASSERT_EQ(deploy.size(), 3);

    QTest::mouseClick(e.getExportButton(), Qt::LeftButton);
    QMenu *popup = e.getExportPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->isVisible());
    EXPECT_EQ(popup->actions(), deploy);
    // The popup's corner lies 25 pixels below the top left corner of the button.
    EXPECT_EQ(popup->pos(), e.getExportButton()->mapToGlobal(QPoint(0, 25)));

    popup->hide();
    // The Deploy menu must hold its entries as soon as the popup is hidden, before the popup
    // object is deleted.
    EXPECT_EQ(e.getDeployMenu()->actions(), deploy);
    // The popup is deleted through a posted event, so the editor's pointer is checked for null
    // only after those events have run.
    flushDeletes();
    EXPECT_EQ(e.getExportPopup(), nullptr);

    // A second time works the same.
    QTest::mouseClick(e.getExportButton(), Qt::LeftButton);
    ASSERT_NE(e.getExportPopup(), nullptr);
    EXPECT_EQ(e.getExportPopup()->actions(), deploy);
    e.getExportPopup()->hide();
    EXPECT_EQ(e.getDeployMenu()->actions(), deploy);

    // Left open, the popup goes with the editor when the owner ends.
    QTest::mouseClick(e.getExportButton(), Qt::LeftButton);
    EXPECT_TRUE(e.getExportPopup()->isVisible());
}

} // namespace
