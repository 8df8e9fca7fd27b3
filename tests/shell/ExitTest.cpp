/*
 * Ending the program, closing all windows and docking the tool panel are run on a real main frame,
 * with scripted answers in place of the user's. The prompter takes its replies from
 * prompts->answers and records its questions and messages, while exitLog lists the exit steps in
 * the order they ran. An exit logs "history" even when a window then refuses to close, and "temp"
 * and "quit 0" follow only once the windows are gone. Frames and dialogs may be deleted late, so
 * flushDeletes() has to run before a test checks that one has disappeared.
 */
#include "ShellTestSupport.h"

#include "gui/CanvasEditor.h"
#include "gui/CanvasFrameNotifier.h"
#include "gui/CanvasFrameObserver.h"

#include <QAction>
#include <QCloseEvent>
#include <QApplication>
#include <QDialog>
#include <QTabWidget>

#include <stdexcept>

namespace {

// Makes closing a window fail with a known text, which the test later looks for among the shown
// messages.
class ThrowingObserver : public CanvasFrameObserver
{
public:
    void update(CanvasFrameNotifier &, CanvasInternalFrame *) override { throw std::runtime_error("disk gone"); }
};

} // namespace

class ExitTest : public ShellTest
{
protected:
    // Three windows, the working (last) one modified, or all of them.
    void openThree(bool allModified = false)
    {
        makeFrame();
        for (int i = 0; i < 3; ++i) {
            addWindow();
            // The flag goes to the working window's document, so it has to be set straight after
            // each addWindow(). By default the windows get false, false and true.
            CanvasEditor::getInstance()->setDocumentModified(allModified || i == 2);
        }
    }
};

TEST_F(ExitTest, CancelOrAClosedQuestionKeepsTheProgramRunning)
{
    for (Prompter::Answer answer : {Prompter::Answer::Cancel, Prompter::Answer::Closed}) {
        openThree();
        prompts->answers = {answer};
        EXPECT_FALSE(frame->exitApplication());
        EXPECT_EQ(frame->getCanvasList().size(), 3);
        // One question for three windows: only the modified one asks, and its answer ends the
        // exit.
        EXPECT_EQ(prompts->questions.size(), 1);
        EXPECT_EQ(exitLog, QStringList{QStringLiteral("history")});
        EXPECT_EQ(::Test::mainFrame(), frame.data());
        EXPECT_TRUE(frame->isVisible());
        // Each round needs a frame of its own, and the recorded questions and steps are cleared
        // too, because the checks above compare exact counts and lists.
        delete frame.data();
        flushDeletes();
        prompts->questions.clear();
        exitLog.clear();
    }
}

TEST_F(ExitTest, NoClosesAllThenSavesHistoryDeletesTemporaryFoldersAndQuits)
{
    openThree();
    // The list is copied before the exit empties it. QPointer turns null when its window is
    // deleted, so the check below accepts a window that is already gone as well as one that is
    // closed and still awaits deletion.
    QList<QPointer<CanvasInternalFrame>> windows;
    for (CanvasInternalFrame *window : frame->getCanvasList())
        windows << window;
    prompts->answers = {Prompter::Answer::No};
    EXPECT_TRUE(frame->exitApplication());
    EXPECT_EQ(prompts->questions.size(), 1);
    EXPECT_TRUE(frame->getCanvasList().isEmpty());
    for (const QPointer<CanvasInternalFrame> &window : windows)
        EXPECT_TRUE(!window || window->isClosed());
    EXPECT_EQ(exitLog, (QStringList{QStringLiteral("history"), QStringLiteral("temp"), QStringLiteral("quit 0")}));
    // The frame is no longer registered as the main frame as soon as the exit returns, but the
    // object itself goes only with the deferred deletes.
    EXPECT_EQ(::Test::mainFrame(), nullptr);
    flushDeletes();
    EXPECT_EQ(frame, nullptr);
}

TEST_F(ExitTest, SixtyUnmodifiedWindowsAllClose)
{
    makeFrame();
    for (int i = 0; i < 60; ++i)
        addWindow(QSize(50, 50));
    CanvasEditor::getInstance()->setDocumentModified(false);
    EXPECT_TRUE(frame->exitApplication());
    // No answers were scripted, since windows without changes are to close unasked.
    EXPECT_TRUE(prompts->questions.isEmpty());
    EXPECT_EQ(exitLog.last(), QStringLiteral("quit 0"));
}

TEST_F(ExitTest, AFailingCloseStopsTheExitAndShowsItsMessage)
{
    makeFrame();
    addWindow();
    CanvasInternalFrame *working = addWindow();
    CanvasEditor::getInstance()->setDocumentModified(false);
    // The local pointer keeps the observer alive through both attempts to close.
    auto observer = std::make_shared<ThrowingObserver>();
    working->getClosingNotifier().addObserver(observer);
    EXPECT_FALSE(frame->exitApplication());
    EXPECT_EQ(prompts->messages, QStringList{QStringLiteral("disk gone")});
    EXPECT_EQ(exitLog, QStringList{QStringLiteral("history")});
    EXPECT_EQ(::Test::mainFrame(), frame.data());
    // Both windows are still there, so the working window, the one that fails, is tried before the
    // other and its failure ends the loop.
    EXPECT_EQ(frame->getCanvasList().size(), 2);
    // "Close all" stops there too, without letting the failure out.
    frame->closeAll();
    // The messages add up: one from the exit and one from this call.
    EXPECT_EQ(prompts->messages.size(), 2);
    EXPECT_EQ(frame->getCanvasList().size(), 2);
}

TEST_F(ExitTest, TheCloseBoxRunsTheExit)
{
    openThree();
    prompts->answers = {Prompter::Answer::Cancel};
    QCloseEvent event;
    QCoreApplication::sendEvent(frame.data(), &event);
    // A new QCloseEvent starts out accepted, so false shows that the frame's handler refused it.
    EXPECT_FALSE(event.isAccepted());
    EXPECT_EQ(prompts->questions.size(), 1);
    EXPECT_EQ(frame->getCanvasList().size(), 3);
}

TEST_F(ExitTest, CloseAllStopsAtACancel)
{
    openThree(true);
    prompts->answers = {Prompter::Answer::No, Prompter::Answer::Cancel};
    frame->getCloseAllItem()->trigger();
    // The first window closes on No and the second stays on Cancel, which leaves 3 - 1 = 2. The
    // third is never asked.
    EXPECT_EQ(frame->getCanvasList().size(), 2);
    EXPECT_EQ(prompts->questions.size(), 2);
    EXPECT_TRUE(exitLog.isEmpty());

    prompts->answers = {Prompter::Answer::No, Prompter::Answer::No};
    frame->closeAll();
    EXPECT_TRUE(frame->getCanvasList().isEmpty());
    // Closing every window is not an exit: none of the exit steps run, even when no window is
    // left.
    EXPECT_TRUE(exitLog.isEmpty());
}

using DockingTest = ShellTest;

namespace {

// Searches all top-level widgets by title and not through the frame, so a second or left-over
// dialog is counted too.
QList<QDialog *> toolDialogs()
{
    QList<QDialog *> result;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        auto *dialog = qobject_cast<QDialog *>(widget);
        if (dialog && dialog->windowTitle() == QLatin1String("Pages & Tools"))
            result << dialog;
    }
    return result;
}

} // namespace

TEST_F(DockingTest, UndockingMakesOneToolDialogAndClosingItDocksBack)
{
    ::Test &main = makeFrame();
    addWindow();
    main.getExpandWorkingSpaceItem()->trigger();
    ASSERT_TRUE(main.isToolsUndocked());
    // A dialog still waiting for its deletion would otherwise be counted.
    flushDeletes();
    ASSERT_EQ(toolDialogs().size(), 1);
    QDialog *dialog = main.getToolDialog();
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(dialog->isAncestorOf(main.getSideTabs()));
    // Undocked, the tabs gain a third one for the tools; docking takes it away again and leaves
    // two.
    ASSERT_EQ(main.getSideTabs()->count(), 3);
    EXPECT_EQ(main.getSideTabs()->tabText(0), QStringLiteral("Pages"));
    EXPECT_EQ(main.getSideTabs()->tabText(1), QStringLiteral("Library"));
    EXPECT_EQ(main.getSideTabs()->tabText(2), QStringLiteral("tools"));
    EXPECT_EQ(main.getExpandWorkingSpaceItem()->text(), QStringLiteral("Dock tool box"));
    EXPECT_TRUE(main.getSidePanel()->isHidden());
    EXPECT_TRUE(main.getPaletteColumn()->isHidden());

    // Undocking twice must add neither a second dialog nor a fourth tab.
    main.undockTools();
    flushDeletes();
    EXPECT_EQ(toolDialogs().size(), 1);
    EXPECT_EQ(main.getSideTabs()->count(), 3);

    main.getToolDialog()->close();
    flushDeletes();
    EXPECT_FALSE(main.isToolsUndocked());
    EXPECT_TRUE(toolDialogs().isEmpty());
    EXPECT_EQ(main.getToolDialog(), nullptr);
    EXPECT_EQ(main.getSideTabs()->count(), 2);
    EXPECT_TRUE(main.getSidePanel()->isAncestorOf(main.getSideTabs()));
    EXPECT_FALSE(main.getSidePanel()->isHidden());
    EXPECT_FALSE(main.getPaletteColumn()->isHidden());
    EXPECT_EQ(main.getExpandWorkingSpaceItem()->text(), QStringLiteral("Expand working space"));

    // And again through the menu, both ways.
    main.toggleToolsDocking();
    // The second toggle follows without deletes being flushed in between, so docking has to work
    // right after undocking.
    main.toggleToolsDocking();
    flushDeletes();
    EXPECT_TRUE(toolDialogs().isEmpty());
    EXPECT_EQ(main.getSideTabs()->count(), 2);
}
