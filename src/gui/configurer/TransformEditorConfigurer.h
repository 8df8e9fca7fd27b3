#pragma once

#include "gui/configurer/TransformEditor.h"

#include <QSize>

class QHBoxLayout;
class QSpinBox;

// One operation of the transform editor: the panel of its values, shown
// while the operation is chosen. Its children sit right-aligned with gaps of
// 2 pixels, spinners apart by 2-pixel struts.
class TransformEditor::Configurer : public QWidget
{
    Q_OBJECT

public:
    // Applies the operation with the values shown to the element.
    virtual void apply(XComponent &element) = 0;
    // Shows the operation's initial values.
    virtual void reset() = 0;
    // Enables or disables every control of the panel.
    void setPanelEnabled(bool enabled);

    QSize sizeHint() const override { return QSize(200, 24); }

protected:
    explicit Configurer(QWidget *parent = nullptr);

    // A caption before the next control.
    void addLabel(const QString &text);
    // The 2-pixel strut between two spinners.
    void addStrut();
    void addControl(QWidget *control);
    // An integer spinner (range before value) of the given size.
    QSpinBox *addSpinner(int minimum, int maximum, int value, QSize size);

private:
    QHBoxLayout *m_layout;
};
