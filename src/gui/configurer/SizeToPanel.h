#pragma once

#include "gui/configurer/TransformEditorConfigurer.h"

// "SIZE_TO": scales the element about its origin so that its integer
// page bounds take the width and height shown. An axis of no extent (a
// straight horizontal or vertical line) is left unscaled.
class SizeToPanel : public TransformEditor::Configurer
{
    Q_OBJECT

public:
    explicit SizeToPanel(QWidget *parent = nullptr);

    void apply(XComponent &element) override;
    void reset() override;

    QSpinBox *widthSpinner() const { return m_width; }
    QSpinBox *heightSpinner() const { return m_height; }

private:
    QSpinBox *m_width;
    QSpinBox *m_height;
};
