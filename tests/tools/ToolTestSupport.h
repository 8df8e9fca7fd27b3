#pragma once

#include "action/DrawAction.h"
#include "action/configurer/ActionEditor.h"

#include <QImage>
#include <QString>
#include <QStringList>

// A tool that writes its calls into a log ("activate", "reset", ...).
class RecordingTool : public DrawAction
{
public:
    explicit RecordingTool(QString key) : m_key(std::move(key)) {}

    QString getActionName() const override { return m_key; }
    DrawAction *getEditorOwner() override { return this; }
    QString getDescription() const override { return m_key; }
    void activate(CanvasPanel *canvas, UndoManager *undoManager) override
    {
        log << QStringLiteral("activate");
        DrawAction::activate(canvas, undoManager);
    }
    void resetAction() override { log << QStringLiteral("reset"); }

    QStringList log;

private:
    QString m_key;
};

// An option panel that records its binding and its suspend and resume calls,
// doing what the base does besides.
class RecordingPanel : public ActionEditor
{
public:
    void setAssociatedAction(DrawAction *tool) override
    {
        boundTo = tool;
        ++bindings;
    }
    void suspendOptions() override
    {
        ++suspensions;
        ActionEditor::suspendOptions();
    }
    void resumeOptions() override
    {
        ++resumptions;
        ActionEditor::resumeOptions();
    }

    DrawAction *boundTo = nullptr;
    int bindings = 0;
    int suspensions = 0;
    int resumptions = 0;
};

class CanvasPanel;
class XShape;

// A filled rectangle without outline on `layer`.
std::shared_ptr<XShape> makeBox(double x, double y, double w, double h, int layer = 0);

// The canvas as painted, as RGB32.
QImage grabCanvas(CanvasPanel &canvas);
