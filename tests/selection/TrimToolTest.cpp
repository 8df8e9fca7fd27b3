/*
 * Drives the trim tool with mouse events on the fixture's canvas, then calls trimAll directly,
 * without a canvas. In the tool tests a copy of S is dropped over three squares; the page order,
 * the areas of the pieces and the undo steps are then checked. Objects are compared by pointer, so
 * a trimmed square counts as a new object and undo has to bring back the old ones. The direct
 * tests pass a list of squares and check which region each one ends with.
 */
#include "SelectionToolFixture.h"

#include "action/ActionSubstract.h"
#include "action/SelectionCombiner.h"
#include "paint/ColorPaintAgent.h"
#include "util/AreaUtil.h"
#include "util/ShapeBuilder.h"
#include "xcomponent/XCompound.h"

#include <gtest/gtest.h>

namespace {

// Measures the outline after the element's transform, so that pieces with different transforms are
// compared in the same page units.
double pageArea(XComponent &element)
{
    return AreaUtil::area(element.getTransformedShape().toPainterPath());
}

QColor fillColour(const XComponent &element)
{
    // A null paint, or one that is no plain colour, gives an invalid QColor. That equals none of
    // the expected colours, so the comparison fails without a null being dereferenced.
    auto paint = std::dynamic_pointer_cast<ColorPaintAgent>(element.getFillPaint());
    return paint ? paint->getColor() : QColor();
}

// Three overlapping 80 x 80 squares T1 at (100, 100), T2 at (140, 120), T3
// at (120, 160), and the source S (60 x 60) at (400, 300). The drag from
// (430, 330) to (180, 180) drops S's copy at (150, 150), over all three.
class TrimToolTest : public SelectionToolTest
{
protected:
    TrimToolTest()
    {
        trim = useTool<ActionSubstract>();
        // Both options are set for each test, so none depends on what the tool held before. With
        // the parts off a drop leaves four objects on the page; the test of the kept parts turns
        // them on.
        trim->setCutOptions(0.5f, nullptr, nullptr, ActionAbstractEraser::CUT_BOTH);
        trim->setKeepParts(false);
        t1 = plainRect(100, 100, 80);
        t2 = plainRect(140, 120, 80);
        t3 = plainRect(120, 160, 80);
        s = plainRect(400, 300, 60);
    }

    std::shared_ptr<XShape> plainRect(double x, double y, double side)
    {
        auto rect = addRect(x, y, side, side);
        rect->setStrokePaint(nullptr);
        return rect;
    }

    void dropOverAll()
    {
        // (590, 440) lies outside every object, so the pointer leaves S and enters it again before
        // each press, also when a test drops more than once. The drag moves by (-250, -150), which
        // takes the copy's corner from (400, 300) to (150, 150).
        hover({590, 440});
        hover({430, 330});
        press({430, 330});
        dragTo({300, 250});
        dragTo({180, 180});
        release({180, 180});
    }

    ActionSubstract *trim = nullptr;
    std::shared_ptr<XShape> t1;
    std::shared_ptr<XShape> t2;
    std::shared_ptr<XShape> t3;
    std::shared_ptr<XShape> s;
};

TEST_F(TrimToolTest, TheDroppedCopyTrimsEveryObjectItCoversInOneStep)
{
    dropOverAll();
    const XComponentList objects = pageObjects();
    ASSERT_EQ(objects.size(), 4);
    // Each in its place: 6400 less the ghost's (150, 150, 60, 60) share.
    const QList<double> areas = {6400 - 30 * 30, 6400 - 60 * 50, 6400 - 50 * 50};
    // The new objects stand at the indexes of the ones they replace. The ghost reaches from (150,
    // 150) to (210, 210) and T2 from (140, 120) to (220, 200), so T2 loses 60 x 50 and keeps 3400.
    const XComponentList before = {t1, t2, t3};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NE(objects.at(i), before.at(i));
        EXPECT_NEAR(pageArea(*objects.at(i)), areas.at(i), 2.0);
    }
    EXPECT_EQ(objects.at(3), s) << "the dragged source stays";
    EXPECT_EQ(s->getTransform(), QTransform::fromTranslate(400, 300));
    EXPECT_TRUE(canvas.getXorShapes().isEmpty());
    EXPECT_EQ(trim->getGhost(), nullptr);

    EXPECT_EQ(undoManager.getUndoPresentationName(), QStringLiteral("Undo Trim/Mask (1)"));
    // A single undo has to bring back all three old squares, and the redo the very same pieces,
    // not newly cut ones.
    undoManager.undo();
    EXPECT_EQ(pageObjects(), (XComponentList{t1, t2, t3, s}));
    undoManager.redo();
    EXPECT_EQ(pageObjects(), objects);
}

TEST_F(TrimToolTest, KeptPartsAndMasksGoOnThePageWithTheTrimmedObjects)
{
    struct Case {
        const char *name;
        int code;
        bool keep;
        // The paint the kept parts show.
        QColor partColour;
        float partOpacity;
    };
    // The squares show this colour and S is painted red, so the colour of a part tells whether its
    // paint came from the square or from the ghost.
    const QColor own(60, 120, 200);
    const QColor ghostColour(Qt::red);
    s->setFillPaint(std::make_shared<ColorPaintAgent>(ghostColour));
    // The first argument of setCutOptions is 0.5 in all three cases, yet the parts kept by
    // CUT_BOTH stay at opacity 1; only the two masks show 0.5.
    const QList<Case> cases = {
        {"trim, parts kept", ActionAbstractEraser::CUT_BOTH, true, own, 1.0f},
        {"mask with the ghost's paint", ActionAbstractEraser::MASK_BOTH, true, ghostColour, 0.5f},
        {"opacity mask", ActionAbstractEraser::OPACITY_MASK, true, own, 0.5f},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        trim->setCutOptions(0.5f, nullptr, nullptr, c.code);
        trim->setKeepParts(c.keep);
        dropOverAll();
        const XComponentList objects = pageObjects();
        // The three trimmed objects, the source, and one part per object.
        ASSERT_EQ(objects.size(), 7);
        double partArea = 0.0;
        for (qsizetype i = 4; i < objects.size(); ++i) {
            EXPECT_EQ(fillColour(*objects.at(i)), c.partColour);
            EXPECT_FLOAT_EQ(objects.at(i)->getFillOpacity(), c.partOpacity);
            partArea += pageArea(*objects.at(i));
        }
        // The sum of the ghost's shares in T1, T2 and T3, with a tolerance of 2 for each part.
        EXPECT_NEAR(partArea, 900 + 3000 + 2500, 6.0);
        EXPECT_EQ(undoManager.getUndoPresentationName(), QStringLiteral("Undo Trim/Mask (1)"));
        // Puts the four objects back, so that the next case cuts the same squares.
        undoManager.undo();
        EXPECT_EQ(pageObjects(), (XComponentList{t1, t2, t3, s}));
    }
}

TEST_F(TrimToolTest, ADropOnNothingOrOnALockedObjectChangesNothing)
{
    // Every square under the drop is locked, so nothing may be cut and no undo step may be
    // recorded.
    t1->setLocked(true);
    t2->setLocked(true);
    t3->setLocked(true);
    dropOverAll();
    EXPECT_EQ(pageObjects(), (XComponentList{t1, t2, t3, s}));
    EXPECT_FALSE(undoManager.canUndo());
}

// S1 (0, 0, 100, 100) placed at (10, 20), red; S2 the same at (60, 20),
// green; S3 at (10, 70), blue.
class TrimAllTest : public ::testing::Test
{
protected:
    static std::shared_ptr<XShape> square(double x, double y, const QColor &colour)
    {
        auto shape = std::make_shared<XShape>();
        shape->setShape(ShapeBuilder::rectangle(0, 0, 100, 100));
        shape->setTransform(QTransform::fromTranslate(x, y));
        shape->setFillPaint(std::make_shared<ColorPaintAgent>(colour));
        return shape;
    }

    ApplicationOwner owner;
    std::shared_ptr<XShape> s1 = square(10, 20, Qt::red);
    std::shared_ptr<XShape> s2 = square(60, 20, Qt::green);
    std::shared_ptr<XShape> s3 = square(10, 70, Qt::blue);
};

TEST_F(TrimAllTest, TheOthersBecomeTheirOverlapsAndTheFirstKeepsTheRest)
{
    XComponentList result;
    // S2 takes its whole overlap with S1, 50 x 100. S3 overlaps S1 by 100 x 50, but the right half
    // already went to S2, so it gets 50 x 50. S1 keeps the last 2500 of its 10000.
    const XComponentPtr cutter = ActionSubstract::trimAll(result, {s1, s2, s3});
    ASSERT_TRUE(cutter);
    ASSERT_EQ(result.size(), 2);
    EXPECT_NEAR(pageArea(*result.at(0)), 5000.0, 1.0);
    EXPECT_NEAR(pageArea(*result.at(1)), 2500.0, 1.0);
    EXPECT_EQ(fillColour(*result.at(0)), QColor(Qt::green));
    EXPECT_EQ(fillColour(*result.at(1)), QColor(Qt::blue));
    for (const XComponentPtr &piece : std::as_const(result))
        EXPECT_EQ(piece->getTransform(), s1->getTransform());
    // The right half of S3's overlap, (60, 70, 50, 50), has the same area, so only the region
    // shows that the left half was given.
    EXPECT_TRUE(AreaUtil::sameRegion(result.at(1)->getTransformedShape().toPainterPath(),
                                     ShapeBuilder::rectangle(10, 70, 50, 50).toPainterPath(), 1.0));

    EXPECT_NEAR(pageArea(*cutter), 2500.0, 1.0);
    EXPECT_TRUE(AreaUtil::sameRegion(cutter->getTransformedShape().toPainterPath(),
                                     ShapeBuilder::rectangle(10, 20, 50, 50).toPainterPath(), 1.0));
    EXPECT_EQ(fillColour(*cutter), QColor(Qt::red));
    EXPECT_EQ(cutter->getTransform(), s1->getTransform());
    EXPECT_EQ(s1->getShape().getBounds2D(), QRectF(0, 0, 100, 100)) << "the objects themselves are not changed";

    XComponentList viaMenu;
    const XComponentPtr menuCutter = SelectionCombiner::get().trimAll(viaMenu, {s1, s2, s3});
    ASSERT_TRUE(menuCutter);
    EXPECT_EQ(viaMenu.size(), 2) << "the selection menu's Trim Objects trims with the same operation";
}

TEST_F(TrimAllTest, ShortListsAreTheirOwnAnswer)
{
    XComponentList result;
    EXPECT_EQ(ActionSubstract::trimAll(result, {}), nullptr);
    // A single object comes back as itself, not as a copy, and no pieces are added to the result.
    EXPECT_EQ(ActionSubstract::trimAll(result, {s1}), s1);
    EXPECT_TRUE(result.isEmpty());
}

} // namespace
