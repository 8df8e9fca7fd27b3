/*
 * Builds the rows of spinners for a spot light and turns their values into a SpotLight. The
 * constructor creates the spinners, connects the exponent's step rule, lays out the rows and then
 * calls buildLight; makeLight reads the values back when a light of a given colour is wanted. The
 * spinners are the only state kept here, so a light reflects what they hold at that moment.
 */
#include "filter/gui/SpotLightPanel.h"

#include "filter/SpotLight.h"
#include "filter/gui/ExponentStep.h"
#include "filter/gui/SpinnerPairPanel.h"

#include <QSpinBox>

SpotLightPanel::SpotLightPanel(QWidget *parent)
    : LightPanel(parent), m_cone(SpinnerPairPanel::integerSpinner(30, -180, 180, 5, QStringLiteral("coneSpinner"))),
      m_exponent(SpinnerPairPanel::integerSpinner(30, 1, 20000, 2, QStringLiteral("exponentSpinner")))
{
    for (std::size_t axis = 0; axis < 3; ++axis) {
        m_source[axis] =
            SpinnerPairPanel::integerSpinner(20, -20000, 20000, 10, QStringLiteral("sourceSpinner%1").arg(axis));
        m_target[axis] =
            SpinnerPairPanel::integerSpinner(20, -20000, 20000, 10, QStringLiteral("targetSpinner%1").arg(axis));
        m_source[axis]->setFixedSize(60, 22);
        m_target[axis]->setFixedSize(60, 22);
    }
    // These two are made narrower than the 60 pixels the factory gives a spinner.
    m_cone->setFixedSize(55, 22);
    m_exponent->setFixedSize(55, 22);
    // The step rule first, so the announcement that follows is the last.
    connect(m_exponent, &QSpinBox::valueChanged, this, [this](int value) { adaptExponentStep(*m_exponent, value); });
    buildRows({{{QStringLiteral("source at:"), nullptr},
                {QStringLiteral("X"), m_source[0]},
                {QStringLiteral("Y"), m_source[1]},
                {QStringLiteral("Z"), m_source[2]}},
               {{QStringLiteral("points to:"), nullptr},
                {QStringLiteral("X"), m_target[0]},
                {QStringLiteral("Y"), m_target[1]},
                {QStringLiteral("Z"), m_target[2]}},
               {{QStringLiteral("cone angle:"), m_cone}, {QStringLiteral("specular exponent:"), m_exponent}}});
    buildLight();
}

LightPtr SpotLightPanel::makeLight(const QColor &color) const
{
    // The exponent is passed before the cone angle, the reverse of their order on screen. Whole
    // numbers up to 20000 either way convert to float exactly.
    return std::make_shared<SpotLight>(float(m_source[0]->value()), float(m_source[1]->value()),
                                       float(m_source[2]->value()), float(m_target[0]->value()),
                                       float(m_target[1]->value()), float(m_target[2]->value()),
                                       float(m_exponent->value()), float(m_cone->value()), color);
}
