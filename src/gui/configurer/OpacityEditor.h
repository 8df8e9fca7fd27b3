#pragma once

#include "gui/configurer/PropertyEditor.h"

class QLineEdit;
class QSlider;

// Two sliders for the fill and the stroke (brush) opacity of an element, in
// percent, each with a read-only field that shows its value.
//
// A drag or a click on a slider changes the element at every step and is
// recorded once, when the mouse is released, as one "Opacity" record from
// the state at the press; a keyboard or wheel step is a complete edit of
// its own. A row records only when the element has that paint: an opacity
// without its paint changes nothing one could see. The state before an edit
// is copied when the edit starts, never when the element is loaded.
class OpacityEditor : public PropertyEditor
{
    Q_OBJECT

public:
    static constexpr int MAXIMUM = 100;

    explicit OpacityEditor(QWidget *parent = nullptr);

    // Nothing without an element. Otherwise each slider and its field show
    // the element's opacity in percent, rounded half up, and element and
    // notifier are kept; the element is not changed.
    void load(const XComponentPtr &element, ObjectEditNotifier *notifier) override;

    QSlider *fillSlider() const { return m_fillSlider; }
    QSlider *strokeSlider() const { return m_strokeSlider; }
    QLineEdit *fillField() const { return m_fillField; }
    QLineEdit *strokeField() const { return m_strokeField; }

protected:
    // The press and the release of the sliders.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    enum class Row { Fill, Stroke };

    QSlider *slider(Row row) const { return row == Row::Fill ? m_fillSlider : m_strokeSlider; }
    QLineEdit *field(Row row) const { return row == Row::Fill ? m_fillField : m_strokeField; }
    void valueChanged(Row row, int value);
    void pressed();
    void released(Row row);
    // Sets the row's opacity of the element to the slider's value.
    void applyValue(Row row);
    // Records the change from the copy taken at the start of the edit.
    void commit(Row row);

    QSlider *m_fillSlider;
    QSlider *m_strokeSlider;
    QLineEdit *m_fillField;
    QLineEdit *m_strokeField;
    // The element as it was when the current edit started.
    XComponentPtr m_snapshot;
    // While a mouse button is held on a slider.
    bool m_pressed = false;
};
