/*
 * Draws eraser strokes over rectangles with simulated mouse events and checks the result by object
 * list, by area and by pixels of the grabbed canvas. The fixture sets the cutter and the starting
 * page, and its stroke helper turns a list of points into press, drags and release. A cut object
 * is replaced by a new one in the same place of the list, so tests compare pointers to tell cut
 * objects from untouched ones. Undo has to bring the original objects back, which lets one test
 * run several modes on the same rectangle.
 */
#include "SelectionToolFixture.h"

#include "action/SimpleEraserTool.h"
#include "gui/CanvasOverlay.h"
#include "paint/ColorPaintAgent.h"
#include "stroke/BasicStrokeParam.h"
#include "stroke/GenericStroke.h"
#include "stroke/StrokeFactory.h"
#include "util/AreaUtil.h"
#include "xcomponent/XCompound.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

const QColor FILL(60, 120, 200);

// A fill that is null or no ColorPaintAgent gives an invalid QColor, which differs from FILL and
// from the mask colours, so the comparisons fail instead of crashing.
QColor fillColour(const XComponent &element)
{
    auto paint = std::dynamic_pointer_cast<ColorPaintAgent>(element.getFillPaint());
    return paint ? paint->getColor() : QColor();
}

// Measures the transformed shape, so the result is in page units wherever the object stands.
double pageArea(XComponent &element)
{
    return AreaUtil::area(element.getTransformedShape().toPainterPath());
}

// A = (0, 0, 100, 50) at (100, 100) and B the same at (100, 200), filled
// without outline paint; L the same at (300, 100), locked. The eraser cuts
// with a straight line of width 36, round ends, both path and area.
class EraserToolTest : public SelectionToolTest
{
protected:
    EraserToolTest()
    {
        // Width and end are set through static calls, not on one tool. Setting them for every test
        // keeps the width at 36 even after the freehand test has changed it to 12.
        ActionAbstractEraser::setCutterWidth(36.0f);
        ActionAbstractEraser::setCutterEnd(GenericStroke::CAP_ROUND);
        eraser = useTool<SimpleEraserTool>();
        eraser->setCutOptions(1.0f, nullptr, nullptr, ActionAbstractEraser::CUT_BOTH);
        // Kind 1 draws the straight line; the freehand test switches to 0.
        eraser->setCutterKind(1);
        // The order of these calls is the page order that the tests expect: A, B, then the locked
        // rectangle.
        aRect = plainRect(100, 100);
        bRect = plainRect(100, 200);
        locked = plainRect(300, 100);
        locked->setLocked(true);
    }

    std::shared_ptr<XShape> plainRect(double x, double y)
    {
        auto rect = addRect(x, y, 100, 50);
        rect->setStrokePaint(nullptr);
        return rect;
    }

    // Needs at least one point. The first is pressed and the later ones are dragged to; with a
    // single point the loop does not run and the stroke is a plain click.
    void stroke(const QList<QPoint> &points)
    {
        press(points.first());
        for (qsizetype i = 1; i < points.size(); ++i)
            dragTo(points.at(i));
        // Must be read before the release, after which the tool no longer returns a cutter. The
        // tests use it to ask the overlay whether the line is gone.
        lastCutter = eraser->getCutter();
        release(points.last());
    }

    QColor pixel(int x, int y) { return canvas.grab().toImage().pixelColor(x, y); }
    // Grabs the canvas at a point that no object or stroke here reaches, so tests need not know
    // the empty canvas colour.
    QColor background() { return pixel(30, 420); }

    SimpleEraserTool *eraser = nullptr;
    // The cutter line as it stood before the last release.
    XComponentPtr lastCutter;
    std::shared_ptr<XShape> aRect;
    std::shared_ptr<XShape> bRect;
    std::shared_ptr<XShape> locked;
};

TEST_F(EraserToolTest, AStraightStrokeCutsBothRectanglesInOneStep)
{
    // The line at x = 150 with width 36 covers x 132 to 168 and crosses both rectangles from top
    // to bottom.
    stroke({{150, 80}, {150, 180}, {150, 270}});

    const XComponentList objects = pageObjects();
    ASSERT_EQ(objects.size(), 3);
    EXPECT_NE(objects.at(0), aRect);
    EXPECT_NE(objects.at(1), bRect);
    EXPECT_EQ(objects.at(2), locked);
    // Each rectangle has 100 * 50 = 5000 and loses 36 * 50 = 1800, which leaves 3200.
    EXPECT_NEAR(pageArea(*objects.at(0)), 3200.0, 16.0);
    EXPECT_NEAR(pageArea(*objects.at(1)), 3200.0, 16.0);
    EXPECT_NEAR(pageArea(*locked), 5000.0, 0.5);
    EXPECT_EQ(fillColour(*objects.at(0)), FILL);

    const QColor empty = background();
    EXPECT_EQ(pixel(150, 125), empty);
    EXPECT_EQ(pixel(150, 225), empty);
    EXPECT_EQ(pixel(110, 125), FILL);
    EXPECT_EQ(pixel(190, 225), FILL);
    ASSERT_TRUE(lastCutter);
    EXPECT_FALSE(canvas.getOverlay().isPaintedShown(lastCutter)) << "the cutter line is taken down";
    EXPECT_EQ(canvas.getOverlay().transientItemCount(), 0) << "no handle left behind";
    EXPECT_EQ(eraser->getCutter(), nullptr);

    EXPECT_EQ(undoManager.getUndoPresentationName(), QStringLiteral("Undo Eraser (1)"));
    undoManager.undo();
    // Compares pointers: undo returns the original objects, not equal copies.
    EXPECT_EQ(pageObjects(), (XComponentList{aRect, bRect, locked}));
    EXPECT_EQ(pixel(150, 125), FILL);
    undoManager.redo();
    EXPECT_EQ(pageObjects(), objects);
}

TEST_F(EraserToolTest, LockedObjectsAClickAndAMissAreLeftAlone)
{
    struct Case {
        const char *name;
        QList<QPoint> points;
    };
    // The last line ends at y = 60 and its round end adds 18, so the band stops at 78, above A's
    // top edge at 100. The cases share one page, which works because none of them may change it.
    const QList<Case> cases = {
        {"across the locked rectangle", {{350, 80}, {350, 170}}},
        {"a click on A", {{150, 125}}},
        {"a line whose band ends short of A", {{150, 20}, {150, 60}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        stroke(c.points);
        EXPECT_EQ(pageObjects(), (XComponentList{aRect, bRect, locked}));
        EXPECT_FALSE(undoManager.canUndo());
        EXPECT_EQ(canvas.getOverlay().transientItemCount(), 0);
        // A null cutter passes too, since a click need not have made one.
        EXPECT_TRUE(!lastCutter || !canvas.getOverlay().isPaintedShown(lastCutter));
        EXPECT_EQ(eraser->getCutter(), nullptr);
        EXPECT_EQ(pixel(150, 125), FILL);
    }
}

TEST_F(EraserToolTest, AnObjectErasedWhollyGoesAndOneTheCutLeavesAsItWasKeepsItsPlace)
{
    // P has neither fill nor outline paint: the cut leaves it as it is.
    auto p = addRect(100, 340, 100, 20);
    p->setFillPaint(nullptr);
    p->setStrokePaint(nullptr);
    // Q lies wholly under the band; R is out of its reach.
    auto q = addRect(140, 300, 20, 20);
    q->setStrokePaint(nullptr);
    auto r = plainRect(400, 300);
    // The band covers x 132 to 168 and, with its round ends, y 272 to 398. Q at x 140 to 160 lies
    // inside it, P is crossed by it, and B, which ends at y = 250, stays clear.
    stroke({{150, 290}, {150, 380}});

    EXPECT_EQ(pageObjects(), (XComponentList{aRect, bRect, locked, p, r}));
    EXPECT_EQ(undoManager.getUndoPresentationName(), QStringLiteral("Undo Eraser (1)"));
    // The exchange of unequal lists brings the erased object back on top.
    undoManager.undo();
    EXPECT_EQ(pageObjects(), (XComponentList{aRect, bRect, locked, p, r, q}));
}

// The stroke passes (150, 125) twice. If the two passes cancelled each other, as under an even-odd
// rule, a patch of fill would remain there.
TEST_F(EraserToolTest, ASelfCrossingFreehandStrokeLeavesNoUncutHole)
{
    eraser->setCutterKind(0);
    ActionAbstractEraser::setCutterWidth(12.0f);
    // A loop over A's middle: the band crosses itself around (150, 125).
    stroke({{120, 90}, {135, 110}, {150, 125}, {165, 140}, {180, 160}, {180, 90}, {165, 110}, {150, 125},
            {135, 140}, {120, 160}});
    const XComponentList objects = pageObjects();
    ASSERT_EQ(objects.size(), 3);
    EXPECT_NE(objects.at(0), aRect);
    const QColor empty = background();
    EXPECT_EQ(pixel(150, 125), empty) << "where the band crosses itself";
    EXPECT_EQ(pixel(135, 110), empty);
    EXPECT_EQ(pixel(110, 125), FILL);
}

TEST_F(EraserToolTest, TheModesCutTheOutlineTheFillOrBoth)
{
    const QColor edge(Qt::blue);
    aRect->setStrokePaint(std::make_shared<ColorPaintAgent>(edge));
    // The outline is 4 wide and centred on the edge, so the top one covers y 98 to 102 and the
    // left one x 98 to 102. The probes at (150, 100) and (100, 125) hit its middle.
    aRect->setLineStyle(StrokeFactory::createStroke(BasicStrokeParam(4)));
    canvas.removeObjects({bRect});

    struct Case {
        int code;
        bool fillKept;
        bool strokeKept;
    };
    const QList<Case> cases = {
        {ActionAbstractEraser::CUT_OUTLINE, true, false},
        {ActionAbstractEraser::CUT_AREA, false, true},
        {ActionAbstractEraser::CUT_BOTH, false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.code);
        eraser->setCutOptions(1.0f, nullptr, nullptr, c.code);
        stroke({{150, 80}, {150, 170}});
        const QColor empty = background();
        EXPECT_EQ(pixel(150, 125) == FILL, c.fillKept);
        // Together with the line before, this demands either the exact fill or the exact
        // background, so a half covered or tinted pixel fails.
        EXPECT_EQ(pixel(150, 125) == empty, !c.fillKept);
        EXPECT_EQ(pixel(150, 100) == edge, c.strokeKept) << "the top edge";
        EXPECT_EQ(pixel(110, 125), FILL) << "outside the band";
        EXPECT_EQ(pixel(100, 125), edge) << "outside the band";
        // Puts the whole A back, so the next mode starts from the same page.
        undoManager.undo();
        EXPECT_EQ(pageObjects(), (XComponentList{aRect, locked}));
    }
}

TEST_F(EraserToolTest, AMaskGivesTheRemovedPartsTheMaskPaintsGroupedAfterTheRemainder)
{
    aRect->setStrokePaint(std::make_shared<ColorPaintAgent>(QColor(Qt::green)));
    aRect->setLineStyle(StrokeFactory::createStroke(BasicStrokeParam(4)));
    canvas.removeObjects({bRect});
    const QColor blue(Qt::blue);
    const QColor red(Qt::red);
    // The second argument paints the removed outline and the third the removed fill: the checks
    // below expect red edges and a blue area.
    eraser->setCutOptions(0.5f, std::make_shared<ColorPaintAgent>(red), std::make_shared<ColorPaintAgent>(blue),
                          ActionAbstractEraser::MASK_BOTH);
    // With its round ends the band covers y 62 to 188. The ends stay clear of A and its outline,
    // so the cut is a plain strip 36 wide.
    stroke({{150, 80}, {150, 170}});

    const XComponentList objects = pageObjects();
    // The remainder and the mask pieces form one group in A's place, so the page still holds two
    // objects.
    ASSERT_EQ(objects.size(), 2);
    const XComponentPtr group = objects.at(0);
    ASSERT_EQ(group->getTypeName(), XCompound::typeName());
    const XComponentList members = group->getChildren();
    ASSERT_GE(members.size(), 3);
    // The remainder first: the fill and the outline outside the band.
    const XComponentPtr remainder = members.first();
    EXPECT_EQ(remainder->getTypeName(), XCompound::typeName());
    double blueArea = 0.0;
    double redArea = 0.0;
    // Starts at 1 to pass over the remainder. The pieces are summed by colour, so the test does
    // not depend on how many there are.
    for (qsizetype i = 1; i < members.size(); ++i) {
        const XComponentPtr &piece = members.at(i);
        EXPECT_FLOAT_EQ(piece->getFillOpacity(), 0.5f);
        if (fillColour(*piece) == blue)
            blueArea += pageArea(*piece);
        else if (fillColour(*piece) == red)
            redArea += pageArea(*piece);
        else
            ADD_FAILURE() << "a piece without a mask paint";
    }
    // The fill strip is 36 * 50 = 1800. The two edge strips are 36 * 4 = 144 each, together 288.
    EXPECT_NEAR(blueArea, 36.0 * 50.0, 18.0) << "the fill under the band";
    EXPECT_NEAR(redArea, 2 * 36.0 * 4.0, 8.0) << "the top and bottom edges under the band";
    EXPECT_EQ(undoManager.getUndoPresentationName(), QStringLiteral("Undo Eraser (1)"));
}

} // namespace
