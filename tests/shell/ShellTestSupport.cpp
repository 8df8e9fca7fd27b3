/*
 * Supplies what the shell tests share: a prompter that answers from a script, a tool that counts
 * its calls, and a fixture that owns the frame and resets process-wide state. Installing the
 * prompter returns a log that the test and the prompter both hold, so answers can be queued and
 * questions read while the frame runs.
 */
#include "ShellTestSupport.h"

#include "gui/CanvasEditor.h"
#include "gui/CanvasPanel.h"
#include "gui/ShellPanel.h"
#include "page/SlideModel.h"
#include "util/UnitFormatter.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>

std::shared_ptr<ShellPrompter::Log> ShellPrompter::install(const QList<Answer> &answers,
                                                           const QList<NewProjectAnswer> &setupAnswers)
{
    auto log = std::make_shared<Log>();
    log->answers = answers;
    log->setupAnswers = setupAnswers;
    Prompter::install(std::unique_ptr<Prompter>(new ShellPrompter(log)));
    return log;
}

Prompter::Answer ShellPrompter::ask(QWidget *, const QString &, const QString &text, Buttons)
{
    m_log->questions << text;
    // Each question uses up one answer, and once none are left it counts as closed.
    return m_log->answers.isEmpty() ? Answer::Closed : m_log->answers.takeFirst();
}

void ShellPrompter::inform(QWidget *, const QString &, const QString &text)
{
    m_log->messages << text;
}

Prompter::NewProjectAnswer ShellPrompter::runNewProjectDialog(QWidget *, PresentationModel &)
{
    return m_log->setupAnswers.isEmpty() ? NewProjectAnswer::Ok : m_log->setupAnswers.takeFirst();
}

bool ShellPrompter::runMetaDataDialog(QWidget *, PresentationModel &)
{
    ++m_log->metaDataDialogs;
    return true;
}

class RecordingTool::Listener : public CMouseListener, public CMouseMotionListener
{
public:
    void mousePressed(const CMouseEvent &) override {}
    void mouseReleased(const CMouseEvent &) override {}
    void mouseClicked(const CMouseEvent &) override {}
    void mouseEntered(const CMouseEvent &) override {}
    void mouseExited(const CMouseEvent &) override {}
    void mouseMoved(const CMouseEvent &) override {}
    void mouseDragged(const CMouseEvent &) override {}
};

void RecordingTool::activate(CanvasPanel *canvas, UndoManager *)
{
    ++activations;
    lastCanvas = canvas;
}

std::shared_ptr<CMouseListener> RecordingTool::mouseListener()
{
    // Both getters share this one object, made on first use. Later calls return the same pointer,
    // which lets a test ask the canvas whether that very listener is registered.
    if (!m_listener)
        m_listener = std::make_shared<Listener>();
    return m_listener;
}

std::shared_ptr<CMouseMotionListener> RecordingTool::motionListener()
{
    if (!m_listener)
        m_listener = std::make_shared<Listener>();
    return m_listener;
}

ShellTest::ShellTest() : prompts(ShellPrompter::install())
{
    ::Test::setExitSteps({[this] { exitLog << QStringLiteral("history"); },
                        [this] { exitLog << QStringLiteral("temp"); },
                        [this](int status) { exitLog << QStringLiteral("quit %1").arg(status); }});
}

ShellTest::~ShellTest()
{
    // The frame goes first, while the prompter and exit steps it may call are still in place. The
    // steps capture this fixture, so they must be reset before it is gone. Deleting a null pointer
    // is harmless when no frame was made.
    delete frame.data();
    flushDeletes();
    ::Test::resetExitSteps();
    ::Test::setToolActivator(nullptr);
    Prompter::install(nullptr);
    UnitFormatter::getInstance().setUnit(0);
}

::Test &ShellTest::makeFrame()
{
    frame = new ::Test(false);
    return *frame;
}

CanvasInternalFrame *ShellTest::addWindow(const QSize &pageSize)
{
    auto presentation = std::make_shared<PresentationModel>(pageSize, nullptr);
    auto *window = new CanvasInternalFrame(presentation);
    frame->addCanvasFrame(window);
    return window;
}

int ShellTest::shownWindows() const
{
    int count = 0;
    for (CanvasInternalFrame *window : frame->getMainPanel()->findChildren<CanvasInternalFrame *>()) {
        // A child of a parent that is not on screen is invisible but not hidden, so isHidden()
        // counts correctly even if the frame was never shown.
        if (!window->isHidden())
            ++count;
    }
    return count;
}

void flushDeletes()
{
    // Deferred deletions are sent explicitly because processEvents() alone can leave them waiting
    // outside an event loop. Deleting one object may post further deletions, hence several rounds.
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}
