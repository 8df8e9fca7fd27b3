/*
 * Draws a sample from the colour, opacity and paint last handed to setPreview, which only stores
 * them and asks for a repaint; the drawing itself happens in paintEvent.
 */
#include "gui/dialog/PreviewPanel.h"

#include <QPainter>

namespace {
// Relative to the panel's centre.
const QRect smallRect(-60, -15, 40, 30);
const QRect largeRect(0, -15, 106, 30);
// Reaches 10 pixels past the outer sides of the two rectangles and 5 above and below them: -70 to
// 116 across, against their -60 to 106.
const QRect band(-70, -20, 186, 40);
} // namespace

PreviewPanel::PreviewPanel(QWidget *parent)
    : QWidget(parent)
{
    setMinimumSize(300, 80);
}

void PreviewPanel::setPreview(const QColor &color, float opacity, const PaintAgentPtr &paint)
{
    m_color = color;
    m_opacity = opacity;
    m_paint = paint;
    update();
}

void PreviewPanel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setClipRect(contentsRect());
    painter.setPen(Qt::black);
    painter.drawText(10, height() - 6,
                     QStringLiteral("RGB(%1,%2,%3)").arg(m_color.red()).arg(m_color.green()).arg(m_color.blue()));
    // The rectangles count from the centre, so the origin moves only after the RGB text is placed
    // from the panel's corner.
    painter.translate(width() / 2, height() / 2);
    painter.fillRect(band, Qt::white);
    painter.drawText(24, 6, QStringLiteral("translucent"));
    // Set after the band and the word, which stay opaque; a negative opacity counts as 0.
    if (m_opacity < 1.0f)
        painter.setOpacity(std::max(0.0f, m_opacity));
    if (m_paint) {
        const QBrush brush = m_paint->getPaint();
        QPen outline(brush, 2);
        outline.setJoinStyle(Qt::MiterJoin);
        outline.setCapStyle(Qt::SquareCap);
        painter.setPen(outline);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(smallRect);
        painter.fillRect(largeRect, brush);
        QPen border(Qt::black, 1);
        border.setJoinStyle(Qt::MiterJoin);
        border.setCapStyle(Qt::SquareCap);
        painter.setPen(border);
        painter.drawRect(largeRect);
    } else {
        painter.setRenderHint(QPainter::Antialiasing, true);
        QPen cross(Qt::red, 2);
        cross.setCapStyle(Qt::SquareCap);
        painter.setPen(cross);
        painter.drawLine(smallRect.topLeft(), QPoint(largeRect.x() + largeRect.width(), 15));
    }
}
