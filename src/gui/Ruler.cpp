#include "gui/Ruler.h"

#include "gui/CanvasPanel.h"
#include "gui/XorPainter.h"
#include "util/MathUtil.h"

#include <QLineF>
#include <QPainter>
#include <QPen>

namespace {

// The cursor mark runs across the ruler from 0 to 16.
constexpr int kMarkEnd = Ruler::THICKNESS - 1;

} // namespace

QColor Ruler::guideColor()
{
    return QColor(255, 103, 103);
}

QColor Ruler::bandColor()
{
    return QColor(128, 128, 128);
}

Ruler::Ruler(QWidget *parent)
    : Ruler(Qt::Horizontal, parent)
{
}

Ruler::Ruler(Qt::Orientation orientation, QWidget *parent)
    : QLabel(parent)
    , m_orientation(orientation)
{
    setToolTip(QStringLiteral("Click on the ruler to add/remove guides"));
    setAutoFillBackground(true);
    if (orientation == Qt::Horizontal)
        setFixedHeight(THICKNESS);
    else
        setFixedWidth(THICKNESS);
}

void Ruler::setCanvas(CanvasPanel *canvas)
{
    m_canvas = canvas;
}

void Ruler::clearCanvas()
{
    m_canvas = nullptr;
}

CanvasPanel *Ruler::getCanvas() const
{
    return m_canvas.data();
}

void Ruler::takeViewFromCanvas()
{
    if (!m_canvas)
        return;
    m_zoom = float(m_canvas->getZoom());
    m_xOffset = float(m_canvas->getOffsetX());
    m_yOffset = float(m_canvas->getOffsetY());
}

void Ruler::showCursorMark(float x, float y)
{
    const float along = m_orientation == Qt::Horizontal ? x : y;
    m_cursorMark = MathUtil::toInt(double(along) + 0.5);
    update();
}

void Ruler::clearCursorMark()
{
    m_cursorMark = -1;
    update();
}

void Ruler::xorFillRect(const QRect &rect)
{
    if (rect.isEmpty())
        return;
    if (!m_xorRects.removeOne(rect))
        m_xorRects.append(rect);
    update();
}

QSize Ruler::sizeHint() const
{
    return m_orientation == Qt::Horizontal ? QSize(LENGTH, THICKNESS) : QSize(THICKNESS, LENGTH);
}

QLineF Ruler::cursorMarkLine() const
{
    const double p = m_cursorMark;
    return m_orientation == Qt::Horizontal ? QLineF(p, 0, p, kMarkEnd) : QLineF(0, p, kMarkEnd, p);
}

void Ruler::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);
    if (m_xorRects.isEmpty() && m_cursorMark < 0)
        return;
    QPainter painter(this);
    XorPainter xor_(painter, palette().color(backgroundRole()));
    for (const QRect &rect : std::as_const(m_xorRects))
        xor_.fillRect(rect, bandColor());
    if (m_cursorMark >= 0) {
        QPen pen(guideColor(), 1.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
        pen.setMiterLimit(10.0);
        xor_.drawLine(cursorMarkLine(), guideColor(), pen);
    }
}
