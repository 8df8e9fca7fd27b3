/*
 * Turns the element by the spinner's degrees, converted to radians for the call: 90 becomes about
 * 1.571. Negative angles turn the other way.
 */
#include "gui/configurer/RotatePanel.h"

#include "xcomponent/XComponent.h"

#include <QSpinBox>
#include <QtMath>

RotatePanel::RotatePanel(QWidget *parent)
    : TransformEditor::Configurer(parent)
{
    addLabel(QStringLiteral("theta "));
    m_theta = addSpinner(-360, 360, 0, QSize(60, 22));
}

void RotatePanel::apply(XComponent &element)
{
    element.rotate(qDegreesToRadians(double(m_theta->value())));
}

void RotatePanel::reset()
{
    m_theta->setValue(0);
}
