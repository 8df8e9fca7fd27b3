/*
 * Drags grids out on the fixture's canvas and checks the finished outline subpath by subpath. The
 * parameterised test repeats one drag with the tracer off and then on, expecting the same lines
 * both times, while the plain test empties both fraction lists and expects just the outer
 * rectangle. Expected coordinates are relative to the press point, so a drag up and to the left
 * has negative ones.
 */
#include "ShapeToolFixture.h"

#include "action/DrawingConstraints.h"
#include "action/TableTool.h"

namespace {

// `to` is the offset of the release from the press. `columns` and `rows` hold the expected line
// coordinates, not the fractions.
struct GridCase {
    const char *name;
    QPoint to;
    QRectF rectangle;
    QList<double> columns;
    QList<double> rows;
};

class GridDrag : public ShapeToolTest, public ::testing::WithParamInterface<GridCase>
{
};

// The rectangle first, then one line per column and per row fraction, in
// single precision (0.3333 of 90 is 29.997).
TEST_P(GridDrag, DividesTheRectangleAtTheFractions)
{
    const GridCase &c = GetParam();
    ASSERT_TRUE(chooseTool<TableTool>());
    // The tracer does not apply.
    for (const bool tracer : {false, true}) {
        DrawingConstraints::getInstance().setEnabled(tracer);
        // Goes by way of the halfway point, so DownRight runs (300,300), (345,330), (390,360) and
        // the grid has to follow a changing pointer.
        draw({300, 300}, {{300 + c.to.x() / 2, 300 + c.to.y() / 2}, {300 + c.to.x(), 300 + c.to.y()}});
        const QList<QPolygonF> parts = subpaths(page->getElements().last()->getShape());
        // Fatal on a mismatch, because the indexes below count on the order rectangle, columns,
        // rows.
        ASSERT_EQ(parts.size(), 1 + c.columns.size() + c.rows.size());
        EXPECT_EQ(parts[0].boundingRect(), c.rectangle);
        // `subpaths` adds no point for a close segment, so the fifth point is the outline's own
        // return to its start.
        EXPECT_EQ(parts[0].size(), 5);
        const QRectF r = c.rectangle;
        for (qsizetype i = 0; i < c.columns.size(); ++i) {
            const QPolygonF &line = parts[1 + i];
            ASSERT_EQ(line.size(), 2);
            EXPECT_NEAR(line[0].x(), c.columns[i], 0.0005);
            EXPECT_EQ(line[0].x(), line[1].x());
            EXPECT_EQ(line[0].y(), r.top());
            EXPECT_EQ(line[1].y(), r.bottom());
        }
        for (qsizetype i = 0; i < c.rows.size(); ++i) {
            const QPolygonF &line = parts[1 + c.columns.size() + i];
            ASSERT_EQ(line.size(), 2);
            EXPECT_NEAR(line[0].y(), c.rows[i], 0.0005);
            EXPECT_EQ(line[0].y(), line[1].y());
            EXPECT_EQ(line[0].x(), r.left());
            EXPECT_EQ(line[1].x(), r.right());
        }
    }
    // One element per pass of the loop.
    EXPECT_EQ(page->getElements().size(), 2);
}

// Fractions count from the left and top edges, not from the press: for UpLeft the first column is
// -90 + 0.3333 x 90 = -60.003.
INSTANTIATE_TEST_SUITE_P(
    Directions, GridDrag,
    ::testing::Values(GridCase{"DownRight", {90, 60}, {0, 0, 90, 60}, {29.997, 59.994}, {19.998, 39.996}},
                      GridCase{"UpLeft", {-90, -60}, {-90, -60, 90, 60}, {-60.003, -30.006}, {-40.002, -20.004}}),
    [](const ::testing::TestParamInfo<GridCase> &info) { return std::string(info.param.name); });

TEST_F(ShapeToolTest, WithoutFractionsTheGridIsOneClosedRectangle)
{
    auto *grid = chooseTool<TableTool>();
    ASSERT_TRUE(grid);
    EXPECT_EQ(grid->getColumnFractions(), (QList<float>{0.3333f, 0.6666f}));
    grid->setColumnFractions({});
    grid->setRowFractions({});
    draw({100, 100}, {{190, 160}});
    ASSERT_TRUE(onlyShape());
    const GeneralPath shape = onlyShape()->getShape();
    EXPECT_EQ(subpaths(shape), QList<QPolygonF>{QPolygonF(QRectF(0, 0, 90, 60))});
    EXPECT_EQ(shape.segmentType(shape.segmentCount() - 1), GeneralPath::SEG_CLOSE);
    EXPECT_EQ(grid->getCurrentRect(), QRect(0, 0, 90, 60));
}

} // namespace
