/*
 * Gives each saving test folders of its own, a prompter that answers from a script, and helpers
 * that build, write and read documents. The fixture first redirects HOME and TMPDIR, then creates
 * the program's owner and installs the prompter. The test and the prompter share one log, through
 * which answers go in and records come out. At the end the main window goes first and the
 * environment last.
 */
#include "SavingTestSupport.h"

#include "util/ErrorReporter.h"
#include "format/ZdqDocumentWriter.h"
#include "page/SlideModel.h"
#include "util/PrivateTempDir.h"
#include "xcomponent/ShapeOrigin.h"
#include "xcomponent/XShape.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QThread>


// The old values are read before the body overwrites them. An unset TMPDIR and an empty one both
// read as an empty array, hence the separate flag.
SavingEnvironment::SavingEnvironment()
    : m_oldHome(qgetenv("HOME")), m_oldTemp(qgetenv("TMPDIR")), m_hadTemp(qEnvironmentVariableIsSet("TMPDIR"))
{
    const QDir root(m_root.path());
    home = root.filePath(QStringLiteral("home"));
    temp = root.filePath(QStringLiteral("tmp"));
    workFolder = root.filePath(QStringLiteral("work"));
    for (const QString &folder : {home, temp, workFolder})
        QDir().mkpath(folder);
    qputenv("HOME", QFile::encodeName(home));
    qputenv("TMPDIR", QFile::encodeName(temp));
}

SavingEnvironment::~SavingEnvironment()
{
    // The program's private folder lies in this test's temporary folder,
    // which goes now: the next test makes its own.
    PrivateTempDir::remove();
    qputenv("HOME", m_oldHome);
    if (m_hadTemp)
        qputenv("TMPDIR", m_oldTemp);
    else
        qunsetenv("TMPDIR");
}

QString SavingEnvironment::work(const QString &name) const
{
    return QDir(workFolder).filePath(name);
}

QString SavingEnvironment::historyFile() const
{
    return QDir(home).filePath(QStringLiteral(".stellarc/recentFiles.xml"));
}

QStringList SavingPrompter::Log::messages() const
{
    QStringList result;
    for (const Record &record : records) {
        if (!record.question)
            result << record.text;
    }
    return result;
}

QStringList SavingPrompter::Log::questions() const
{
    QStringList result;
    for (const Record &record : records) {
        if (record.question)
            result << record.text;
    }
    return result;
}

std::shared_ptr<SavingPrompter::Log> SavingPrompter::install(const QList<Answer> &answers)
{
    auto log = std::make_shared<Log>();
    log->answers = answers;
    // The constructor is private, so std::make_unique cannot call it.
    Prompter::install(std::unique_ptr<Prompter>(new SavingPrompter(log)));
    return log;
}

// Takes the answers in order: with a script of just No, the first question gets No and the second
// Closed.
Prompter::Answer SavingPrompter::ask(QWidget *, const QString &title, const QString &text, Buttons)
{
    m_log->records << Record{title, text, true, QThread::currentThread()};
    // Runs before the answer is taken, so the callback can still add one to the script.
    if (m_log->onRecord)
        m_log->onRecord(m_log->records.last());
    return m_log->answers.isEmpty() ? Answer::Closed : m_log->answers.takeFirst();
}

void SavingPrompter::inform(QWidget *, const QString &title, const QString &text)
{
    m_log->records << Record{title, text, false, QThread::currentThread()};
    if (m_log->onRecord)
        m_log->onRecord(m_log->records.last());
}

// The inner prompter shares the log's files part, so a test scripts and reads file dialogs through
// the same log.
Prompter::FileChoice SavingPrompter::runFileDialog(QWidget *owner, QFileDialog &dialog)
{
    return m_files.runFileDialog(owner, dialog);
}

PresentationModelPtr rectanglePresentation(int pages, int perPage)
{
    auto presentation = std::make_shared<PresentationModel>();
    // Starts at 1 because a new presentation already has its first page.
    for (int i = 1; i < pages; ++i)
        presentation->addPage(presentation->createPage());
    for (const SlideModelPtr &page : presentation->getPages()) {
        for (int i = 0; i < perPage; ++i) {
            auto shape = std::make_shared<XShape>();
            // Each rectangle is shifted by one from the one before, so no two on a page coincide:
            // the first lies at 10, 20 and the second at 11, 21.
            const ShapeOrigin origin = ShapeOrigin::rectangle(float(10 + i), float(20 + i), 30.0f, 40.0f);
            shape->setShape(origin.buildOutline(), origin);
            page->addElement(shape);
        }
    }
    return presentation;
}

bool writeDocumentFile(const PresentationModel &presentation, const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    ZdqDocumentWriter(&file).writePresentation(presentation);
    return true;
}

bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A file that cannot be opened and an empty file both give an empty array.
QByteArray readBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Ids come in page order and then element order, so comparing two lists also reveals a changed
// order.
QStringList elementIds(const PresentationModel &presentation)
{
    QStringList ids;
    for (const SlideModelPtr &page : presentation.getPages()) {
        for (const XComponentPtr &element : page->getElements())
            ids << element->getId();
    }
    return ids;
}

SavingTest::SavingTest() : prompts(SavingPrompter::install())
{
    ErrorReporter::clear();
    ::Test::setExitSteps({[this] { exitLog << QStringLiteral("history"); },
                          [this] { exitLog << QStringLiteral("temp"); },
                          [this](int status) { exitLog << QStringLiteral("quit %1").arg(status); }});
}

SavingTest::~SavingTest()
{
    // The pointer is null if the window is already gone, and deleting null does nothing.
    delete frame.data();
    flushDeletes();
    ::Test::resetExitSteps();
    Prompter::install(nullptr);
    ErrorReporter::clear();
}

::Test &SavingTest::makeFrame(bool blankProject)
{
    // The leading colons select the program's main window class; inside this fixture plain Test
    // would mean the gtest base class.
    frame = new ::Test(blankProject);
    return *frame;
}

// Deferred deletions are sent explicitly, as processEvents alone may leave them waiting. Handling
// one round can queue more, so three rounds are run.
void flushDeletes()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}
