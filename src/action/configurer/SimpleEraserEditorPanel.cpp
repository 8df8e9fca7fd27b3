#include "action/configurer/SimpleEraserEditorPanel.h"

#include "action/ActionAbstractEraser.h"
#include "action/SimpleEraserTool.h"
#include "action/configurer/CutModeBox.h"
#include "action/configurer/IconToggle.h"
#include "action/configurer/OptionSpinners.h"
#include "gui/Prompter.h"
#include "paint/ColorPaintAgent.h"
#include "stroke/GenericStroke.h"

#include <QButtonGroup>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>

namespace {

QPointer<SimpleEraserEditorPanel> s_instance;

constexpr int STRUT = 6;
constexpr int SAMPLE_SIZE = 10;

QColor initialFillMaskColour()
{
    return QColor(Qt::white);
}

QColor initialBrushMaskColour()
{
    return QColor(Qt::black);
}

} // namespace

SimpleEraserEditorPanel *SimpleEraserEditorPanel::getInstance()
{
    if (!s_instance)
        s_instance = new SimpleEraserEditorPanel;
    return s_instance;
}

SimpleEraserEditorPanel::SimpleEraserEditorPanel(QWidget *parent)
    : ActionEditor(parent),
      m_freehand(new IconToggle(QStringLiteral(":/icons/ToolsPanel/eraser_freehand.png"),
                                QStringLiteral("freehand eraser"), this)),
      m_straight(new IconToggle(QStringLiteral(":/icons/ToolsPanel/eraser_Polyline.png"),
                                QStringLiteral("straight line eraser"), this)),
      m_modeBox(new CutModeBox(CutModeBox::eraserTexts(), this)),
      m_width(OptionSpinners::whole(this, 36, 1, 1000, QSize(40, 20))),
      m_endLabel(new QLabel(QStringLiteral("end"), this)),
      m_round(new QRadioButton(QStringLiteral("round"), this)),
      m_flat(new QRadioButton(QStringLiteral("flat"), this)),
      m_fillMaskButton(new QPushButton(QStringLiteral("fill mask"), this)),
      m_brushMaskButton(new QPushButton(QStringLiteral("brush mask"), this)),
      m_opacity(OptionSpinners::real(this, 1.0, 0.0, 1.0, 0.05, QSize(40, 20))),
      m_fillMask(std::make_shared<ColorPaintAgent>(initialFillMaskColour())),
      m_brushMask(std::make_shared<ColorPaintAgent>(initialBrushMaskColour()))
{
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(204, 204, 204));
    setPalette(colours);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);

    auto *kinds = new QButtonGroup(this);
    kinds->addButton(m_freehand);
    kinds->addButton(m_straight);
    m_straight->setChecked(true);
    layout->addWidget(m_freehand);
    layout->addWidget(m_straight);
    connect(m_straight, &QToolButton::toggled, this, [this](bool on) {
        if (m_tool)
            m_tool->setStraightLine(on);
    });

    layout->addWidget(m_modeBox);
    connect(m_modeBox, &QComboBox::currentIndexChanged, this, &SimpleEraserEditorPanel::modeChosen);

    layout->addSpacing(STRUT);
    OptionSpinners::addLabelled(layout, QStringLiteral("width"), m_width);
    connect(m_width, &QSpinBox::valueChanged, this, [this](int value) {
        m_widthValue = float(value);
        ActionAbstractEraser::setCutterWidth(m_widthValue);
    });

    layout->addSpacing(STRUT);
    layout->addWidget(m_endLabel);
    auto *ends = new QButtonGroup(this);
    ends->addButton(m_round);
    ends->addButton(m_flat);
    m_round->setChecked(true);
    layout->addWidget(m_round);
    layout->addWidget(m_flat);
    connect(m_round, &QRadioButton::toggled, this, [this](bool on) {
        if (m_tool)
            ActionAbstractEraser::setCutterEnd(on ? GenericStroke::CAP_ROUND : GenericStroke::CAP_BUTT);
    });
    m_endLabel->hide();
    m_round->hide();
    m_flat->hide();

    for (QPushButton *button : {m_fillMaskButton, m_brushMaskButton}) {
        button->setIconSize(QSize(SAMPLE_SIZE, SAMPLE_SIZE));
        layout->addWidget(button);
    }
    showSample(m_fillMaskButton, m_fillMask);
    showSample(m_brushMaskButton, m_brushMask);
    connect(m_fillMaskButton, &QPushButton::clicked, this, [this] { chooseMask(true); });
    connect(m_brushMaskButton, &QPushButton::clicked, this, [this] { chooseMask(false); });

    layout->addSpacing(STRUT);
    m_opacityLabel = OptionSpinners::addLabelled(layout, QStringLiteral("opacity"), m_opacity);
    connect(m_opacity, &QDoubleSpinBox::valueChanged, this, [this](double value) {
        m_opacityValue = float(value);
        sendCutOptions();
    });
    layout->addStretch();
}

void SimpleEraserEditorPanel::setAssociatedAction(DrawAction *tool)
{
    auto *eraser = dynamic_cast<SimpleEraserTool *>(tool);
    if (!eraser)
        return;
    m_tool = eraser;
    sendCutOptions();
}

void SimpleEraserEditorPanel::sendCutOptions()
{
    if (m_tool)
        m_tool->setCutOptions(m_opacityValue, m_brushMask, m_fillMask, m_mode);
}

void SimpleEraserEditorPanel::modeChosen()
{
    m_mode = m_modeBox->code();
    const bool cutting = m_mode >= ActionAbstractEraser::CUT_OUTLINE && m_mode <= ActionAbstractEraser::CUT_BOTH;
    m_endLabel->setVisible(cutting);
    m_round->setVisible(cutting);
    m_flat->setVisible(cutting);
    m_opacityLabel->setVisible(!cutting);
    m_opacity->setVisible(!cutting);
    m_fillMaskButton->setVisible(m_mode == ActionAbstractEraser::MASK_AREA
                                 || m_mode == ActionAbstractEraser::MASK_BOTH);
    m_brushMaskButton->setVisible(m_mode == ActionAbstractEraser::MASK_OUTLINE
                                  || m_mode == ActionAbstractEraser::MASK_BOTH);
    // The spinner's own change stores the lowered opacity.
    if (m_mode == ActionAbstractEraser::OPACITY_MASK && m_opacityValue > 0.9f)
        m_opacity->setValue(0.5);
    sendCutOptions();
}

void SimpleEraserEditorPanel::chooseMask(bool fillMask)
{
    PaintAgentPtr &mask = fillMask ? m_fillMask : m_brushMask;
    const Prompter::PaintChoice choice = Prompter::get().choosePaint(this, mask);
    if (choice.status < 0)
        return;
    if (choice.status == 1 && choice.paint) {
        mask = choice.paint->clone();
        m_opacityValue = choice.opacity;
    } else if (choice.status == 1) {
        mask = std::make_shared<ColorPaintAgent>(initialFillMaskColour());
        m_opacityValue = 1.0f;
    } else {
        mask.reset();
    }
    {
        const QSignalBlocker quiet(m_opacity);
        m_opacity->setValue(m_opacityValue);
    }
    sendCutOptions();
    showSample(fillMask ? m_fillMaskButton : m_brushMaskButton, mask);
}

void SimpleEraserEditorPanel::showSample(QPushButton *button, const PaintAgentPtr &paint)
{
    QPixmap sample(SAMPLE_SIZE, SAMPLE_SIZE);
    sample.fill(Qt::transparent);
    if (paint) {
        QPainter painter(&sample);
        painter.fillRect(sample.rect(), paint->getPaint());
    }
    button->setIcon(QIcon(sample));
}
