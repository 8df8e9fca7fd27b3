/*
 * Holds the current paint and opacity and passes them to the bound paint tool. choosePaint takes
 * both from the dialog, while opacityChanged follows the spinner; setOpacity goes through the
 * spinner, so its signal does the forwarding. A paint given to setPaint reaches a tool at its next
 * binding. All of these changes lead to redrawSample, so the sample follows the current state.
 */
#include "action/configurer/BucketFillEditor.h"

#include "action/AbstractPaintAction.h"
#include "gui/Prompter.h"
#include "paint/ColorPaintAgent.h"

#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPushButton>

#include <algorithm>
#include <cmath>

namespace {

QPointer<BucketFillEditor> s_instance;

const QColor panelColor(204, 204, 204);
const QSize minimumPanelSize(215, 20);
const QSize spinnerSize(40, 18);
constexpr double opacityStep = 0.05;
constexpr int rowGap = 5;
constexpr int rowMargin = 2;

} // namespace

const QString BucketFillEditor::CHOOSER_KEY = QStringLiteral("bucketFillColorChooser");

BucketFillEditor *BucketFillEditor::getInstance()
{
    if (!s_instance)
        s_instance = new BucketFillEditor;
    return s_instance;
}

QColor BucketFillEditor::initialColor()
{
    return AbstractPaintAction::initialColor();
}

BucketFillEditor::BucketFillEditor(QWidget *parent)
    : ActionEditor(parent),
      currentPaint(std::make_shared<ColorPaintAgent>(initialColor())),
      m_choose(new QPushButton(QStringLiteral("Click to Choose Paint"), this)),
      m_sample(new QLabel(this)),
      m_spinner(new QDoubleSpinBox(this))
{
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, panelColor);
    setPalette(colours);
    setMinimumSize(minimumPanelSize);

    m_sample->setFixedSize(SAMPLE_SIZE, SAMPLE_SIZE);
    m_sample->setAutoFillBackground(true);
    QPalette sampleColours = m_sample->palette();
    // Red shows when there is no paint, because redrawSample then clears the pixmap that covers
    // it.
    sampleColours.setColor(QPalette::Window, Qt::red);
    m_sample->setPalette(sampleColours);

    m_spinner->setRange(0.0, 1.0);
    m_spinner->setSingleStep(opacityStep);
    m_spinner->setDecimals(2);
    m_spinner->setValue(1.0);
    m_spinner->setFixedSize(spinnerSize);

    // One centred row, as the tool-option bar shows its panels.
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(rowGap, rowMargin, rowGap, rowMargin);
    layout->setSpacing(rowGap);
    layout->addStretch();
    layout->addWidget(m_choose);
    layout->addWidget(new QLabel(QStringLiteral("current paint:"), this));
    layout->addWidget(m_sample);
    layout->addWidget(new QLabel(QStringLiteral(" current  paint opacity"), this));
    layout->addWidget(m_spinner);
    layout->addStretch();

    connect(m_choose, &QPushButton::clicked, this, &BucketFillEditor::choosePaint);
    connect(m_spinner, &QDoubleSpinBox::valueChanged, this, &BucketFillEditor::opacityChanged);
    // Nothing has drawn the sample yet: the spinner got its value before its signal was connected.
    redrawSample();
}

void BucketFillEditor::setAssociatedAction(DrawAction *tool)
{
    m_tool = qobject_cast<AbstractPaintAction *>(tool);
    // Binding null is allowed and unbinds; a tool of another kind stops a debug build and is
    // otherwise treated as null.
    Q_ASSERT_X(m_tool || !tool, "BucketFillEditor", "bound to a tool that applies no paint");
    if (m_tool) {
        m_tool->setPaintAgent(currentPaint);
        m_tool->setAlpha(opacity);
    }
}

void BucketFillEditor::setPaint(const PaintAgentPtr &paint)
{
    currentPaint = paint;
    redrawSample();
}

void BucketFillEditor::setOpacity(float value)
{
    // The spinner keeps two decimals, so when its value changes opacityChanged stores the rounded
    // one: 0.333 set over 1.0 ends as 0.33.
    opacity = value;
    // A change of the spinner's value also gives the tool the opacity.
    m_spinner->setValue(double(value));
    // Needed when the spinner's value stays the same and opacityChanged does not run, for instance
    // after a new paint at equal opacity.
    redrawSample();
}

void BucketFillEditor::opacityChanged(double value)
{
    opacity = float(value);
    if (m_tool)
        m_tool->setAlpha(opacity);
    redrawSample();
}

void BucketFillEditor::choosePaint()
{
    const Prompter::PaintChoice choice = Prompter::get().choosePaintUnder(window(), CHOOSER_KEY, true);
    if (choice.status == -1)
        return;
    if (choice.status == 0) {
        // The chooser's default: the paint the panel started with.
        currentPaint = std::make_shared<ColorPaintAgent>(initialColor());
        opacity = 1.0f;
    } else if (choice.paint) {
        // A clone, so the panel's paint is separate from the chooser's object.
        currentPaint = choice.paint->clone();
        opacity = std::clamp(choice.opacity, 0.0f, 1.0f);
    } else {
        currentPaint = nullptr;
        opacity = 1.0f;
    }
    setOpacity(opacity);
    // Sent explicitly as well: setOpacity reaches the tool only if the spinner's value changed,
    // and it does not carry the paint.
    if (m_tool) {
        m_tool->setPaintAgent(currentPaint);
        m_tool->setAlpha(opacity);
    }
}

QImage BucketFillEditor::sampleImage(const PaintAgentPtr &paint, float sampleOpacity)
{
    if (!paint)
        return {};
    QImage image(SAMPLE_SIZE, SAMPLE_SIZE, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    QPainterPath area;
    area.addRect(QRectF(0, 0, SAMPLE_SIZE, SAMPLE_SIZE));
    // NaN is caught first because std::clamp would return it unchanged; it counts as fully opaque.
    // Other values are limited, so 1.7 becomes 1.0.
    const double shown = std::isnan(sampleOpacity) ? 1.0 : std::clamp(double(sampleOpacity), 0.0, 1.0);
    paint->fill(painter, area, shown);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::NoBrush);
    // One less than the size keeps the one-pixel outline inside the image: with 20, it runs along
    // pixels 0 and 19.
    painter.drawRect(0, 0, SAMPLE_SIZE - 1, SAMPLE_SIZE - 1);
    return image;
}

void BucketFillEditor::redrawSample()
{
    const QImage image = sampleImage(currentPaint, opacity);
    if (image.isNull())
        m_sample->setPixmap(QPixmap());
    else
        m_sample->setPixmap(QPixmap::fromImage(image));
}
