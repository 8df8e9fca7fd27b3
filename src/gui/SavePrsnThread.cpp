/*
 * The save runs as one straight sequence on the calling thread: run prepares the bytes, hands them
 * to FileCommandRunner for writing, and passes a success on to applySuccess. The prepared data is
 * captured by value, so the writing step never reaches back into the presentation. The outcome
 * returns through a callback into a local flag and is then kept in m_succeeded.
 */
#include "gui/SavePrsnThread.h"

#include "fileIO/DocumentArchiveIO.h"
#include "gui/CanvasEditor.h"
#include "gui/CanvasInternalFrame.h"
#include "gui/CanvasPanel.h"
#include "gui/FileCommandRunner.h"
#include "gui/RecentFileHistory.h"
#include "gui/Test.h"

SavePrsnThread::SavePrsnThread(const QString &target, const PresentationModelPtr &presentation,
                               CanvasEditor *editor)
    : m_target(target), m_presentation(presentation), m_editor(editor)
{
}

bool SavePrsnThread::run()
{
    // Cleared before the checks, so that a repeated run that returns early does not still report
    // an earlier success.
    m_succeeded = false;
    if (!m_presentation || !m_editor || m_target.isEmpty())
        return false;
    // Painting may touch the elements while the dialog shows: everything the
    // worker needs is taken from the presentation now.
    const PreparedSave prepared = DocumentArchiveIO::getExtension(m_target) == QLatin1String("zdq")
                                      ? m_editor->writePlainDocument(m_target, *m_presentation)
                                      : m_editor->writeArchive(m_target, *m_presentation);
    // The callback fills this local by reference and it is read right after the runner returns, so
    // the callback has to finish within that call. An outcome without a result counts as not
    // written.
    bool written = false;
    FileCommandRunner::run<bool>(
        {PROGRESS_TITLE, false}, [prepared] { return DocumentArchiveIO::write(prepared); },
        [&written](FileCommandOutcome<bool> outcome) { written = outcome.result.value_or(false); });
    m_succeeded = written;
    if (m_succeeded)
        applySuccess();
    return m_succeeded;
}

CanvasInternalFrame *SavePrsnThread::windowOfPresentation() const
{
    // The main frame's list is searched first; the editor's working frame is the fallback when
    // there is no main frame or no open window in the list matches.
    if (Test *frame = Test::mainFrame()) {
        for (CanvasInternalFrame *window : frame->getCanvasList()) {
            if (!window->isClosed() && window->getPresentation() == m_presentation)
                return window;
        }
    }
    CanvasInternalFrame *working = m_editor ? m_editor->getWorkingCanvasFrame() : nullptr;
    return working && !working->isClosed() && working->getPresentation() == m_presentation ? working : nullptr;
}

void SavePrsnThread::applySuccess()
{
    // The file has to be set before the title is read, so that a title depending on the file is
    // already the new one.
    m_presentation->setFile(m_target);
    const QString title = m_presentation->getTitle();
    if (CanvasInternalFrame *window = windowOfPresentation()) {
        window->setTitle(title);
        if (StateChangeNotifier *notifier = window->getStateNotifier())
            notifier->clearChanged();
        // The main window's title changes only when the saved document is the one being worked on;
        // saving another document leaves it alone.
        if (Test *frame = Test::mainFrame(); frame && frame->getWorkingCanvasFrame() == window)
            frame->setWindowTitle(QStringLiteral("Stellarc - ") + title);
    }
    if (RecentFileHistory *history = RecentFileHistory::getInstance())
        history->addFile(m_target);
}
