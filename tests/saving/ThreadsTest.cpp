/*
 * Checks how opening and saving divide their work between a worker thread and the GUI thread. The
 * opening test registers its own legacy reader, which notes the thread it runs on, and then looks
 * at the threads of the windows and the prompt. The saving test lets a timer repaint the canvas
 * during the save and compares the written file with the model.
 */
#include "SavingTestSupport.h"

#include "fileIO/DocumentArchiveIO.h"
#include "format/DocumentReader.h"
#include "gui/CanvasEditor.h"
#include "gui/CanvasInternalFrame.h"
#include "gui/CanvasPanel.h"
#include "gui/RecentFileHistory.h"
#include "page/SlideModel.h"

#include <QApplication>
#include <QThread>
#include <QTimer>

#include <atomic>

namespace {

class ThreadsTest : public SavingTest
{
protected:
    // The registered reader refers to a local variable of the test, so it must not stay behind,
    // even when an ASSERT ends the test early.
    ~ThreadsTest() override { DocumentArchiveIO::registerLegacyReader(nullptr); }
};

} // namespace

TEST_F(ThreadsTest, OpeningReadsOnAWorkerAndShowsOnTheGuiThread)
{
    QThread *gui = QApplication::instance()->thread();
    // Written on the worker and read on the GUI thread, hence atomic.
    std::atomic<QThread *> readOn{nullptr};
    DocumentArchiveIO::registerLegacyReader([&readOn](const QString &) {
        readOn = QThread::currentThread();
        return rectanglePresentation();
    });
    const QString older = env.work(QStringLiteral("older.jqv"));
    writeBytes(older, "older text");
    makeFrame(true);
    prompts->answers = {Prompter::Answer::No};
    frame->openFile(older, false);

    EXPECT_NE(readOn.load(), nullptr);
    EXPECT_NE(readOn.load(), gui);
    // The window of the blank project and that of the opened file.
    ASSERT_EQ(frame->getCanvasList().size(), 2);
    for (CanvasInternalFrame *window : frame->getCanvasList())
        EXPECT_EQ(window->thread(), gui);
    EXPECT_EQ(frame->getWorkingCanvasFrame()->getPresentationFile(), older);
    EXPECT_EQ(frame->windowTitle(), QStringLiteral("Stellarc - older.jqv"));
    EXPECT_EQ(RecentFileHistory::getInstance()->getFiles(), QStringList{older});
    ASSERT_EQ(prompts->records.size(), 1);
    EXPECT_EQ(prompts->records.first().thread, gui);
}

TEST_F(ThreadsTest, ALargePageIsSavedWhileTheCanvasRepaints)
{
    const QString path = env.work(QStringLiteral("large.zdq"));
    ASSERT_TRUE(writeDocumentFile(*rectanglePresentation(1, 2000), path));
    makeFrame();
    frame->openFile(path, false);
    CanvasInternalFrame *window = frame->getWorkingCanvasFrame();
    ASSERT_NE(window, nullptr);
    CanvasPanel *canvas = window->getCanvas();
    ASSERT_EQ(canvas->getPage()->getElements().size(), 2000);
    CanvasEditor::getInstance()->setDocumentModified(true);

    // Repaints run in the dialog's loop while the worker writes.
    int repaints = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, canvas, [canvas, &repaints] {
        canvas->refreshElements();
        canvas->repaint();
        ++repaints;
    });
    // With an interval of zero the timer fires each time the event loop has handled its waiting
    // events, so repaints follow one another closely during the save.
    timer.start(0);
    EXPECT_TRUE(CanvasEditor::getInstance()->saveProject());
    timer.stop();

    const PresentationModelPtr again = DocumentReader::readPresentation(path);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->getPages().first()->getElements().size(), 2000);
    EXPECT_EQ(elementIds(*again), elementIds(*window->getPresentation()));
}
