#pragma once

#include <QColor>
#include <QList>
#include <QWidget>

// A grid of colour cells of 8 x 8 pixels, drawn from a left offset: the
// cells that hold a colour are filled with it, every cell is outlined in
// black and the filled cell under the mouse in white. A press on a filled
// cell sends `cellPicked`. The web and the recent palettes are such grids.
class ColorCellGrid : public QWidget
{
    Q_OBJECT

public:
    static constexpr int cellSize = 8;

    int columnCount() const { return m_columns; }
    int rowCount() const { return m_rows; }
    int leftOffset() const { return m_offset; }
    // The colour of cell `index` (row * columns + column); invalid for an
    // empty cell or an index outside the grid.
    QColor colorAt(int index) const;
    // The index of the cell under the point, -1 for none. Column and row are
    // (x - offset) / 8 and y / 8 truncated toward zero, so a point up to 7
    // pixels left of the grid still falls in its first column.
    int cellAt(const QPoint &point) const;
    // The cell outlined in white, -1 for none.
    int hoveredCell() const { return m_hovered; }

    QSize sizeHint() const override { return m_preferred; }

signals:
    // A press on a cell that holds a colour.
    void cellPicked(int index, const QColor &color);

protected:
    ColorCellGrid(int columns, int rows, int offset, QSize preferred, QWidget *parent);

    void setColorAt(int index, const QColor &color);
    QList<QColor> &cells() { return m_cells; }

    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    QRect cellRect(int index) const;
    void setHovered(int index);

    int m_columns;
    int m_rows;
    int m_offset;
    QSize m_preferred;
    QList<QColor> m_cells;
    int m_hovered = -1;
};
