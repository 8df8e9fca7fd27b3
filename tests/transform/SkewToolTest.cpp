/*
 * Drives the skew tool with simulated hovers, presses, drags and releases, then reads back the
 * shape's transform, the message, the overlay and the undo name. A drag step adds a shear of its
 * pixel offset divided by a side of the hit bounds plus 50, with the press point as pivot. With
 * the tracer on, the drag leaves a group of skewed copies instead and the shape keeps its own
 * transform.
 */
#include "TransformToolFixture.h"

#include "action/ActionShear.h"
#include "xcomponent/XCompound.h"

#include <gtest/gtest.h>

namespace {

// Puts a 100 by 60 rectangle at (100, 100) under the skew tool, so (150, 130), where the tests
// press, is its centre.
class SkewToolTest : public TransformToolTest
{
protected:
    SkewToolTest()
    {
        useTool(ActionShear::key());
        shape = addRect(100, 100, 100, 60);
        b = shape->getHitBounds();
    }

    // The cast is unchecked: it holds only while the tool chosen in the constructor is the current
    // one.
    ActionShear &skew() { return static_cast<ActionShear &>(*tool); }

    std::shared_ptr<XShape> shape;
    // Taken once, before any skew, because the expected shears are worked out from the sides of
    // the unskewed shape.
    QRect b;
};

} // namespace

TEST_F(SkewToolTest, EachDirectionSkewsOnlyItsOwnWayAboutThePressPoint)
{
    struct Case {
        int direction;
        QPoint step;
        double m21;
        double m12;
        const char *message;
    };
    // A drag as long as the divisor gives a shear of exactly 1, which is 45 degrees. The x shear
    // divides by the height plus 50 and the y shear by the width plus 50. In QTransform, m21 moves
    // x in proportion to y and m12 moves y in proportion to x.
    const Case cases[] = {
        {ActionShear::HORIZONTAL, {b.height() + 50, 0}, 1.0, 0.0,
         "Skew by angle 45 degrees along x and 0 degrees along y"},
        {ActionShear::VERTICAL, {0, b.width() + 50}, 0.0, 1.0,
         "Skew by angle 0 degrees along x and 45 degrees along y"},
    };
    for (const Case &row : cases) {
        // The rows share one shape and one undo list, so both start over here; otherwise the
        // second row would start from a skewed shape and its undo name would not count (1).
        shape->setTransform(QTransform::fromTranslate(100, 100));
        undoManager.discardAllEdits();
        skew().setSkewDirection(row.direction);
        hover({150, 120});
        hover({150, 130});
        press({150, 130});
        ASSERT_EQ(canvas.getXorShapes().size(), 1) << row.direction;
        EXPECT_EQ(canvas.getXorShapes().first().boundingRect(), QRectF(146, 126, 8, 8));
        dragTo(QPoint(150, 130) + row.step);
        EXPECT_EQ(message(), QString::fromLatin1(row.message));
        release(QPoint(150, 130) + row.step);

        const QTransform t = shape->getTransform();
        EXPECT_EQ(t.m21(), row.m21) << row.direction;
        EXPECT_EQ(t.m12(), row.m12) << row.direction;
        // (50, 30) is the centre in the shape's own coordinates. It has to stay under the press
        // point, whatever the shear.
        EXPECT_EQ(t.map(QPointF(50, 30)), QPointF(150, 130)) << row.direction;
        EXPECT_EQ(undoManager.getUndoPresentationName(), QStringLiteral("Undo Skew (1)"));
        EXPECT_TRUE(overlayEmpty());
    }
}

TEST_F(SkewToolTest, OneDirectionNeverChangesTheOther)
{
    struct Case {
        int direction;
        bool horizontal;
    };
    for (const Case row : {Case{ActionShear::HORIZONTAL, true}, Case{ActionShear::VERTICAL, false}}) {
        shape->setTransform(QTransform::fromTranslate(100, 100));
        skew().setSkewDirection(row.direction);
        hover({150, 120});
        hover({150, 130});
        press({150, 130});
        // The path wanders on both axes and ends 10 right of and 30 below the press, so the free
        // axis cannot cancel out to zero and the locked one has movement to ignore.
        for (const QPoint step : {QPoint(170, 150), QPoint(140, 180), QPoint(190, 110), QPoint(160, 160)})
            dragTo(step);
        // Read before the release, which sets the accumulated shear back to identity.
        const QTransform accumulated = skew().getAccumulated();
        release({160, 160});
        const QTransform t = shape->getTransform();
        EXPECT_EQ(row.horizontal ? t.m12() : t.m21(), 0.0) << row.direction;
        EXPECT_EQ(row.horizontal ? accumulated.m12() : accumulated.m21(), 0.0) << row.direction;
        EXPECT_NE(row.horizontal ? t.m21() : t.m12(), 0.0) << row.direction;
        EXPECT_EQ(t.m11(), 1.0);
        EXPECT_EQ(t.m22(), 1.0);
    }
}

// Both ways at once: the accumulated shear is each step's shear applied
// before the steps so far, which shows in the diagonal.
TEST_F(SkewToolTest, BothWaysTheStepsComposeInOrder)
{
    hover({150, 130});
    press({150, 130});
    dragTo({160, 140});
    dragTo({180, 150});
    // Divided as float and only then widened: 1e-12 is finer than float rounding, so the expected
    // values must be rounded the same way.
    const float shx1 = 10.0f / float(b.height() + 50);
    const float shy1 = 10.0f / float(b.width() + 50);
    const float shx2 = 20.0f / float(b.height() + 50);
    const float shy2 = 10.0f / float(b.width() + 50);
    const QTransform accumulated = skew().getAccumulated();
    // The unequal x steps make the order visible: m11 takes the first x step times the second y
    // step, 10 * 10, where the reverse order would give 20 * 10 over the same divisors.
    EXPECT_NEAR(accumulated.m11(), 1.0 + double(shx1) * double(shy2), 1e-12);
    EXPECT_NEAR(accumulated.m22(), 1.0 + double(shy1) * double(shx2), 1e-12);
    EXPECT_NEAR(accumulated.m21(), double(shx1) + double(shx2), 1e-12);
    EXPECT_NEAR(accumulated.m12(), double(shy1) + double(shy2), 1e-12);
    release({180, 150});
    EXPECT_EQ(skew().getAccumulated(), QTransform());
}

TEST_F(SkewToolTest, RepeatModeLeavesCopiesSkewedByTheShearReached)
{
    enableTracer(20.0, false);
    skew().setSkewDirection(ActionShear::HORIZONTAL);
    hoverAndDrag({150, 130}, {{160, 130}, {170, 130}, {180, 130}, {190, 130}});

    auto group = std::dynamic_pointer_cast<XCompound>(page->getElements().value(0));
    ASSERT_TRUE(group);
    const XComponentList &copies = group->getChildren();
    // Accepted 20 and 40 pixels from the press, not 10 or 30.
    ASSERT_EQ(copies.size(), 3);
    EXPECT_EQ(copies.at(0)->getTransform(), QTransform::fromTranslate(100, 100));
    // The steps are measured against the repeat group as it was at the
    // press: R's copy alone.
    XCompound atPress;
    atPress.addChild(shape->clone());
    const double unit = 1.0 / (atPress.getHitBounds().height() + 50);
    for (const int i : {1, 2}) {
        const QTransform t = copies.at(i)->getTransform();
        EXPECT_NEAR(t.m21(), 20.0 * i * unit, 1e-6) << i;
        EXPECT_EQ(t.m12(), 0.0);
        EXPECT_NEAR(t.map(QPointF(50, 30)).x(), 150.0, 1e-9) << "about the press point";
    }
    EXPECT_EQ(shape->getTransform(), QTransform::fromTranslate(100, 100));
    EXPECT_EQ(undoManager.getUndoPresentationName(), QStringLiteral("Undo Skew (1)"));
}
