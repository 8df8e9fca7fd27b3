#include "action/configurer/SkewEditorPanel.h"

#include "action/ActionShear.h"
#include "action/DrawingConstraints.h"
#include "action/configurer/VerticalSeparator.h"
#include "util/MathUtil.h"

#include <QButtonGroup>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>

namespace {

QPointer<SkewEditorPanel> s_instance;

} // namespace

SkewEditorPanel *SkewEditorPanel::getInstance()
{
    if (!s_instance)
        s_instance = new SkewEditorPanel;
    s_instance->deselectToggle();
    return s_instance;
}

SkewEditorPanel::SkewEditorPanel(QWidget *parent)
    : TracerEditorPanel(TracerToggle::Border::None, parent),
      m_alongX(new QRadioButton(QStringLiteral("along X"), this)),
      m_alongY(new QRadioButton(QStringLiteral("along Y"), this)),
      m_freehand(new QRadioButton(QStringLiteral("freehand"), this)),
      m_spacing(spinner(18.0, 2.0, 600.0, 1.0, {40, 20}))
{
    m_freehand->setChecked(true);
    auto *directions = new QButtonGroup(this);
    directions->setExclusive(true);
    directions->addButton(m_alongX);
    directions->addButton(m_alongY);
    directions->addButton(m_freehand);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(new QLabel(QStringLiteral("Skew "), this));
    layout->addWidget(m_alongX);
    layout->addWidget(m_alongY);
    layout->addWidget(m_freehand);
    layout->addWidget(new VerticalSeparator(this));
    addToggle(layout);
    addSpacing(layout, m_spacing);
    layout->addStretch();

    // One change of choice toggles two buttons; the group reports it once.
    connect(directions, &QButtonGroup::buttonToggled, this, [this](QAbstractButton *, bool checked) {
        if (checked)
            applyDirection();
    });
    connect(m_spacing, &QDoubleSpinBox::valueChanged, this,
            [](double spacing) { DrawingConstraints::getInstance().setSpacing(MathUtil::toInt(spacing)); });
}

void SkewEditorPanel::setAssociatedAction(DrawAction *tool)
{
    m_tool = qobject_cast<ActionShear *>(tool);
    Q_ASSERT_X(m_tool || !tool, "SkewEditorPanel", "bound to a tool other than the skew tool");
    deselectToggle();
    DrawingConstraints::getInstance().setSpacing(MathUtil::toInt(m_spacing->value()));
    applyDirection();
}

void SkewEditorPanel::tracerSwitched(bool on)
{
    if (on)
        DrawingConstraints::getInstance().setSpacing(m_spacing->value());
}

void SkewEditorPanel::applyDirection()
{
    if (!m_tool)
        return;
    if (m_alongX->isChecked())
        m_tool->setSkewDirection(ActionShear::HORIZONTAL);
    else if (m_alongY->isChecked())
        m_tool->setSkewDirection(ActionShear::VERTICAL);
    else
        m_tool->setSkewDirection(ActionShear::BOTH);
}
