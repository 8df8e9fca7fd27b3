/*
 * Scales an element by two independent factors read from a pair of spinners built alike; 1.0 on
 * both is the neutral state.
 */
#include "gui/configurer/ScalePanel.h"

#include "xcomponent/XComponent.h"

#include <QDoubleSpinBox>

ScalePanel::ScalePanel(QWidget *parent) : TransformEditor::Configurer(parent)
{
    addLabel(QStringLiteral("fx"));
    m_fx = factorSpinner();
    addStrut();
    addLabel(QStringLiteral(" fy"));
    m_fy = factorSpinner();
}

QDoubleSpinBox *ScalePanel::factorSpinner()
{
    auto *spinner = new QDoubleSpinBox(this);
    spinner->setDecimals(2);
    // The lower bound stays above zero, so neither axis can be collapsed to nothing or mirrored.
    spinner->setRange(0.1, 10.0);
    spinner->setSingleStep(0.05);
    spinner->setValue(1.0);
    spinner->setFixedSize(60, 22);
    addControl(spinner);
    return spinner;
}

void ScalePanel::apply(XComponent &element)
{
    element.scale(m_fx->value(), m_fy->value());
}

void ScalePanel::reset()
{
    m_fx->setValue(1.0);
    m_fy->setValue(1.0);
}
