// The gradient paint tool on the main window's canvas.
#include "PaintToolFixture.h"

#include "action/GradientPaintAction.h"
#include "action/configurer/GradientPaintActionEditor.h"
#include "action/configurer/IconToggle.h"
#include "action/configurer/ToolEditorRegistry.h"
#include "gui/CanvasOverlay.h"
#include "gui/CanvasPanel.h"
#include "paint/ColorPaintAgent.h"
#include "paint/LinearGradientPaintAgent.h"
#include "paint/RadialGradientPaintAgent.h"
#include "xcomponent/XCompound.h"
#include "xcomponent/XShape.h"

#include <QCheckBox>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>

namespace {

// Holds the tool together with its panel, since the panel's settings decide what a drag paints.
// Tests that leave the panel alone rely on its starting state: radial, reflect, white to black,
// fill without outline.
class GradientPaintTest : public PaintToolTest
{
protected:
    GradientPaintTest()
    {
        tool = choose<GradientPaintAction>();
        // The registry hands out editors of a general type. The cast gives null for another kind
        // of editor, so tests that use the panel assert it first.
        panel = qobject_cast<GradientPaintActionEditor *>(ToolEditorRegistry::getEditor(GradientPaintAction::key()));
    }

    // The guide line counts as one transient item: 1 during a drag, 0 once the drag has ended in
    // whatever way.
    int overlayItems() const { return canvas->getOverlay().transientItemCount(); }

    // The expected points are in the element's own space, not the page's: the page point taken
    // back through the element's transform. The narrowing to float matches what the paint returns.
    static void expectPoints(const GradientPaintAgent &paint, QPointF from, QPointF to)
    {
        EXPECT_FLOAT_EQ(paint.getStartX(), float(from.x()));
        EXPECT_FLOAT_EQ(paint.getStartY(), float(from.y()));
        EXPECT_FLOAT_EQ(paint.getEndX(), float(to.x()));
        EXPECT_FLOAT_EQ(paint.getEndY(), float(to.y()));
    }

    GradientPaintAction *tool = nullptr;
    GradientPaintActionEditor *panel = nullptr;
};

} // namespace

TEST_F(GradientPaintTest, TheDragShowsTheGuideLineWithItsLengthAndTilt)
{
    ASSERT_TRUE(tool);
    struct Case
    {
        QPoint to;
        const char *message;
    };
    // The drags start at (100, 100) and y grows downwards, so down is 90 degrees and up is -90.
    // Going to (100, 40) gives 100 - 40 = 60 as the distance. The trailing blank belongs to the
    // message.
    for (const Case &c : {Case{{200, 100}, "distance: 100, tilt angle: 0 degree "},
                          Case{{100, 200}, "distance: 100, tilt angle: 90 degree "},
                          Case{{100, 40}, "distance: 60, tilt angle: -90 degree "},
                          Case{{50, 100}, "distance: 50, tilt angle: 180 degree "}}) {
        press({100, 100});
        // The drag begins with the press itself, before any move.
        EXPECT_TRUE(tool->isDragging());
        dragTo(c.to);
        EXPECT_EQ(message(), QString::fromLatin1(c.message));
        EXPECT_EQ(overlayItems(), 1);
        // The page is empty: nothing to paint.
        release(c.to);
        EXPECT_EQ(overlayItems(), 0);
        EXPECT_FALSE(tool->isDragging());
    }
    EXPECT_EQ(undoText(), QStringLiteral("Undo"));
}

TEST_F(GradientPaintTest, AReleaseOverAnElementGivesItARadialGradientInItsOwnSpace)
{
    ASSERT_TRUE(tool);
    const auto r = addRect(100, 100, 100, 50);
    const PaintAgentPtr red = r->getFillPaint();
    const PaintAgentPtr outline = r->getStrokePaint();
    // The release point is the rectangle's top right corner, which still counts as over it.
    drag({100, 100}, {200, 100});
    EXPECT_EQ(overlayItems(), 0);
    const auto *radial = dynamic_cast<const RadialGradientPaintAgent *>(r->getFillPaint().get());
    ASSERT_TRUE(radial);
    // The rectangle's origin is at (100, 100) on the page, so (100, 100) becomes (0, 0) and (200,
    // 100) becomes (100, 0).
    expectPoints(*radial, {0, 0}, {100, 0});
    EXPECT_EQ(radial->getColors(), (QList<QColor>{Qt::white, Qt::black}));
    EXPECT_EQ(radial->getFractions(), (QList<float>{0.0f, 1.0f}));
    EXPECT_EQ(radial->getCycleMethod(), 1);
    EXPECT_TRUE(radial->isSRGB());
    // With the focus share left as it was, the paint carries no focus point at all.
    EXPECT_FALSE(radial->getFocus());
    EXPECT_EQ(r->getStrokePaint(), outline);
    EXPECT_FLOAT_EQ(r->getFillOpacity(), 1.0f);
    EXPECT_TRUE(r->isApplyTransformAll());
    EXPECT_EQ(undoText(), QStringLiteral("Undo Gradient Paint (1)"));

    undo();
    EXPECT_EQ(r->getFillPaint(), red);
    // The drag changed the fill and this setting together, so one undo has to take both back.
    EXPECT_FALSE(r->isApplyTransformAll());
    EXPECT_EQ(undoText(), QStringLiteral("Undo"));
}

TEST_F(GradientPaintTest, ThePanelChoosesTheKindAndWhatIsPainted)
{
    ASSERT_TRUE(tool);
    ASSERT_TRUE(panel);
    struct Case
    {
        bool linear;
        bool fill;
        bool brush;
    };
    for (const Case &c : {Case{true, true, false}, Case{false, false, true}, Case{false, true, true},
                          Case{false, false, false}}) {
        const auto r = addRect(100, 100, 100, 50);
        const PaintAgentPtr fill = r->getFillPaint();
        const PaintAgentPtr outline = r->getStrokePaint();
        QTest::mouseClick(c.linear ? static_cast<QToolButton *>(panel->linearToggle()) : panel->radialToggle(),
                          Qt::LeftButton);
        // The boxes keep their state from the pass before, so a box is clicked just when it
        // differs from what the case wants.
        if (panel->fillBox()->isChecked() != c.fill)
            QTest::mouseClick(panel->fillBox(), Qt::LeftButton);
        if (panel->brushBox()->isChecked() != c.brush)
            QTest::mouseClick(panel->brushBox(), Qt::LeftButton);
        const QString before = undoText();
        drag({110, 110}, {190, 110});
        // When both are painted the fill stands for the two, as they are compared with each other
        // below. In the last case, with neither, this value is not used.
        const PaintAgentPtr expectedKind = c.fill ? r->getFillPaint() : r->getStrokePaint();
        if (c.fill || c.brush) {
            ASSERT_TRUE(expectedKind);
            EXPECT_EQ(expectedKind->getKind(), c.linear ? LinearGradientPaintAgent::kind()
                                                        : RadialGradientPaintAgent::kind());
            EXPECT_NE(undoText(), before);
        } else {
            EXPECT_EQ(undoText(), before);
            EXPECT_FALSE(r->isApplyTransformAll());
        }
        // The paint is the same object as before exactly when its box was off.
        EXPECT_EQ(r->getFillPaint() == fill, !c.fill);
        EXPECT_EQ(r->getStrokePaint() == outline, !c.brush);
        if (c.fill && c.brush) {
            // One gradient object serves both the fill and the outline of an element.
            EXPECT_EQ(r->getFillPaint(), r->getStrokePaint());
        }
        EXPECT_EQ(overlayItems(), 0);
        // The next pass adds its rectangle at the same place and must not find this one there.
        canvas->removeObject(r);
    }
}

TEST_F(GradientPaintTest, AReleaseWherePressedPaintsNothing)
{
    ASSERT_TRUE(tool);
    const auto r = addRect(100, 100, 100, 50);
    const PaintAgentPtr red = r->getFillPaint();
    press({150, 120});
    // The pointer goes 20 away and comes back. What counts is that the release point equals the
    // press point, not that there was no movement; a gradient between equal points would have no
    // direction.
    dragTo({170, 120});
    dragTo({150, 120});
    release({150, 120});
    EXPECT_EQ(r->getFillPaint(), red);
    EXPECT_EQ(undoText(), QStringLiteral("Undo"));
    EXPECT_EQ(overlayItems(), 0);
}

TEST_F(GradientPaintTest, EveryGroupMemberGetsItsOwnGradientInOneRecord)
{
    ASSERT_TRUE(tool);
    const auto first = addRect(100, 100, 100, 50);
    const auto second = addRect(250, 100, 100, 50);
    groupOf({first, second});
    // The release at (280, 110) is over the second member, yet the first one is painted too.
    drag({120, 110}, {280, 110});
    const auto *a = dynamic_cast<const GradientPaintAgent *>(first->getFillPaint().get());
    const auto *b = dynamic_cast<const GradientPaintAgent *>(second->getFillPaint().get());
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    // The same page line seen from two origins: from (100, 100) it runs from 20 to 180, from (250,
    // 100) it runs from 120 - 250 = -130 to 280 - 250 = 30. One shared paint could not hold both.
    expectPoints(*a, {20, 10}, {180, 10});
    expectPoints(*b, {-130, 10}, {30, 10});
    EXPECT_TRUE(first->isApplyTransformAll());
    EXPECT_TRUE(second->isApplyTransformAll());
    EXPECT_EQ(undoText(), QStringLiteral("Undo Gradient Paint (1)"));
    // A single undo restores both members, and the history is empty afterwards.
    undo();
    EXPECT_EQ(first->getFillPaint()->getKind(), ColorPaintAgent::kind());
    EXPECT_EQ(second->getFillPaint()->getKind(), ColorPaintAgent::kind());
    EXPECT_EQ(undoText(), QStringLiteral("Undo"));
}

TEST_F(GradientPaintTest, AMemberWithoutAnInverseTransformIsLeftAlone)
{
    ASSERT_TRUE(tool);
    const auto normal = addRect(100, 100, 100, 50);
    const auto flat = addRect(100, 200, 100, 50);
    // Everything on one line: no inverse.
    flat->setTransform(QTransform(1, 0, 1, 0, 100, 200));
    // The transform sends (x, y) to (x + y + 100, 200) and its determinant is 1 * 0 - 0 * 1 = 0.
    // The drag's page points can't be taken back into this element's space, so there is no
    // gradient to give it.
    const PaintAgentPtr flatFill = flat->getFillPaint();
    groupOf({normal, flat});
    drag({110, 110}, {190, 110});
    EXPECT_EQ(normal->getFillPaint()->getKind(), RadialGradientPaintAgent::kind());
    EXPECT_EQ(flat->getFillPaint(), flatFill);
    EXPECT_FALSE(flat->isApplyTransformAll());
    // The record has to undo cleanly although one member of the group was skipped.
    undo();
    EXPECT_EQ(normal->getFillPaint()->getKind(), ColorPaintAgent::kind());
}

TEST_F(GradientPaintTest, TheRadialFocusLiesOnTheAxisAtTheFactorsShare)
{
    ASSERT_TRUE(tool);
    ASSERT_TRUE(panel);
    const auto r = addRect(100, 100, 100, 50);
    panel->focusSpinner()->setValue(25);
    EXPECT_FLOAT_EQ(tool->getFocus(), 0.25f);
    drag({110, 110}, {190, 110});
    const auto *radial = dynamic_cast<const RadialGradientPaintAgent *>(r->getFillPaint().get());
    ASSERT_TRUE(radial);
    expectPoints(*radial, {10, 10}, {90, 10});
    ASSERT_TRUE(radial->getFocus());
    // The axis runs from x = 10 to 90, so a quarter of its length is 0.25 * 80 = 20 and the focus
    // lies at 10 + 20 = 30. The tolerance leaves room for float rounding.
    EXPECT_NEAR(radial->getFocus()->x(), 30.0, 1e-4);
    EXPECT_NEAR(radial->getFocus()->y(), 10.0, 1e-4);
}

TEST_F(GradientPaintTest, FewerThanTwoColoursAreRefusedAtThePress)
{
    ASSERT_TRUE(tool);
    ASSERT_TRUE(panel);
    const auto r = addRect(100, 100, 100, 50);
    // The panel starts with white and black, so two clicks leave no colour.
    QTest::mouseClick(panel->removeButton(), Qt::LeftButton);
    QTest::mouseClick(panel->removeButton(), Qt::LeftButton);
    EXPECT_TRUE(tool->getGradientColors().isEmpty());
    press({110, 110});
    // Asserted rather than expected, because first() must not be called on an empty list.
    ASSERT_EQ(prompts->records.size(), 1);
    EXPECT_EQ(prompts->records.first().text, QStringLiteral("At least two colors are required for a gradient paint."));
    EXPECT_FALSE(prompts->records.first().question);
    EXPECT_FALSE(tool->isDragging());
    // The rest of the gesture still arrives after the refusal and must neither draw a guide line
    // nor paint.
    dragTo({190, 110});
    release({190, 110});
    EXPECT_EQ(overlayItems(), 0);
    EXPECT_EQ(undoText(), QStringLiteral("Undo"));
    EXPECT_EQ(r->getFillPaint()->getKind(), ColorPaintAgent::kind());
}

TEST_F(GradientPaintTest, ALockedElementIsPassedOverForTheOneBelow)
{
    ASSERT_TRUE(tool);
    const auto below = addRect(100, 100, 100, 50);
    // Added later, so it lies on top and covers the other rectangle exactly; no point of the drag
    // reaches the lower one past it.
    const auto locked = addRect(100, 100, 100, 50);
    locked->setLocked(true);
    const PaintAgentPtr lockedFill = locked->getFillPaint();
    drag({110, 110}, {190, 110});
    EXPECT_EQ(locked->getFillPaint(), lockedFill);
    EXPECT_EQ(below->getFillPaint()->getKind(), RadialGradientPaintAgent::kind());
}

TEST_F(GradientPaintTest, AnotherToolTakesTheGuideLineAway)
{
    ASSERT_TRUE(tool);
    press({100, 100});
    dragTo({200, 150});
    EXPECT_EQ(overlayItems(), 1);
    // The tool is changed in mid-drag, with no release, so the line and the drag state must be
    // cleared by leaving the tool.
    chooseTool(QStringLiteral("RectangleTool"));
    EXPECT_EQ(overlayItems(), 0);
    EXPECT_FALSE(tool->isDragging());
}
