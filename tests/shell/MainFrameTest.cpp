/*
 * Drives the main frame through its getters, Qt signals and simulated clicks, then compares menus,
 * labels, windows and tools with fixed expectations. A test calls makeFrame() before addWindow(),
 * because addWindow() hands the new window to that frame. Dialog answers come from the fixture's
 * scripted prompter, and tests about tools install an activator that hands out a RecordingTool, so
 * that calls can be counted. The unit, the prompter and the activator are shared by the whole
 * process, and the fixture's destructor sets them back after each test.
 */
#include "ShellTestSupport.h"

#include "gui/CanvasEditor.h"
#include "gui/CanvasFrameNotifier.h"
#include "gui/CanvasPanel.h"
#include "gui/LayerBrowser.h"
#include "gui/LibraryPickerPanel.h"
#include "gui/MessageUnitPopup.h"
#include "gui/ObjectEditTabbedPane.h"
#include "gui/ShellLabel.h"
#include "gui/ShellPanel.h"
#include "page/SlideModel.h"
#include "util/UnitFormatter.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

namespace {

// Flattens a menu to its labels in order, with "-" for a separator, so that a single list
// comparison covers the items, their order and their grouping.
QStringList texts(const QMenu *menu)
{
    QStringList result;
    for (const QAction *item : menu->actions())
        result << (item->isSeparator() ? QStringLiteral("-") : item->text());
    return result;
}

// Finds the first action whose label matches exactly, or nullptr when there is none. The callers
// use the result at once, so the text passed in has to equal the label in full.
QAction *item(const QMenu *menu, const QString &text)
{
    for (QAction *action : menu->actions()) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

} // namespace

using MainFrameTest = ShellTest;

TEST_F(MainFrameTest, BuildsItsMenusToolBarAndExportedComponents)
{
    ::Test &main = makeFrame();
    EXPECT_EQ(main.windowTitle(), QStringLiteral("Stellarc"));
    EXPECT_EQ(::Test::mainFrame(), &main);

    QStringList fileItems = {QStringLiteral("New..."), QStringLiteral("Open..."), QStringLiteral("Import folder of files"),
                             QStringLiteral("Import bitmap image as slide"), QStringLiteral("Render XML"),
                             QStringLiteral("-"), QStringLiteral("Recent files"), QStringLiteral("-")};
    // The editor's own file menu sits between the frame's two groups. Its labels are read at run
    // time, so a change to that menu needs no change here.
    for (const QAction *editorItem : CanvasEditor::getInstance()->getFileMenu()->actions())
        fileItems << (editorItem->isSeparator() ? QStringLiteral("-") : editorItem->text());
    fileItems << QStringLiteral("-") << QStringLiteral("Exit");
    EXPECT_EQ(texts(main.getFileMenu()), fileItems);
    EXPECT_EQ(item(main.getFileMenu(), QStringLiteral("New..."))->shortcut(), QKeySequence(QStringLiteral("Ctrl+N")));
    EXPECT_EQ(item(main.getFileMenu(), QStringLiteral("Open..."))->shortcut(), QKeySequence(QStringLiteral("Ctrl+O")));
    EXPECT_EQ(main.getExitItem()->shortcut(), QKeySequence(QStringLiteral("Ctrl+W")));
    EXPECT_EQ(texts(main.getWindowMenu()),
              (QStringList{QStringLiteral("View task"), QStringLiteral("Close all"), QStringLiteral("Expand working space")}));
    EXPECT_EQ(texts(main.getHelpMenu()), (QStringList{QStringLiteral("View Quick Reference"), QStringLiteral("About Stellarc"),
                                                      QStringLiteral("Stellarc online")}));
    QStringList menus;
    for (const QAction *menu : main.menuBar()->actions())
        menus << menu->text();
    EXPECT_EQ(menus, (QStringList{QStringLiteral("File"), QStringLiteral("Edit"), QStringLiteral("Canvas"),
                                  QStringLiteral("Window"), QStringLiteral("Help")}));

    const QStringList tips = {QStringLiteral("Create new project"), QStringLiteral("Open vector graphics"),
                              QStringLiteral("Import all graphic files in a folder as slides"),
                              QStringLiteral("Import bitmap file as slide"),
                              QStringLiteral("Render XML file using XSL style sheet")};
    // Stops the test on a wrong count, because the loop below indexes both lists up to 4.
    ASSERT_EQ(main.getProjectButtons().size(), 5);
    for (int i = 0; i < 5; ++i) {
        QToolButton *button = main.getProjectButtons()[i];
        EXPECT_EQ(button->toolTip(), tips[i]);
        EXPECT_EQ(button->size(), QSize(25, 25));
        EXPECT_FALSE(button->icon().isNull()) << i;
        // For an icon without sizes, value(0) gives an invalid QSize, so the comparison fails
        // instead of reading past the end of the list.
        EXPECT_EQ(button->icon().availableSizes().value(0), QSize(20, 20));
    }
    EXPECT_FALSE(main.getProjectToolBar()->isFloatable());
    EXPECT_TRUE(main.getCommandPanel()->isAncestorOf(CanvasEditor::getInstance()));

    // Messages and status share one label, while coordinates have a label of their own.
    EXPECT_EQ(LayerBrowser::getMessageLabel(), main.getBriefMessageLabel());
    EXPECT_EQ(LayerBrowser::getStatusLabel(), main.getBriefMessageLabel());
    EXPECT_EQ(LayerBrowser::getCoordinateLabel(), main.getCoordinateLabel());
    EXPECT_TRUE(main.getOptionCorner()->isAncestorOf(ObjectEditTabbedPane::getInstance()));
    EXPECT_EQ(ObjectEditTabbedPane::getInstance()->tabPosition(), QTabWidget::South);
    EXPECT_EQ(main.getMainPanel()->sizeHint(), QSize(750, 560));
    EXPECT_EQ(main.getMainPanel()->getBackground(), QColor(153, 153, 153));
    EXPECT_EQ(main.getSidePanel()->minimumSize(), QSize(172, 300));
    EXPECT_EQ(main.getSideTabs()->tabPosition(), QTabWidget::South);

    // A tool bar put into the palette column turns vertical.
    auto *bar = new QToolBar;
    // Adding the bar to the layout also gives it a parent, which then owns it, so the test doesn't
    // delete it.
    main.getPaletteColumn()->layout()->addWidget(bar);
    EXPECT_EQ(bar->orientation(), Qt::Vertical);
}

TEST_F(MainFrameTest, UnitComboSetsUnitAndHintAndTheMessageLineOpensThePopup)
{
    ::Test &main = makeFrame();
    addWindow();
    struct Case
    {
        int index;
        QString item;
        int unit;
        QString hint;
    };
    // Row numbers and unit numbers differ: row 2, "point", is unit 3 and row 3, "cm", is unit 2.
    // The hints follow from 96 pixels to the inch: 96 / 72 = 1.333 for a point and 96 / 2.54 =
    // 37.80 for a centimetre. Row 0 comes last so that returning to pixels is a real change, which
    // must also replace the previous hint with a single space.
    const QList<Case> cases = {
        {1, QStringLiteral("inch"), 1, QStringLiteral("1 inch = 96 pixels")},
        {2, QStringLiteral("point"), 3, QStringLiteral("1 point = 1.333 pixels")},
        {3, QStringLiteral("cm"), 2, QStringLiteral("1 cm = 37.80 pixels")},
        {0, QStringLiteral("pixel"), 0, QStringLiteral(" ")},
    };
    QComboBox *combo = main.getUnitCombo();
    for (const Case &c : cases) {
        EXPECT_EQ(combo->itemText(c.index), c.item);
        combo->setCurrentIndex(c.index);
        // Qt sends activated() only when a user picks an entry, not on setCurrentIndex(), so the
        // test emits it by hand.
        emit combo->activated(c.index);
        EXPECT_EQ(UnitFormatter::getInstance().getUnit(), c.unit) << c.item.toStdString();
        EXPECT_EQ(combo->toolTip(), c.hint);
    }

    // The popup is made on the first click, so there is none yet.
    EXPECT_EQ(main.getMessageUnitPopup(), nullptr);
    ShellLabel *label = main.getBriefMessageLabel();
    QTest::mouseClick(label, Qt::LeftButton, Qt::NoModifier, QPoint(40, 5));
    MessageUnitPopup *popup = main.getMessageUnitPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->isVisible());
    // Mapping back into the label's coordinates keeps the check independent of where the frame is
    // on the screen. A click at (40, 5) puts the popup's corner at x 40, 60 pixels above the
    // label's top edge.
    EXPECT_EQ(label->mapFromGlobal(popup->pos()), QPoint(40, -60));
    QStringList items;
    for (const QAction *action : popup->actions())
        items << action->text();
    EXPECT_EQ(items, (QStringList{QStringLiteral("Number Format"), QStringLiteral("point"), QStringLiteral("inch"),
                                  QStringLiteral("cm")}));
    item(popup, QStringLiteral("cm"))->trigger();
    EXPECT_EQ(UnitFormatter::getInstance().getUnit(), 2);
    item(popup, QStringLiteral("point"))->trigger();
    EXPECT_EQ(UnitFormatter::getInstance().getUnit(), 3);
    // This entry is a heading: triggering it must leave the unit at 3, as set by "point" just
    // before.
    item(popup, QStringLiteral("Number Format"))->trigger();
    EXPECT_EQ(UnitFormatter::getInstance().getUnit(), 3);
    popup->hide();
    // Made once.
    QTest::mouseClick(label, Qt::LeftButton, Qt::NoModifier, QPoint(10, 5));
    EXPECT_EQ(main.getMessageUnitPopup(), popup);
    popup->hide();
}

TEST_F(MainFrameTest, TheAddedWindowWorksTheOthersHideAndTheTaskMenuSwitches)
{
    ::Test &main = makeFrame();
    CanvasInternalFrame *a = addWindow();
    a->setTitle(QStringLiteral("A"));
    CanvasInternalFrame *b = addWindow();
    b->setTitle(QStringLiteral("B"));
    // Adding B makes it the working window and hides A, so one window shows at a time. The editor
    // has to agree with the frame about which one that is.
    EXPECT_EQ(main.getWorkingCanvasFrame(), b);
    EXPECT_TRUE(a->isHidden());
    EXPECT_FALSE(b->isHidden());
    EXPECT_EQ(shownWindows(), 1);
    EXPECT_EQ(CanvasEditor::getInstance()->getWorkingCanvasFrame(), b);

    // The menu is not opened here, so it is rebuilt by hand before its actions are read.
    main.rebuildTaskMenu();
    QList<QAction *> items = main.getTaskMenu()->actions();
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[0]->text(), QStringLiteral("A"));
    EXPECT_EQ(items[1]->text(), QStringLiteral("B"));
    EXPECT_FALSE(items[0]->isChecked());
    EXPECT_TRUE(items[1]->isChecked());
    items[0]->trigger();
    EXPECT_EQ(main.getWorkingCanvasFrame(), a);
    EXPECT_EQ(main.windowTitle(), QStringLiteral("Stellarc - A"));
    EXPECT_TRUE(b->isHidden());
    EXPECT_FALSE(a->isHidden());
    // Opening the menu rebuilds it.
    emit main.getTaskMenu()->aboutToShow();
    // The actions are fetched again so that no pointer from before the rebuild is used.
    items = main.getTaskMenu()->actions();
    ASSERT_EQ(items.size(), 2);
    EXPECT_TRUE(items[0]->isChecked());
    EXPECT_FALSE(items[1]->isChecked());

    // The window's own list and its second notifier switch too.
    b->getSecondNotifier().notifyFrame(b);
    EXPECT_EQ(main.getWorkingCanvasFrame(), b);
    emit a->windowChosen(a);
    EXPECT_EQ(main.getWorkingCanvasFrame(), a);
}

TEST_F(MainFrameTest, ClosingShowsTheWindowAddedLastAndTheLastLeavesTheGreyArea)
{
    ::Test &main = makeFrame();
    // The activator captures this shared pointer by value, so the tool lives at least as long as
    // the activator stays installed.
    auto tool = std::make_shared<RecordingTool>();
    ::Test::setToolActivator([tool](const QString &key, CanvasPanel *canvas, UndoManager *undo) -> std::shared_ptr<ActiveTool> {
        if (key != QLatin1String("test"))
            return nullptr;
        tool->activate(canvas, undo);
        return tool;
    });
    QPointer<CanvasInternalFrame> a = addWindow();
    QPointer<CanvasInternalFrame> b = addWindow();
    QPointer<CanvasInternalFrame> c = addWindow();
    // Makes the oldest window the working one, so that closing it tells "added last" apart from
    // "next in the list".
    main.setWorkingCanvasFrame(a);
    main.actionPerformed(QStringLiteral("test"));
    ASSERT_EQ(main.getActiveTool(), tool);

    EXPECT_EQ(a->requestClose(false), CanvasInternalFrame::CloseResult::Closed);
    // With A, B and C open and A closed, the list is B, C. The frame goes to C, the last entry,
    // not to the neighbour B.
    EXPECT_EQ(main.getWorkingCanvasFrame(), c);
    EXPECT_EQ(main.getCanvasList(), (QList<CanvasInternalFrame *>{b, c}));
    EXPECT_EQ(shownWindows(), 1);
    EXPECT_FALSE(c->isHidden());
    // The tool follows onto the window now worked on.
    EXPECT_EQ(tool->lastCanvas, c->getCanvas());
    EXPECT_TRUE(c->getCanvas()->hasCanvasMouseListener(tool->mouseListener().get()));

    c->requestClose(false);
    b->requestClose(false);
    // Carries out pending deferred deletions before the windows left in the main panel are counted
    // and the panel is painted.
    flushDeletes();
    EXPECT_TRUE(main.getCanvasList().isEmpty());
    EXPECT_EQ(shownWindows(), 0);
    EXPECT_EQ(main.getActiveTool(), nullptr);
    // The count covers the whole test: the tool was deactivated once in total, although it had
    // followed from A to C on the way.
    EXPECT_EQ(tool->deactivations, 1);
    const QImage area = main.getMainPanel()->grab().toImage();
    EXPECT_EQ(QColor(area.pixel(area.width() / 2, area.height() / 2)), QColor(153, 153, 153));
    // Palette clicks do nothing without a window.
    const int activations = tool->activations;
    main.actionPerformed(QStringLiteral("test"));
    // Compared with the count saved above rather than a fixed number, since the earlier window
    // changes activate the tool as well.
    EXPECT_EQ(tool->activations, activations);
    EXPECT_EQ(main.getActiveTool(), nullptr);
}

TEST_F(MainFrameTest, PaletteClicksActivateTheToolOfTheKey)
{
    ::Test &main = makeFrame();
    auto tool = std::make_shared<RecordingTool>();
    ::Test::setToolActivator([tool](const QString &key, CanvasPanel *canvas, UndoManager *undo) -> std::shared_ptr<ActiveTool> {
        if (key != QLatin1String("test"))
            return nullptr;
        tool->activate(canvas, undo);
        return tool;
    });
    CanvasInternalFrame *window = addWindow();
    CanvasPanel *canvas = window->getCanvas();

    main.actionPerformed(QStringLiteral("test"));
    // One click gives two activations: the activator above calls activate() itself, and the second
    // call comes from the code that receives the tool.
    EXPECT_EQ(tool->activations, 2);
    EXPECT_EQ(tool->deactivations, 0);
    EXPECT_TRUE(canvas->hasCanvasMouseListener(tool->mouseListener().get()));
    EXPECT_TRUE(canvas->hasCanvasMouseMotionListener(tool->motionListener().get()));

    main.actionPerformed(QStringLiteral("test"));
    // A second click on the same key is not ignored. The running tool is deactivated once and then
    // activated twice more, which takes the count from 2 to 4.
    EXPECT_EQ(tool->deactivations, 1);
    EXPECT_EQ(tool->activations, 4);
    EXPECT_TRUE(canvas->hasCanvasMouseListener(tool->mouseListener().get()));

    // The activator returns nullptr for this key, yet the old tool is still deactivated and both
    // of its listeners leave the canvas.
    main.actionPerformed(QStringLiteral("no such tool"));
    EXPECT_EQ(main.getActiveTool(), nullptr);
    EXPECT_EQ(tool->deactivations, 2);
    EXPECT_FALSE(canvas->hasCanvasMouseListener(tool->mouseListener().get()));
    EXPECT_FALSE(canvas->hasCanvasMouseMotionListener(tool->motionListener().get()));
}

TEST_F(MainFrameTest, NewProjectFollowsTheSetupDialog)
{
    ::Test &main = makeFrame();
    // Answers are taken from the front of this list, and an empty list answers Ok. This Cancel
    // therefore serves one call, and the next newProject() gets Ok.
    prompts->setupAnswers = {Prompter::NewProjectAnswer::Cancel};
    EXPECT_EQ(main.newProject(), nullptr);
    EXPECT_TRUE(main.getCanvasList().isEmpty());

    // Marks the document modified first, so that the saved state checked below can only come from
    // making the project.
    CanvasEditor::getInstance()->setDocumentModified(true);
    PresentationModelPtr first = main.newProject();
    ASSERT_NE(first, nullptr);
    ASSERT_EQ(main.getCanvasList().size(), 1);
    EXPECT_EQ(main.getWorkingCanvasFrame()->getPresentation(), first);
    EXPECT_TRUE(CanvasEditor::getInstance()->isDocumentSaved());
    EXPECT_EQ(prompts->metaDataDialogs, 0);

    // The next project takes the working page's size.
    main.getWorkingCanvasFrame()->getCanvas()->getPage()->setDimension(QSize(640, 480));
    prompts->setupAnswers = {Prompter::NewProjectAnswer::Next};
    PresentationModelPtr second = main.newProject();
    ASSERT_NE(second, nullptr);
    // Next opens the metadata dialog, whereas the Ok answer before it left this count at 0.
    EXPECT_EQ(prompts->metaDataDialogs, 1);
    EXPECT_EQ(main.getCanvasList().size(), 2);
    EXPECT_EQ(main.getWorkingCanvasFrame()->getPresentation(), second);
    EXPECT_EQ(second->getPages().first()->getDimension(), QSize(640, 480));

    // The tool bar button and the menu item make one too.
    main.getProjectButtons()[0]->click();
    main.getNewItem()->trigger();
    // Two projects from above, one from the button and one from the menu item. The answer list is
    // empty again, so both dialogs return Ok.
    EXPECT_EQ(main.getCanvasList().size(), 4);
}

TEST_F(MainFrameTest, GraphicElementsHeaderStaysChecked)
{
    ::Test &main = makeFrame();
    auto *panel = main.getLibraryPanel()->findChild<LibraryPickerPanel *>();
    ASSERT_NE(panel, nullptr);
    QToolButton *header = panel->getHeaderButton();
    EXPECT_EQ(header->text(), QStringLiteral("Graphic Elements"));
    EXPECT_TRUE(header->isChecked());
    // A click would normally switch a checkable button off, but the header has to stay on.
    header->click();
    EXPECT_TRUE(header->isChecked());
    EXPECT_EQ(header->maximumSize(), QSize(120, 26));
    EXPECT_NE(panel->getPicker(), nullptr);
}
