#pragma once

#include "filter/gui/LightingDialog.h"

// The dialog of a specular lighting: "Surface Scale ", "Specular Constant "
// ("specularConstantSpinner", 1.0) and "Specular Exponent "
// ("specularExponentSpinner", 16.0, 1 to 20000, its step following its
// value).
class SpecularLightingDialog : public LightingDialog
{
    Q_OBJECT

public:
    explicit SpecularLightingDialog(QWidget *owner);

    QDoubleSpinBox *constantSpinner() const { return m_constant; }
    QDoubleSpinBox *exponentSpinner() const { return m_exponent; }

protected:
    FilterParamPtr makeLighting(const LightPtr &light) const override;

private:
    QDoubleSpinBox *m_constant;
    QDoubleSpinBox *m_exponent;
};
