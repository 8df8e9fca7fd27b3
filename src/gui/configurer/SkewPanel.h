#pragma once

#include "gui/configurer/TransformEditorConfigurer.h"

// "SKEW": shears the element about its origin by the tangents of two
// angles in degrees.
class SkewPanel : public TransformEditor::Configurer
{
    Q_OBJECT

public:
    explicit SkewPanel(QWidget *parent = nullptr);

    void apply(XComponent &element) override;
    void reset() override;

    QSpinBox *xSpinner() const { return m_x; }
    QSpinBox *ySpinner() const { return m_y; }

private:
    QSpinBox *m_x;
    QSpinBox *m_y;
};
