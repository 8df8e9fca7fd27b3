// The dimension line tool in the main window, driven with the mouse on the
// working canvas.
#include "DimensionToolSupport.h"

#include "action/ActionRegistry.h"
#include "action/configurer/DimensionLineEditorPanel.h"
#include "action/configurer/IconToggle.h"
#include "gui/CanvasEditor.h"
#include "gui/CanvasPanel.h"
#include "gui/CanvasOverlay.h"
#include "gui/OverlayItem.h"
#include "xcomponent/XShape.h"
#include "xcomponent/XText.h"
#include "xundo/UndoManager.h"

#include <QAction>

#include <cmath>
#include <functional>

namespace {

using Piece = QLineF;

} // namespace

// Three clicks make a dimension: the two measured points, then the place of the line. A distance
// of 96 pixels reads as 1''.
TEST_F(DimensionToolTest, AHorizontalDimensionIsAddedAsOneUndoStep)
{
    tool->setKind(0);
    click({100, 200});
    click({196, 200});
    hover({150, 150});
    const XText &label = *tool->getLabel();
    EXPECT_EQ(label.getText(), QStringLiteral(" 1'' "));
    const int W = label.getBounds().width();
    const int H = label.getBounds().height() + 1;
    // Path points count from the first click at (100, 200), so the pointer at (150, 150) is (50,
    // -50). The first piece stops W short of it to make room for the label, the last one resumes
    // there, and both side lines pass it by 9, 50 + 9 = 59.
    EXPECT_EQ(pieces(tool->getLinePath()),
              (QList<Piece>{{0, -50, 50.0 - W, -50}, {0, 0, 0, -59}, {96, 0, 96, -59}, {50, -50, 96, -50}}));
    // H / 3 divides whole numbers, so the expected shift is cut to a whole pixel.
    EXPECT_EQ(label.getTransform(), QTransform::fromTranslate(150 - W, 150 + H / 3));

    click({150, 150});
    const XComponentList &elements = canvas->getPage()->getElements();
    ASSERT_EQ(elements.size(), 2);
    const auto line = std::dynamic_pointer_cast<XShape>(elements.at(0));
    const auto text = std::dynamic_pointer_cast<XText>(elements.at(1));
    ASSERT_TRUE(line && text);
    ASSERT_EQ(line->getArrowStyles().size(), 2);
    EXPECT_EQ(line->getArrowStyles().at(0).getPosition(), 0.0f);
    EXPECT_EQ(line->getArrowStyles().at(1).getPosition(), 1.0f);
    EXPECT_EQ(pieces(line->getShape()).size(), 4);
    EXPECT_EQ(text->getText(), QStringLiteral(" 1'' "));
    // The page needs a text of its own, because the tool empties its label for the next dimension,
    // as checked at the end.
    EXPECT_NE(text, tool->getLabel());
    EXPECT_EQ(line->getTransform(), QTransform::fromTranslate(100, 200));

    CanvasEditor *editor = CanvasEditor::getInstance();
    EXPECT_EQ(editor->getUndoItem()->text(), QStringLiteral("Undo Dimension Line (1)"));
    // One undo takes both elements off, and one redo puts the same two objects back, since the
    // lists compare pointers.
    editor->getUndoItem()->trigger();
    EXPECT_TRUE(canvas->getPage()->getElements().isEmpty());
    editor->getRedoItem()->trigger();
    EXPECT_EQ(canvas->getPage()->getElements(), (XComponentList{line, text}));

    EXPECT_TRUE(tool->isReady());
    EXPECT_EQ(tool->getLine(), nullptr);
    EXPECT_EQ(overlayItems(), 0);
    EXPECT_TRUE(tool->getLabel()->getText().isEmpty());
    EXPECT_TRUE(tool->getLabel()->getTransform().isIdentity());
}

// With the pointer beyond one end, the line is carried out to the pointer and a tail of 18 sticks
// out at the other end. For x = 250 the last piece runs from 250 - 100 = 150 back to 96, and the
// first from 0 to -18.
TEST_F(DimensionToolTest, TheHorizontalLineLeavesRoomForItsLabel)
{
    struct Case {
        int location;
        QPoint mouse;
        const char *text;
        // The first and last pieces along y = -50; the label's position,
        // with W, H and h of the label as set.
        std::function<QList<Piece>(int W)> line;
        std::function<QPointF(int W, int H, double h)> at;
    };
    // At x = 50 the roles swap and the tail starts at 96 + 18 = 114. Location 1 leaves no gap:
    // both pieces meet at 50, and the label is placed h above the line instead.
    const Case cases[] = {
        {0, {250, 150}, " 1'' ", [](int) { return QList<Piece>{{0, -50, -18, -50}, {150, -50, 96, -50}}; },
         [](int, int H, double) { return QPointF(250, 150 + H / 3); }},
        {0, {50, 150}, " 1'' ", [](int) { return QList<Piece>{{0, -50, -50, -50}, {114, -50, 96, -50}}; },
         [](int W, int H, double) { return QPointF(50 - W, 150 + H / 3); }},
        {1, {150, 150}, "1''", [](int) { return QList<Piece>{{0, -50, 50, -50}, {50, -50, 96, -50}}; },
         [](int W, int, double h) { return QPointF(150 - W, 150 - h); }},
        // The pointer on a measured point counts as beyond it.
        {0, {100, 150}, " 1'' ", [](int) { return QList<Piece>{{0, -50, 0, -50}, {114, -50, 96, -50}}; },
         [](int W, int H, double) { return QPointF(100 - W, 150 + H / 3); }},
        {0, {196, 150}, " 1'' ", [](int) { return QList<Piece>{{0, -50, -18, -50}, {96, -50, 96, -50}}; },
         [](int, int H, double) { return QPointF(196, 150 + H / 3); }},
    };
    for (const Case &c : cases) {
        // The trace number holds both inputs: location 1 at x = 150 shows as 1150.
        SCOPED_TRACE(c.location * 1000 + c.mouse.x());
        tool->setKind(0);
        tool->setLabelLocation(c.location);
        click({100, 200});
        click({196, 200});
        hover(c.mouse);
        const XText &label = *tool->getLabel();
        EXPECT_EQ(label.getText(), QString::fromUtf8(c.text));
        const int W = label.getBounds().width();
        const int H = label.getBounds().height() + 1;
        const QList<Piece> all = pieces(tool->getLinePath());
        ASSERT_EQ(all.size(), 4);
        EXPECT_EQ((QList<Piece>{all.first(), all.last()}), c.line(W));
        const QPointF at = c.at(W, H, lineHeight(label));
        EXPECT_NEAR(label.getTransform().dx(), at.x(), 1e-9);
        EXPECT_NEAR(label.getTransform().dy(), at.y(), 1e-9);
        // Drops the unfinished dimension. Otherwise the next case's first click would be taken as
        // the third click of this one.
        tool->resetAction();
    }
}

// Measured from right to left, the gap under a centred label stays under
// it.
TEST_F(DimensionToolTest, MeasuredLeftwardsTheCentredLabelStillSitsInAGap)
{
    // Counted from the first click at x = 196, the pointer at 150 is -46. The first piece now runs
    // right up to the pointer and the last one starts W further left, so the gap still matches the
    // label, which covers 150 - W to 150.
    tool->setKind(0);
    click({196, 200});
    click({100, 200});
    hover({150, 150});
    const int W = tool->getLabel()->getBounds().width();
    const QList<Piece> all = pieces(tool->getLinePath());
    ASSERT_EQ(all.size(), 4);
    EXPECT_EQ(all.first(), Piece(0, -50, -46, -50));
    EXPECT_EQ(all.last(), Piece(-46.0 - W, -50, -96, -50));
    EXPECT_EQ(tool->getLabel()->getTransform().dx(), 150 - W);
}

// The line is upright but its label level, so the gap has to fit the label's height rather than
// its width.
TEST_F(DimensionToolTest, AVerticalDimensionKeepsACentredLabelLevel)
{
    tool->setKind(1);
    click({100, 100});
    click({100, 196});
    hover({150, 150});
    const XText &label = *tool->getLabel();
    const double h = lineHeight(label);
    const double gap = label.getBounds().height() + h + 2;
    const QList<Piece> all = pieces(tool->getLinePath());
    ASSERT_EQ(all.size(), 4);
    // The side lines come between the two halves of the broken line in the path, and pass the line
    // by 9 as in the horizontal case.
    EXPECT_EQ(all.at(1), Piece(0, 0, 59, 0));
    EXPECT_EQ(all.at(2), Piece(0, 96, 59, 96));
    // The upper half stops one gap above the pointer, at 50 - gap, and the lower half starts level
    // with the pointer, 150 - 100 = 50.
    EXPECT_NEAR(all.at(0).x1(), 50, 1e-4);
    EXPECT_NEAR(all.at(0).y1(), 0, 1e-4);
    EXPECT_NEAR(all.at(0).x2(), 50, 1e-4);
    EXPECT_NEAR(all.at(0).y2(), 50 - gap, 1e-4);
    EXPECT_EQ(all.at(3), Piece(50, 50, 50, 96));
    const QTransform &placement = label.getTransform();
    // QTransform orders its types by complexity, so a type up to TxTranslate rules out turning and
    // scaling.
    EXPECT_TRUE(placement.type() <= QTransform::TxTranslate);
    EXPECT_NEAR(placement.dx(), 150 - label.getBounds().width() / 2.0, 1e-9);
    EXPECT_NEAR(placement.dy(), 150 - 1.25 * h - 1, 1e-4);
}

// Beyond the span the line ends at the pointer and the level label continues
// it there, above or below.
TEST_F(DimensionToolTest, BeyondAVerticalSpanTheCentredLabelContinuesTheLine)
{
    // The span is 100 to 196, so 40 lies above it and 260 below.
    for (const int y : {40, 260}) {
        tool->setKind(1);
        click({100, 100});
        click({100, 196});
        hover({150, y});
        const XText &label = *tool->getLabel();
        const QRectF area = label.getTransform().mapRect(QRectF(label.getBounds()));
        if (y < 100)
            EXPECT_LE(area.bottom(), y) << y;
        else
            EXPECT_GE(area.top(), y) << y;
        EXPECT_NEAR(area.center().x(), 150, 1) << y;
        tool->resetAction();
    }
}

// Each pointer position is tried with locations 1 and 2, and the two results are kept for
// comparison.
TEST_F(DimensionToolTest, BesideAVerticalLineTheLabelTurnsAQuarterAndStaysOnItsSide)
{
    // The pointer right and left of the measured points, inside and beyond
    // the span.
    for (const QPoint mouse : {QPoint(150, 150), QPoint(50, 150), QPoint(150, 40), QPoint(50, 260)}) {
        QList<int> sides;
        QList<double> turns;
        for (int location : {1, 2}) {
            SCOPED_TRACE(QStringLiteral("%1,%2 at %3").arg(mouse.x()).arg(mouse.y()).arg(location).toStdString());
            tool->setKind(1);
            tool->setLabelLocation(location);
            click({100, 100});
            click({100, 196});
            hover(mouse);
            const XText &label = *tool->getLabel();
            EXPECT_EQ(label.getText(), QStringLiteral("1''"));
            const QTransform &placement = label.getTransform();
            // In a plain rotation m11 is the cosine and m12 the sine, so atan2 gives the angle
            // back.
            const double turn = std::atan2(placement.m12(), placement.m11()) * 180.0 / M_PI;
            EXPECT_NEAR(std::abs(turn), 90.0, 1e-9);
            EXPECT_NEAR(placement.m11(), 0.0, 1e-12);
            turns.append(turn);
            const QRectF area = placement.mapRect(QRectF(label.getBounds()));
            // The turned label has to clear the line at the pointer's x entirely; touching it
            // already fails.
            EXPECT_TRUE(area.right() < mouse.x() || area.left() > mouse.x()) << area.left() << " " << area.right();
            sides.append(area.left() > mouse.x() ? 1 : -1);
            tool->resetAction();
        }
        // The turn may go either way but must not depend on the location, while the side must.
        EXPECT_EQ(turns.at(0), turns.at(1));
        EXPECT_EQ(sides.at(0), -sides.at(1));
    }
}

// While the second point is open, kind 4 measures the longer of the two distances and marks its
// choice in the label, == for horizontal and || for vertical.
TEST_F(DimensionToolTest, TheDominantKindResolvesOnceAtTheSecondClick)
{
    tool->setKind(4);
    click({100, 100});
    // Both distances are 50 and the tie goes to horizontal: 50 / 96 = 0.5208, shown as 0.52. The
    // next hover is 10 across and 90 down, so vertical wins with 90 / 96 = 0.9375, shown as 0.94.
    hover({150, 150});
    EXPECT_EQ(tool->getLabel()->getText(), QStringLiteral(" 0.52''  =="));
    hover({110, 190});
    EXPECT_EQ(tool->getLabel()->getText(), QStringLiteral(" 0.94''  ||"));
    click({150, 150});
    hover({170, 150});
    EXPECT_EQ(tool->getKind(), 0);
    EXPECT_EQ(tool->getLabel()->getText(), QStringLiteral(" 0.52'' "));
    // The pointer is now much further down than across, yet the kind holds. The side line is that
    // of a horizontal dimension and reaches 250 - 100 + 9 = 159.
    hover({120, 250});
    EXPECT_EQ(tool->getKind(), 0);
    EXPECT_EQ(pieces(tool->getLinePath()).at(1), Piece(0, 0, 0, 159));
    click({120, 250});
    EXPECT_EQ(canvas->getPage()->getElements().size(), 2);
    // Placing the dimension gives the tool its chosen kind back, so kind 0 does not stick.
    EXPECT_EQ(tool->getKind(), 4);
}

// The length times the scale is rounded to the precision: 100 / 96 = 1.0417 gives 1.04 at 0.01 and
// 1.042 at 0.001, and 123 * 10 gives 1,230 at 10.
TEST_F(DimensionToolTest, LabelTextsFollowScalePrecisionAndLocation)
{
    struct Case {
        double value;
        double scale;
        double precision;
        int location;
        const char *text;
    };
    // Among the edge cases, 104.5 rounds up to 105, a precision of 0 or -3 shows a whole number,
    // and the locations 7 and -1 pad with spaces just as 0 does.
    const Case cases[] = {
        {96, 1 / 96.0, 0.01, 0, " 1'' "},   {100, 1 / 96.0, 0.01, 0, " 1.04'' "},
        {100, 1 / 96.0, 0.001, 1, "1.042''"}, {100, 1 / 96.0, 1, 2, "1''"},
        {100, 1 / 96.0, 0, 0, " 1'' "},     {123, 10, 10, 0, " 1,230'' "},
        {100, 1 / 96.0, 0.01, 7, " 1.04'' "}, {104.5, 1, 1, 1, "105''"},
        {100, 1 / 96.0, -3, 1, "1''"}, {100, 1 / 96.0, 0.01, -1, " 1.04'' "},
    };
    tool->setKind(0);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        tool->setScale(c.scale);
        tool->setPrecision(c.precision);
        tool->setLabelLocation(c.location);
        // A press sets the digits the precision shows.
        click({100, 100});
        // The length comes from the test, as the press alone has measured none. The call is
        // expected to set the label's text and width besides returning the text.
        EXPECT_EQ(tool->labelText(QPointF(), c.value), QString::fromUtf8(c.text));
        EXPECT_EQ(tool->getLabel()->getText(), QString::fromUtf8(c.text));
        EXPECT_EQ(tool->getLabelWidth(), tool->getLabel()->getBounds().width());
        tool->resetAction();
    }
}

TEST_F(DimensionToolTest, ACustomLabelReplacesTheMeasureFromTheSecondClick)
{
    tool->setKind(0);
    tool->setAutoLabel(false);
    click({100, 200});
    hover({196, 150});
    EXPECT_EQ(tool->getLabel()->getText(), QStringLiteral(" 1'' "));
    click({196, 200});
    hover({150, 150});
    EXPECT_EQ(tool->getLabel()->getText(), QStringLiteral(" my label "));
    click({150, 150});
    // value(1) yields a null pointer on a shorter list, so a missing text fails the assertion
    // instead of reading past the end.
    const auto text = std::dynamic_pointer_cast<XText>(canvas->getPage()->getElements().value(1));
    ASSERT_TRUE(text);
    EXPECT_EQ(text->getText(), QStringLiteral(" my label "));
}

// Before the first click the overlay holds a single item, a cross of two lines spanning the 800 x
// 600 page and meeting at the pointer.
TEST_F(DimensionToolTest, GuidesCrossThePageThroughThePointer)
{
    hover({300, 200});
    ASSERT_EQ(overlayItems(), 1);
    QPainterPath cross(QPointF(300, 0));
    cross.lineTo(300, 600);
    cross.moveTo(0, 200);
    cross.lineTo(800, 200);
    EXPECT_TRUE(canvas->getOverlay().containsItem(
        OverlayItem::shape(cross, canvas->getXorColor(), canvas->getXorStroke())));
    // x = 820 lies past the page's right edge at 800, so the guides go.
    hover({820, 200});
    EXPECT_EQ(overlayItems(), 0);
    // Brings the guides back so that the right press has something to remove.
    hover({300, 200});
    press({400, 500}, Qt::RightButton);
    EXPECT_EQ(overlayItems(), 0);

    tool->setKind(0);
    click({100, 200});
    hover({300, 200});
    // Once the first point is set, the overlay shows more than the guides, and a change of tool
    // has to clear all of it.
    EXPECT_GT(overlayItems(), 1);
    chooseTool(QStringLiteral("RectangleTool"));
    EXPECT_EQ(overlayItems(), 0);
}

// A zero span has no direction, and dividing by its length would put NaN or infinity into the
// path, hence the check that each point is finite.
TEST_F(DimensionToolTest, TwoClicksOnOnePointMeasureZero)
{
    tool->setKind(0);
    click({100, 200});
    click({100, 200});
    for (const QPoint mouse : {QPoint(150, 150), QPoint(50, 150), QPoint(100, 250)}) {
        hover(mouse);
        EXPECT_EQ(tool->getLabel()->getText(), QStringLiteral(" 0'' "));
        const GeneralPath &path = tool->getLinePath();
        for (qsizetype i = 0; i < path.segmentCount(); ++i)
            for (const QPointF &p : path.segmentPoints(i))
                EXPECT_TRUE(std::isfinite(p.x()) && std::isfinite(p.y()));
    }
    // The tail runs away from the pointer.
    hover({50, 150});
    EXPECT_EQ(pieces(tool->getLinePath()).last(), Piece(18, -50, 0, -50));
    hover({150, 150});
    EXPECT_EQ(pieces(tool->getLinePath()).first(), Piece(0, -50, -18, -50));
    click({150, 150});
    EXPECT_EQ(canvas->getPage()->getElements().size(), 2);
}

// No kind is set here, so the test relies on the tool starting with 2. The first toggle goes with
// that kind, so a toggle's place in the list is not its kind number.
TEST_F(DimensionToolTest, TheChosenKindSurvivesAToolChange)
{
    DimensionLineEditorPanel *panel = DimensionLineEditorPanel::getInstance();
    EXPECT_TRUE(panel->kindToggles().first()->isChecked());
    chooseTool(QStringLiteral("RectangleTool"));
    chooseTool(QStringLiteral("DimensionTool"));
    EXPECT_EQ(tool->getKind(), 2);
    EXPECT_EQ(tool->getChosenKind(), 2);
    EXPECT_TRUE(panel->kindToggles().first()->isChecked());
}
