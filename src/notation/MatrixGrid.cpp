/*
 * Lays the cells of a matrix out in columns and draws them with the lines between and around them.
 * build() sets the runs of every cell from one common starting point, measures the cells and then
 * moves each one sideways into its column; the vertical offsets must already be on the runs. The
 * line path and the bounds are kept relative to the draw origin, while the cells are not.
 * m_placedFor therefore remembers the origin they were placed for, and invalidate() moves them
 * along when it changes.
 */
#include "notation/MatrixGrid.h"

#include "notation/RunRange.h"
#include "notation/WrappingBox.h"
#include "util/ShapeBuilder.h"

#include <QPainter>
#include <QPainterPathStroker>
#include <QSet>

#include <algorithm>
#include <cmath>

namespace {

// The pen of the lines without a line stroke: the element's run pen.
QPen plainLinePen()
{
    return QPen(QBrush(Qt::black), 1.0);
}

} // namespace

MatrixGrid::MatrixGrid(int columns, const QList<TextRunList> &cells)
    : m_columns(columns > 0 ? std::min(columns, MAX_COLUMNS) : 1)
    , m_cells(cells)
{
}

int MatrixGrid::getRows() const
{
    // Rounded up for a short last row. Without cells it is 0, which build() takes as nothing to
    // lay out.
    return int((m_cells.size() + m_columns - 1) / m_columns);
}

void MatrixGrid::setSpaces(qreal hspace, qreal vspace)
{
    m_hspace = hspace;
    m_vspace = vspace;
}

void MatrixGrid::setLines(bool gridOn, bool borderOn)
{
    m_gridOn = gridOn;
    m_borderOn = borderOn;
}

void MatrixGrid::setLineStroke(const std::optional<QPen> &stroke)
{
    m_lineStroke = stroke;
    invalidate();
}

void MatrixGrid::setUpFont(const TextFont &font, qreal m)
{
    setFont(WrappingBox::coveringFont(getFont().value_or(font), 1.25, m));
}

int MatrixGrid::alignOf(int row, int column) const
{
    // A short last row, or no codes at all, falls back to the centre.
    if (!m_cellAligns || row >= m_cellAligns->size())
        return ALIGN_CENTRE;
    const QList<int> &codes = m_cellAligns->at(row);
    return column < codes.size() ? codes.at(column) : ALIGN_CENTRE;
}

void MatrixGrid::placeCell(const TextRunList &cell, const TextFont &font, const QPointF &pen)
{
    // The runs of the cell placed so far: a run follows its predecessor
    // when that is one of them, else it starts at the pen.
    QSet<const TextRun *> placed;
    // Starts empty and grows by one run per turn, so a run that wraps content is built against
    // only what stands before it in the cell.
    RunRange line = RunRange::create(font, 0, 0, cell);
    for (qsizetype i = 0; i < cell.size(); ++i) {
        TextRun &run = *cell.at(i);
        if (run.getFallbackFont() != font)
            run.setFallbackFont(font);
        const TextRun *prev = run.getPrev();
        const bool follows = prev && placed.contains(prev);
        // A position set on the run itself goes first. The first run of a cell links to a run
        // outside it and so starts at the pen.
        const qreal x = run.isXSet() ? run.getX() : follows ? prev->getRight(run.isAttached()) : pen.x();
        const qreal y = run.isYSet() ? run.getY() : follows ? prev->baselineY() : pen.y();
        run.setX(false, x);
        run.setY(false, y);
        if (run.wrapsContent()) {
            run.build(line);
            line.measure();
        }
        run.invalidate();
        run.propagateExtent(run.getRight(true));
        placed.insert(&run);
        line.extendTo(i + 1);
    }
}

void MatrixGrid::build(const RunRange &range)
{
    // Cleared while the layout runs, so that invalidate() does not shift cells that are only half
    // placed.
    m_placedFor.reset();
    const TextFont &font = range.getFont();
    // All cells start at this one point and share their columns' space until step 4; the rows are
    // already apart through their y offsets.
    const QPointF pen(getX(), getY());
    for (const TextRunList &cell : std::as_const(m_cells))
        placeCell(cell, font, pen);

    const int cols = m_columns;
    const int rows = getRows();
    m_gridBounds = QRectF();
    if (cols <= 0 || rows <= 0) {
        setPath(GeneralPath());
        return;
    }

    // 1. The cells' extents, in the line's coordinates.
    const qsizetype n = m_cells.size();
    QList<qreal> cellW(n, 0.0);
    QList<qreal> colW(cols, 0.0);
    // Starts far above the line, so the first cell of a row sets the value even if it ends above
    // the baseline. Every row has at least one cell, as the row count comes from the cells.
    QList<qreal> rowBottom(rows, -99999.0);
    qreal minX = 0.0;
    qreal top = 0.0;
    for (qsizetype i = 0; i < n; ++i) {
        const TextRunList &cell = m_cells.at(i);
        const RunRange measured = RunRange::create(font, cell.size(), 0, cell);
        const QRectF bounds = measured.boundsUnion(cell.size(), 0);
        const int c = int(i % cols);
        const int r = int(i / cols);
        cellW[i] = bounds.width();
        colW[c] = std::max(colW[c], bounds.width());
        rowBottom[r] = std::max(rowBottom[r], bounds.bottom() + measured.getMaxLeading());
        const qreal cellTop = bounds.top() - 0.5 * measured.getMaxLeading();
        // From the first cell: a matrix after text, or below the baseline,
        // starts where its cells do.
        minX = i == 0 ? bounds.left() : std::min(minX, bounds.left());
        top = i == 0 ? cellTop : std::min(top, cellTop);
    }

    // 2. The columns' right edges; 3. half the line width.
    QList<qreal> right(cols, 0.0);
    // With a spacing of 6 and columns 20 and 30 wide, the right edges are 26 and 62.
    right[0] = m_hspace + colW[0];
    for (int c = 1; c < cols; ++c)
        right[c] = right[c - 1] + colW[c] + m_hspace;
    // A line stroke 3 wide gives 2, half its width and half a unit of room.
    const qreal half = m_lineStroke ? m_lineStroke->widthF() / 2.0 + 0.5 : 1.0;
    const bool lines = linesOn();

    // 4. Each cell into its column.
    for (qsizetype i = 0; i < n; ++i) {
        const int c = int(i % cols);
        const int r = int(i / cols);
        qreal offset = 0.0;
        // Take a cell 10 wide in a first column 20 wide, with half 1 and spacing 6. Without lines
        // it moves by 11 when aligned right, by 1 when aligned left and by 6 when centred; with
        // lines it moves by 16, 2 and 9.
        switch (alignOf(r, c)) {
        case ALIGN_RIGHT:
            offset = colW[c] - cellW[i] + half + (lines ? m_hspace - half : 0.0);
            break;
        case ALIGN_LEFT:
            offset = lines ? 2.0 * half : half;
            break;
        default:
            offset = (colW[c] - cellW[i]) / 2.0 + half + (lines ? 0.5 * m_hspace : 0.0);
            break;
        }
        if (c > 0)
            offset += right[c - 1];
        for (const TextRunPtr &run : m_cells.at(i)) {
            run->setXOffset(run->getXOffset() + offset);
            run->invalidate();
        }
    }

    // 5. The lines, in the grid's own coordinates.
    const QPointF origin = drawOrigin();
    // The origin is taken off here because strokeLines() translates by it. The added half keeps a
    // line off the cell before it: a right-aligned cell that ends at 26 has its line at 27.
    const qreal ox = minX - origin.x() + half;
    const qreal oy = top - origin.y();
    const qreal width = right[cols - 1];
    const qreal bottom = rowBottom[rows - 1] - origin.y();
    GeneralPath path;
    if (m_gridOn) {
        // Only the lines between rows and between columns; the outer edges belong to the border.
        for (int r = 0; r + 1 < rows; ++r) {
            const qreal y = rowBottom[r] - origin.y();
            path.moveTo(ox, y);
            path.lineTo(ox + width, y);
        }
        for (int c = 0; c + 1 < cols; ++c) {
            path.moveTo(ox + right[c], oy);
            path.lineTo(ox + right[c], bottom);
        }
    }
    if (m_borderOn)
        path.append(ShapeBuilder::rectangle(ox, oy, width, rowBottom[rows - 1] - top), false);

    // 6. The bounds of the whole matrix.
    const qreal height = rowBottom[rows - 1] - top;
    // Without lines the spacing after the last column is left off: a width of 62 with half 1 gives
    // 58, and 64 with lines.
    m_gridBounds = QRectF(ox, oy, lines ? width + 2.0 * half : width - m_hspace + 2.0 * half, height);
    // 7.
    setPath(path);
    m_placedFor = drawOrigin();
}

void MatrixGrid::invalidate()
{
    SymbolShape::invalidate();
    if (!m_placedFor)
        return;
    // The path and the bounds follow the origin by themselves, but the cells have to be moved by
    // the difference. If the origin goes from (10, 0) to (15, 0), each run moves by 5 in x.
    const QPointF delta = drawOrigin() - *m_placedFor;
    if (delta.isNull())
        return;
    // Stored before the moves, so a call that comes back here meanwhile finds no difference and
    // moves nothing twice.
    m_placedFor = drawOrigin();
    for (const TextRunList &cell : std::as_const(m_cells)) {
        for (const TextRunPtr &run : cell) {
            run->setX(false, run->getX() + delta.x());
            run->setY(false, run->getY() + delta.y());
        }
    }
}

QRectF MatrixGrid::logicalBounds() const
{
    return m_gridBounds.translated(drawOrigin());
}

void MatrixGrid::strokeLines(const QBrush &defaultFill, QPainter &g) const
{
    if (getPath().isEmpty())
        return;
    g.save();
    // The grid's own fill goes first, then the default fill, then the brush of the painter's pen.
    // The colour of a line stroke is not used.
    QBrush brush = g.pen().brush();
    if (getFill())
        brush = *getFill();
    else if (defaultFill.style() != Qt::NoBrush)
        brush = defaultFill;
    // The painter's pen is taken only when the grid has no stroke of its own.
    QPen pen = m_lineStroke.value_or(g.pen());
    pen.setBrush(brush);
    const QPointF origin = drawOrigin();
    g.translate(origin.x(), origin.y());
    g.strokePath(getPath().toPainterPath(), pen);
    g.restore();
}

void MatrixGrid::draw(const QBrush &defaultFill, const QPen &defaultStroke, QPainter &g) const
{
    // The lines come first, so that the cells are drawn over them.
    strokeLines(defaultFill, g);
    for (const TextRunList &cell : m_cells) {
        for (const TextRunPtr &run : cell)
            run->draw(defaultFill, defaultStroke, g);
    }
}

void MatrixGrid::paint(bool noFill, const QBrush &defaultFill, const QPen &defaultStroke, QPainter &g) const
{
    if (!noFill)
        strokeLines(defaultFill, g);
    for (const TextRunList &cell : m_cells) {
        for (const TextRunPtr &run : cell)
            run->paint(noFill, defaultFill, defaultStroke, g);
    }
}

GeneralPath MatrixGrid::getOutline() const
{
    GeneralPath outline(GeneralPath::WIND_NON_ZERO);
    // The outline covers the lines and not the cells, so a grid without lines gives an empty one.
    if (getPath().isEmpty())
        return outline;
    // No painter is at hand here to lend its pen, so a plain one takes its place.
    QPen pen = m_lineStroke.value_or(plainLinePen());
    if (pen.widthF() <= 0.0)
        pen.setWidthF(1.0);
    const QPointF origin = drawOrigin();
    const QPainterPath shape = getPath().transformed(QTransform::fromTranslate(origin.x(), origin.y())).toPainterPath();
    QPainterPath stroked = QPainterPathStroker(pen).createStroke(shape);
    // The strokes overlap where lines cross. The winding rule keeps those spots filled, while an
    // odd-even fill could leave holes there.
    stroked.setFillRule(Qt::WindingFill);
    outline.append(stroked, false);
    return outline;
}

TextRunList MatrixGrid::heldRuns() const
{
    // Row by row, in the order of the cell list.
    TextRunList runs;
    for (const TextRunList &cell : m_cells)
        runs.append(cell);
    return runs;
}
