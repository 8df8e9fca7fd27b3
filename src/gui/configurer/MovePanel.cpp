/*
 * Passes two whole-number offsets, each from -600 to 600, to the element's translate. They stay
 * set after apply, so applying again repeats the move until reset.
 */
#include "gui/configurer/MovePanel.h"

#include "xcomponent/XComponent.h"

#include <QSpinBox>

MovePanel::MovePanel(QWidget *parent)
    : TransformEditor::Configurer(parent)
{
    addLabel(QStringLiteral("dx"));
    m_dx = addSpinner(-600, 600, 0, QSize(60, 22));
    addStrut();
    addLabel(QStringLiteral("dy"));
    m_dy = addSpinner(-600, 600, 0, QSize(60, 22));
}

void MovePanel::apply(XComponent &element)
{
    element.translate(m_dx->value(), m_dy->value());
}

void MovePanel::reset()
{
    m_dx->setValue(0);
    m_dy->setValue(0);
}
