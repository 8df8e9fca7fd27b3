// The main window once its last document window is gone, and before the
// first one.
#include "ShellTestSupport.h"

#include "MouseDrag.h"

#include "gui/CanvasEditor.h"
#include "gui/CanvasPanel.h"
#include "gui/ShellPanel.h"
#include "gui/XCollectionPanel.h"
#include "page/SlideModel.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QToolButton>

#include <functional>

namespace {

// Each entry of the editor's menus and each control of its tool bar with
// its enabled state, and the undo and redo labels.
QStringList entryStates(CanvasEditor &e)
{
    QStringList states;
    const auto state = [](bool enabled) { return enabled ? QStringLiteral(" on") : QStringLiteral(" off"); };
    for (const QAction *item : e.getFileMenuItems() + e.getEditMenuItems() + e.getToolMenuItems()) {
        if (!item->isSeparator())
            states << item->text() + state(item->isEnabled());
    }
    for (QAction *action : e.actions()) {
        QWidget *control = e.widgetForAction(action);
        if (auto *button = qobject_cast<QToolButton *>(control))
            states << button->toolTip() + state(button->isEnabled());
        else if (qobject_cast<QComboBox *>(control))
            states << QStringLiteral("zoom") + state(control->isEnabled());
    }
    return states;
}

std::string joined(const QStringList &states)
{
    return states.join(QStringLiteral(" | ")).toStdString();
}

// What needs a document and so is off while there is none.
void expectNoDocumentEntries(CanvasEditor &e, const char *when)
{
    for (const QAction *item : {e.getSaveItem(), e.getSaveCopyItem(), e.getUndoItem(), e.getRedoItem(),
                                e.getExportMenu()->menuAction(), e.getPrintItem(), e.getPurgeItem()})
        EXPECT_FALSE(item->isEnabled()) << when << ": " << item->text().toStdString();
    for (const QToolButton *button : {e.getSaveButton(), e.getSaveCopyButton(), e.getUndoButton(), e.getRedoButton()})
        EXPECT_FALSE(button->isEnabled()) << when << ": " << button->toolTip().toStdString();
    EXPECT_EQ(e.getUndoItem()->text().toStdString(), "Undo") << when;
    EXPECT_EQ(e.getRedoItem()->text().toStdString(), "Redo") << when;
    EXPECT_EQ(e.getUndoButton()->toolTip().toStdString(), "Undo") << when;
    EXPECT_EQ(e.getWorkingCanvasFrame(), nullptr) << when;
    // Nothing of the editor is left on: no entry does nothing when used.
    for (const QString &entry : entryStates(e))
        EXPECT_TRUE(entry.endsWith(QLatin1String(" off"))) << when << ": " << entry.toStdString();
}

class LastWindowTest : public ShellTest
{
protected:
    // The program's start: the main window with its blank project.
    ::Test &start()
    {
        frame = new ::Test(true);
        QApplication::setActiveWindow(frame);
        EXPECT_TRUE(QTest::qWaitForWindowActive(frame));
        return *frame;
    }

    // A rectangle drawn on the working window with the palette's rectangle
    // tool, as the user draws it.
    void drawRectangle()
    {
        CanvasInternalFrame *window = frame->getWorkingCanvasFrame();
        ASSERT_NE(window, nullptr);
        QTest::mouseClick(frame->getToolPalette()->getButton(QStringLiteral("RectangleTool")), Qt::LeftButton);
        CanvasPanel *canvas = window->getCanvas();
        mouseDrag(canvas, QPoint(60, 60), QPoint(140, 120));
        ASSERT_EQ(canvas->getPage()->getElements().size(), 1);
    }

    // "Close all" chosen in the Window menu with the mouse.
    void chooseCloseAll()
    {
        QMenuBar *bar = frame->menuBar();
        QMenu *windowMenu = frame->getWindowMenu();
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->actionGeometry(windowMenu->menuAction()).center());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(windowMenu));
        QTest::mouseClick(windowMenu, Qt::LeftButton, Qt::NoModifier,
                          windowMenu->actionGeometry(frame->getCloseAllItem()).center());
    }

    QList<CanvasInternalFrame *> windowsLeft() const
    {
        return frame->getMainPanel()->findChildren<CanvasInternalFrame *>();
    }
};

TEST_F(LastWindowTest, CloseAllAnsweredNoLeavesTheFrameAsBeforeAnyProject)
{
    ::Test &main = start();
    CanvasEditor &e = *CanvasEditor::getInstance();
    ASSERT_EQ(main.getCanvasList().size(), 1);
    const QStringList startStates = entryStates(e);

    drawRectangle();
    QTest::keyClick(&main, Qt::Key_N, Qt::ControlModifier);
    ASSERT_EQ(main.getCanvasList().size(), 2);
    drawRectangle();
    ASSERT_FALSE(e.isDocumentSaved());
    ASSERT_TRUE(e.getUndoItem()->isEnabled());

    prompts->answers = {Prompter::Answer::No, Prompter::Answer::No};
    chooseCloseAll();
    ASSERT_EQ(prompts->questions.size(), 2);
    EXPECT_TRUE(prompts->questions[0].startsWith(QLatin1String("Save changes of "))) << prompts->questions[0].toStdString();
    flushDeletes();
    EXPECT_TRUE(main.getCanvasList().isEmpty());
    EXPECT_TRUE(windowsLeft().isEmpty());
    EXPECT_EQ(main.windowTitle().toStdString(), "Stellarc");
    expectNoDocumentEntries(e, "after Close all");
    // The commands of the keyboard do nothing either.
    QTest::keyClick(&main, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(prompts->questions.size(), 2);
    EXPECT_TRUE(prompts->messages.isEmpty()) << prompts->messages.join(QLatin1Char('\n')).toStdString();

    // A new project comes with the states of the program's start.
    QTest::keyClick(&main, Qt::Key_N, Qt::ControlModifier);
    ASSERT_EQ(main.getCanvasList().size(), 1);
    EXPECT_EQ(joined(entryStates(e)), joined(startStates));
    EXPECT_EQ(e.getWorkingCanvasFrame(), main.getWorkingCanvasFrame());
    EXPECT_TRUE(main.windowTitle().startsWith(QLatin1String("Stellarc - "))) << main.windowTitle().toStdString();
    EXPECT_EQ(main.windowTitle(), QStringLiteral("Stellarc - ") + main.getWorkingCanvasFrame()->getTitle())
        << main.windowTitle().toStdString();
    // And it is drawn on and undone as the first one was.
    drawRectangle();
    EXPECT_FALSE(e.isDocumentSaved());
    QTest::mouseClick(e.getUndoButton(), Qt::LeftButton);
    EXPECT_TRUE(main.getWorkingCanvasFrame()->getCanvas()->getPage()->getElements().isEmpty());
}

TEST_F(LastWindowTest, EveryWayTheLastWindowGoesUnbindsTheEditor)
{
    struct Case
    {
        const char *name;
        std::function<void(::Test &, CanvasInternalFrame *)> close;
    };
    const Case cases[] = {
        {"Close all", [](::Test &main, CanvasInternalFrame *) { main.getCloseAllItem()->trigger(); }},
        {"close button",
         [](::Test &, CanvasInternalFrame *window) { QTest::mouseClick(window->getCloseButton(), Qt::LeftButton); }},
        {"dispose", [](::Test &, CanvasInternalFrame *window) { window->dispose(); }},
    };
    for (const Case &c : cases) {
        ::Test &main = start();
        CanvasEditor &e = *CanvasEditor::getInstance();
        const QStringList startStates = entryStates(e);
        drawRectangle();
        QPointer<CanvasInternalFrame> window = main.getWorkingCanvasFrame();
        prompts->answers = {Prompter::Answer::No};
        c.close(main, window);
        flushDeletes();
        EXPECT_TRUE(window.isNull()) << c.name;
        EXPECT_TRUE(main.getCanvasList().isEmpty()) << c.name;
        EXPECT_EQ(main.windowTitle().toStdString(), "Stellarc") << c.name;
        expectNoDocumentEntries(e, c.name);

        // A new project turns them on again.
        main.getNewItem()->trigger();
        EXPECT_EQ(joined(entryStates(e)), joined(startStates)) << c.name;
        delete frame.data();
        flushDeletes();
    }
}

TEST_F(LastWindowTest, TheWindowsThatStayKeepTheEntriesOn)
{
    ::Test &main = start();
    CanvasEditor &e = *CanvasEditor::getInstance();
    CanvasInternalFrame *first = main.getWorkingCanvasFrame();
    first->setTitle(QStringLiteral("First"));
    drawRectangle();
    addWindow()->setTitle(QStringLiteral("Second"));
    QPointer<CanvasInternalFrame> second = main.getWorkingCanvasFrame();

    // The second window goes without a question; the first, modified, is
    // worked on again with its edit and its unsaved mark.
    second->dispose();
    flushDeletes();
    EXPECT_TRUE(second.isNull());
    EXPECT_EQ(main.getCanvasList(), QList<CanvasInternalFrame *>{first});
    EXPECT_EQ(main.getWorkingCanvasFrame(), first);
    EXPECT_EQ(e.getWorkingCanvasFrame(), first);
    EXPECT_EQ(main.windowTitle().toStdString(), "Stellarc - First");
    EXPECT_TRUE(e.getSaveButton()->isEnabled());
    EXPECT_TRUE(e.getUndoItem()->isEnabled());
    EXPECT_TRUE(e.getSaveCopyItem()->isEnabled());
    EXPECT_TRUE(prompts->questions.isEmpty());
}

TEST_F(LastWindowTest, BeforeTheFirstProjectNothingNeedingADocumentIsOn)
{
    // The start's project cancelled in its setup dialog.
    prompts->setupAnswers = {Prompter::NewProjectAnswer::Cancel};
    ::Test &main = start();
    ASSERT_TRUE(main.getCanvasList().isEmpty());
    EXPECT_EQ(main.windowTitle().toStdString(), "Stellarc");
    expectNoDocumentEntries(*CanvasEditor::getInstance(), "at the start");
    // The main window's own commands stay on.
    for (const QAction *item : {main.getNewItem(), main.getExitItem(), main.getCloseAllItem()})
        EXPECT_TRUE(item->isEnabled()) << item->text().toStdString();

    QTest::keyClick(&main, Qt::Key_N, Qt::ControlModifier);
    ASSERT_EQ(main.getCanvasList().size(), 1);
    EXPECT_TRUE(CanvasEditor::getInstance()->getSaveCopyItem()->isEnabled());
    EXPECT_TRUE(CanvasEditor::getInstance()->getPrintItem()->isEnabled());
}

} // namespace
