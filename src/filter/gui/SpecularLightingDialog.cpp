/*
 * Adds a constant and an exponent to the common lighting dialog and makes the specular primitive
 * from them, the surface scale and the light.
 */
#include "filter/gui/SpecularLightingDialog.h"

#include "filter/SpecularLightingParam.h"
#include "filter/gui/ExponentStep.h"
#include "filter/gui/SpinnerPairPanel.h"

#include <QDoubleSpinBox>

SpecularLightingDialog::SpecularLightingDialog(QWidget *owner)
    : LightingDialog(owner, QStringLiteral("Specular Lighting Effect"), QStringLiteral("Specular Lighting")),
      m_constant(
          SpinnerPairPanel::realSpinner(1.0, -200.0, 200.0, 0.05, 2, QStringLiteral("specularConstantSpinner"))),
      m_exponent(SpinnerPairPanel::realSpinner(16.0, 1.0, 20000.0, 2.0, 1, QStringLiteral("specularExponentSpinner")))
{
    addParameter(QStringLiteral("Specular Constant "), m_constant);
    // Passing true keeps addParameter from connecting its own rebuild, since the handler below
    // adapts the step and then rebuilds.
    addParameter(QStringLiteral("Specular Exponent "), m_exponent, true);
    // The step follows the value; the product takes the new exponent
    // whether or not the step changed.
    connect(m_exponent, &QDoubleSpinBox::valueChanged, this, [this](double value) {
        adaptExponentStep(*m_exponent, value);
        changed();
    });
    // Comes last because the first product is built here through makeLighting, which reads both
    // spinners and is pure virtual in the base class.
    finish();
}

FilterParamPtr SpecularLightingDialog::makeLighting(const LightPtr &light) const
{
    return std::make_shared<SpecularLightingParam>(surfaceScale(), m_constant->value(), m_exponent->value(), light);
}
