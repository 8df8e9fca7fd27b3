#pragma once

#include "gui/configurer/PropertyEditor.h"

#include <QList>

class QComboBox;
class QPushButton;

// The "Transform" tab of every kind: one numeric transform at a time
// applied to the loaded element. The combo box chooses the operation, whose
// panel alone is shown; the button applies it, one "Undo Transform" record
// per press. The operation chosen and the values typed stay from one element
// to the next.
class TransformEditor : public PropertyEditor
{
    Q_OBJECT

public:
    class Configurer;

    // The operations in the order of the combo box.
    enum Operation { RESET, MOVE, SCALE, SKEW, ROTATE, SIZE_TO };

    // The shared editor; null without an application owner.
    static TransformEditor *getInstance();

    // "RESET" chosen, every control disabled.
    explicit TransformEditor(QWidget *parent = nullptr);

    // Nothing without an element; else enables the controls and keeps
    // element and notifier. The values shown are not reset.
    void load(const XComponentPtr &element, ObjectEditNotifier *notifier) override;
    // Enables or disables the tab, its combo box, every panel's controls and the
    // button.
    void setControlsEnabled(bool enabled) override;

    QComboBox *operationCombo() const { return m_operations; }
    QPushButton *applyButton() const { return m_apply; }
    Configurer *panel(Operation operation) const { return m_panels.at(operation); }

private:
    void operationChosen(int index);
    void applyPressed();

    QComboBox *m_operations;
    QList<Configurer *> m_panels;
    QPushButton *m_apply;
    int m_current = RESET;
};
