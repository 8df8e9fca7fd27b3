#pragma once

#include "gui/configurer/PropertyEditor.h"
#include "paint/PaintAgent.h"

#include <QTransform>

class QLabel;
class QLineEdit;
class QPushButton;

// The "Fill Edit" tab of shapes: gives a gradient or object-pattern fill
// the transform list typed in the field. The fill is never changed: a new
// paint of its kind with every value copied and the new transform takes
// its place, one "transform fill" record per press. The shape configurer
// enables the controls for the fills they can edit.
class PaintTransformEditor : public PropertyEditor
{
    Q_OBJECT

public:
    // The shared editor; null without an application owner.
    static PaintTransformEditor *getInstance();

    // Every control disabled.
    explicit PaintTransformEditor(QWidget *parent = nullptr);

    // Keeps shape and notifier (nothing without an element); the controls
    // are enabled exactly for a linear or radial gradient or an object
    // pattern fill. The field keeps its text.
    void load(const XComponentPtr &element, ObjectEditNotifier *notifier) override;
    // Enables or disables the tab, its label, field and button.
    void setControlsEnabled(bool enabled) override;

    // The paint of fill's kind with every value of fill and `transform`;
    // null for a paint of any other kind.
    static PaintAgentPtr withTransform(const PaintAgentPtr &fill, const QTransform &transform);

    QLabel *label() const { return m_label; }
    QLineEdit *field() const { return m_field; }
    QPushButton *setButton() const { return m_set; }

private:
    void setPressed();

    QLabel *m_label;
    QLineEdit *m_field;
    QPushButton *m_set;
};
