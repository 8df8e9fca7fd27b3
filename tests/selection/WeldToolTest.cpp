/*
 * Drags a copy of one object onto another with the weld tool and checks the page, the painted
 * canvas and the undo steps. A hover picks the source, the press and the drags move its ghost, and
 * the release welds the ghost into the object below it. The new object takes the target's place,
 * on the page or in a group, while the source stays where it was. Further tests cover drops that
 * weld nothing, the context menu and the selection menu's weld and merge.
 */
#include "SelectionToolFixture.h"

#include "action/ActionAdd.h"
#include "action/SelectionCombiner.h"
#include "paint/ColorPaintAgent.h"
#include "stroke/BasicStrokeParam.h"
#include "stroke/StrokeFactory.h"
#include "util/AreaUtil.h"
#include "util/ShapeBuilder.h"
#include "xcomponent/XCompound.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

// T (0, 0, 100, 50) at (100, 100), red with a blue stroke of width 3, and
// S (0, 0, 50, 50) at (300, 300), green. The drag from (320, 320) to
// (190, 120) drops S's copy at (170, 100), over T's right end.
class WeldToolTest : public SelectionToolTest
{
protected:
    WeldToolTest()
    {
        // T is added before S, so the page order is T, S and the welded object is expected at
        // index 0.
        t = addRect(100, 100, 100, 50);
        t->setFillPaint(std::make_shared<ColorPaintAgent>(QColor(Qt::red)));
        t->setStrokePaint(std::make_shared<ColorPaintAgent>(QColor(Qt::blue)));
        t->setLineStyle(StrokeFactory::createStroke(BasicStrokeParam(3)));
        s = addRect(300, 300, 50, 50);
        s->setFillPaint(std::make_shared<ColorPaintAgent>(QColor(Qt::green)));
        useTool<ActionAdd>();
    }

    // Casts the fixture's current tool at each call, so no pointer to a replaced tool is kept; it
    // is null if that tool is no ActionAdd.
    ActionAdd *weldTool() const { return dynamic_cast<ActionAdd *>(tool.get()); }

    // Hovers away and then over `from` (so that the hover picks afresh),
    // presses there, drags through the steps and
    // releases at the last one.
    void dragAndDrop(QPoint from, const QList<QPoint> &steps)
    {
        hover({590, 440});
        hover(from);
        press(from);
        for (const QPoint &step : steps)
            dragTo(step);
        // Without steps the release falls on the press point, which makes the gesture a plain
        // click.
        release(steps.isEmpty() ? from : steps.last());
    }

    std::shared_ptr<XShape> t;
    std::shared_ptr<XShape> s;
};

QColor fillColour(const XComponent &element)
{
    auto paint = std::dynamic_pointer_cast<ColorPaintAgent>(element.getFillPaint());
    return paint ? paint->getColor() : QColor();
}

} // namespace

TEST_F(WeldToolTest, TheDroppedCopyWeldsIntoTheTargetInItsPlace)
{
    hover({320, 320});
    EXPECT_EQ(weldTool()->getSource(), s);
    press({320, 320});
    dragTo({250, 220});
    dragTo({190, 120});
    // Two drags have been made by now, so the outline of the second has to replace that of the
    // first.
    EXPECT_EQ(canvas.getXorShapes().size(), 1) << "the ghost's outline is one item, moved with it";

    release({190, 120});
    const XComponentList objects = pageObjects();
    ASSERT_EQ(objects.size(), 2);
    const XComponentPtr w = objects.at(0);
    ASSERT_NE(w, t);
    EXPECT_EQ(objects.at(1), s);
    EXPECT_EQ(fillColour(*w), QColor(Qt::red));
    auto stroke = std::dynamic_pointer_cast<ColorPaintAgent>(w->getStrokePaint());
    ASSERT_TRUE(stroke);
    EXPECT_EQ(stroke->getColor(), QColor(Qt::blue));
    EXPECT_FLOAT_EQ(w->getLineStyle()->getLineWidth(), 3.0f);
    EXPECT_EQ(w->getTransform(), QTransform::fromTranslate(100, 100));
    // T's 5000 and S's 2500 less the shared 30 x 50.
    EXPECT_NEAR(AreaUtil::area(w->getTransformedShape().toPainterPath()), 6000.0, 6.0);
    EXPECT_EQ(s->getTransform(), QTransform::fromTranslate(300, 300)) << "the dragged object stays";
    EXPECT_TRUE(canvas.getXorShapes().isEmpty());
    EXPECT_EQ(weldTool()->getSource(), nullptr);
    EXPECT_EQ(weldTool()->getGhost(), nullptr);

    // At zoom 1 and without scrolling the pixels of the grab are page points, so the union spans
    // (100, 100) to (220, 150). (250, 200) is free of objects and gives the background. (215, 125)
    // lies in the part only the ghost covered and has to be red, not S's green.
    const QImage shot = canvas.grab().toImage();
    const QColor background = shot.pixelColor(250, 200);
    EXPECT_EQ(shot.pixelColor(215, 125), QColor(Qt::red)) << "the ghost's part";
    EXPECT_EQ(shot.pixelColor(200, 125), QColor(Qt::red)) << "no stroke left along T's old right edge";
    EXPECT_EQ(shot.pixelColor(150, 140), QColor(Qt::red));
    EXPECT_EQ(shot.pixelColor(205, 160), background);
    EXPECT_EQ(shot.pixelColor(170, 100), QColor(Qt::blue)) << "the stroke runs along the union";

    EXPECT_EQ(undoManager.getUndoPresentationName(), QStringLiteral("Undo Weld (1)"));
    undoManager.undo();
    EXPECT_EQ(pageObjects(), (XComponentList{t, s}));
    undoManager.redo();
    EXPECT_EQ(pageObjects(), objects);
}

TEST_F(WeldToolTest, AWeldInAGroupStaysAtTheTargetsPlaceInTheGroup)
{
    auto t1 = addRect(100, 250, 60, 40);
    auto t2 = addRect(180, 250, 60, 40);
    auto group = std::make_shared<XCompound>();
    // Taken off the page first, as the shapes are to be there only as members of the group.
    canvas.removeObjects({t1, t2});
    group->addChild(t1);
    group->addChild(t2);
    canvas.addObject(group);

    // The copy moves by (-110, -50) to (190, 250). It covers 50 x 40 of t2, which starts at x =
    // 180, and does not reach t1, which ends at x = 160.
    dragAndDrop({320, 320}, {{260, 300}, {210, 270}});
    ASSERT_EQ(group->getChildren().size(), 2);
    EXPECT_EQ(group->getChildren().at(0), t1);
    const XComponentPtr w = group->getChildren().at(1);
    EXPECT_NE(w, t2);
    EXPECT_NEAR(AreaUtil::area(w->getTransformedShape().toPainterPath()), 2400 + 2500 - 50 * 40, 6.0);
    // The weld replaces a member of the group; the group itself is still the same object on the
    // page.
    EXPECT_TRUE(canvas.containsObject(group));
    EXPECT_EQ(undoManager.getUndoPresentationName(), QStringLiteral("Undo Weld (1)"));

    undoManager.undo();
    EXPECT_EQ(group->getChildren(), (XComponentList{t1, t2}));
}

TEST_F(WeldToolTest, DropsThatCoverNoUnlockedObjectChangeNothing)
{
    auto locked = addRect(400, 100, 60, 60);
    locked->setLocked(true);
    auto line = std::make_shared<XShape>();
    line->setShape(ShapeBuilder::line(0, 0, 100, 0));
    line->setTransform(QTransform::fromTranslate(450, 20));
    line->setOpenOutline(true);
    canvas.addObject(line);
    auto other = std::make_shared<XShape>();
    other->setShape(ShapeBuilder::line(0, 0, 100, 0));
    other->setTransform(QTransform::fromTranslate(450, 60));
    other->setOpenOutline(true);
    canvas.addObject(other);
    struct Case {
        const char *name;
        QPoint from;
        QList<QPoint> steps;
    };
    // The second case drops the copy at (410, 110, 50, 50), wholly inside the locked square. The
    // last moves the upper line down by 40, exactly onto the other one: there is an object below
    // the ghost, but the union has no area. All cases share one page, so a change in one would
    // also fail the next.
    const Case cases[] = {
        {"on empty canvas", {320, 320}, {{450, 380}}},
        {"only on a locked object", {320, 320}, {{430, 130}}},
        {"a press without a source", {520, 220}, {{150, 120}}},
        {"a click on the source", {320, 320}, {}},
        {"a line on a line: no area to weld", {500, 20}, {{500, 40}, {500, 60}}},
    };
    for (const Case &c : cases) {
        dragAndDrop(c.from, c.steps);
        EXPECT_EQ(pageObjects(), (XComponentList{t, s, locked, line, other})) << c.name;
        EXPECT_FALSE(undoManager.canUndo()) << c.name;
        EXPECT_TRUE(canvas.getXorShapes().isEmpty()) << c.name;
        EXPECT_EQ(weldTool()->getGhost(), nullptr) << c.name;
    }

    // A locked source is dragged all the same.
    dragAndDrop({430, 130}, {{300, 130}, {180, 130}});
    // The locked square's copy lands at (150, 100) and overlaps T. T is replaced at index 0, while
    // the locked source keeps its place at index 2.
    ASSERT_EQ(pageObjects().size(), 5);
    EXPECT_NE(pageObjects().at(0), t);
    EXPECT_EQ(pageObjects().at(2), locked);
    EXPECT_EQ(undoManager.getUndoPresentationName(), QStringLiteral("Undo Weld (1)"));
}

TEST_F(WeldToolTest, AnotherButtonOpensTheContextMenuOfTheObjectUnderThePointer)
{
    // The lock does not keep the menu from opening, and the menu is there on the press, before the
    // release.
    s->setLocked(true);
    hover({320, 320});
    press({320, 320}, Qt::RightButton);
    EXPECT_TRUE(openObjectMenu());
    release({320, 320}, Qt::RightButton);
    EXPECT_EQ(weldTool()->getGhost(), nullptr);
}

TEST_F(WeldToolTest, TheSelectionMenuWeldsAndMergesThroughTheTools)
{
    // The two objects lie apart, so nothing is shared and the areas add up to 5000 + 2500. The
    // weld only returns its result: after the merge the page holds the merged object alone.
    const XComponentPtr welded = SelectionCombiner::get().weldAll({t, s});
    ASSERT_TRUE(welded);
    EXPECT_NEAR(AreaUtil::area(welded->getTransformedShape().toPainterPath()), 7500.0, 8.0);

    const XComponentPtr merged = SelectionCombiner::get().mergeObjects(false, tool.get(), &canvas, {t, s});
    ASSERT_TRUE(merged);
    EXPECT_EQ(pageObjects(), (XComponentList{merged}));
    EXPECT_EQ(undoManager.getUndoPresentationName(), QStringLiteral("Undo Merge (1)"));
}
