#pragma once

#include "action/DrawAction.h"
#include "gui/ApplicationOwner.h"
#include "gui/CanvasEditor.h"
#include "gui/CanvasInternalFrame.h"
#include "gui/Prompter.h"
#include "xundo/UndoAtom.h"

#include <QPointer>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

// Records every question and message; questions answer Cancel.
class RecordingPrompter : public Prompter
{
public:
    static std::shared_ptr<QStringList> install();

    Answer ask(QWidget *owner, const QString &title, const QString &text, Buttons buttons) override;
    void inform(QWidget *owner, const QString &title, const QString &text) override;

private:
    explicit RecordingPrompter(std::shared_ptr<QStringList> log) : m_log(std::move(log)) {}
    std::shared_ptr<QStringList> m_log;
};

// A named record that writes "undo <name>", "redo <name>" and
// "dispose <name>" into a shared log.
class NamedAtom : public UndoAtom
{
public:
    NamedAtom(std::shared_ptr<QStringList> log, QString name) : m_log(std::move(log)), m_name(std::move(name)) {}

    void undo() override { *m_log << QStringLiteral("undo ") + m_name; }
    void redo() override { *m_log << QStringLiteral("redo ") + m_name; }
    void dispose() override { *m_log << QStringLiteral("dispose ") + m_name; }
    bool refersTo(const UndoObserver *) override { return false; }
    void setPresentationName(const QString &name) override { m_name = name; }
    std::shared_ptr<UndoObserver> getObserver() const override { return nullptr; }
    QString getPresentationName() const override { return m_name; }

private:
    std::shared_ptr<QStringList> m_log;
    QString m_name;
};

// A tool that writes "cancel" into the log when it abandons its operation,
// and throws there when `failOnCancel` is set.
class CancelLoggingTool : public DrawAction
{
public:
    explicit CancelLoggingTool(std::shared_ptr<QStringList> log) : m_log(std::move(log)) {}

    QString getActionName() const override { return QStringLiteral("RectangleTool"); }
    DrawAction *getEditorOwner() override { return this; }
    QString getDescription() const override { return QStringLiteral("Rectangle"); }
    void cancelAction() override;

    bool failOnCancel = false;

private:
    std::shared_ptr<QStringList> m_log;
};

// The program's owner, a recording prompter and document windows, each shown
// in a top-level widget of its own.
class EditorTest : public ::testing::Test
{
protected:
    EditorTest();
    ~EditorTest() override;

    CanvasEditor &editor() { return *CanvasEditor::getInstance(); }
    // A new shown document window on a page of the size, in a top-level
    // window of `windowSize` (the window's parent); the test keeps it.
    CanvasInternalFrame *openWindow(const QSize &pageSize = QSize(400, 300), const QSize &windowSize = QSize(500, 400));

    ApplicationOwner owner;
    std::shared_ptr<QStringList> prompts;
    std::shared_ptr<QStringList> log = std::make_shared<QStringList>();

private:
    std::vector<std::unique_ptr<QWidget>> m_tops;
};

// Lets the deferred deletions run.
void flushDeletes();

std::ostream &operator<<(std::ostream &os, const QString &text);
