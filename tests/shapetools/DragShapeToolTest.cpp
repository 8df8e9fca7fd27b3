/*
 * Runs press, drag and release through the drawing tools and checks the preview, the message line
 * and the committed shape with its undo record. A table of drags feeds the two general tests, one
 * for plain outlines and one for ribbons; further tests cover the tracer, the axis lock, the
 * line's fill and the shared arc setting. Committed outlines are expressed relative to the press
 * point, and a translation carries them to their place on the page. A shape keeps its origin tag
 * while it is a single plain outline of a known kind; ribbons, traced copies, grids and regular
 * polygons are general.
 */
#include "ShapeToolFixture.h"

#include "action/ActionDrawCircle.h"
#include "action/ActionDrawEllipse.h"
#include "action/ActionDrawLine.h"
#include "action/ActionDrawRoundRect.h"
#include "action/DrawingConstraints.h"
#include "action/RegularPolygonTool.h"
#include "action/TableTool.h"
#include "action/configurer/RoundRectEditorPanel.h"
#include "action/configurer/ArcEditorPanel.h"
#include "action/configurer/ToolEditorRegistry.h"
#include "gui/CanvasOverlay.h"
#include "paint/ColorPaintAgent.h"
#include "util/ShapeBuilder.h"

#include <QDoubleSpinBox>

#include <cmath>
#include <numbers>

namespace {

// One drag of a tool: the outline relative to the press point, the message
// line at the end of the drag, what the outline is tagged as and the name
// of the undo record.
struct DragCase {
    const char *name;
    const char *key;
    // Press and end points are in page coordinates, while the bounds below are relative to the
    // press point. A centre-fixed tool therefore has bounds on both sides of zero, such as -30 to
    // 30.
    QPoint from;
    QPoint to;
    QRectF bounds;
    const char *message;
    ShapeOrigin::Kind origin;
    const char *description;
};

class DragShape : public ShapeToolTest, public ::testing::WithParamInterface<DragCase>
{
};

TEST_P(DragShape, CommitsOneTaggedShapeAtThePressPointWithOneRecord)
{
    const DragCase &c = GetParam();
    ASSERT_TRUE(choose(QString::fromLatin1(c.key)));
    press(c.from);
    // Moving to the midpoint first creates a preview that the second move has to replace. If the
    // old one stayed, the overlay would hold more than the two items counted below.
    dragTo((c.from + c.to) / 2);
    dragTo(c.to);
    EXPECT_EQ(messageLine.text(), QString::fromUtf8(c.message));
    // The start handle and one preview outline.
    EXPECT_EQ(canvas.getOverlay().transientItemCount(), 2);
    release(c.to);

    const std::shared_ptr<XShape> shape = onlyShape();
    ASSERT_TRUE(shape);
    // The whole offset sits in the transform, so the outline itself starts at, or is centred on,
    // the local origin.
    EXPECT_EQ(shape->getTransform(), QTransform::fromTranslate(c.from.x(), c.from.y()));
    EXPECT_EQ(shape->getShape().toPainterPath().boundingRect(), c.bounds);
    EXPECT_EQ(shape->getShapeOrigin().kind(), c.origin);
    ASSERT_EQ(undoManager.getUndoList().size(), 1);
    EXPECT_EQ(undoManager.getUndoList().last()->getPresentationName(), QString::fromUtf8(c.description));
    EXPECT_EQ(canvas.getOverlay().transientItemCount(), 0);
    EXPECT_TRUE(tool->isReady());

    undoManager.undo();
    EXPECT_TRUE(page->getElements().isEmpty());
    undoManager.redo();
    // Pointers are compared: redo has to put back the same object that undo removed, not an equal
    // copy.
    EXPECT_EQ(onlyShape(), shape);
}

// A ribbon is a filled area and no longer the outline it was drawn along, so the origin tag must
// be gone. The check asks for 4 on every side, a little less than the 4.5 expected, which leaves
// room for rounding. The upward line has bounds of zero width, and its area must still cover x
// from -4 to 4.
TEST_P(DragShape, RibbonModeCommitsTheUntaggedAreaAroundTheOutline)
{
    const DragCase &c = GetParam();
    ASSERT_TRUE(choose(QString::fromLatin1(c.key)));
    tool->setRibbonMode(true);
    draw(c.from, {c.to});
    const std::shared_ptr<XShape> shape = onlyShape();
    ASSERT_TRUE(shape);
    EXPECT_TRUE(shape->getShapeOrigin().isGeneral());
    // The default ribbon is 9 wide: the area reaches 4.5 beyond the outline.
    const QRectF area = shape->getShape().toPainterPath().boundingRect();
    EXPECT_TRUE(area.contains(c.bounds.adjusted(-4, -4, 4, 4))) << area.x() << " " << area.width();
}

// The drag vector gives half the size for the centre-fixed tools: (30, -10) makes an ellipse 60
// wide and 20 high, so the sign of a component does not matter there. For the line it does: y
// grows downwards, so the drag up reads -90 degrees and the drag down 90. The grid shares the
// wording of the rectangle's message but is committed as a general shape.
INSTANTIATE_TEST_SUITE_P(
    Tools, DragShape,
    ::testing::Values(
        DragCase{"RoundedRectangle", "RoundedRectangleTool", {100, 100}, {200, 160}, {0, 0, 100, 60},
                 "round rectangle width: 100 pixel, height: 60 pixel", ShapeOrigin::Kind::RoundRectangle,
                 "Rounded Rectangle"},
        DragCase{"Ellipse", "FixedCenterEllipseTool", {200, 200}, {230, 190}, {-30, -10, 60, 20},
                 "ellipse center fixed at (200 pixel,200 pixel); width=60 pixel, height=20 pixel",
                 ShapeOrigin::Kind::Ellipse, "Ellipse (center fixed)"},
        // 7.6 from the centre: the radius is cut to 7.
        DragCase{"Circle", "FixedCenterCircleTool", {200, 200}, {207, 203}, {-7, -7, 14, 14},
                 "circle center fixed at (200 pixel,200 pixel); radius=7 pixel", ShapeOrigin::Kind::Ellipse,
                 "Circle (center fixed)"},
        DragCase{"LineUp", "LineTool", {300, 300}, {300, 250}, {0, -50, 0, 50},
                 "line length: 50 pixel, tilt angle: -90 degree ", ShapeOrigin::Kind::Line, "Line"},
        DragCase{"LineDown", "LineTool", {300, 300}, {300, 350}, {0, 0, 0, 50},
                 "line length: 50 pixel, tilt angle: 90 degree ", ShapeOrigin::Kind::Line, "Line"},
        DragCase{"Grid", "TableTool", {100, 100}, {190, 160}, {0, 0, 90, 60},
                 "rectangle width: 90 pixel, height: 60 pixel", ShapeOrigin::Kind::General, "Grid"},
        // Five vertices of radius 10, rounded: (10, 0), (3, 10), (-8, 6),
        // (-8, -6), (3, -10).
        DragCase{"RegularPolygon", "RegularPolygonTool", {300, 300}, {310, 300}, {-8, -10, 18, 20},
                 "centered at: (300 pixel,300 pixel); outer radius: 10 pixel; tilt angle: 0 degree",
                 ShapeOrigin::Kind::General, "Regular Polygon"}),
    [](const ::testing::TestParamInfo<DragCase> &info) { return std::string(info.param.name); });

// The tools whose copies the tracer takes by distance.
class TracedShape : public ShapeToolTest, public ::testing::WithParamInterface<const char *>
{
};

// The distances behind the steps: (14, 14) is 19.8 away from the press point and falls short of
// 20, (15, 15) is 21.2 away. From there (25, 25) is only 14.1 away and (30, 30) again 21.2. Two
// copies remain.
TEST_P(TracedShape, TheTrailHoldsACopyPerAcceptedStep)
{
    ASSERT_TRUE(choose(QString::fromLatin1(GetParam())));
    DrawingConstraints::getInstance().setEnabled(true);
    // Spacing 20: (14, 14) is too near the press point, (15, 15) and
    // (30, 30) are accepted, (25, 25) is too near (15, 15).
    draw({100, 100}, {{114, 114}, {115, 115}, {125, 125}, {130, 130}});
    const std::shared_ptr<XShape> shape = onlyShape();
    ASSERT_TRUE(shape);
    EXPECT_TRUE(shape->getShapeOrigin().isGeneral());
    QList<QPolygonF> copies = subpaths(shape->getShape());
    // Subpaths with fewer than two points draw nothing and would spoil the count of the copies.
    copies.removeIf([](const QPolygonF &polygon) { return polygon.size() < 2; });
    ASSERT_EQ(copies.size(), 2);
    // The copies are stored in the order of the drag, so the later one, taken farther from the
    // press point, is the wider.
    EXPECT_LT(copies[0].boundingRect().width(), copies[1].boundingRect().width());
}

INSTANTIATE_TEST_SUITE_P(Tools, TracedShape,
                         ::testing::Values("RoundedRectangleTool", "FixedCenterEllipseTool", "FixedCenterCircleTool"));

TEST_F(ShapeToolTest, TheRoundedRectangleHasCornerArcsFromItsPanel)
{
    auto *roundRect = chooseTool<ActionDrawRoundRect>();
    ASSERT_TRUE(roundRect);
    auto *panel = qobject_cast<RoundRectEditorPanel *>(ToolEditorRegistry::getCurrentEditor());
    ASSERT_TRUE(panel);
    EXPECT_TRUE(bar.containsComponent(panel));
    // The tool holds the full width of the corner arc, while the panel and the origin tag use the
    // radius: 20 here is the 10 in the tag below, and a radius of 5 set in the panel becomes a
    // width of 10. Changing the x radius leaves the height at 20.
    EXPECT_EQ(roundRect->getArcWidth(), 20.0);

    draw({100, 100}, {{200, 160}});
    ASSERT_TRUE(onlyShape());
    const QPainterPath outline = onlyShape()->getShape().toPainterPath();
    EXPECT_TRUE(outline.contains(QPointF(10, 10)));
    // Outside the corner arc of radius 10.
    EXPECT_FALSE(outline.contains(QPointF(1, 1)));
    EXPECT_EQ(onlyShape()->getShapeOrigin(), ShapeOrigin::roundRectangle(0, 0, 100, 60, 10, 10));

    panel->radiusXSpinner()->setValue(5.0);
    EXPECT_EQ(roundRect->getArcWidth(), 10.0);
    EXPECT_EQ(roundRect->getArcHeight(), 20.0);
}

TEST_F(ShapeToolTest, ThePieSettingIsSharedByTheCircleAndTheEllipse)
{
    auto *circle = chooseTool<ActionDrawCircle>();
    ASSERT_TRUE(circle);
    // Set on the circle tool and never on the ellipse tool, which must use it all the same.
    circle->setArcType(ShapeBuilder::ARC_PIE);
    ASSERT_TRUE(chooseTool<ActionDrawEllipse>());
    draw({200, 200}, {{230, 190}});
    const std::shared_ptr<XShape> shape = onlyShape();
    ASSERT_TRUE(shape);
    // From 90 degrees (up) through 270 counter-clockwise: all but the upper
    // right quarter.
    const QPainterPath pie = shape->getShape().toPainterPath();
    // The four points mirror each other and all lie inside the full ellipse with half axes 30 and
    // 10 (1/9 + 1/4 is below 1), so only the missing quarter can exclude the last one.
    EXPECT_TRUE(pie.contains(QPointF(-10, -5)));
    EXPECT_TRUE(pie.contains(QPointF(-10, 5)));
    EXPECT_TRUE(pie.contains(QPointF(10, 5)));
    EXPECT_FALSE(pie.contains(QPointF(10, -5)));
    EXPECT_EQ(shape->getShapeOrigin(), ShapeOrigin::arc(0, 0, 30, 10, 90, 270, ShapeBuilder::ARC_PIE));
}

// The target of the drag is a page position, the expected end is relative to the press point at
// (300, 300).
struct AxisCase {
    QPoint to;
    QPointF end;
};

class AxisLockedLine : public ShapeToolTest, public ::testing::WithParamInterface<AxisCase>
{
};

// The smaller component is dropped, not the line rotated: a drag to (310, 303) has the offsets 10
// and 3 and ends at (10, 0), with length 10. Both the origin tag and the outline must show the
// locked end.
TEST_P(AxisLockedLine, KeepsTheLargerComponent)
{
    auto *line = chooseTool<ActionDrawLine>();
    ASSERT_TRUE(line);
    line->setAxisLock(true);
    draw({300, 300}, {GetParam().to});
    ASSERT_TRUE(onlyShape());
    const QPointF end = GetParam().end;
    EXPECT_EQ(onlyShape()->getShapeOrigin(), ShapeOrigin::line(0, 0, float(end.x()), float(end.y())));
    EXPECT_EQ(subpaths(onlyShape()->getShape()), QList<QPolygonF>{QPolygonF({QPointF(0, 0), end})});
}

// Equal components give a vertical line.
INSTANTIATE_TEST_SUITE_P(Ends, AxisLockedLine,
                         ::testing::Values(AxisCase{{310, 303}, {10, 0}}, AxisCase{{303, 310}, {0, 10}},
                                           AxisCase{{305, 305}, {0, 5}}));

TEST_F(ShapeToolTest, BackAtThePressPointTheLineHasNoTilt)
{
    ASSERT_TRUE(chooseTool<ActionDrawLine>());
    press({300, 300});
    dragTo({340, 330});
    EXPECT_EQ(messageLine.text(), QStringLiteral("line length: 50 pixel, tilt angle: 36.87 degree "));
    dragTo({300, 300});
    EXPECT_EQ(messageLine.text(), QStringLiteral("line length: 0 pixel, tilt angle: 0 degree "));
    EXPECT_TRUE(isFinite(drawnShape()));
    release({300, 300});
    EXPECT_TRUE(page->getElements().isEmpty());
}

TEST_F(ShapeToolTest, ALineLosesItsFillUnlessItIsARibbon)
{
    auto *line = chooseTool<ActionDrawLine>();
    ASSERT_TRUE(line);
    const PaintAgentPtr fill = std::make_shared<ColorPaintAgent>(QColor(200, 40, 40));
    for (const bool ribbon : {false, true}) {
        line->setRibbonMode(ribbon);
        press({100, 100});
        dragTo({160, 140});
        // The fill is put on the element while it is still being drawn, because the release
        // decides whether it is kept. It must therefore be set before the release.
        line->getElement()->setFillPaint(fill);
        release({160, 140});
        // The page holds the shapes of both passes, so the newest is taken from the end.
        const XComponentPtr committed = page->getElements().last();
        EXPECT_EQ(committed->getFillPaint(), ribbon ? fill : nullptr) << "ribbon " << ribbon;
    }
}

// For the line the spacing of 20 acts as the angle in degrees between neighbouring spokes. Each
// spoke runs outwards from distance 60 to 90: the first from (60, 0) to (90, 0), the second from
// about (56.4, 20.5) to (84.6, 30.8). The drag has equal components, which the axis lock would
// turn into a vertical line, so the lock has to be without effect here.
TEST_F(ShapeToolTest, TheLineTracerDrawsSpokesAndIgnoresTheAxisLock)
{
    auto *line = chooseTool<ActionDrawLine>();
    ASSERT_TRUE(line);
    line->setAxisLock(true);
    DrawingConstraints &constraints = DrawingConstraints::getInstance();
    constraints.setSpacing(20.0);
    constraints.setEnabled(true);
    // Each move is at the squared distance 200 from the last accepted one.
    draw({300, 300}, {{310, 310}, {320, 320}, {330, 330}});
    ASSERT_TRUE(onlyShape());
    const QList<QPolygonF> spokes = subpaths(onlyShape()->getShape());
    ASSERT_EQ(spokes.size(), 3);
    for (int i = 0; i < 3; ++i) {
        const double theta = 20.0 * i * std::numbers::pi / 180.0;
        ASSERT_EQ(spokes[i].size(), 2);
        EXPECT_NEAR(spokes[i][0].x(), 60.0 * std::cos(theta), 1e-4) << i;
        EXPECT_NEAR(spokes[i][0].y(), 60.0 * std::sin(theta), 1e-4) << i;
        EXPECT_NEAR(spokes[i][1].x(), 90.0 * std::cos(theta), 1e-4) << i;
        EXPECT_NEAR(spokes[i][1].y(), 90.0 * std::sin(theta), 1e-4) << i;
    }
    EXPECT_TRUE(onlyShape()->getShapeOrigin().isGeneral());
}

TEST_F(ShapeToolTest, EachToolIsRegisteredUnderItsKey)
{
    for (const QString &key : {ActionDrawLine::key(), ActionDrawRoundRect::key(), ActionDrawCircle::key(),
                               ActionDrawEllipse::key(), RegularPolygonTool::key(), TableTool::key()}) {
        ActionToDrawNew *chosen = choose(key);
        ASSERT_TRUE(chosen) << key.toStdString();
        EXPECT_EQ(chosen->getActionName(), key);
        // Each of these tools is its own editor owner.
        EXPECT_EQ(chosen->getEditorOwner(), chosen);
    }
    // The circle and the ellipse share one panel.
    choose(ActionDrawCircle::key());
    // The panel is remembered before the second choice, so the comparison below shows that the
    // ellipse gets the same object and not just a panel of the same class.
    ActionEditor *circlePanel = ToolEditorRegistry::getCurrentEditor();
    EXPECT_TRUE(qobject_cast<ArcEditorPanel *>(circlePanel));
    choose(ActionDrawEllipse::key());
    EXPECT_EQ(ToolEditorRegistry::getCurrentEditor(), circlePanel);
}

} // namespace
