#include "action/configurer/RoundRectEditorPanel.h"

#include "action/ActionToDrawNew.h"
#include "action/configurer/CornerArcSetter.h"
#include "action/configurer/OptionSpinners.h"
#include "action/configurer/RibbonPopupToggle.h"
#include "action/configurer/VerticalSeparator.h"

#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QLabel>

namespace {

QDoubleSpinBox *radiusSpinner(QWidget *parent)
{
    return OptionSpinners::real(parent, RoundRectEditorPanel::DEFAULT_RADIUS, 0.0, RoundRectEditorPanel::MAX_RADIUS,
                                RoundRectEditorPanel::RADIUS_STEP, QSize(50, 20), 1);
}

} // namespace

RoundRectEditorPanel::RoundRectEditorPanel(QWidget *parent)
    : ActionEditor(parent), m_toggle(new RibbonPopupToggle(this)), m_radiusX(radiusSpinner(this)),
      m_radiusY(radiusSpinner(this))
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(m_toggle);
    layout->addWidget(new VerticalSeparator(this));
    layout->addWidget(new QLabel(QStringLiteral("corner radius x:"), this));
    layout->addWidget(m_radiusX);
    layout->addWidget(new QLabel(QStringLiteral(" radius y:"), this));
    layout->addWidget(m_radiusY);
    layout->addStretch();

    connect(m_radiusX, &QDoubleSpinBox::valueChanged, this, &RoundRectEditorPanel::radiusXChanged);
    connect(m_radiusY, &QDoubleSpinBox::valueChanged, this, &RoundRectEditorPanel::radiusYChanged);
}

void RoundRectEditorPanel::setAssociatedAction(DrawAction *tool)
{
    m_arcs = dynamic_cast<CornerArcSetter *>(tool);
    m_toggle->bind(dynamic_cast<ActionToDrawNew *>(tool));
}

QToolButton *RoundRectEditorPanel::ribbonToggle() const
{
    return m_toggle;
}

SubPanelPopup *RoundRectEditorPanel::ribbonPopup() const
{
    return m_toggle->popup();
}

void RoundRectEditorPanel::radiusXChanged(double radius)
{
    if (m_arcs)
        m_arcs->setArcWidth(float(2.0 * radius));
}

void RoundRectEditorPanel::radiusYChanged(double radius)
{
    if (m_arcs)
        m_arcs->setArcHeight(float(2.0 * radius));
}
