/*
 * Paints a fixed-height preview of one paint. setPaint stores the paint and schedules a repaint,
 * and paintEvent then has the paint draw one rectangle's outline and fill a second one.
 */
#include "gui/dialog/AdvancedPaintPaintDemoPanel.h"

#include <QPainter>
#include <QPainterPath>
#include <QPen>

namespace {

QPen demoPen(const QColor &color, qreal width)
{
    QPen pen(color, width);
    pen.setCapStyle(Qt::SquareCap);
    pen.setJoinStyle(Qt::MiterJoin);
    pen.setMiterLimit(10.0);
    return pen;
}

} // namespace

AdvancedPaintPaintDemoPanel::AdvancedPaintPaintDemoPanel(QWidget *parent)
    : QWidget(parent)
{
    // As wide as the panel it stands in, so that both shapes show.
    setMinimumSize(WIDTH, HEIGHT);
    setFixedHeight(HEIGHT);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void AdvancedPaintPaintDemoPanel::setPaint(const PaintAgentPtr &paint)
{
    m_paint = paint;
    update();
}

void AdvancedPaintPaintDemoPanel::paintEvent(QPaintEvent *)
{
    if (!m_paint)
        return;
    QPainter painter(this);
    // Both rectangles are placed from this shifted origin. In a panel 200 wide and 60 high it is
    // (80, 40), so the outlined one spans x 50 to 110 and the filled one x 100 to 160, painted
    // over it where they meet.
    painter.translate(width() / 2 - 20, height() / 2 + 10);
    QPainterPath outlined;
    outlined.addRect(-30, -20, 60, 40);
    painter.setPen(demoPen(Qt::black, 6.0));
    m_paint->draw(painter, outlined, 1.0);
    QPainterPath filled;
    filled.addRect(20, -30, 60, 40);
    m_paint->fill(painter, filled, 1.0);
    // Replaces the 6 pixel pen; without a brush drawPath only strokes, so the fill stays visible.
    painter.setPen(demoPen(Qt::black, 1.0));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(filled);
}
