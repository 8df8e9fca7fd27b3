/*
 * Lets the user choose which paints a picker takes and shows the last pick. The two flags live in
 * the panel, so they survive a change of tool: the boxes write them, and setAssociatedAction
 * copies them into the tool it binds. It also passes the panel to the tool through setEditor, and
 * showPickedPaint draws the sample and writes the text.
 */
#include "action/configurer/PickPaintActionEditor.h"

#include "action/ActionPickPaint.h"
#include "paint/ColorPaintAgent.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <algorithm>
#include <cmath>

namespace {

constexpr int gap = 2;
const QSize minimumPanelSize(100, 20);
const QSize brushBoxSize(57, 20);
const QSize fillBoxSize(37, 20);

} // namespace

PickPaintActionEditor::PickPaintActionEditor(QWidget *parent)
    : ActionEditor(parent),
      m_brush(new QCheckBox(QStringLiteral("brush"), this)),
      m_fill(new QCheckBox(QStringLiteral("fill"), this)),
      m_sample(new QLabel(this)),
      m_text(new QLabel(this))
{
    setMinimumSize(minimumPanelSize);
    m_brush->setChecked(true);
    m_brush->setMinimumSize(brushBoxSize);
    m_fill->setChecked(true);
    m_fill->setMinimumSize(fillBoxSize);
    m_sample->setFixedSize(SAMPLE_SIZE, SAMPLE_SIZE);
    m_sample->setFrameStyle(QFrame::Box | QFrame::Sunken);

    // One row from the left, as the tool-option bar shows its panels.
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(gap, gap, gap, gap);
    layout->setSpacing(gap);
    layout->addWidget(m_brush);
    layout->addWidget(m_fill);
    layout->addWidget(new QLabel(QStringLiteral("Picked paint sample:"), this));
    layout->addWidget(m_sample);
    layout->addWidget(m_text);
    layout->addStretch();

    connect(m_brush, &QCheckBox::clicked, this, [this](bool on) {
        pickBrush = on;
        if (m_tool)
            m_tool->setPickBrush(on);
    });
    connect(m_fill, &QCheckBox::clicked, this, [this](bool on) {
        pickFill = on;
        if (m_tool)
            m_tool->setPickFill(on);
    });
}

void PickPaintActionEditor::setAssociatedAction(DrawAction *tool)
{
    m_tool = qobject_cast<ActionPickPaint *>(tool);
    // Null is accepted as unbinding; a tool of another type stops a debug build and otherwise
    // leaves nothing bound.
    Q_ASSERT_X(m_tool || !tool, "PickPaintActionEditor", "bound to a tool other than the paint picker");
    if (m_tool) {
        m_tool->setPickBrush(pickBrush);
        m_tool->setPickFill(pickFill);
        m_tool->setEditor(this);
    }
}

void PickPaintActionEditor::showPickedPaint(float opacity, const PaintAgentPtr &paint)
{
    // NaN is caught first because clamp would return it unchanged, and the int conversion below
    // needs a finite number. Other values are cut to the range, so 1.7 becomes 1.0.
    const double shown = std::isnan(opacity) ? 1.0 : std::clamp(double(opacity), 0.0, 1.0);
    QImage sample(SAMPLE_SIZE, SAMPLE_SIZE, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it must be filled; with a null paint the sample
    // stays plain white.
    sample.fill(Qt::white);
    // The block ends the painter before the image is converted to a pixmap.
    if (paint) {
        QPainter painter(&sample);
        QPainterPath area;
        area.addRect(QRectF(0, 0, SAMPLE_SIZE, SAMPLE_SIZE));
        paint->fill(painter, area, shown);
    }
    m_sample->setPixmap(QPixmap::fromImage(sample));

    // The cast also gives null for a null paint, so that case clears the text too.
    const auto *colour = dynamic_cast<const ColorPaintAgent *>(paint.get());
    if (!colour) {
        m_text->clear();
        return;
    }
    const QColor &c = colour->getColor();
    // The alpha is truncated, not rounded: 255 at opacity 0.5 gives 127.5, shown as 127.
    m_text->setText(QStringLiteral("rgba(%1,%2,%3,%4)")
                        .arg(c.red())
                        .arg(c.green())
                        .arg(c.blue())
                        .arg(int(double(c.alpha()) * shown)));
}
