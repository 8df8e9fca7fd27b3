/*
 * Keeps two parallel lists, colors and fractions, where index i describes one stop, and lets the
 * mouse rearrange them. A press picks a stop and records where it started; the moves that follow
 * compute its fraction from that start. Painting and hit testing share stopRect, so a stop is
 * grabbed where it is drawn. Only a drag emits gradientChanged: callers of addColor or
 * removeLastColor have to read the lists themselves.
 */
#include "action/configurer/GradientDistributor.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace {

const QSize fixedSize(160, 20);
const QSize preferredSize(96, 20);

} // namespace

QColor GradientDistributor::trackColor()
{
    return QColor(226, 181, 150);
}

GradientDistributor::GradientDistributor(QWidget *parent)
    : QWidget(parent), colors{Qt::white, Qt::black}, fractions{0.0f, 1.0f}
{
    setMinimumSize(fixedSize);
    setMaximumSize(fixedSize);
    setToolTip(QStringLiteral("Drag the color label along the slider to change gradient distribution"));
}

QSize GradientDistributor::sizeHint() const
{
    return preferredSize;
}

void GradientDistributor::addColor(const QColor &color)
{
    colors.append(color);
    fractions.append(0.0f);
    const qsizetype count = colors.size();
    // With white at 0 and black at 1, a third colour gives 0, 0.5 and 1; fractions set by dragging
    // are lost.
    for (qsizetype i = 0; i < count; ++i)
        fractions[i] = count > 1 ? float(i) / float(count - 1) : 0.0f;
    update();
}

void GradientDistributor::removeLastColor()
{
    if (colors.isEmpty())
        return;
    colors.removeLast();
    fractions.removeLast();
    // Ends a drag, whose index could now lie past the end.
    draggedIndex = -1;
    update();
}

QRect GradientDistributor::stopRect(int index) const
{
    // At width 160 the track is 148 long: fraction 0.5 gives 6 + 74 = 80.
    const int centreX = MARGIN + int(float(width() - 2 * MARGIN) * fractions.at(index));
    const int centreY = height() / 2;
    return QRect(centreX - STOP_HALF_SIZE, centreY - STOP_HALF_SIZE, 2 * STOP_HALF_SIZE, 2 * STOP_HALF_SIZE);
}

void GradientDistributor::mousePressEvent(QMouseEvent *event)
{
    draggedIndex = -1;
    const QPoint at = event->position().toPoint();
    for (int i = 0; i < int(colors.size()); ++i) {
        if (stopRect(i).contains(at)) {
            draggedIndex = i;
            pressFraction = fractions.at(i);
            pressX = at.x();
            break;
        }
    }
}

void GradientDistributor::mouseMoveEvent(QMouseEvent *event)
{
    const int count = int(colors.size());
    if (draggedIndex < 0 || draggedIndex >= count)
        return;
    const int track = std::max(1, width() - 2 * MARGIN);
    // Measured from the press, so the stop does not jump to the pointer.
    const float u = float(event->position().toPoint().x() - pressX) / float(track) + pressFraction;
    const int i = draggedIndex;
    if (i < count - 1 && u >= fractions.at(i + 1)) {
        // Stops at 0, 0.5 and 1: dragging the first by 80 of 148 pixels gives u of about 0.54, so
        // its colour moves to index 1, both stops stand at 0.5 and the drag goes on with index 1.
        colors.swapItemsAt(i, i + 1);
        fractions[i] = fractions.at(i + 1);
        ++draggedIndex;
    } else if (i > 0 && u <= fractions.at(i - 1)) {
        colors.swapItemsAt(i, i - 1);
        fractions[i] = fractions.at(i - 1);
        --draggedIndex;
    } else {
        fractions[i] = std::clamp(u, 0.0f, 1.0f);
    }
    update();
    emit gradientChanged();
}

void GradientDistributor::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect track(0, height() / 2 - 1, width(), TRACK_HEIGHT);
    painter.fillRect(track, trackColor());
    // A raised edge: light above and left, dark below and right.
    painter.setPen(trackColor().lighter(130));
    painter.drawLine(track.topLeft(), track.topRight());
    painter.setPen(trackColor().darker(150));
    painter.drawLine(track.bottomLeft(), track.bottomRight());
    for (int i = 0; i < int(colors.size()); ++i) {
        const QRect stop = stopRect(i);
        painter.fillRect(stop, colors.at(i));
        painter.setPen(Qt::black);
        painter.drawRect(stop.adjusted(0, 0, -1, -1));
    }
}
