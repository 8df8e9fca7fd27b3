/*
 * Keeps a stroke with two names and paints them on one fixed polyline. setSample stores the three
 * values and asks for a repaint; paintEvent then draws the stroke, the centre line and the labels
 * from them.
 */
#include "gui/dialog/CapJoinSample.h"

#include "util/FontResolver.h"

#include <QPainter>

CapJoinSample::CapJoinSample(QWidget *parent)
    : QFrame(parent)
{
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setAutoFillBackground(true);
}

QPainterPath CapJoinSample::samplePath()
{
    QPainterPath path;
    path.moveTo(30, 20);
    path.lineTo(-30, 80);
    path.lineTo(40, 80);
    return path;
}

void CapJoinSample::setSample(const GenericStrokePtr &stroke, const QString &joinName, const QString &capName)
{
    m_stroke = stroke;
    m_joinName = joinName;
    m_capName = capName;
    update();
}

void CapJoinSample::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    // Keeps wide strokes off the frame, which QFrame has already painted.
    painter.setClipRect(contentsRect());
    // In a widget 100 wide the corner (-30, 80) lands on (20, 76).
    painter.translate(width() / 2.0, -4.0);

    const QPainterPath path = samplePath();
    if (m_stroke) {
        painter.setPen(m_stroke->createPen(QBrush(Qt::darkGray)));
        painter.drawPath(path);
    }
    // Drawn after the stroke, or the wide grey line would cover it.
    QPen centre(QBrush(Qt::blue), 1.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    centre.setMiterLimit(10.0);
    painter.setPen(centre);
    painter.drawPath(path);

    painter.setPen(Qt::black);
    QFont font(FontResolver::resolveFamily(QStringLiteral("Serif")));
    font.setPixelSize(10);
    painter.setFont(font);
    painter.drawText(QPointF(-96, 82), m_joinName);
    painter.drawText(QPointF(36, 22), m_capName);
    painter.drawText(QPointF(45, 82), m_capName);
}
