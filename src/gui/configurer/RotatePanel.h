#pragma once

#include "gui/configurer/TransformEditorConfigurer.h"

// "ROTATE": turns the element about its origin by whole degrees.
class RotatePanel : public TransformEditor::Configurer
{
    Q_OBJECT

public:
    explicit RotatePanel(QWidget *parent = nullptr);

    void apply(XComponent &element) override;
    void reset() override;

    QSpinBox *thetaSpinner() const { return m_theta; }

private:
    QSpinBox *m_theta;
};
