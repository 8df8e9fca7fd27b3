#pragma once

#include "action/configurer/ActionEditor.h"

class RibbonEmbeddedToggle;
class QToolButton;

// The rectangle tool's option panel: the ribbon toggle and the shared
// ribbon sub-panel, which is enabled while ribbon mode is on. Each binding
// starts the tool in normal mode with the sub-panel's stroke; the
// sub-panel's width and cap are kept between bindings.
class RectEditorPanel : public ActionEditor
{
    Q_OBJECT

public:
    explicit RectEditorPanel(QWidget *parent = nullptr);

    void setAssociatedAction(DrawAction *tool) override;

    QToolButton *ribbonToggle() const;

private:
    RibbonEmbeddedToggle *m_toggle;
};
