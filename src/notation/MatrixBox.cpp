/*
 * Turns the groups inside a matrix command into cells and hands them to one grid run. parse()
 * reads tokens up to the matrix's closing brace, lets the box of each group fill a run list of its
 * own, and merges column, row and own attributes on the way. Once all cells are known, stackRows()
 * sets their vertical offsets; the sideways placing is left to the grid's build. The tokenizer is
 * shared with the nested boxes through the parse state, so depth and math mode have to be kept
 * right around each nested call.
 */
#include "notation/MatrixBox.h"

#include "notation/MatrixGrid.h"
#include "notation/NotationBoxRegistry.h"
#include "notation/NotationParseState.h"
#include "notation/RunRange.h"
#include "notation/SpanBox.h"
#include "notation/TableAttributeParser.h"
#include "notation/TableStyleBox.h"
#include "util/TextEngine.h"

#include <QHash>

#include <algorithm>
#include <cmath>

namespace {

const QString Col = QStringLiteral("col");
const QString Hspace = QStringLiteral("hspace");
const QString Vspace = QStringLiteral("vspace");
const QString GridOn = QStringLiteral("gridon");
const QString BorderOn = QStringLiteral("borderon");
const QString LineStyle = QStringLiteral("linestyle");
const QString Halign = QStringLiteral("halign");
const QString Index = QStringLiteral("index");
const QString ColStyle = QStringLiteral("colstyle");
const QString RowStyle = QStringLiteral("rowstyle");

// The map with every entry of over put over it.
void putOver(std::optional<MarkupAttributeMap> &map, const MarkupAttributeMap *over)
{
    // A null over leaves an absent map absent, so a cell without attributes keeps none. On a
    // shared key the map put over last wins.
    if (!over)
        return;
    if (!map)
        map = MarkupAttributeMap();
    for (const auto &[key, value] : *over)
        map->insert(key, value);
}

void addYOffset(const TextRunList &runs, qreal d)
{
    for (const TextRunPtr &run : runs)
        run->setYOffset(run->getYOffset() + d);
}

// Stacks the rows of cells (their vertical extents measured before any
// moves) one below the other, each row on one baseline, then centres them
// on the line; answers the height of the top above the baseline.
qreal stackRows(const QList<TextRunList> &cells, int columns, const TextFont &font, const TextFont &matrixFont)
{
    const TextMetrics letters = TextEngine::lineMetrics(matrixFont);
    const qreal g = letters.leading;
    const qreal d = letters.descent;
    QList<RunRange::VerticalExtents> extents;
    extents.reserve(cells.size());
    for (const TextRunList &cell : cells)
        extents.append(RunRange::measureVertical(font, cell.size(), 0, cell));

    // Needs at least one cell and one column: parse() returns before this when there is no cell
    // and keeps columns at 1 or more. Rows are rounded up, so 5 cells in 2 columns give 3 rows,
    // the last holding cell 4 alone.
    const qsizetype n = cells.size();
    const qsizetype rows = (n + columns - 1) / columns;
    const auto rowCells = [&](qsizetype r) {
        return std::pair<qsizetype, qsizetype>(r * columns, std::min(n, (r + 1) * columns));
    };
    // Row 0 stays on the baseline.
    qreal depth = 0.0;
    qreal height = 0.0;
    {
        // The depth of this row counts from its baseline. Later rows count theirs from their top,
        // so it includes their ascent and one leading.
        const auto [first, end] = rowCells(0);
        depth = extents.at(first).maxDescent + extents.at(first).maxLeading;
        height = extents.at(first).maxAscent;
        for (qsizetype i = first + 1; i < end; ++i) {
            depth = std::max(depth, extents.at(i).maxDescent + extents.at(i).maxLeading);
            height = std::max(height, extents.at(i).maxAscent);
        }
    }
    qreal top = 0.0;
    for (qsizetype r = 1; r < rows; ++r) {
        // With one column, g = 1 and cells of ascent 8, descent 2 and leading 1, row 0 has depth
        // 3, so row 1 has its top at 4 and its baseline at 12. Its depth is then 11, which would
        // put the top of a third row at 16.
        top += g + depth;
        const auto [first, end] = rowCells(r);
        qreal rowAscent = extents.at(first).maxAscent;
        depth = g + extents.at(first).maxAscent + extents.at(first).maxDescent;
        for (qsizetype i = first + 1; i < end; ++i) {
            rowAscent = std::max(rowAscent, extents.at(i).maxAscent);
            depth = std::max(depth, g + extents.at(i).maxAscent + extents.at(i).maxDescent);
        }
        // Down by its own ascent and by what the row's tallest cell has more.
        for (qsizetype i = first; i < end; ++i)
            addYOffset(cells.at(i), extents.at(i).maxAscent + top + (rowAscent - extents.at(i).maxAscent));
    }
    const qreal bottom = top + depth;
    // With those two rows and d = 2, bottom is 15 and shift is (8 - 15 - 2) / 2 - 2 - 1 = -7.5.
    // The baselines move to -7.5 and 4.5, and the top stands 15.5 above the line's baseline.
    const qreal shift = ((height - bottom - d) / 2.0 - d) - g;
    for (const TextRunList &cell : cells)
        addYOffset(cell, shift);
    return height - shift;
}

} // namespace

const MatrixBox &MatrixBox::getInstance()
{
    static const MatrixBox instance;
    return instance;
}

std::optional<QTransform> MatrixBox::childContext(const TextFont &font,
                                                  const std::optional<QTransform> &parentContext) const
{
    Q_UNUSED(font);
    if (!parentContext)
        return QTransform();
    // Shear falls away with the translation; only the two scale factors reach the cells.
    return QTransform::fromScale(parentContext->m11(), parentContext->m22());
}

const MarkupAttributeParser &MatrixBox::attributeParser() const
{
    return TableAttributeParser::getInstance();
}

int MatrixBox::parse(const std::optional<QTransform> &context, const TextFont &font, TextRunList &runs,
                     std::optional<MarkupAttributeMap> attributes, TextRun *prevRun,
                     NotationParseState &state) const
{
    const NotationParseState::Nesting nesting(state);
    const NotationBoxRegistry &registry = NotationBoxRegistry::getInstance();
    MarkupTokenizer &tokens = state.tokenizer();
    const bool math = attributes && attributes->getBool(QStringLiteral("m")).value_or(false);
    // Taken while the matrix's KEYWORD is still the current token. The depth rises only with the
    // next token, so this is the depth outside the matrix, and the CLOSE that returns to it is the
    // matrix's own.
    const int depth0 = tokens.depth();
    const qreal scale = context ? context->m11() : 1.0;
    const TextFont ownFont = NotationBoxRegistry::fontFromAttributes(font, attributes).value_or(font);
    TextFont matrixFont = ownFont;
    // A scale that is zero, negative or not finite leaves the font as it is. At size 20 and scale
    // 0.5 the font gets size 10 and the default hspace is 6.
    if (scale != 1.0 && std::isfinite(scale) && scale > 0.0)
        matrixFont = ownFont.withSize(float(qreal(ownFont.size()) * scale));

    // The matrix's own keys, taken out of the map its cells inherit.
    int columns = 1;
    qreal hspace = HSPACE_PER_SIZE * qreal(matrixFont.size());
    qreal vspace = MatrixGrid::DEFAULT_VSPACE;
    bool gridOn = false;
    bool borderOn = false;
    std::optional<QPen> lineStroke;
    if (attributes) {
        // At least 1, because the row and column of a cell come from dividing by it.
        columns = std::max(1, attributes->getInt(Col).value_or(1));
        if (const std::optional<float> given = attributes->getFloat(Hspace))
            hspace = std::max(0.0, qreal(*given));
        if (const std::optional<float> given = attributes->getFloat(Vspace))
            vspace = qreal(*given);
        gridOn = attributes->getBool(GridOn).value_or(false);
        borderOn = attributes->getBool(BorderOn).value_or(false);
        // The grid puts another brush on this pen when it strokes the lines, so the pen counts for
        // its width and style.
        if (const std::optional<MarkupLineStyle> style = attributes->getLineStyle(LineStyle))
            lineStroke = style->pen(QBrush(Qt::black));
        // Left in the map, these would pass through a cell to a matrix nested in it, which would
        // take the outer column count, spacing and lines for its own.
        for (const QString &key : {Col, Hspace, GridOn, BorderOn})
            attributes->remove(key);
    }

    // The start run takes the position keys.
    const TextRunPtr start = NotationBoxRegistry::createRun(context, font, attributes, QString());
    start->setBreakable(false);
    state.append(runs, start, prevRun, false);
    // Has to follow createRun(), so that the position keys given to the start run do not reach the
    // cells as well.
    const std::optional<MarkupAttributeMap> inherited = nestedAttributes(attributes, std::nullopt);
    const std::optional<QTransform> cellContext = childContext(font, context);

    QHash<int, MarkupAttributeMap> columnStyles;
    QHash<int, MarkupAttributeMap> rowStyles;
    QList<TextRunList> cells;
    QList<int> aligns;
    bool closed = false;
    tokens.setMathMode(math);
    while (!closed && tokens.next() != MarkupTokenizer::END) {
        if (tokens.type() == MarkupTokenizer::CLOSE) {
            // Groups read flat raise and lower the depth too, but their CLOSE comes down to depth0
            // + 1 at the lowest, so it does not end the matrix.
            closed = tokens.depth() <= depth0;
        } else if (tokens.type() == MarkupTokenizer::KEYWORD && state.atNestingLimit()) {
            // Read flat: what it holds is passed over as text is.
            state.warnNestingLimit();
        } else if (tokens.type() == MarkupTokenizer::KEYWORD) {
            const QString keyword = tokens.keyword();
            const NotationBox *box = registry.lookup(keyword);
            if (box == &TableStyleBox::getInstance()) {
                // A style keeps its map for its column or row (from 1).
                const std::optional<MarkupAttributeMap> style = tokens.parseAttributes(box->attributeParser());
                const std::optional<int> index = style ? style->getInt(Index) : std::nullopt;
                // Stored from 0 to match the counts of the cells. A second style for the same
                // index replaces the first one whole, and a style reaches only the cells read
                // after it.
                if (index && *index >= 1 && (keyword == ColStyle || keyword == RowStyle))
                    (keyword == ColStyle ? columnStyles : rowStyles).insert(*index - 1, *style);
                box->parse(cellContext, font, runs, std::nullopt, start.get(), state);
            } else {
                const MarkupAttributeParser &parser = box ? box->attributeParser() : MarkupAttributeParser::getInstance();
                const std::optional<MarkupAttributeMap> own = tokens.parseAttributes(parser);
                // The list holds the finished cells, so its size is the index of this one: with 2
                // columns the third cell, index 2, falls in column 0 of row 1.
                const int column = int(cells.size() % columns);
                const int row = int(cells.size() / columns);
                std::optional<MarkupAttributeMap> cellAttributes = inherited;
                putOver(cellAttributes, columnStyles.contains(column) ? &columnStyles[column] : nullptr);
                putOver(cellAttributes, rowStyles.contains(row) ? &rowStyles[row] : nullptr);
                putOver(cellAttributes, own ? &*own : nullptr);
                // Read here because the map is moved into the box's parse below.
                const int halign = cellAttributes ? cellAttributes->getInt(Halign).value_or(0) : 0;
                if (!box)
                    box = &SpanBox::getInstance();
                TextRunList cell;
                // An empty run opens the cell and links back to the start run, which gives the
                // group's first run a predecessor inside its own cell.
                auto lead = std::make_shared<TextRun>();
                if (const std::optional<TextFont> leadFont = NotationBoxRegistry::fontFromAttributes(font, cellAttributes))
                    lead->setFont(leadFont);
                NotationBoxRegistry::applyContext(cellContext, font, *lead);
                state.append(cell, lead, start.get(), true);
                const int count = box->parse(cellContext, font, cell, std::move(cellAttributes), lead.get(), state);
                box->takeLastRun(lead.get(), state);
                // A group whose box reports no run takes no slot, and the next group gets its
                // column. The two lists grow together, so a cell and its alignment share an index.
                if (count > 0) {
                    cells.append(cell);
                    aligns.append(halign);
                }
            }
        }
        // A nested box may have changed the mode of the shared tokenizer, so it is set back before
        // the next token is read.
        tokens.setMathMode(math);
    }

    if (cells.isEmpty()) {
        state.setLastRun(start.get());
        return 0;
    }
    for (const TextRunList &cell : std::as_const(cells)) {
        for (const TextRunPtr &run : cell) {
            run->invalidate();
            run->setBreakable(false);
        }
    }
    // Has to wait for the last cell, since centring needs the height of all rows.
    const qreal gridTop = stackRows(cells, columns, font, matrixFont);

    const auto grid = std::make_shared<MatrixGrid>(columns, cells);
    std::optional<MarkupAttributeMap> gridAttributes = inherited;
    NotationBoxRegistry::applyAttributes(true, font, *grid, gridAttributes);
    QList<QList<int>> table;
    // Cuts the flat list into rows: 5 codes in 2 columns become rows of 2, 2 and 1. The grid
    // centres a cell that has no code.
    for (qsizetype i = 0; i < aligns.size(); ++i) {
        if (i % columns == 0)
            table.append(QList<int>());
        table.last().append(aligns.at(i));
    }
    grid->setLines(gridOn, borderOn);
    grid->setCellAligns(table);
    grid->setSpaces(hspace, vspace);
    grid->setLineStroke(lineStroke);
    // Comes after the attributes are applied: a font already set on the grid goes before
    // matrixFont.
    grid->setUpFont(matrixFont, gridTop);
    grid->setBreakable(false);
    state.append(runs, grid, start.get(), true);

    std::optional<MarkupAttributeMap> none;
    const TextRunPtr end = NotationBoxRegistry::createRun(context, font, none, QString());
    state.append(runs, end, grid.get(), false);
    state.setLastRun(end.get());

    // The cells' runs are numbered on from the list's, for the record.
    int index = int(runs.size());
    for (const TextRunList &cell : std::as_const(cells)) {
        for (const TextRunPtr &run : cell)
            run->setIndex(index++);
    }
    return 3;
}
