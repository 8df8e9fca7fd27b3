/*
 * Turns a width and a cap choice into a ribbon stroke and hands it to the associated tool. Each
 * change of the controls runs strokeChanged, which builds a new stroke from both controls through
 * getBrushModeStroke. setAssociateAction does the same once at binding, so the tool starts with
 * what the controls show. Without a tool the controls just keep their values until the next
 * binding.
 */
#include "action/configurer/BrushModeEditor.h"

#include "action/ActionToDrawNew.h"
#include "stroke/BasicStrokeParam.h"
#include "stroke/StrokeFactory.h"

#include <QButtonGroup>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPalette>
#include <QPointer>
#include <QRadioButton>

namespace {

constexpr float miterLimit = 10.0f;

// QPointer turns null when a parent destroys the widget, so getInstance then makes a new one
// instead of returning a dead pointer.
QPointer<BrushModeEditor> s_instance;

} // namespace

BrushModeEditor *BrushModeEditor::getInstance()
{
    if (!s_instance)
        s_instance = new BrushModeEditor;
    return s_instance;
}

BrushModeEditor::BrushModeEditor(QWidget *parent)
    : QWidget(parent), m_width(new QDoubleSpinBox(this)), m_round(new QRadioButton(QStringLiteral("round"), this)),
      m_flat(new QRadioButton(QStringLiteral("flat"), this))
{
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(204, 204, 204));
    setPalette(colours);

    m_width->setDecimals(1);
    m_width->setRange(MIN_WIDTH, MAX_WIDTH);
    m_width->setSingleStep(WIDTH_STEP);
    // Set after the range and decimals, since the spin box rounds and clamps each value to those
    // in force.
    m_width->setValue(DEFAULT_WIDTH);
    m_width->setFixedSize(40, 18);
    m_round->setChecked(true);
    auto *caps = new QButtonGroup(this);
    caps->addButton(m_round);
    caps->addButton(m_flat);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(2, 0, 2, 0);
    layout->setSpacing(2);
    layout->addStretch();
    layout->addWidget(new QLabel(QStringLiteral("ribbon width"), this));
    layout->addWidget(m_width);
    layout->addWidget(new QLabel(QStringLiteral(" End cap"), this));
    layout->addWidget(m_round);
    layout->addWidget(m_flat);
    layout->addStretch();

    connect(m_width, &QDoubleSpinBox::valueChanged, this, &BrushModeEditor::strokeChanged);
    // The round button alone is enough: the two are exclusive, so each change of cap toggles it
    // exactly once.
    connect(m_round, &QRadioButton::toggled, this, &BrushModeEditor::strokeChanged);
}

GenericStrokePtr BrushModeEditor::getBrushModeStroke() const
{
    const float width = float(m_width->value());
    if (m_round->isChecked())
        return StrokeFactory::createStroke(
            BasicStrokeParam(width, GenericStroke::CAP_ROUND, GenericStroke::JOIN_ROUND, miterLimit));
    return StrokeFactory::createStroke(
        BasicStrokeParam(width, GenericStroke::CAP_BUTT, GenericStroke::JOIN_MITER, miterLimit));
}

void BrushModeEditor::setAssociateAction(ActionToDrawNew *tool)
{
    m_tool = tool;
    if (m_tool)
        m_tool->setRibbonStroke(getBrushModeStroke());
}

void BrushModeEditor::strokeChanged()
{
    if (m_tool)
        m_tool->setRibbonStroke(getBrushModeStroke());
}
