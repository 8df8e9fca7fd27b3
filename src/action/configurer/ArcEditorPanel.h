#pragma once

#include "action/configurer/ActionEditor.h"

#include <QPointer>

class ActionToDrawNew;
class ArcTypePanel;
class QSpinBox;
class QToolButton;
class RibbonPopupToggle;

// The option panel shared by the fixed-centre circle and ellipse tools:
// the ribbon toggle (its sub-panel in a popup), the arc type, and the
// angles the arc runs from and to, usable for the arc types only. What it
// sets is the two tools' common arc settings, so switching between them
// keeps the choice; binding a tool only starts it in normal mode.
class ArcEditorPanel : public ActionEditor
{
    Q_OBJECT

public:
    static constexpr int DEFAULT_FROM = 90;
    static constexpr int DEFAULT_TO = 360;

    explicit ArcEditorPanel(QWidget *parent = nullptr);

    void setAssociatedAction(DrawAction *tool) override;

    QToolButton *ribbonToggle() const;
    ArcTypePanel *arcTypePanel() const { return m_types; }
    QSpinBox *fromSpinner() const { return m_from; }
    QSpinBox *toSpinner() const { return m_to; }
    // Where the distance tracer goes.
    QWidget *tracerSlot() const { return m_tracerSlot; }

private:
    void arcTypeChosen(int type);
    void anglesChanged();

    QPointer<ActionToDrawNew> m_tool;
    RibbonPopupToggle *m_ribbon;
    ArcTypePanel *m_types;
    QSpinBox *m_from;
    QSpinBox *m_to;
    QWidget *m_tracerSlot;
};
