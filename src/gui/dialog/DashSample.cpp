/*
 * Draws a framed strip with one horizontal line in the current stroke and labels the dash lengths
 * along it. setStroke() only stores the stroke and asks for a repaint; paintEvent() does the
 * drawing.
 */
#include "gui/dialog/DashSample.h"

#include "util/FontResolver.h"

#include <QPainter>

namespace {

constexpr double kInset = 12.0;

} // namespace

DashSample::DashSample(QWidget *parent)
    : QWidget(parent)
{
    setAutoFillBackground(true);
    setMaximumSize(241, 40);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setContentsMargins(1, 1, 1, 1);
}

void DashSample::setStroke(const GenericStrokePtr &stroke)
{
    m_stroke = stroke;
    update();
}

void DashSample::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(QColor(153, 153, 153));
    // The outline reaches one pixel past the rectangle's size, so it is shrunk by one to stay
    // inside the widget. It is drawn before the null check, so an empty sample keeps its frame.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    if (!m_stroke)
        return;
    painter.setRenderHint(QPainter::Antialiasing, true);
    // The one-pixel contents margins keep a wide line from painting over the frame.
    painter.setClipRect(contentsRect());
    // From here y = 0 is the middle of the widget, so the labels' -3 and 12 are baselines above
    // and below the line.
    painter.translate(0, height() / 2.0);
    painter.setPen(m_stroke->createPen(QBrush(Qt::darkGray)));
    painter.drawLine(QPointF(kInset, 0), QPointF(width() - kInset, 0));

    const QList<float> &dashes = m_stroke->getDashArray();
    if (dashes.isEmpty())
        return;
    painter.setPen(QColor(255, 102, 102));
    QFont font(FontResolver::resolveFamily(QStringLiteral("Serif")));
    font.setPixelSize(10);
    painter.setFont(font);
    // For {8, 4} the "8" is written at x = 12 and the "4" at x = 20. The text drops fractions, but
    // x advances by the full length.
    double x = kInset;
    for (qsizetype i = 0; i < dashes.size(); ++i) {
        const float length = dashes.at(i);
        const double y = i % 2 == 0 ? -3.0 : 12.0;
        painter.drawText(QPointF(x, y), QString::number(static_cast<int>(length)));
        x += length;
    }
}
