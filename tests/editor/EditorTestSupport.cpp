/*
 * Gives the editor tests their surroundings: questions and messages land in a string list the test
 * can read, and document windows live until the fixture ends. The fixture's constructor installs
 * the recording prompter before a test body runs. Its destructor destroys the windows, runs
 * pending deletions and only then takes the prompter away. Pointers returned by openWindow belong
 * to the widgets kept in m_tops, so a test must not delete them.
 */
#include "EditorTestSupport.h"

#include "page/PresentationModel.h"
#include "page/SlideModel.h"

#include <QCoreApplication>
#include <QTest>
#include <QVBoxLayout>

#include <stdexcept>

std::shared_ptr<QStringList> RecordingPrompter::install()
{
    auto log = std::make_shared<QStringList>();
    // The constructor is private, so std::make_unique could not call it.
    Prompter::install(std::unique_ptr<Prompter>(new RecordingPrompter(log)));
    return log;
}

Prompter::Answer RecordingPrompter::ask(QWidget *, const QString &title, const QString &text, Buttons)
{
    *m_log << title + QStringLiteral(": ") + text;
    return Answer::Cancel;
}

void RecordingPrompter::inform(QWidget *, const QString &title, const QString &text)
{
    *m_log << title + QStringLiteral(": ") + text;
}

void CancelLoggingTool::cancelAction()
{
    *m_log << QStringLiteral("cancel");
    // The entry is logged before the throw, so a failed cancel still shows in the log.
    if (failOnCancel)
        throw std::runtime_error("the tool could not let go");
}

EditorTest::EditorTest() : prompts(RecordingPrompter::install()) {}

EditorTest::~EditorTest()
{
    // Members are destroyed after this body, so the windows go while `owner` still exists.
    m_tops.clear();
    flushDeletes();
    Prompter::install(nullptr);
    DrawAction::autoEditMode = true;
}

CanvasInternalFrame *EditorTest::openWindow(const QSize &pageSize, const QSize &windowSize)
{
    auto top = std::make_unique<QWidget>();
    top->resize(windowSize);
    auto *layout = new QVBoxLayout(top.get());
    layout->setContentsMargins(0, 0, 0, 0);
    auto presentation = std::make_shared<PresentationModel>(std::make_shared<SlideModel>(pageSize));
    auto *frame = new CanvasInternalFrame(presentation, top.get());
    layout->addWidget(frame);
    top->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(top.get()));
    m_tops.push_back(std::move(top));
    return frame;
}

void flushDeletes()
{
    // Processing ordinary events can leave deferred deletions waiting, so they are sent
    // explicitly.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

std::ostream &operator<<(std::ostream &os, const QString &text)
{
    return os << text.toStdString();
}
