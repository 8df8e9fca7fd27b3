/*
 * Lets the user place a point light with three coordinate spinners and makes a PointLight from
 * their values and a given colour.
 */
#include "filter/gui/PointLightPanel.h"

#include "filter/PointLight.h"
#include "filter/gui/SpinnerPairPanel.h"

#include <QDoubleSpinBox>

PointLightPanel::PointLightPanel(QWidget *parent) : LightPanel(parent)
{
    const double start[] = {-5000.0, -10000.0, 20000.0};
    const char *names[] = {"xSpinner", "ySpinner", "zSpinner"};
    // The index ties the arrays together: axis 1 is "ySpinner", starting at -10000.
    for (std::size_t axis = 0; axis < 3; ++axis) {
        m_position[axis] =
            SpinnerPairPanel::realSpinner(start[axis], -200000.0, 200000.0, 500.0, 1, QString::fromLatin1(names[axis]));
        m_position[axis]->setFixedSize(60, 22);
    }
    buildRows({{{QStringLiteral("source at:"), nullptr},
                {QStringLiteral("X"), m_position[0]},
                {QStringLiteral("Y"), m_position[1]},
                {QStringLiteral("Z"), m_position[2]}}});
    // makeLight reads all three spinners, so they must exist before the light is built.
    buildLight();
}

LightPtr PointLightPanel::makeLight(const QColor &color) const
{
    return std::make_shared<PointLight>(float(m_position[0]->value()), float(m_position[1]->value()),
                                        float(m_position[2]->value()), color);
}
