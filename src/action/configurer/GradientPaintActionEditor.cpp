/*
 * Offers the gradient tool's options in a row of widgets and writes the user's changes to the
 * bound tool. The stops live in the GradientDistributor; adding, removing and dragging all end in
 * copyStops, which hands the tool both lists. The fill and brush choices are also kept in the
 * panel, so that setAssociatedAction can give them to a newly bound tool. With no tool bound the
 * handlers skip the tool, but the panel's own state still changes.
 */
#include "action/configurer/GradientPaintActionEditor.h"

#include "action/GradientPaintAction.h"
#include "action/configurer/GradientDistributor.h"
#include "action/configurer/IconToggle.h"
#include "gui/Prompter.h"
#include "paint/ColorPaintAgent.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <QToolButton>

#include <algorithm>

namespace {

const QSize focusSpinnerSize(40, 20);
constexpr int focusStrut = 3;
constexpr int focusPercent = 100;

QString icon(const char *name)
{
    return QStringLiteral(":/icons/ToolsPanel/") + QLatin1String(name);
}

QToolButton *iconButton(const char *name, const QString &toolTip, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setIcon(QIcon(icon(name)));
    button->setToolTip(toolTip);
    button->setAutoRaise(true);
    return button;
}

} // namespace

const QString GradientPaintActionEditor::CHOOSER_KEY = QStringLiteral("gradientColorChooser");

GradientPaintActionEditor::GradientPaintActionEditor(QWidget *parent)
    : ActionEditor(parent),
      m_radial(new IconToggle(icon("radGrad.png"), QStringLiteral("Use radial gradient"), this)),
      m_linear(new IconToggle(icon("linearGrad.png"), QStringLiteral("Use linear gradient"), this)),
      m_fill(new QCheckBox(QStringLiteral("fill"), this)),
      m_brush(new QCheckBox(QStringLiteral("brush"), this)),
      m_pad(new IconToggle(icon("gradientPad.png"), QStringLiteral("Pad"), this)),
      m_reflect(new IconToggle(icon("gradientReflect.png"), QStringLiteral("Reflect"), this)),
      m_repeat(new IconToggle(icon("gradientRepeat.png"), QStringLiteral("Repeat"), this)),
      m_sRGB(new QCheckBox(QStringLiteral("sRGB"), this)),
      m_add(iconButton("addColor.png", QStringLiteral("Add a color"), this)),
      m_remove(iconButton("removeColor.png", QStringLiteral("Remove last color"), this)),
      m_distributor(new GradientDistributor(this)),
      m_focusLabel(new QLabel(QStringLiteral("focus"), this)),
      m_focus(new QSpinBox(this))
{
    setToolTip(QString());
    // A QButtonGroup is exclusive by default: checking one toggle unchecks the other.
    auto *kinds = new QButtonGroup(this);
    kinds->addButton(m_radial);
    kinds->addButton(m_linear);
    m_radial->setChecked(true);
    m_fill->setToolTip(QStringLiteral("Apply gradient to shape's inside fill"));
    // Fill checked and brush unchecked have to match the initial applyToFill and applyToBrush,
    // which binding pushes to the tool.
    m_fill->setChecked(true);
    m_brush->setToolTip(QStringLiteral("Apply gradient to shape's path"));
    auto *cycles = new QButtonGroup(this);
    for (IconToggle *toggle : {m_pad, m_reflect, m_repeat})
        cycles->addButton(toggle);
    // Checked before the connections are made, so setCycleMethod is not called for this starting
    // choice.
    m_reflect->setChecked(true);
    m_sRGB->setChecked(true);
    m_focus->setRange(0, focusPercent);
    m_focus->setSingleStep(1);
    m_focus->setValue(0);
    m_focus->setFixedSize(focusSpinnerSize);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(m_radial);
    layout->addWidget(m_linear);
    layout->addWidget(new QLabel(QStringLiteral("apply to"), this));
    layout->addWidget(m_fill);
    layout->addWidget(m_brush);
    layout->addWidget(new QLabel(QStringLiteral("padding"), this));
    layout->addWidget(m_pad);
    layout->addWidget(m_reflect);
    layout->addWidget(m_repeat);
    layout->addWidget(m_sRGB);
    layout->addWidget(m_add);
    layout->addWidget(m_remove);
    layout->addWidget(m_distributor);
    layout->addSpacing(focusStrut);
    layout->addWidget(m_focusLabel);
    layout->addWidget(m_focus);
    layout->addStretch();

    connect(m_radial, &QToolButton::clicked, this, [this] { setGradientType(0); });
    connect(m_linear, &QToolButton::clicked, this, [this] { setGradientType(GradientPaintAction::LINEAR); });
    connect(m_fill, &QCheckBox::clicked, this, [this](bool on) {
        applyToFill = on;
        if (m_tool)
            m_tool->setApplyToFill(on);
    });
    connect(m_brush, &QCheckBox::clicked, this, [this](bool on) {
        applyToBrush = on;
        if (m_tool)
            m_tool->setApplyToBrush(on);
    });
    // The position in this array is the number passed to setCycleMethod: pad 0, reflect 1, repeat
    // 2.
    const IconToggle *methods[] = {m_pad, m_reflect, m_repeat};
    for (int method = 0; method < 3; ++method) {
        connect(methods[method], &QToolButton::toggled, this, [this, method](bool on) {
            // Switching from one toggle to another emits toggled for both, off for the old and on
            // for the new; only the one switched on sets the method.
            if (on)
                setCycleMethod(method);
        });
    }
    connect(m_sRGB, &QCheckBox::clicked, this, [this](bool on) {
        if (m_tool)
            m_tool->setUseSRGB(on);
    });
    connect(m_focus, &QSpinBox::valueChanged, this, [this](int value) {
        // A spinner value of 25 becomes a focus of 0.25.
        if (m_tool)
            m_tool->setFocus(float(value) / float(focusPercent));
    });
    connect(m_add, &QToolButton::clicked, this, &GradientPaintActionEditor::addColor);
    connect(m_remove, &QToolButton::clicked, this, &GradientPaintActionEditor::removeColor);
    // The slider emits gradientChanged for mouse drags only, so addColor and removeColor call
    // copyStops themselves.
    connect(m_distributor, &GradientDistributor::gradientChanged, this, &GradientPaintActionEditor::copyStops);
}

void GradientPaintActionEditor::setAssociatedAction(DrawAction *tool)
{
    m_tool = qobject_cast<GradientPaintAction *>(tool);
    // Null is allowed and unbinds the panel. The assertion works in debug builds only; without it
    // a tool of another type leaves m_tool null.
    Q_ASSERT_X(m_tool || !tool, "GradientPaintActionEditor", "bound to a tool other than the gradient tool");
    if (m_tool) {
        m_tool->setApplyToBrush(applyToBrush);
        m_tool->setApplyToFill(applyToFill);
    }
}

void GradientPaintActionEditor::setGradientType(int type)
{
    // Any type but LINEAR counts as radial; the focus widgets are shown for that kind alone.
    const bool radial = type != GradientPaintAction::LINEAR;
    m_focusLabel->setVisible(radial);
    m_focus->setVisible(radial);
    if (m_tool)
        m_tool->setGradientType(type);
}

void GradientPaintActionEditor::setCycleMethod(int method)
{
    if (m_tool)
        m_tool->setCycleMethod(method);
}

void GradientPaintActionEditor::addColor()
{
    const Prompter::PaintChoice choice = Prompter::get().choosePaintUnder(window(), CHOOSER_KEY, false);
    // Borrowed from choice, so it must not outlive it; null when there is no paint or it is of
    // another kind.
    const auto *color = dynamic_cast<const ColorPaintAgent *>(choice.paint.get());
    if (choice.status != 1 || !color || !color->getColor().isValid())
        return;
    QColor stop = color->getColor();
    // An opacity of 0.5 gives 127.5, rounded to 128; the clamp keeps the value in the range QColor
    // accepts for alpha.
    stop.setAlpha(std::clamp(qRound(choice.opacity * 255.0f), 0, 255));
    m_distributor->addColor(stop);
    copyStops();
}

void GradientPaintActionEditor::removeColor()
{
    m_distributor->removeLastColor();
    copyStops();
}

void GradientPaintActionEditor::copyStops()
{
    // Without a tool the stops stay in the slider; a later change copies the full lists once a
    // tool is bound.
    if (!m_tool)
        return;
    // Both lists go over each time: adding respaces the fractions, and a drag past a neighbour
    // also swaps colours.
    m_tool->setGradientColors(m_distributor->getColors());
    m_tool->setGradientFractions(m_distributor->getFractions());
}
