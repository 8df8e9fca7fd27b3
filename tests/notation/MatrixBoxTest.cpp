/*
 * Checks matrix markup from parsing to drawing: how it splits into cells, which style wins for a
 * cell, where columns and rows land, which lines the grid draws, and how odd input ends. Most
 * tests take one of two paths: one stops after parsing to inspect runs and attributes, the other
 * also lays the runs out so that positions can be compared. The grid's own spacing and font tests
 * skip the markup and build a grid directly over blocks of known width. A grid holds its cells
 * apart from the main run list, so the helpers first find the grid and then look into its cells.
 */
#include "notation/MatrixBox.h"
#include "notation/MatrixGrid.h"
#include "notation/NotationLayout.h"
#include "notation/NotationLayoutContext.h"
#include "notation/NotationParseState.h"
#include "notation/RunRange.h"
#include "notation/TableStyleBox.h"
#include "util/ShapeBuilder.h"
#include "util/TextEngine.h"
#include "xcomponent/XText.h"
#include "xcomponent/XTextArt.h"

#include "NotationTestSupport.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Expected figures below derive from this size, such as the default column gap of 0.6 * 16 = 9.6.
const TextFont Serif16(u"Liberation Serif"_s, false, false, 16.0f);

// Stops before layout, so attributes and links can be checked but positions are not yet
// meaningful. The list is returned by value and keeps the runs alive after the context is gone.
TextRunList parsed(const QString &markup)
{
    NotationLayoutContext context(Serif16);
    NotationLayout::parse(markup, context);
    return context.getRuns();
}

// Lays out without wrapping, hence the width of 0, and with single line spacing.
TextRunList laidOut(const QString &markup)
{
    NotationLayoutContext context(Serif16);
    NotationLayout::parse(markup, context);
    return NotationLayout::layoutLines(false, 0.0f, 1.0f, context);
}

// Finds the first grid of the list itself and does not look into cells, so a nested matrix is not
// found this way. The pointer is borrowed: it is valid only while some list still holds the run.
// Null when there is no grid.
const MatrixGrid *gridOf(const TextRunList &runs)
{
    for (const TextRunPtr &run : runs) {
        if (const auto *grid = dynamic_cast<const MatrixGrid *>(run.get()))
            return grid;
    }
    return nullptr;
}

// The texts a cell shows, joined.
QString cellText(const TextRunList &cell)
{
    QString text;
    for (const TextRunPtr &run : cell)
        text += run->getText();
    return text;
}

// One string per cell in the grid's own order, row by row. A cell of several runs gives one joined
// string, so a fraction of 1 and 2 reads "12".
QStringList cellTexts(const MatrixGrid &grid)
{
    QStringList texts;
    for (const TextRunList &cell : grid.getCells())
        texts.append(cellText(cell));
    return texts;
}

// Matches the whole text of a run, not a part of it, and gives null when no run of the cell has
// it. Callers assert the result before they use it.
const TextRun *runIn(const TextRunList &cell, const QString &text)
{
    for (const TextRunPtr &run : cell) {
        if (run->getText() == text)
            return run.get();
    }
    return nullptr;
}

// The union starts from a null rectangle, which QRectF::united ignores, so the origin is not drawn
// into the result. A cell without runs gives the null rectangle.
QRectF cellBounds(const TextRunList &cell)
{
    QRectF united;
    for (const TextRunPtr &run : cell)
        united = united.united(run->bounds2D());
    return united;
}

// Colours compare as "#rrggbb", so a named colour in the markup, such as blue, is expected as
// "#0000ff".
QString fillOf(const TextRun &run)
{
    return run.getFill() ? run.getFill()->color().name() : u"none"_s;
}

// A cell as the grid measures it: an empty lead and a block of the width.
TextRunList cellOfWidth(qreal width)
{
    auto lead = std::make_shared<TextRun>();
    auto block = std::make_shared<SymbolShape>();
    block->setPath(ShapeBuilder::rectangle(0.0, -10.0, width, 12.0));
    // The link is a raw pointer to the lead; returning both runs in one list keeps the lead alive
    // as long as the block.
    block->setPrev(lead.get());
    return {lead, block};
}

// The line segments of a path, each as (x1, y1, x2, y2).
QList<QLineF> segmentsOf(const GeneralPath &path)
{
    QList<QLineF> lines;
    const QPainterPath painted = path.toPainterPath();
    // Starts at 1 because a line needs the element before it as its start. Move elements add
    // nothing, so separate strokes are not joined by a false segment, and a rectangle gives four
    // segments.
    for (int i = 1; i < painted.elementCount(); ++i) {
        const QPainterPath::Element e = painted.elementAt(i);
        if (e.type == QPainterPath::LineToElement) {
            const QPainterPath::Element from = painted.elementAt(i - 1);
            lines.append(QLineF(from.x, from.y, e.x, e.y));
        }
    }
    return lines;
}

} // namespace

TEST(MatrixBox, ParsesItsCellsRowByRowIntoThreeRuns)
{
    struct Case
    {
        QString markup;
        int columns;
        int rows;
        QStringList cells;
    };
    // Five cells in 2 columns need 3 rows, the last one half filled. A column count below 1 acts
    // as 1, so the two cells of the second case stand in 2 rows.
    const Case cases[] = {
        {u"\\matrix{$col=2$ {a}{b}{c}{d}{e}}"_s, 2, 3, {u"a"_s, u"b"_s, u"c"_s, u"d"_s, u"e"_s}},
        {u"\\matrix{$col=0$ {a}{b}}"_s, 1, 2, {u"a"_s, u"b"_s}},
        {u"\\matrix{$col=-4$ {a}}"_s, 1, 1, {u"a"_s}},
        // Text between the cells shows nothing; keyword groups are cells.
        {u"\\matrix{$col=2$ {a} x y {b}\n\\frac{{1}{2}}\\unknown{u}}"_s, 2, 2, {u"a"_s, u"b"_s, u"12"_s, u"u"_s}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.markup.toStdString());
        const TextRunList runs = parsed(c.markup);
        // The empty first run, then exactly the start run, the grid and the end run.
        ASSERT_EQ(runs.size(), 4);
        const MatrixGrid *grid = gridOf(runs);
        // Comparing with the run at 2 also proves that a grid was found, before the lines below
        // dereference it.
        ASSERT_EQ(grid, runs.at(2).get());
        EXPECT_EQ(grid->getColumns(), c.columns);
        EXPECT_EQ(grid->getRows(), c.rows);
        EXPECT_EQ(cellTexts(*grid), c.cells);
        EXPECT_TRUE(runs.at(1)->getText().isEmpty() && runs.at(3)->getText().isEmpty());
        EXPECT_FALSE(runs.at(1)->isAttached());
        EXPECT_FALSE(runs.at(1)->isBreakable());
        EXPECT_TRUE(grid->isAttached());
        EXPECT_EQ(grid->getPrev(), runs.at(1).get());
        EXPECT_EQ(runs.at(3)->getPrev(), grid);
        for (const TextRunList &cell : grid->getCells()) {
            EXPECT_TRUE(cell.first()->getText().isEmpty());
            EXPECT_TRUE(cell.first()->isAttached());
            // Each cell starts from the matrix's start run and not from the cell before it, so the
            // cells do not chain across the matrix.
            EXPECT_EQ(cell.first()->getPrev(), runs.at(1).get());
            // Numbered on from the main list.
            EXPECT_GE(cell.first()->getIndex(), 4);
        }
        // The main list alone would not show text that had slipped into a cell, so the runs held
        // by the grid are searched too.
        for (const TextRunPtr &run : TextRun::withHeldRuns(runs))
            EXPECT_NE(run->getText(), u" x y "_s);
    }
}

TEST(MatrixBox, AMatrixWithoutCellsLeavesItsStartRunAndReportsNone)
{
    // The bodies begin after the opening brace, because the parser is called directly here and not
    // through the keyword. Comments and row styles are groups in braces as well, yet they must not
    // count as cells.
    for (const QString &body : {u"}"_s, u"text only}"_s, u"\\comment{note}\\rowstyle{$index=1$}}"_s}) {
        SCOPED_TRACE(body.toStdString());
        NotationParseState state(Serif16);
        state.tokenizer().setText(body);
        TextRunList runs;
        EXPECT_EQ(MatrixBox::getInstance().parse(std::nullopt, Serif16, runs, std::nullopt, nullptr, state), 0);
        ASSERT_EQ(runs.size(), 1);
        EXPECT_TRUE(runs.first()->getText().isEmpty());
    }
    // Through the whole parser there are two runs: the empty first run of every text and the
    // matrix's start run.
    EXPECT_EQ(parsed(u"\\matrix{}"_s).size(), 2);
}

// Order of strength: matrix, column style, row style, the cell's own keys. With 2 columns, "a" is
// blue from column 1, "b" keeps the matrix's grey, "c" is in column 1 and row 2 and turns red
// because the row wins, "d" is red, "e" is green by its own key although column 1 is blue, and "f"
// is grey again.
TEST(MatrixBox, StylesGiveCellsTheirAttributesWeakestFirst)
{
    const TextRunList runs = parsed(
        u"\\matrix{$col=2;fg=#888888;x=40$\\colstyle{$index=1;fg=blue$}\\rowstyle{$index=2;fg=red$}"
        "{a}{b}{c}{d}{$fg=green$e}{f}}"_s);
    const MatrixGrid *grid = gridOf(runs);
    ASSERT_TRUE(grid);
    const QList<TextRunList> &cells = grid->getCells();
    ASSERT_EQ(cells.size(), 6);
    const QStringList expected{u"#0000ff"_s, u"#888888"_s, u"#ff0000"_s, u"#ff0000"_s, u"#008000"_s, u"#888888"_s};
    for (qsizetype i = 0; i < cells.size(); ++i) {
        SCOPED_TRACE(i);
        // Cell i holds the letter i places after "a", so the letter also proves that the cells
        // kept their order.
        const TextRun *letter = runIn(cells.at(i), QString(QChar(char16_t(u'a' + i))));
        ASSERT_TRUE(letter);
        EXPECT_EQ(fillOf(*letter), expected.at(i));
        // The matrix's x is its start run's.
        EXPECT_FALSE(letter->isXSet());
    }
    EXPECT_TRUE(runs.at(1)->isXSet());
    EXPECT_EQ(runs.at(1)->getX(), 40.0);
}

TEST(MatrixBox, EveryCellAndEveryMatrixReadsItsOwnCopyOfTheAttributes)
{
    // The matrices of the first column take "col" and "hspace" from its
    // style, each out of its own copy; the outer matrix's keys stay its own.
    const TextRunList runs = parsed(u"\\matrix{$col=2;hspace=4$\\colstyle{$index=1;hspace=20;col=3$}"
                                    "{\\matrix{{a}{b}{c}}}{x}{\\matrix{{d}{e}{f}}}{y}}"_s);
    const MatrixGrid *outer = gridOf(runs);
    ASSERT_TRUE(outer);
    EXPECT_EQ(outer->getColumns(), 2);
    EXPECT_EQ(outer->getHspace(), 4.0);
    int inner = 0;
    for (const TextRunPtr &run : TextRun::withHeldRuns(runs)) {
        const auto *grid = dynamic_cast<const MatrixGrid *>(run.get());
        if (!grid || grid == outer)
            continue;
        ++inner;
        EXPECT_EQ(grid->getColumns(), 3);
        EXPECT_EQ(grid->getHspace(), 20.0);
    }
    // Without this count the loop above would pass even if it had met no inner matrix.
    EXPECT_EQ(inner, 2);
    // A matrix in a cell of a matrix does not take its "col".
    const TextRunList all = TextRun::withHeldRuns(parsed(u"\\matrix{$col=2$ {\\matrix{{a}{b}}}}"_s));
    // The first three runs are the empty run, the start run and the outer grid; skipping them
    // makes the search reach the nested one. The pointer outlives the temporary list because "all"
    // still holds the run.
    const MatrixGrid *nested = gridOf(all.mid(3));
    ASSERT_TRUE(nested);
    EXPECT_EQ(nested->getColumns(), 1);
}

TEST(MatrixBox, CommentsAndStylesShowNothing)
{
    for (const QString &markup : {u"a\\comment{note}b"_s, u"a\\colstyle{$index=1$ x}b"_s}) {
        SCOPED_TRACE(markup.toStdString());
        QStringList texts;
        // Empty runs are passed over, since a keyword may leave some; only text that would be
        // visible counts.
        for (const TextRunPtr &run : parsed(markup)) {
            if (!run->getText().isEmpty())
                texts.append(run->getText());
        }
        EXPECT_EQ(texts, (QStringList{u"a"_s, u"b"_s}));
    }
    const TextRunList runs = parsed(u"a\\comment{note}b"_s);
    EXPECT_EQ(runs.last()->getPrev(), runs.at(1).get()) << "what follows links to the run before the comment";
}

TEST(MatrixGrid, SpacesAndAlignsTheColumns)
{
    struct Case
    {
        const char *name;
        bool gridOn;
        // One list per row: 1 is left and 2 is right. An empty table is not handed to the grid,
        // which then centres its cells.
        QList<QList<int>> aligns;
        // Row by row, with the lines off: the first column starts at 1, so the cell of 10 centred
        // in 30 lands at 1 + (30 - 10) / 2 = 11. The second column starts after a gap of 12, at 1
        // + 30 + 12 = 43, and its cell of 5 lands at 43 + 7.5 = 50.5.
        QList<qreal> offsets;
        // Lines off: 1 + 30 + 12 + 20 + 1 = 64. Lines on add half a gap of 6 at either side, which
        // makes 76.
        qreal boundsWidth;
    };
    // Cell widths 10, 20 / 30, 5: columns 30 and 20, right edges 42 and 74.
    const Case cases[] = {
        {"lines off, centred", false, {}, {11.0, 43.0, 1.0, 50.5}, 64.0},
        {"lines on, centred", true, {}, {17.0, 49.0, 7.0, 56.5}, 76.0},
        {"lines on, left", true, {{1, 1}, {1, 1}}, {2.0, 44.0, 2.0, 44.0}, 76.0},
        {"lines off, left", false, {{1, 1}, {1, 1}}, {1.0, 43.0, 1.0, 43.0}, 64.0},
        {"lines on, right", true, {{2, 2}, {2, 2}}, {32.0, 54.0, 12.0, 69.0}, 76.0},
        {"lines off, right", false, {{2, 2}, {2, 2}}, {21.0, 43.0, 1.0, 58.0}, 64.0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QList<TextRunList> cells{cellOfWidth(10.0), cellOfWidth(20.0), cellOfWidth(30.0), cellOfWidth(5.0)};
        MatrixGrid grid(2, cells);
        // With lines on, the separator stands at 1 + 6 + 30 + 6 = 43. Left-aligned cells start 1
        // after their line, at 2 and 44; right-aligned ones end 1 before the next, so the cell of
        // 10 starts at 42 - 10 = 32 and the cell of 5 at 74 - 5 = 69.
        grid.setLines(c.gridOn, false);
        if (!c.aligns.isEmpty())
            grid.setCellAligns(c.aligns);
        grid.build(RunRange::create(Serif16, 0, 0, {}));
        for (qsizetype i = 0; i < cells.size(); ++i) {
            // Lead and block must get the same offset, or the cell would come apart when the grid
            // places it.
            EXPECT_NEAR(cells.at(i).first()->getXOffset(), c.offsets.at(i), 1e-4) << i;
            EXPECT_NEAR(cells.at(i).last()->getXOffset(), c.offsets.at(i), 1e-4) << i;
        }
        EXPECT_NEAR(grid.getGridBounds().width(), c.boundsWidth, 1e-4);
        EXPECT_EQ(grid.bounds2D(), grid.getGridBounds().translated(0.0, 0.0));
    }
}

TEST(MatrixGrid, AStrokeWidensTheHalfLineAndAGridWithoutCellsIsEmpty)
{
    const QList<TextRunList> cells{cellOfWidth(10.0)};
    MatrixGrid grid(1, cells);
    grid.setLines(false, true);
    // The pen must be set before the build, which works its width into the offsets and bounds.
    grid.setLineStroke(QPen(Qt::black, 3.0));
    grid.build(RunRange::create(Serif16, 0, 0, {}));
    // half = 3 / 2 + 0.5 = 2: the cell centred with half a space on each side.
    EXPECT_NEAR(cells.first().last()->getXOffset(), 2.0 + 6.0, 1e-4);
    // A gap of 12, the cell's 10 and the half line of 2 on both sides: 26.
    EXPECT_NEAR(grid.getGridBounds().width(), 12.0 + 10.0 + 4.0, 1e-4);

    // Both kinds of line are on, so an empty path shows that the missing cells alone suppress
    // them.
    MatrixGrid none(3, {});
    none.setLines(true, true);
    none.build(RunRange::create(Serif16, 0, 0, {}));
    EXPECT_TRUE(none.getPath().isEmpty());
    EXPECT_TRUE(none.getGridBounds().isEmpty());
    // The column count is held between 1 and the maximum even without cells, so neither 0 nor the
    // largest int reaches the layout.
    EXPECT_EQ(MatrixGrid(0, {}).getColumns(), 1);
    EXPECT_EQ(MatrixGrid(2147483647, {}).getColumns(), MatrixGrid::MAX_COLUMNS);
}

TEST(MatrixGrid, TheFontSetupKeepsAFontThatMeasuresNoAscent)
{
    MatrixGrid grid(1, {});
    // A font of size 0 has no ascent to divide by; the scaling must not turn the size into
    // infinity or NaN.
    grid.setUpFont(Serif16.withSize(0.0f), 30.0);
    ASSERT_TRUE(grid.getFont());
    EXPECT_TRUE(std::isfinite(grid.getFont()->size()));
    MatrixGrid grown(1, {});
    grown.setUpFont(Serif16, 30.0);
    const TextMetrics letters = TextEngine::lineMetrics(Serif16);
    // The font grows until its ascent covers the height of 30 plus 1.25 descents. Ascent grows in
    // proportion to size, hence the factor 16 / ascent; the 30 alone asks for about 30 * 16 /
    // 14.26 = 33.7.
    EXPECT_NEAR(grown.getFont()->size(), (1.25 * letters.descent + 30.0) * 16.0 / letters.ascent, 1e-3);
}

TEST(MatrixBox, TheLineStyleGivesTheGridItsStroke)
{
    // The dash list is accepted with and without brackets and must give the same pen. QPen counts
    // dashes in pen widths, so 4 and 2 are divided by the width of 3.
    for (const QString &style :
         {u"linewidth:3,cap:butt,join:bevel,dasharray:[4 2]"_s, u"linewidth:3,cap:butt,join:bevel,dasharray:4 2"_s}) {
        SCOPED_TRACE(style.toStdString());
        const TextRunList runs = parsed(u"\\matrix{$borderon;linestyle=%1$ {a}}"_s.arg(style));
        const MatrixGrid *grid = gridOf(runs);
        ASSERT_TRUE(grid && grid->getLineStroke());
        const QPen &pen = *grid->getLineStroke();
        EXPECT_EQ(pen.widthF(), 3.0);
        EXPECT_EQ(pen.capStyle(), Qt::FlatCap);
        EXPECT_EQ(pen.joinStyle(), Qt::BevelJoin);
        // Dashes in pen widths.
        EXPECT_EQ(pen.dashPattern(), (QList<qreal>{4.0 / 3.0, 2.0 / 3.0}));
    }
    // A border without a line style leaves the stroke unset; it does not get a default pen here.
    EXPECT_FALSE(gridOf(parsed(u"\\matrix{$borderon$ {a}}"_s))->getLineStroke());
}

TEST(MatrixBox, WithoutHspaceColumnsAreSixTenthsOfTheFontApart)
{
    const TextRunList runs = parsed(u"\\matrix{$col=2$ {a}{b}}"_s);
    const MatrixGrid *grid = gridOf(runs);
    ASSERT_TRUE(grid);
    EXPECT_NEAR(grid->getHspace(), 9.6, 1e-4);
    // A negative gap becomes 0, so columns cannot be pulled over each other.
    EXPECT_EQ(gridOf(parsed(u"\\matrix{$hspace=-5$ {a}}"_s))->getHspace(), 0.0);
}

TEST(MatrixBox, StacksTheRowsOnSharedBaselinesAndCentresTheGrid)
{
    const TextRunList runs = laidOut(u"\\matrix{$col=2;gridon;borderon$ {a}{\\frac{{x}{y}}} {b}{c}}"_s);
    const MatrixGrid *grid = gridOf(runs);
    ASSERT_TRUE(grid);
    const QList<TextRunList> &cells = grid->getCells();
    ASSERT_EQ(cells.size(), 4);
    // A run's height on the page is the sum of three parts, and layout may put a shift into any of
    // them; comparing only one would miss a move.
    const auto baseline = [](const TextRun &run) { return run.getY() + run.getYOffset() + run.getDy(); };
    const TextRun *a = runIn(cells.at(0), u"a"_s);
    const TextRun *x = runIn(cells.at(1), u"x"_s);
    const TextRun *b = runIn(cells.at(2), u"b"_s);
    const TextRun *c = runIn(cells.at(3), u"c"_s);
    ASSERT_TRUE(a && x && b && c);
    // Each row on one baseline (the fraction's lead shares it).
    EXPECT_NEAR(baseline(*a), baseline(*cells.at(1).first()), 1e-4);
    EXPECT_NEAR(baseline(*b), baseline(*c), 1e-4);

    const TextMetrics letters = TextEngine::lineMetrics(Serif16);
    const qreal g = letters.leading;
    const qreal d = letters.descent;
    qreal k0 = 0.0;
    qreal j = 0.0;
    // Measured as the box measured them: before the rows moved, row 0 on
    // the baseline (its y offsets are the centring shift alone).
    const qreal shift = a->getYOffset();
    // Only the two cells of row 0 are measured. The centring shift is taken off first, because it
    // would count as ascent or descent, and put back afterwards, since the checks further down
    // need the runs where the layout left them.
    for (int i = 0; i < 2; ++i) {
        for (const TextRunPtr &run : cells.at(i))
            run->setYOffset(run->getYOffset() - shift);
        const RunRange::VerticalExtents e = RunRange::measureVertical(Serif16, cells.at(i).size(), 0, cells.at(i));
        k0 = std::max(k0, e.maxDescent + e.maxLeading);
        j = std::max(j, e.maxAscent);
        for (const TextRunPtr &run : cells.at(i))
            run->setYOffset(run->getYOffset() + shift);
    }
    const qreal rowAscent = letters.ascent;
    EXPECT_NEAR(baseline(*b) - baseline(*a), g + k0 + rowAscent, 1e-3) << "row 1 lies g + K0 + its ascent lower";
    // The lower edge of row 1 below the first baseline: its baseline at g + K0 + ascent, then its
    // descent and leading.
    const qreal bottom = g + k0 + g + letters.ascent + letters.descent;
    EXPECT_NEAR(shift, ((j - bottom - d) / 2.0 - d) - g, 1e-3) << "centred";
    EXPECT_LT(shift, 0.0);

    // One line between the rows, one between the columns, and the border.
    const QList<QLineF> segments = segmentsOf(grid->getPath());
    // The order matters to the checks below: segment 0 runs between the rows, segment 1 between
    // the columns, and the remaining four are the border.
    ASSERT_EQ(segments.size(), 6);
    // The path is relative to the grid, while cell bounds are absolute, so the segments are moved
    // before they are compared.
    const QPointF origin(grid->getX() + grid->getXOffset(), grid->getY() + grid->getYOffset());
    const QLineF between = segments.at(0).translated(origin);
    const QLineF down = segments.at(1).translated(origin);
    EXPECT_DOUBLE_EQ(between.y1(), between.y2());
    EXPECT_GT(between.y1(), cellBounds(cells.at(0)).bottom() - 0.01);
    EXPECT_GT(between.y1(), cellBounds(cells.at(1)).bottom() - 0.01);
    EXPECT_LT(between.y1(), cellBounds(cells.at(2)).top() + 0.01);
    EXPECT_DOUBLE_EQ(down.x1(), down.x2());
    EXPECT_GT(down.x1(), cellBounds(cells.at(0)).right());
    EXPECT_GT(down.x1(), cellBounds(cells.at(2)).right());
    EXPECT_LT(down.x1(), cellBounds(cells.at(1)).left());
    EXPECT_LT(down.x1(), cellBounds(cells.at(3)).left());
    QRectF border;
    // A straight segment makes a rectangle with no width or no height. QRectF::united still counts
    // it, as only a rectangle without both is null; normalizing handles segments that run
    // backwards.
    for (qsizetype i = 2; i < segments.size(); ++i)
        border = border.united(QRectF(segments.at(i).p1(), segments.at(i).p2()).normalized());
    border.translate(origin);
    for (const TextRunList &cell : cells) {
        // Shrunk by a hundredth to allow for rounding where a cell touches the border.
        const QRectF inner = cellBounds(cell).adjusted(0.01, 0.01, -0.01, -0.01);
        EXPECT_TRUE(border.contains(inner)) << "the border encloses every cell";
    }
}

TEST(MatrixBox, AMatrixAfterTextStandsAfterItWithinTheElement)
{
    const TextRunList runs = laidOut(u"A=\\matrix{$borderon$ {a}{b}}"_s);
    const TextRun *text = runs.at(1).get();
    ASSERT_EQ(text->getText(), u"A="_s);
    const MatrixGrid *grid = gridOf(runs);
    ASSERT_TRUE(grid);
    const QRectF a = cellBounds(grid->getCells().at(0));
    const QRectF b = cellBounds(grid->getCells().at(1));
    // The cells must start after the text's right edge, and with one column the second cell must
    // lie below the first.
    EXPECT_GT(a.left(), text->getRight(true));
    EXPECT_GT(b.top(), a.bottom() - 1.0);
    const QRectF border = grid->getPath().getTightBounds().translated(grid->getX(), grid->getY());
    EXPECT_GT(border.left(), text->getRight(true) - 0.01) << "the border does not reach back to the line's start";
    EXPECT_LT(border.left(), a.left());
    EXPECT_TRUE(border.contains(a) && border.contains(b));
    EXPECT_TRUE(grid->bounds2D().contains(border.adjusted(0.5, 0.5, -0.5, -0.5)));
    // What follows the matrix starts after it.
    const TextRunList after = laidOut(u"\\matrix{{wide cell}}z"_s);
    ASSERT_EQ(after.last()->getText(), u"z"_s);
    EXPECT_GE(after.last()->bounds2D().left(), cellBounds(gridOf(after)->getCells().at(0)).right() - 0.01);

    // The element: its bounds hold the grid, its text art outline the cells' glyphs.
    XText element;
    element.setFont(true, Serif16);
    element.setSyntax(true);
    element.setText(u"A=\\matrix{$borderon$ {a}{b}}"_s);
    const QRect bounds = element.getBounds();
    // The element's bounds are whole numbers, so one pixel of slack covers the fractions cut off.
    EXPECT_TRUE(QRectF(bounds).adjusted(-1, -1, 1, 1).contains(border));
    XTextArt art;
    art.setFont(true, Serif16);
    art.setSyntax(true);
    art.setText(u"\\matrix{{a}{b}}"_s);
    const QRectF outline = art.getOutlinePath().toPainterPath().boundingRect();
    // The limit is 1.2 times the height of a single "a", which one row of glyphs could not reach;
    // the outline must span both rows.
    EXPECT_GT(outline.height(), 2.0 * TextEngine::stringBounds(Serif16, u"a"_s).height() * 0.6)
        << "both cells' glyphs";
}

// Cells are not in the line's own run list, so whatever moves the line afterwards, a taller run or
// an alignment, has to carry them along with the grid. If it moved the grid alone, the cells would
// fall outside the border.
TEST(MatrixBox, TheCellsMoveWithTheirGrid)
{
    struct Case
    {
        const char *name;
        QString markup;
        int alignment;
    };
    const Case cases[] = {
        {"a taller run later on the line lowers it", u"x\n\\matrix{$borderon$ {a}{b}}{$size=90$X}"_s, 0},
        {"a centred line", u"\\matrix{$borderon$ {a}{b}}\nand a much longer second line"_s, 1},
        {"a right-aligned line", u"\\matrix{$borderon$ {a}{b}}\nand a much longer second line"_s, 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        XText element;
        element.setFont(true, Serif16);
        element.setSyntax(true);
        element.setAlignment(c.alignment);
        element.setText(c.markup);
        const MatrixGrid *grid = gridOf(element.getLayoutLines());
        ASSERT_TRUE(grid);
        const QRectF border = grid->getPath().getTightBounds().translated(
            grid->getX() + grid->getXOffset() + grid->getDx(), grid->getY() + grid->getYOffset() + grid->getDy());
        for (const TextRunList &cell : grid->getCells())
            EXPECT_TRUE(border.contains(cellBounds(cell))) << "the border still encloses the cells";
        // Only the centred and right-aligned cases move sideways. This check keeps them from
        // passing with a line that never moved.
        if (c.alignment != 0) {
            EXPECT_GT(border.left(), 5.0) << "moved from the line's start";
        }
    }
}

TEST(MatrixGrid, DrawsItsCellsAndLines)
{
    const TextRunList runs = laidOut(u"\\matrix{$col=2;gridon$ {$fg=red$a}{b}}"_s);
    const MatrixGrid *grid = gridOf(runs);
    ASSERT_TRUE(grid);
    QImage image(200, 120, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        // Moves the origin into the image; at 0,0 the glyphs, which rise above the baseline, would
        // be cut off.
        painter.translate(20, 70);
        painter.setPen(QPen(QBrush(Qt::black), 1.0));
        // Only the main list is drawn. The letters are in the cells, so they appear only if the
        // grid draws them.
        for (const TextRunPtr &run : runs)
            run->draw(QBrush(Qt::black), QPen(Qt::NoPen), painter);
    }
    int red = 0;
    int dark = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            // Blended pixels at the glyph edges fall between the two limits and count as neither
            // colour.
            if (pixel.red() > 180 && pixel.green() < 80)
                ++red;
            else if (pixel.red() < 80 && pixel.green() < 80)
                ++dark;
        }
    }
    EXPECT_GT(red, 5) << "the red cell";
    EXPECT_GT(dark, 10) << "the other cell and the line between the columns";
}

TEST(MatrixBox, OddMarkupLaysOutAndDraws)
{
    // 300 matrices, each inside a cell of the one before and none closed, try the nesting depth
    // and the end of input at once.
    QString deep;
    for (int i = 0; i < 300; ++i)
        deep += u"\\matrix{{"_s;
    const QString cases[] = {
        u"\\matrix{"_s,
        u"\\matrix{{a"_s,
        u"\\matrix{$col=2$ {}{}}"_s,
        u"\\matrix{$col=99999999999$ {a}}"_s,
        u"\\matrix{$col=2147483647;gridon$ {a}{b}}"_s,
        u"\\matrix{$col=3;gridon;borderon;linestyle=linewidth:0$ {a}}"_s,
        u"\\matrix{$size=0$ {a}{b}}"_s,
        u"\\matrix{{\\matrix{$col=2;borderon$ {1}{2}{3}}}{x^{\\matrix{{a}{b}}}}}"_s,
        u"\\rowstyle{$index=0$}\\colstyle{$index=-3$}\\matrix{\\colstyle{$index=2147483647$}{a}}"_s,
        deep,
    };
    QImage image(60, 60, QImage::Format_ARGB32_Premultiplied);
    for (const QString &markup : cases) {
        SCOPED_TRACE(markup.left(40).toStdString());
        const TextRunList runs = laidOut(markup);
        ASSERT_FALSE(runs.isEmpty());
        // Made anew for each markup and destroyed at the end of the turn, since an image takes one
        // active painter at a time.
        QPainter painter(&image);
        for (const TextRunPtr &run : TextRun::withHeldRuns(runs)) {
            run->draw(QBrush(Qt::black), QPen(Qt::NoPen), painter);
            const QRectF bounds = run->bounds2D();
            // Sizes and line widths of 0 could lead to a division by zero in the vertical layout;
            // infinity or NaN would show up here.
            EXPECT_TRUE(std::isfinite(bounds.top()) && std::isfinite(bounds.bottom()));
            run->getOutline();
        }
    }
}
