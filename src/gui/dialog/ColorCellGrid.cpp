/*
 * Keeps the cells in one row-by-row list and turns mouse positions into indexes of it. Mouse moves
 * go through cellAt to setHovered, and a left press goes through cellAt and colorAt to the signal.
 * Both colour changes and hover changes repaint just the cells concerned.
 */
#include "gui/dialog/ColorCellGrid.h"

#include <QMouseEvent>
#include <QPainter>

ColorCellGrid::ColorCellGrid(int columns, int rows, int offset, QSize preferred, QWidget *parent)
    : QWidget(parent)
    , m_columns(columns)
    , m_rows(rows)
    , m_offset(offset)
    , m_preferred(preferred)
    , m_cells(columns * rows)
{
    // Without tracking, move events would arrive only while a button is held.
    setMouseTracking(true);
    setFixedSize(preferred);
}

QColor ColorCellGrid::colorAt(int index) const
{
    // Also takes the -1 that cellAt returns for a miss, so callers needn't test it first.
    if (index < 0 || index >= m_cells.size())
        return {};
    return m_cells.at(index);
}

void ColorCellGrid::setColorAt(int index, const QColor &color)
{
    if (index < 0 || index >= m_cells.size())
        return;
    m_cells[index] = color;
    // A one pixel outline drawn by drawRect reaches one pixel past the rectangle on the right and
    // below.
    update(cellRect(index).adjusted(0, 0, 1, 1));
}

int ColorCellGrid::cellAt(const QPoint &point) const
{
    // Integer division truncates toward zero, as the hit test must.
    const int column = (point.x() - m_offset) / cellSize;
    const int row = point.y() / cellSize;
    if (column < 0 || column >= m_columns || row < 0 || row >= m_rows)
        return -1;
    return row * m_columns + column;
}

QRect ColorCellGrid::cellRect(int index) const
{
    // With 10 columns and an offset of 3, index 12 is column 2 of row 1, at (19, 8).
    return {m_offset + (index % m_columns) * cellSize, (index / m_columns) * cellSize, cellSize, cellSize};
}

void ColorCellGrid::setHovered(int index)
{
    // An empty cell counts as no cell, so it never gets the white outline.
    if (index >= 0 && !colorAt(index).isValid())
        index = -1;
    if (index == m_hovered)
        return;
    // The old highlight is simply not drawn again.
    if (m_hovered >= 0)
        update(cellRect(m_hovered).adjusted(0, 0, 1, 1));
    m_hovered = index;
    if (m_hovered >= 0)
        update(cellRect(m_hovered).adjusted(0, 0, 1, 1));
}

void ColorCellGrid::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    for (int i = 0; i < m_cells.size(); ++i) {
        if (m_cells.at(i).isValid())
            painter.fillRect(cellRect(i), m_cells.at(i));
    }
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::NoBrush);
    // Neighbouring outlines share their edges, so the white one must come last to stay whole.
    for (int i = 0; i < m_cells.size(); ++i)
        painter.drawRect(cellRect(i));
    if (m_hovered >= 0) {
        painter.setPen(QPen(Qt::white, 1));
        painter.drawRect(cellRect(m_hovered));
    }
}

void ColorCellGrid::mouseMoveEvent(QMouseEvent *event)
{
    setHovered(cellAt(event->position().toPoint()));
    QWidget::mouseMoveEvent(event);
}

void ColorCellGrid::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    const int index = cellAt(event->position().toPoint());
    const QColor color = colorAt(index);
    if (color.isValid())
        emit cellPicked(index, color);
    // A left press is used up here even when it hits an empty cell.
    event->accept();
}

void ColorCellGrid::leaveEvent(QEvent *event)
{
    setHovered(-1);
    QWidget::leaveEvent(event);
}
