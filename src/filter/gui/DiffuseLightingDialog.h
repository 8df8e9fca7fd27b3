#pragma once

#include "filter/gui/LightingDialog.h"

// The dialog of a diffuse lighting: "Surface Scale " and "Diffuse Constant "
// ("diffuseConstantSpinner"), 1.0 each at start.
class DiffuseLightingDialog : public LightingDialog
{
    Q_OBJECT

public:
    explicit DiffuseLightingDialog(QWidget *owner);

    QDoubleSpinBox *constantSpinner() const { return m_constant; }

protected:
    FilterParamPtr makeLighting(const LightPtr &light) const override;

private:
    QDoubleSpinBox *m_constant;
};
