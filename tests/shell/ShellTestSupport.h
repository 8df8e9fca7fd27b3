#pragma once

#include "gui/ActiveTool.h"
#include "gui/ApplicationOwner.h"
#include "gui/CMouseListener.h"
#include "gui/CMouseMotionListener.h"
#include "gui/CanvasInternalFrame.h"
#include "gui/Prompter.h"
#include "gui/Test.h"
#include "page/PresentationModel.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>

// Answers questions and the new-project dialog from scripts and records what
// was asked and told. A question beyond the script answers Closed.
class ShellPrompter : public Prompter
{
public:
    struct Log
    {
        QList<Answer> answers;
        QList<NewProjectAnswer> setupAnswers;
        QStringList questions;
        QStringList messages;
        int metaDataDialogs = 0;
    };

    static std::shared_ptr<Log> install(const QList<Answer> &answers = {},
                                        const QList<NewProjectAnswer> &setupAnswers = {});

    Answer ask(QWidget *owner, const QString &title, const QString &text, Buttons buttons) override;
    void inform(QWidget *owner, const QString &title, const QString &text) override;
    NewProjectAnswer runNewProjectDialog(QWidget *owner, PresentationModel &presentation) override;
    bool runMetaDataDialog(QWidget *owner, PresentationModel &presentation) override;

private:
    explicit ShellPrompter(std::shared_ptr<Log> log) : m_log(std::move(log)) {}
    std::shared_ptr<Log> m_log;
};

// A tool that counts its activations and deactivations.
class RecordingTool : public ActiveTool, public std::enable_shared_from_this<RecordingTool>
{
public:
    void activate(CanvasPanel *canvas, UndoManager *undoManager) override;
    void deactivate() override { ++deactivations; }
    std::shared_ptr<CMouseListener> mouseListener() override;
    std::shared_ptr<CMouseMotionListener> motionListener() override;

    int activations = 0;
    int deactivations = 0;
    CanvasPanel *lastCanvas = nullptr;

private:
    class Listener;
    std::shared_ptr<Listener> m_listener;
};

// The program's owner, a scripted prompter and recorded exit steps for one
// test; the main window it makes goes at the end.
class ShellTest : public ::testing::Test
{
protected:
    ShellTest();
    ~ShellTest() override;

    // A main window without a project.
    ::Test &makeFrame();
    // A document window on a new presentation, added to the main window.
    CanvasInternalFrame *addWindow(const QSize &pageSize = QSize(400, 300));
    // Windows of the main panel that are shown.
    int shownWindows() const;

    ApplicationOwner owner;
    std::shared_ptr<ShellPrompter::Log> prompts;
    QStringList exitLog;
    QPointer<::Test> frame;
};

void flushDeletes();
