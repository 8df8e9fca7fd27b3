#pragma once

#include "action/configurer/ActionEditor.h"

#include <QPointer>

class FreehandTool;
class QToolButton;
class RibbonEmbeddedToggle;

// The freehand tool's option panel: the point-reduction toggle, the ribbon
// toggle and the shared ribbon sub-panel, usable while ribbon mode is on.
// Each binding starts the tool without point reduction and in normal mode;
// the ribbon width and cap are kept.
//
// One instance (getInstance), owned by the ToolEditorRegistry once
// registered.
class FreehandEditorPanel : public ActionEditor
{
    Q_OBJECT

public:
    // The instance, made on first use.
    static FreehandEditorPanel *getInstance();

    // A tool other than the freehand tool is ignored.
    void setAssociatedAction(DrawAction *tool) override;

    QToolButton *pointReductionToggle() const { return m_reductionToggle; }
    QToolButton *ribbonToggle() const;

private:
    explicit FreehandEditorPanel(QWidget *parent = nullptr);
    void reductionToggled(bool on);

    QToolButton *m_reductionToggle;
    RibbonEmbeddedToggle *m_ribbonToggle;
    QPointer<FreehandTool> m_tool;
};
