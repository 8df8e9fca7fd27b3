#pragma once

#include "gui/configurer/TransformEditorConfigurer.h"

// "MOVE": translates the element by dx, dy (whole units).
class MovePanel : public TransformEditor::Configurer
{
    Q_OBJECT

public:
    explicit MovePanel(QWidget *parent = nullptr);

    void apply(XComponent &element) override;
    void reset() override;

    QSpinBox *dxSpinner() const { return m_dx; }
    QSpinBox *dySpinner() const { return m_dy; }

private:
    QSpinBox *m_dx;
    QSpinBox *m_dy;
};
