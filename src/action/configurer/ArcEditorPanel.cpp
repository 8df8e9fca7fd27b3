/*
 * Writes the arc choice into static settings of AbstractActionToDrawArc, so only the ribbon and
 * the distance tracer depend on the bound tool. A click in the type picker arrives in
 * arcTypeChosen, which stores the type and turns the angle spinners on or off. An edit of either
 * spinner arrives in anglesChanged, which turns the two end angles into a start and an extent.
 */
#include "action/configurer/ArcEditorPanel.h"

#include "action/AbstractActionToDrawArc.h"
#include "action/configurer/ArcTypePanel.h"
#include "action/configurer/DistanceTracerEditorPanel.h"
#include "action/configurer/OptionSpinners.h"
#include "action/configurer/RibbonPopupToggle.h"
#include "action/configurer/VerticalSeparator.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>

namespace {

constexpr int angleLimit = 360;
constexpr QSize spinnerSize(50, 20);

QSpinBox *angleSpinner(QWidget *parent, int value)
{
    QSpinBox *spinner = OptionSpinners::whole(parent, value, -angleLimit, angleLimit, spinnerSize);
    // Off at first because the type picker starts with the whole shape; arcTypeChosen enables the
    // spinner.
    spinner->setEnabled(false);
    return spinner;
}

} // namespace

ArcEditorPanel::ArcEditorPanel(QWidget *parent)
    : ActionEditor(parent), m_ribbon(new RibbonPopupToggle(this)), m_types(new ArcTypePanel(this)),
      m_from(angleSpinner(this, DEFAULT_FROM)), m_to(angleSpinner(this, DEFAULT_TO)), m_tracerSlot(new QWidget(this))
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(m_ribbon);
    layout->addWidget(new VerticalSeparator(this));
    layout->addWidget(m_types);
    layout->addWidget(new QLabel(QStringLiteral("angle from"), this));
    layout->addWidget(m_from);
    layout->addWidget(new QLabel(QStringLiteral(" to"), this));
    layout->addWidget(m_to);
    layout->addWidget(new QLabel(QStringLiteral("(degrees) "), this));
    auto *slotLayout = new QHBoxLayout(m_tracerSlot);
    slotLayout->setContentsMargins(0, 0, 0, 0);
    // Adding the shared tracer panel to this layout moves it here from its previous parent.
    slotLayout->addWidget(DistanceTracerEditorPanel::getInstance());
    layout->addWidget(m_tracerSlot);
    layout->addStretch();

    connect(m_types, &ArcTypePanel::arcTypeChosen, this, &ArcEditorPanel::arcTypeChosen);
    // Connected after the spinners have their starting values, so building the panel leaves the
    // shared settings alone.
    connect(m_from, &QSpinBox::valueChanged, this, &ArcEditorPanel::anglesChanged);
    connect(m_to, &QSpinBox::valueChanged, this, &ArcEditorPanel::anglesChanged);
}

void ArcEditorPanel::setAssociatedAction(DrawAction *tool)
{
    // The arc settings belong to both tools and stay as they are.
    m_tool = dynamic_cast<ActionToDrawNew *>(tool);
    m_ribbon->bind(m_tool);
    DistanceTracerEditorPanel::getInstance()->setAssociatedAction(tool);
}

QToolButton *ArcEditorPanel::ribbonToggle() const
{
    return m_ribbon;
}

void ArcEditorPanel::arcTypeChosen(int type)
{
    AbstractActionToDrawArc::setArcType(type);
    const bool arc = type != AbstractActionToDrawArc::WHOLE_ELLIPSE;
    m_from->setEnabled(arc);
    m_to->setEnabled(arc);
}

void ArcEditorPanel::anglesChanged()
{
    const float start = float(m_from->value());
    // A negative difference gets one full turn added: 90 to 360 gives 270, 300 to 30 gives -270
    // and so 90, and equal angles give 0.
    float extent = float(m_to->value()) - start;
    if (extent < 0.0f)
        extent += 360.0f;
    AbstractActionToDrawArc::setArcStart(start);
    AbstractActionToDrawArc::setArcExtent(extent);
}
