#pragma once

#include "notation/SymbolShape.h"
#include "util/TextFont.h"

#include <QList>
#include <QPen>
#include <QPointF>
#include <QRectF>

#include <optional>

// The grid of a matrix or table: the shape that holds the runs of every
// cell (row by row, each cell a run list of its own, led by an empty run)
// and answers for them. The cells are in no run list of the layout: the grid
// places them when the line layout builds it (each cell as one line from
// the grid's own pen position, without wrapping, line breaks or line
// raise), then spaces and aligns the columns, draws the grid lines and the
// border and sets the bounds of the whole matrix. It keeps the cells, draws
// them after its lines and gives them to whoever walks the runs it holds
// (outlines, export).
//
// Columns are hspace apart, the first starting at the cells' left edge; a
// cell is centred in its column (code 0), at its left (1) or its right (2),
// with half a space on either side when lines are on. The lines take the
// line stroke, or without one the pen the element paints its runs with.
class MatrixGrid : public SymbolShape
{
public:
    static constexpr qreal DEFAULT_HSPACE = 12.0;
    static constexpr qreal DEFAULT_VSPACE = 8.0;
    static constexpr int ALIGN_CENTRE = 0;
    static constexpr int ALIGN_LEFT = 1;
    static constexpr int ALIGN_RIGHT = 2;
    // The most columns a grid has: a larger count is cut to it, so that no
    // markup makes the build allocate without bound.
    static constexpr int MAX_COLUMNS = 1000;

    // A grid of the columns (kept when above 0, else 1; at most
    // MAX_COLUMNS) over the cells, row by row.
    MatrixGrid(int columns, const QList<TextRunList> &cells);

    bool wrapsContent() const override { return true; }
    bool isFilled() const override { return false; }
    bool paintsBackground() const override { return false; }
    // Places the cells from the grid's pen position in the range's font
    // (for runs without one of their own), then the columns, the lines and
    // the bounds.
    void build(const RunRange &range) override;
    // The lines, in the line stroke (else the painter's pen) and the fill,
    // then every cell run with the defaults.
    void draw(const QBrush &defaultFill, const QPen &defaultStroke, QPainter &g) const override;
    // The lines when the fill is drawn (not with noFill), then every cell
    // run painted with the defaults.
    void paint(bool noFill, const QBrush &defaultFill, const QPen &defaultStroke, QPainter &g) const override;
    // The lines stroked by the line stroke, else by a pen of width 1.
    GeneralPath getOutline() const override;
    TextRunList heldRuns() const override;
    // Once built, a grid that moves (a line lowered by a taller run, an
    // aligned line) takes its cells along.
    void invalidate() override;

    int getColumns() const { return m_columns; }
    int getRows() const;
    const QList<TextRunList> &getCells() const { return m_cells; }
    // Per row, per column alignment codes; none (or a missing code) centres.
    const std::optional<QList<QList<int>>> &getCellAligns() const { return m_cellAligns; }
    void setCellAligns(const std::optional<QList<QList<int>>> &aligns) { m_cellAligns = aligns; }
    qreal getHspace() const { return m_hspace; }
    qreal getVspace() const { return m_vspace; }
    void setSpaces(qreal hspace, qreal vspace);
    bool isGridOn() const { return m_gridOn; }
    bool isBorderOn() const { return m_borderOn; }
    void setLines(bool gridOn, bool borderOn);
    const std::optional<QPen> &getLineStroke() const { return m_lineStroke; }
    void setLineStroke(const std::optional<QPen> &stroke);
    // The logical bounds in the grid's own coordinates (empty before the
    // build and without cells).
    const QRectF &getGridBounds() const { return m_gridBounds; }
    // Derives the font (its own, else the given one) so that its line
    // metrics reach the height m above the baseline: size (1.25 d + m) s / a
    // for the ascent a, descent d and size s of a line of letters; a font
    // that measures no ascent keeps its size. The stroke stays.
    void setUpFont(const TextFont &font, qreal m);

protected:
    QRectF logicalBounds() const override;

private:
    // Places one cell's runs as one line from the pen position.
    static void placeCell(const TextRunList &cell, const TextFont &font, const QPointF &pen);
    bool linesOn() const { return m_gridOn || m_borderOn; }
    int alignOf(int row, int column) const;
    void strokeLines(const QBrush &defaultFill, QPainter &g) const;

    int m_columns = 1;
    QList<TextRunList> m_cells;
    std::optional<QList<QList<int>>> m_cellAligns;
    qreal m_hspace = DEFAULT_HSPACE;
    qreal m_vspace = DEFAULT_VSPACE;
    bool m_gridOn = false;
    bool m_borderOn = false;
    std::optional<QPen> m_lineStroke;
    QRectF m_gridBounds;
    // The draw origin the cells were placed for, once built.
    std::optional<QPointF> m_placedFor;
};
