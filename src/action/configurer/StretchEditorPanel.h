#pragma once

#include "action/configurer/ActionEditor.h"

#include <QList>
#include <QPointer>

class ActionStretch;
class IconToggle;
class QCheckBox;
class QLabel;
class QSpinBox;

// The stretch tool's panel: the four stretch kinds (cubic top and bottom,
// cubic left and right, polyline top and bottom, polyline left and right),
// whether the opposite point moves along ("correlated"), whether the
// lattice's outline is kept ("retain outline") and the number of polyline
// divisions. A change of kind or divisions closes a stretch under way
// (committed when changed, else the object put back) before it applies.
class StretchEditorPanel : public ActionEditor
{
    Q_OBJECT

public:
    static constexpr int TOGGLE_SIDE = 20;

    explicit StretchEditorPanel(QWidget *parent = nullptr);

    // The tool is expected to be the stretch tool; anything else binds none.
    // Nothing is pushed into the tool.
    void setAssociatedAction(DrawAction *tool) override;

    // The toggles in panel order: kinds 2, 1, 4, 3.
    const QList<IconToggle *> &kindToggles() const { return m_toggles; }
    QCheckBox *correlatedBox() const { return m_correlated; }
    QCheckBox *retainOutlineBox() const { return m_retainOutline; }
    QLabel *divisionsLabel() const { return m_divisionsLabel; }
    QSpinBox *divisionsSpinner() const { return m_divisions; }

private:
    // The kind of the selected toggle.
    void kindChosen(int kind);
    // The tool's points per side for the divisions shown.
    int pointsForDivisions() const;

    QList<IconToggle *> m_toggles;
    QCheckBox *m_correlated;
    QCheckBox *m_retainOutline;
    QLabel *m_divisionsLabel;
    QSpinBox *m_divisions;
    QPointer<ActionStretch> m_tool;
};
