/*
 * Shears an element by two angles, passing their tangents as the shear factors.
 */
#include "gui/configurer/SkewPanel.h"

#include "xcomponent/XComponent.h"

#include <QSpinBox>
#include <QtMath>

#include <cmath>

SkewPanel::SkewPanel(QWidget *parent)
    : TransformEditor::Configurer(parent)
{
    addLabel(QStringLiteral("angles: x"));
    // Stops short of 90 degrees, where the tangent has no finite value: 45 gives 1, 89 already
    // about 57.3.
    m_x = addSpinner(-89, 89, 0, QSize(50, 22));
    addStrut();
    addLabel(QStringLiteral(" y"));
    m_y = addSpinner(-89, 89, 0, QSize(50, 22));
}

void SkewPanel::apply(XComponent &element)
{
    element.shear(std::tan(qDegreesToRadians(double(m_x->value()))),
                  std::tan(qDegreesToRadians(double(m_y->value()))));
}

void SkewPanel::reset()
{
    m_x->setValue(0);
    m_y->setValue(0);
}
