/*
 * Declares a panel whose two factors are read together on apply and return to 1 together on reset.
 */
#pragma once

#include "gui/configurer/TransformEditorConfigurer.h"

class QDoubleSpinBox;

// "SCALE": scales the element about its origin by two factors.
class ScalePanel : public TransformEditor::Configurer
{
    Q_OBJECT

public:
    explicit ScalePanel(QWidget *parent = nullptr);

    void apply(XComponent &element) override;
    void reset() override;

    QDoubleSpinBox *fxSpinner() const { return m_fx; }
    QDoubleSpinBox *fySpinner() const { return m_fy; }

private:
    // Also adds the spinner to the panel, so call it in display order.
    QDoubleSpinBox *factorSpinner();

    QDoubleSpinBox *m_fx;
    QDoubleSpinBox *m_fy;
};
