/*
 * Turns a wanted size into scale factors by dividing it by the element's present bounds, each axis
 * on its own, so proportions may change.
 */
#include "gui/configurer/SizeToPanel.h"

#include "util/GeneralPathD.h"
#include "xcomponent/XComponent.h"

#include <QSpinBox>

namespace {

// The factor that takes extent to wanted; 1 for no extent.
double factor(int wanted, int extent)
{
    // The cast avoids integer division: 16 wanted from 64 gives 0.25, not 0.
    return extent > 0 ? double(wanted) / extent : 1.0;
}

} // namespace

SizeToPanel::SizeToPanel(QWidget *parent)
    : TransformEditor::Configurer(parent)
{
    addLabel(QStringLiteral("width"));
    m_width = addSpinner(2, 800, 16, QSize(50, 22));
    addStrut();
    addLabel(QStringLiteral(" height"));
    m_height = addSpinner(2, 800, 16, QSize(50, 22));
}

void SizeToPanel::apply(XComponent &element)
{
    // Rounds outwards: a span from 0.5 to 10.7 counts as 11.
    const QRect bounds = element.getTransformedShape().getTightBounds().toAlignedRect();
    element.scale(factor(m_width->value(), bounds.width()), factor(m_height->value(), bounds.height()));
}

void SizeToPanel::reset()
{
    m_width->setValue(16);
    m_height->setValue(16);
}
