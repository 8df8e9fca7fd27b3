#pragma once

#include "gui/ApplicationOwner.h"
#include "gui/Test.h"
#include "support/ScriptedPrompter.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// An application object (which owns the shared chooser), a scripted
// prompter and a work folder for each test.
class FileCommandTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_work.isValid());
        m_log = ScriptedPrompter::installWith({});
    }

    QString path(const QString &relative) const { return QDir::cleanPath(m_work.filePath(relative)); }

    void makeFile(const QString &relative) const
    {
        QFile file(path(relative));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << relative.toStdString();
        file.write("x");
    }

    void makeFolder(const QString &relative) const { ASSERT_TRUE(QDir().mkpath(path(relative))); }

    // Scripts the next file dialogs.
    void answerFiles(const QList<ScriptedPrompter::FileAnswer> &answers) { m_log->fileAnswers = answers; }
    void answerQuestions(const QList<Prompter::Answer> &answers) { m_log->answers = answers; }

    PrompterRestorer m_restorer;
    ApplicationOwner m_owner;
    QTemporaryDir m_work;
    std::shared_ptr<ScriptedPrompter::Log> m_log;
};

// As FileCommandTest, with a main window without a project whose exit does
// nothing.
class MainFrameCommandTest : public FileCommandTest
{
protected:
    void SetUp() override
    {
        FileCommandTest::SetUp();
        ::Test::setExitSteps({[] {}, [] {}, [](int) {}});
        m_frame = new ::Test(false);
    }

    void TearDown() override
    {
        delete m_frame.data();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ::Test::resetExitSteps();
    }

    QPointer<::Test> m_frame;
};
