/*
 * Adds a diffuse constant to the inherited lighting dialog. The constructor registers the spinner
 * before it calls finish(), and makeLighting combines the surface scale, the constant and the
 * light passed in.
 */
#include "filter/gui/DiffuseLightingDialog.h"

#include "filter/DiffuseLightingParam.h"
#include "filter/gui/SpinnerPairPanel.h"

#include <QDoubleSpinBox>

DiffuseLightingDialog::DiffuseLightingDialog(QWidget *owner)
    : LightingDialog(owner, QStringLiteral("Diffuse Lighting Effect"), QStringLiteral("Diffuse Lighting")),
      m_constant(
          SpinnerPairPanel::realSpinner(1.0, -200.0, 200.0, 0.05, 2, QStringLiteral("diffuseConstantSpinner")))
{
    addParameter(QStringLiteral("Diffuse Constant "), m_constant);
    finish();
}

FilterParamPtr DiffuseLightingDialog::makeLighting(const LightPtr &light) const
{
    return std::make_shared<DiffuseLightingParam>(surfaceScale(), m_constant->value(), light);
}
