// Closing a document window: the question about unsaved changes through a
// scripted prompter, the closing observers and dispose.
#include "DocWindowTestSupport.h"

#include "gui/CanvasEditor.h"
#include "gui/CanvasFrameNotifier.h"
#include "gui/CanvasFrameObserver.h"
#include "xundo/UndoAtomAddObjects.h"
#include "xundo/UndoManager.h"

#include <QTemporaryDir>
#include <QToolButton>

#include <functional>
#include <stdexcept>

namespace {

// Records the windows it is told about as raw pointers. It doesn't dispose them itself, so a
// window stays usable after a close unless `react` disposes it.
class ClosingRecorder : public CanvasFrameObserver
{
public:
    void update(CanvasFrameNotifier &source, CanvasInternalFrame *window) override
    {
        Q_UNUSED(source);
        frames.append(window);
        if (react)
            react(window);
    }
    QList<CanvasInternalFrame *> frames;
    std::function<void(CanvasInternalFrame *)> react;
};

class FrameClosingTest : public DocWindowTest
{
protected:
    void SetUp() override
    {
        openWindow();
        observer = std::make_shared<ClosingRecorder>();
        // The observer is a member because the notifier holds observers weakly; a local one would
        // be gone before the test body ran.
        frame->getClosingNotifier().addObserver(observer);
        editor = CanvasEditor::getInstance();
        editor->setWorkingCanvasFrame(frame);
        // Binding enables Save; the main window then shows the window's
        // own state, here unmodified.
        editor->setDocumentModified(false);
    }

    std::shared_ptr<ClosingRecorder> observer;
    CanvasEditor *editor = nullptr;
};

TEST_F(FrameClosingTest, UnmodifiedWindowClosesWithoutAQuestion)
{
    auto log = ScriptedPrompter::installWith({});
    EXPECT_EQ(frame->requestClose(false), CanvasInternalFrame::CloseResult::Closed);
    EXPECT_TRUE(log->records.isEmpty());
    ASSERT_EQ(observer->frames.size(), 1);
    EXPECT_EQ(observer->frames.first(), frame.data());
    // A result of Closed means that the observers were told, not that the window is gone:
    // disposing is left to them.
    EXPECT_FALSE(frame->isClosed()) << "the observers dispose it";
}

TEST_F(FrameClosingTest, ModifiedWindowAsksAndFollowsTheAnswer)
{
    struct Case
    {
        Prompter::Answer answer;
        CanvasInternalFrame::CloseResult result;
    };
    // Every case runs on the same window, which works because the recorder never disposes it, even
    // after the No answer.
    const Case cases[] = {
        {Prompter::Answer::No, CanvasInternalFrame::CloseResult::Closed},
        {Prompter::Answer::Cancel, CanvasInternalFrame::CloseResult::CancelExiting},
        {Prompter::Answer::Closed, CanvasInternalFrame::CloseResult::CancelExiting},
        // The save fails (its folder is missing): the window stays.
        {Prompter::Answer::Yes, CanvasInternalFrame::CloseResult::CancelExiting},
    };
    QTemporaryDir folder;
    // The folder exists but its "missing" subfolder doesn't, so the save after Yes can't write the
    // file. The name a.zdq still supplies the question's text.
    frame->getPresentation()->setFile(folder.filePath(QStringLiteral("missing/a.zdq")));
    for (const Case &c : cases) {
        SCOPED_TRACE(int(c.answer));
        observer->frames.clear();
        // Set again in each round so that no case depends on what the previous answer did to the
        // modified state.
        editor->setDocumentModified(true);
        // A fresh prompter with one scripted answer gives each round its own log, so one record
        // means one question in this round.
        auto log = ScriptedPrompter::installWith({c.answer});
        EXPECT_EQ(frame->requestClose(false), c.result);
        ASSERT_EQ(log->records.size(), 1);
        EXPECT_EQ(log->records.first().text, QStringLiteral("Save changes of a.zdq?"));
        EXPECT_EQ(log->records.first().buttons,
                  Prompter::Button::Yes | Prompter::Button::No | Prompter::Button::Cancel);
        EXPECT_TRUE(log->records.first().question);
        const bool closed = c.result == CanvasInternalFrame::CloseResult::Closed;
        EXPECT_EQ(observer->frames.size(), closed ? 1 : 0);
        EXPECT_FALSE(frame->isClosed());
    }
    EXPECT_EQ(CanvasInternalFrame::cancelExitingText(), QStringLiteral("cancel exiting"));
}

TEST_F(FrameClosingTest, QuestionNamesTheTitleWithoutAFile)
{
    // With no file name to quote, the question falls back on the presentation's title, so the
    // expected text is built from getTitle().
    frame->getPresentation()->setFile(QString());
    editor->setDocumentModified(true);
    auto log = ScriptedPrompter::installWith({Prompter::Answer::Cancel});
    frame->requestClose(false);
    ASSERT_EQ(log->records.size(), 1);
    EXPECT_EQ(log->records.first().text,
              QStringLiteral("Save changes of ") + frame->getPresentation()->getTitle() + QLatin1Char('?'));
}

TEST_F(FrameClosingTest, ForcedCloseAndTheCloseButtonAskNothingAndAskRespectively)
{
    editor->setDocumentModified(true);
    auto log = ScriptedPrompter::installWith({Prompter::Answer::Cancel});
    // The button takes the asking path: the scripted Cancel is used up and the observers hear
    // nothing.
    frame->getCloseButton()->click();
    EXPECT_EQ(log->records.size(), 1);
    EXPECT_TRUE(observer->frames.isEmpty());

    // The document is still modified, yet close() goes straight to the observers. The log
    // therefore stays at the one record from the button.
    EXPECT_EQ(frame->close(), CanvasInternalFrame::CloseResult::Closed);
    EXPECT_EQ(log->records.size(), 1) << "no second question";
    EXPECT_EQ(observer->frames.size(), 1);
}

TEST_F(FrameClosingTest, ObserverDisposesTheWindowWhichGoesAfterTheNotification)
{
    // Held separately because the window's own getCanvas() returns null once it is disposed, while
    // the panel itself lives until the deferred deletion.
    QPointer<CanvasPanel> panel = frame->getCanvas();
    auto tool = std::make_shared<RecordingListener>();
    listen(tool);
    frame->installPointerListener();
    SlideModelPtr page = panel->getPage();
    auto otherPage = std::make_shared<SlideModel>(QSize(100, 100));
    // Taken before the close so that the list can be examined afterwards. Two of the three edits
    // refer to this window's page and one to another page; disposing must remove the first two and
    // leave the third, so the size goes from 3 to 1.
    UndoManager *undo = frame->getUndoManager();
    undo->addEdit(std::make_shared<UndoAtomAddObjects>(page, XComponentList{}));
    undo->addEdit(std::make_shared<UndoAtomAddObjects>(otherPage, XComponentList{}));
    undo->addEdit(std::make_shared<UndoAtomAddObjects>(page, XComponentList{}));

    auto later = std::make_shared<ClosingRecorder>();
    frame->getClosingNotifier().addObserver(later);
    // The last registered is told first and disposes; the first one is still
    // told and finds the window closed but alive.
    bool closedWhenTold = false;
    // Disposes in the middle of the round. The window must outlive the call, since `observer`,
    // registered earlier, is told next with the same pointer.
    later->react = [](CanvasInternalFrame *window) { window->dispose(); };
    observer->react = [&closedWhenTold](CanvasInternalFrame *window) { closedWhenTold = window->isClosed(); };

    EXPECT_EQ(frame->requestClose(false), CanvasInternalFrame::CloseResult::Closed);
    EXPECT_TRUE(closedWhenTold);
    // Disposed but not yet deleted: the object and its panel survive until flushDeletes, though
    // the window has already let go of its canvas and presentation.
    ASSERT_FALSE(frame.isNull());
    EXPECT_TRUE(frame->isClosed());
    EXPECT_EQ(frame->getCanvas(), nullptr);
    EXPECT_EQ(frame->getPresentation(), nullptr);
    ASSERT_FALSE(panel.isNull());
    EXPECT_EQ(panel->countCanvasMouseListeners(), 0);
    EXPECT_EQ(panel->countCanvasMouseMotionListeners(), 0);
    EXPECT_EQ(page->getCanvas(), nullptr) << "the page is let go";
    ASSERT_EQ(undo->getUndoList().size(), 1);
    EXPECT_TRUE(undo->getUndoList().first()->refersTo(otherPage.get()));

    // A repeated request on a closed window still answers Closed but doesn't notify again, so the
    // recorder keeps its single entry.
    EXPECT_EQ(frame->requestClose(false), CanvasInternalFrame::CloseResult::Closed);
    EXPECT_EQ(observer->frames.size(), 1) << "a closed window is not closed twice";
    // The editor already reports no working canvas here, before the window object is deleted.
    EXPECT_FALSE(editor->hasWorkingCanvas());

    flushDeletes();
    EXPECT_TRUE(frame.isNull());
    EXPECT_TRUE(panel.isNull());
    EXPECT_EQ(editor->getWorkingCanvasFrame(), nullptr);
}

// Doesn't use the fixture, so it creates its own ApplicationOwner before any window or
// presentation is built.
TEST(FrameConstructionTest, NeedsAPresentationWithAPage)
{
    ApplicationOwner owner;
    EXPECT_THROW(CanvasInternalFrame(nullptr), std::invalid_argument);
    auto empty = makePresentation(QSize(10, 10));
    empty->removeAllPages();
    // The variable name is needed: `CanvasInternalFrame(empty);` as a statement would declare a
    // new variable called empty instead of passing the presentation to the constructor.
    EXPECT_THROW(CanvasInternalFrame window(empty), std::invalid_argument);
}

} // namespace
