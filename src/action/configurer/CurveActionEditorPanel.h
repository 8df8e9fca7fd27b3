#pragma once

#include "action/configurer/ActionEditor.h"

#include <QList>
#include <QPointer>
#include <QString>

class CurveTool;
class QToolButton;
class RibbonPopupToggle;

// The curve tool's option panel: the ribbon toggle (the shared ribbon
// sub-panel in a popup), the four toggles of the segment kind (cubic,
// quadratic, polyline, axis-parallel line) and the buttons that act on the
// curve in progress: delete the last segment, close, finish and cancel.
// Suspended, those four buttons are disabled (they start so); the toggles
// stay usable. Binding keeps the segment kind and turns ribbon mode off.
class CurveActionEditorPanel : public ActionEditor
{
    Q_OBJECT

public:
    static constexpr int SEGMENT_KINDS = 4;

    explicit CurveActionEditorPanel(QWidget *parent = nullptr);

    void setAssociatedAction(DrawAction *tool) override;
    void suspendOptions() override;
    void resumeOptions() override;

    // The style sheets of a segment toggle while selected and otherwise.
    static QString loweredBorder();
    static QString plainBorder();

    QToolButton *ribbonToggle() const;
    // In the order of the tool's segment modes.
    QToolButton *segmentToggle(int kind) const { return m_segmentToggles.value(kind); }
    QToolButton *deleteLastButton() const { return m_deleteLast; }
    QToolButton *closeButton() const { return m_close; }
    QToolButton *finishButton() const { return m_finish; }
    QToolButton *cancelButton() const { return m_cancel; }

private:
    void setProgressButtonsEnabled(bool enabled);

    RibbonPopupToggle *m_ribbonToggle;
    QList<QToolButton *> m_segmentToggles;
    QToolButton *m_deleteLast;
    QToolButton *m_close;
    QToolButton *m_finish;
    QToolButton *m_cancel;
    QPointer<CurveTool> m_tool;
};
