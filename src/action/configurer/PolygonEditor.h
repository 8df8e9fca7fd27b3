#pragma once

#include "action/configurer/ActionEditor.h"

#include <QList>
#include <QPointer>

class ActionToDrawNew;
class QToolButton;
class RibbonEmbeddedToggle;

// The polygon tool's option panel: the finish and cancel buttons of the
// polygon in progress, the ribbon toggle and the shared ribbon sub-panel.
// Suspended, the two buttons and their labels are disabled (they start
// so); each binding starts the tool in normal mode with the sub-panel's
// stroke.
class PolygonEditor : public ActionEditor
{
    Q_OBJECT

public:
    explicit PolygonEditor(QWidget *parent = nullptr);

    void setAssociatedAction(DrawAction *tool) override;
    void suspendOptions() override;
    void resumeOptions() override;

    QToolButton *finishButton() const { return m_finish; }
    QToolButton *cancelButton() const { return m_cancel; }
    QToolButton *ribbonToggle() const;
    // The buttons and their labels, enabled together.
    const QList<QWidget *> &progressControls() const { return m_progressControls; }

private:
    void setProgressControlsEnabled(bool enabled);

    QToolButton *m_finish;
    QToolButton *m_cancel;
    RibbonEmbeddedToggle *m_ribbonToggle;
    QList<QWidget *> m_progressControls;
    QPointer<ActionToDrawNew> m_tool;
};
