/*
 * Builds the option strip in the constructor and passes each change straight to the bound
 * three-point tool. The shape toggles come from one table, and choosing one goes through
 * shapeChosen, which also decides whether the elliptic box is visible. The corner spinners share
 * cornerArcChanged. While no tool is bound, changes alter only the panel, and setAssociatedAction
 * does not send the shape or corner choices later.
 */
#include "action/configurer/Arc3PEditorPanel.h"

#include "action/ActionDraw3PArc.h"
#include "action/configurer/IconToggle.h"
#include "action/configurer/OptionSpinners.h"
#include "action/configurer/RibbonEmbeddedToggle.h"
#include "action/configurer/VerticalSeparator.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>

namespace {

struct ShapeToggle {
    const char *icon;
    const char *toolTip;
    int kind;
};

// Table order is the button order, and the constructor relies on it: the first entry is checked at
// the start, the last controls the corner group, and a separator goes before index 3, between the
// three arc kinds and the rest.
const ShapeToggle shapeToggleSpecs[Arc3PEditorPanel::SHAPE_COUNT] = {
    {"openArc", "Three-point open arc tool", ActionDraw3PArc::OPEN_ARC},
    {"pie", "Three-point pie tool", ActionDraw3PArc::PIE},
    {"chord", "Three-point chord tool", ActionDraw3PArc::CHORD},
    {"ellipse3P", "Three-point ellipse tool", ActionDraw3PArc::ELLIPSE},
    {"rect3P", "Three-point rectangle tool", ActionDraw3PArc::RECTANGLE},
    {"roundRect3P", "Three-point round rectangle tool", ActionDraw3PArc::ROUND_RECTANGLE},
};

constexpr int cornerArc = int(ActionDraw3PArc::DEFAULT_CORNER_ARC);

bool isArc(int kind)
{
    return kind == ActionDraw3PArc::OPEN_ARC || kind == ActionDraw3PArc::CHORD || kind == ActionDraw3PArc::PIE;
}

} // namespace

// m_cornerGroup is declared before the spinners, so it already exists when they take it as parent;
// members are initialised in declaration order.
Arc3PEditorPanel::Arc3PEditorPanel(QWidget *parent)
    : ActionEditor(parent), m_elliptic(new QCheckBox(QStringLiteral("elliptic"), this)),
      m_cornerGroup(new QWidget(this)),
      m_cornerWidth(OptionSpinners::whole(m_cornerGroup, cornerArc, 0, MAX_CORNER_ARC, QSize(36, 18))),
      m_cornerHeight(OptionSpinners::whole(m_cornerGroup, cornerArc, 0, MAX_CORNER_ARC, QSize(36, 18)))
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    setMinimumSize(359, 25);
    layout->addWidget(m_elliptic);

    auto *group = new QButtonGroup(this);
    for (int i = 0; i < SHAPE_COUNT; ++i) {
        const ShapeToggle &shape = shapeToggleSpecs[i];
        auto *toggle =
            new IconToggle(QStringLiteral(":/icons/ToolsPanel/%1.png").arg(QLatin1String(shape.icon)),
                           QString::fromLatin1(shape.toolTip), this);
        group->addButton(toggle);
        m_shapes.append(toggle);
        if (i == 3)
            layout->addWidget(new VerticalSeparator(this));
        layout->addWidget(toggle);
        const int kind = shape.kind;
        connect(toggle, &IconToggle::toggled, this, [this, kind](bool on) {
            // Switching in the exclusive group makes two toggles fire, one off and one on; only
            // the one turned on reports its kind.
            if (on)
                shapeChosen(kind);
        });
    }
    // The corner arcs matter only to the rounded rectangle.
    connect(m_shapes.last(), &IconToggle::toggled, m_cornerGroup, &QWidget::setVisible);
    m_shapes.first()->setMinimumSize(20, 20);
    m_shapes.first()->setMaximumSize(25, 25);

    auto *corners = new QHBoxLayout(m_cornerGroup);
    corners->setContentsMargins(3, 3, 3, 3);
    corners->setSpacing(3);
    corners->addWidget(new QLabel(QStringLiteral("corner arc"), m_cornerGroup));
    m_cornerWidth->setToolTip(QStringLiteral("Round Rectangle Arc Width"));
    m_cornerHeight->setToolTip(QStringLiteral("Round Rectangle Arc Height"));
    corners->addWidget(m_cornerWidth);
    corners->addWidget(m_cornerHeight);
    m_cornerGroup->setFixedSize(142, 24);
    // Hidden by hand because the open arc is checked at first, so the last toggle sends no signal
    // that would hide the group.
    m_cornerGroup->hide();
    layout->addWidget(new VerticalSeparator(this));
    layout->addWidget(m_cornerGroup);
    layout->addWidget(new VerticalSeparator(this));

    m_ribbon = new RibbonEmbeddedToggle(this, layout);
    layout->addWidget(m_ribbon);
    layout->addStretch();

    // Done after the toggles are connected, so shapeChosen runs; no tool is bound yet and only the
    // elliptic box is affected.
    m_shapes.first()->setChecked(true);
    connect(m_elliptic, &QCheckBox::toggled, this, [this](bool on) {
        // The box says elliptic while the tool is told circular, hence the negation.
        if (m_tool)
            m_tool->setCircular(!on);
    });
    connect(m_cornerWidth, &QSpinBox::valueChanged, this, &Arc3PEditorPanel::cornerArcChanged);
    connect(m_cornerHeight, &QSpinBox::valueChanged, this, &Arc3PEditorPanel::cornerArcChanged);
}

void Arc3PEditorPanel::setAssociatedAction(DrawAction *tool)
{
    m_tool = dynamic_cast<ActionDraw3PArc *>(tool);
    m_ribbon->bind(m_tool);
}

QToolButton *Arc3PEditorPanel::ribbonToggle() const
{
    return m_ribbon;
}

void Arc3PEditorPanel::shapeChosen(int kind)
{
    m_elliptic->setVisible(isArc(kind));
    if (m_tool)
        m_tool->setShapeKind(kind);
}

void Arc3PEditorPanel::cornerArcChanged()
{
    // Both arcs go together, whichever spinner changed.
    if (m_tool)
        m_tool->setCornerArc(float(m_cornerWidth->value()), float(m_cornerHeight->value()));
}
