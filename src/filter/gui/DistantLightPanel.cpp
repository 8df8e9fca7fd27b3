/*
 * Supplies the two angle spinners of a distant light and makes the light from their current values
 * and the colour passed in. The initialiser list creates the spinners because buildRows() needs
 * them, and buildLight() follows once the rows exist.
 */
#include "filter/gui/DistantLightPanel.h"

#include "filter/DistantLight.h"
#include "filter/gui/SpinnerPairPanel.h"

#include <QSpinBox>

DistantLightPanel::DistantLightPanel(QWidget *parent)
    : LightPanel(parent), m_azimuth(SpinnerPairPanel::integerSpinner(45, 0, 360, 5, QStringLiteral("azimuthSpinner"))),
      m_elevation(SpinnerPairPanel::integerSpinner(45, 0, 360, 5, QStringLiteral("elevationSpinner")))
{
    for (QSpinBox *spinner : {m_azimuth, m_elevation})
        spinner->setFixedSize(60, 22);
    buildRows({{{QStringLiteral("azimuth"), m_azimuth}, {QStringLiteral("elevation: "), m_elevation}}});
    buildLight();
}

LightPtr DistantLightPanel::makeLight(const QColor &color) const
{
    return std::make_shared<DistantLight>(float(m_azimuth->value()), float(m_elevation->value()), color);
}
