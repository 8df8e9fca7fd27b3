/*
 * Holds the division positions as an ascending list of fractions and lets the user drag them as
 * handles on a bar. A press finds the handle and stores its start; each move derives the new
 * position from that start. Dragging, adding and removing all end in changed, which repaints and
 * emits the whole list, so a listener needs no earlier state. Painting and hit testing share
 * handleRect.
 */
#include "action/configurer/GridDistributor.h"

#include "util/MathUtil.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace {

const QColor barColour(150, 181, 226);
const QColor handleFill(255, 255, 255);
const QColor handleOutline(40, 60, 110);

} // namespace

// The starting positions are set without a signal; a listener has to read them through
// positions().
GridDistributor::GridDistributor(const QString &propertyName, QWidget *parent)
    : QWidget(parent), m_propertyName(propertyName), m_positions{0.3333f, 0.6666f}, m_label(new QLabel(this))
{
    setToolTip(QStringLiteral("Drag the label along the slider to change table division distribution"));
    setMinimumSize(100, 20);
    setMaximumSize(160, 20);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_label->setFixedSize(42, 16);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_label);
    layout->addStretch();
}

QSize GridDistributor::sizeHint() const
{
    return QSize(106, 20);
}

QRect GridDistributor::handleRect(qsizetype i) const
{
    const float span = float(width() - 2 * MARGIN);
    // At width 100 and height 20, position 0.5 gives a handle 4 wide and 8 high from x 48, y 6.
    return QRect(MARGIN + MathUtil::toInt(double(span * m_positions.at(i))) - HANDLE_HALF_WIDTH,
                 height() / 2 - HANDLE_HALF_HEIGHT, 2 * HANDLE_HALF_WIDTH, 2 * HANDLE_HALF_HEIGHT);
}

void GridDistributor::addDivision()
{
    const qsizetype n = m_positions.size();
    // Positions set by dragging are dropped: two divisions become 0.25, 0.5 and 0.75, and an empty
    // list gets one at 0.5.
    m_positions.clear();
    for (qsizetype k = 1; k <= n + 1; ++k)
        m_positions.append(float(k) / float(n + 2));
    changed();
}

void GridDistributor::removeLastDivision()
{
    if (m_positions.isEmpty())
        return;
    m_positions.removeLast();
    changed();
}

void GridDistributor::changed()
{
    update();
    emit divisionsChanged(m_propertyName, m_positions);
}

void GridDistributor::showPosition(float position)
{
    // Whole per cent, the fraction dropped.
    m_label->setText(QString::number(MathUtil::toInt(double(position * 10000.0f)) / 100) + QLatin1Char('%'));
}

void GridDistributor::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect bar(0, height() / 2 - 1, width(), BAR_HEIGHT);
    painter.fillRect(bar, barColour);
    painter.setPen(barColour.lighter(130));
    painter.drawLine(bar.topLeft(), bar.topRight());
    painter.drawLine(bar.topLeft(), bar.bottomLeft());
    painter.setPen(barColour.darker(150));
    painter.drawLine(bar.bottomLeft(), bar.bottomRight());
    painter.drawLine(bar.topRight(), bar.bottomRight());
    for (qsizetype i = 0; i < m_positions.size(); ++i) {
        const QRect handle = handleRect(i);
        painter.fillRect(handle, handleFill);
        painter.setPen(handleOutline);
        // The outline drawn by drawRect extends one pixel beyond the rectangle's size, so it is
        // shrunk to stay within the fill.
        painter.drawRect(handle.adjusted(0, 0, -1, -1));
    }
}

void GridDistributor::mousePressEvent(QMouseEvent *event)
{
    // Each press starts afresh, so an index left by an earlier drag is not used again.
    m_dragIndex = -1;
    const QPoint at = event->position().toPoint();
    for (qsizetype i = 0; i < m_positions.size(); ++i) {
        if (handleRect(i).contains(at)) {
            m_dragIndex = i;
            m_dragStart = m_positions.at(i);
            m_pressX = at.x();
            showPosition(m_dragStart);
            return;
        }
    }
}

void GridDistributor::mouseMoveEvent(QMouseEvent *event)
{
    if (m_dragIndex < 0 || !(event->buttons() & Qt::LeftButton))
        return;
    const int span = width() - 2 * MARGIN;
    if (span <= 0)
        return;
    const float value = m_dragStart + float(event->position().toPoint().x() - m_pressX) / float(span);
    // Stays bound to this handle even when m_dragIndex moves on below, so the label shows the
    // handle just written.
    float &dragged = m_positions[m_dragIndex];
    // Handles at 0.3333 and 0.6666, the first dragged by 0.4: value 0.7333 passes the second, so
    // the first stops at 0.6666 and the next move sets the second.
    if (m_dragIndex + 1 < m_positions.size() && value >= m_positions.at(m_dragIndex + 1)) {
        // Pushed along: the drag goes on with the next handle.
        dragged = m_positions.at(m_dragIndex + 1);
        ++m_dragIndex;
    } else if (m_dragIndex > 0 && value <= m_positions.at(m_dragIndex - 1)) {
        dragged = m_positions.at(m_dragIndex - 1);
        --m_dragIndex;
    } else {
        dragged = std::clamp(value, 0.0f, 1.0f);
    }
    showPosition(dragged);
    changed();
}
