#pragma once

#include "ZipTestFiles.h"

#include "gui/ApplicationOwner.h"
#include "gui/Prompter.h"
#include "gui/Test.h"
#include "page/PresentationModel.h"
#include "support/ScriptedPrompter.h"

#include <QByteArray>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

class QThread;

// A home folder, a temporary folder (TMPDIR) and a work folder of the
// test's own, side by side in one private folder; the old environment comes
// back at the end. The work folder lies outside the temporary folder, so
// its documents may enter the history.
class SavingEnvironment
{
public:
    SavingEnvironment();
    ~SavingEnvironment();
    SavingEnvironment(const SavingEnvironment &) = delete;
    SavingEnvironment &operator=(const SavingEnvironment &) = delete;

    // A path inside the work folder.
    QString work(const QString &name) const;
    QString historyFile() const;

    QString home;
    QString temp;
    QString workFolder;

private:
    QTemporaryDir m_root;
    QByteArray m_oldHome;
    QByteArray m_oldTemp;
    bool m_hadTemp = false;
};

// Answers questions from a script and records every question and message.
// A question beyond the script answers Closed.
class SavingPrompter : public Prompter
{
public:
    struct Record
    {
        QString title;
        QString text;
        bool question = false;
        // Where the prompt was made.
        QThread *thread = nullptr;
    };
    struct Log
    {
        QList<Answer> answers;
        QList<Record> records;
        // The file dialogs: their script and what they looked like.
        std::shared_ptr<ScriptedPrompter::Log> files = std::make_shared<ScriptedPrompter::Log>();
        // Called with every record as it is made, when set.
        std::function<void(const Record &)> onRecord;
        QStringList messages() const;
        QStringList questions() const;
    };

    static std::shared_ptr<Log> install(const QList<Answer> &answers = {});

    Answer ask(QWidget *owner, const QString &title, const QString &text, Buttons buttons) override;
    void inform(QWidget *owner, const QString &title, const QString &text) override;
    FileChoice runFileDialog(QWidget *owner, QFileDialog &dialog) override;

private:
    explicit SavingPrompter(std::shared_ptr<Log> log) : m_log(std::move(log)), m_files(m_log->files) {}
    std::shared_ptr<Log> m_log;
    ScriptedPrompter m_files;
};

// A presentation of `pages` pages (default size), each holding `perPage`
// rectangles.
PresentationModelPtr rectanglePresentation(int pages = 1, int perPage = 1);
// Writes the presentation as a plain document; false on failure.
bool writeDocumentFile(const PresentationModel &presentation, const QString &path);
bool writeBytes(const QString &path, const QByteArray &bytes);
QByteArray readBytes(const QString &path);
QStringList elementIds(const PresentationModel &presentation);

// The environment, the program's owner and a scripted prompter for one test;
// the exit steps are recorded. The main window goes at the end.
class SavingTest : public ::testing::Test
{
protected:
    SavingTest();
    ~SavingTest() override;

    // A main window, with a blank project or without a project.
    ::Test &makeFrame(bool blankProject = false);

    SavingEnvironment env;
    ApplicationOwner owner;
    std::shared_ptr<SavingPrompter::Log> prompts;
    QStringList exitLog;
    QPointer<::Test> frame;
};

void flushDeletes();
