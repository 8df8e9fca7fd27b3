#include "action/configurer/RoundRectEditorPanel.h"

#include "action/ActionToDrawNew.h"
#include "action/configurer/BrushModeEditor.h"
#include "action/configurer/CornerArcSetter.h"

#include <QDoubleSpinBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QDoubleSpinBox *radiusSpinner(QWidget *parent)
{
    auto *spinner = new QDoubleSpinBox(parent);
    spinner->setDecimals(1);
    spinner->setRange(0.0, RoundRectEditorPanel::MAX_RADIUS);
    spinner->setSingleStep(RoundRectEditorPanel::RADIUS_STEP);
    spinner->setValue(RoundRectEditorPanel::DEFAULT_RADIUS);
    spinner->setFixedSize(50, 20);
    return spinner;
}

} // namespace

RoundRectEditorPanel::RoundRectEditorPanel(QWidget *parent)
    : ActionEditor(parent), m_toggle(new QToolButton(this)), m_radiusX(radiusSpinner(this)),
      m_radiusY(radiusSpinner(this)), m_popup(new QFrame(this, Qt::Popup))
{
    m_toggle->setCheckable(true);
    m_toggle->setIcon(QIcon(QStringLiteral(":/icons/mainFrame/ribbon.png")));
    m_toggle->setToolTip(QStringLiteral("Turn on/off ribbon mode"));
    m_toggle->setFixedSize(21, 21);

    auto *separator = new QFrame(this);
    separator->setFrameShape(QFrame::VLine);
    separator->setFrameShadow(QFrame::Sunken);
    separator->setFixedSize(2, 16);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(m_toggle);
    layout->addWidget(separator);
    layout->addWidget(new QLabel(QStringLiteral("corner radius x:"), this));
    layout->addWidget(m_radiusX);
    layout->addWidget(new QLabel(QStringLiteral(" radius y:"), this));
    layout->addWidget(m_radiusY);
    layout->addStretch();

    m_popup->setFrameShape(QFrame::Panel);
    m_popup->setFrameShadow(QFrame::Raised);
    auto *popupLayout = new QVBoxLayout(m_popup);
    popupLayout->setContentsMargins(0, 0, 0, 0);

    connect(m_toggle, &QToolButton::toggled, this, &RoundRectEditorPanel::ribbonToggled);
    connect(m_radiusX, &QDoubleSpinBox::valueChanged, this, &RoundRectEditorPanel::radiusXChanged);
    connect(m_radiusY, &QDoubleSpinBox::valueChanged, this, &RoundRectEditorPanel::radiusYChanged);
}

void RoundRectEditorPanel::setAssociatedAction(DrawAction *tool)
{
    m_tool = dynamic_cast<ActionToDrawNew *>(tool);
    m_arcs = dynamic_cast<CornerArcSetter *>(tool);
    m_popup->hide();
    {
        const QSignalBlocker blocker(m_toggle);
        m_toggle->setChecked(false);
    }
    if (m_tool)
        m_tool->setRibbonMode(false);
}

void RoundRectEditorPanel::ribbonToggled(bool on)
{
    if (m_tool)
        m_tool->setRibbonMode(on);
    if (!on) {
        m_popup->hide();
        return;
    }
    // The shared sub-panel has one parent at a time: it moves into the
    // popup here and back into the rectangle panel when that is bound.
    BrushModeEditor *brush = BrushModeEditor::getInstance();
    if (brush->parentWidget() != m_popup)
        m_popup->layout()->addWidget(brush);
    brush->setAssociateAction(m_tool);
    brush->setEnabled(true);
    brush->show();
    m_popup->adjustSize();
    m_popup->move(m_toggle->mapToGlobal(QPoint(0, POPUP_OFFSET_Y)));
    m_popup->show();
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
