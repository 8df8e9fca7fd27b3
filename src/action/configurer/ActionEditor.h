#pragma once

#include <QWidget>

class DrawAction;

// The base of the option panels of the tools: a strip of controls shown in
// the tool-option bar while its tool is active (see ToolEditorRegistry).
// Each panel builds its controls in its own constructor.
class ActionEditor : public QWidget
{
    Q_OBJECT

public:
    ~ActionEditor() override = default;

    // Binds the panel to the tool it is shown for.
    virtual void setAssociatedAction(DrawAction *tool) = 0;
    // While a tool has no operation in progress. Default: the panel leaves
    // the tool-option bar. Panels with controls for an operation in
    // progress disable those instead.
    virtual void suspendOptions();
    // Undoes suspendOptions. Default: the panel goes back on the bar.
    virtual void resumeOptions();

protected:
    explicit ActionEditor(QWidget *parent = nullptr);
};
