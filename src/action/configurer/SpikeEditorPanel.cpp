#include "action/configurer/SpikeEditorPanel.h"

#include "action/DrawingConstraints.h"
#include "action/RegularPolygonTool.h"
#include "action/configurer/IconToggle.h"
#include "action/configurer/OptionSpinners.h"
#include "action/configurer/RibbonPopupToggle.h"
#include "action/configurer/SpikeTracerEditorPanel.h"
#include "action/configurer/SpikeTypePanel.h"
#include "action/configurer/SubPanelPopup.h"
#include "action/configurer/VerticalSeparator.h"
#include "util/RegularShapeBuilder.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>

#include <algorithm>
#include <numbers>

namespace {

constexpr QSize spinnerSize(40, 20);

} // namespace

SpikeEditorPanel::SpikeEditorPanel(QWidget *parent)
    : ActionEditor(parent), m_ribbonToggle(new RibbonPopupToggle(this)),
      m_tracerToggle(new IconToggle(QStringLiteral(":/icons/mainFrame/trace.png"),
                                    QStringLiteral("Enable/disable recursive tracer"), this)),
      m_tracerPopup(new SubPanelPopup(this)), m_styles(new SpikeTypePanel(this)),
      m_revolutions(OptionSpinners::whole(this, 2, 1, 100, spinnerSize)),
      m_innerFractionLabel(new QLabel(QStringLiteral("inner r fraction:"), this)),
      m_innerFraction(OptionSpinners::real(this, 0.0, 0.0, 0.95, 0.1, spinnerSize)),
      m_sidesLabel(new QLabel(QStringLiteral("sides"), this)),
      m_sides(OptionSpinners::whole(this, 5, 3, 60, spinnerSize)),
      m_edgeLabel(new QLabel(QStringLiteral("edge"), this)),
      m_edge(OptionSpinners::real(this, 0.7, 0.0, 60.0, 0.05, spinnerSize)),
      m_fixedAngleBox(new QCheckBox(QStringLiteral("fixed angle"), this)),
      m_angle(OptionSpinners::whole(this, 0, 0, 360, QSize(45, 20)))
{
    m_revolutions->setToolTip(QStringLiteral("Spiral revolutions"));
    // The shared tracer sub-panel stays with this panel between showings.
    SpikeTracerEditorPanel *tracer = SpikeTracerEditorPanel::getInstance();
    if (!tracer->parentWidget()) {
        tracer->setParent(this);
        tracer->hide();
    }

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(m_ribbonToggle);
    layout->addWidget(new VerticalSeparator(this));
    layout->addWidget(m_tracerToggle);
    layout->addWidget(new VerticalSeparator(this));
    layout->addWidget(m_styles);
    layout->addWidget(m_revolutions);
    layout->addWidget(m_innerFractionLabel);
    layout->addWidget(m_innerFraction);
    layout->addWidget(m_sidesLabel);
    layout->addWidget(m_sides);
    layout->addWidget(m_edgeLabel);
    layout->addWidget(m_edge);
    layout->addSpacing(5);
    layout->addWidget(m_fixedAngleBox);
    layout->addWidget(m_angle);
    layout->addStretch();

    m_revolutions->hide();
    m_innerFractionLabel->hide();
    m_innerFraction->hide();
    m_edgeLabel->setEnabled(false);
    m_edge->setEnabled(false);
    m_angle->setEnabled(false);

    connect(m_styles, &SpikeTypePanel::spikeStyleChanged, this, &SpikeEditorPanel::styleChanged);
    connect(m_tracerToggle, &QToolButton::clicked, this, &SpikeEditorPanel::tracerClicked);
    connect(m_revolutions, &QSpinBox::valueChanged, this, [this](int revolutions) {
        if (m_tool)
            m_tool->setSpiralRevolutions(revolutions);
    });
    connect(m_innerFraction, &QDoubleSpinBox::valueChanged, this, [this](double fraction) {
        if (m_tool)
            m_tool->setSpiralStart(float(fraction));
    });
    connect(m_sides, &QSpinBox::valueChanged, this, [this](int sides) {
        m_sidesValue = std::max(sides, RegularPolygonTool::MIN_SIDES);
        if (m_tool)
            m_tool->setSides(m_sidesValue);
    });
    connect(m_edge, &QDoubleSpinBox::valueChanged, this, [this](double edge) {
        m_edgeValue = edge;
        if (m_tool)
            m_tool->setInnerFraction(float(edge));
    });
    connect(m_fixedAngleBox, &QCheckBox::clicked, this, [this](bool fixed) {
        m_angle->setEnabled(fixed);
        if (m_tool)
            m_tool->setFollowMouse(!fixed);
    });
    connect(m_angle, &QSpinBox::valueChanged, this, [this](int degrees) {
        if (m_tool)
            m_tool->setFixedAngle(float(degrees * std::numbers::pi / 180.0));
    });
}

void SpikeEditorPanel::setAssociatedAction(DrawAction *tool)
{
    m_tool = qobject_cast<RegularPolygonTool *>(tool);
    m_ribbonToggle->bind(m_tool);
    // Not a click: the tracer's flag stays as it is.
    m_tracerToggle->setChecked(false);
    m_tracerPopup->hide();
}

QToolButton *SpikeEditorPanel::ribbonToggle() const
{
    return m_ribbonToggle;
}

void SpikeEditorPanel::styleChanged()
{
    m_style = m_styles->getSelectedSpikeType();
    const bool spiral = m_style == RegularShapeBuilder::SPIRAL;
    m_edgeLabel->setEnabled(m_style != RegularShapeBuilder::POLYGON);
    m_edge->setEnabled(m_style != RegularShapeBuilder::POLYGON);
    for (QWidget *control : std::initializer_list<QWidget *>{m_edgeLabel, m_edge, m_sidesLabel, m_sides})
        control->setVisible(!spiral);
    for (QWidget *control : std::initializer_list<QWidget *>{m_revolutions, m_innerFractionLabel, m_innerFraction})
        control->setVisible(spiral);
    if (m_tool)
        m_tool->setStyle(m_style);
}

void SpikeEditorPanel::tracerClicked(bool on)
{
    if (on) {
        // The sub-panel gives the tool its minimum radius and the tracer its
        // steps.
        SpikeTracerEditorPanel *tracer = SpikeTracerEditorPanel::getInstance();
        tracer->setTracerEnabled(true);
        tracer->setAssociatedAction(m_tool);
        m_tracerPopup->showBelow(tracer, m_tracerToggle, QPoint(0, TRACER_POPUP_OFFSET_Y));
    } else {
        m_tracerPopup->hide();
    }
    DrawingConstraints::getInstance().setEnabled(on);
}
