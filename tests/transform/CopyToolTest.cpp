/*
 * Plays hover, press, drag and release on the duplicate tool and checks the page's element list,
 * the undo history and the overlay. The duplicate joins the page at the press, follows the drag,
 * and is taken out again if the pointer never moved. The option panel chooses between a full clone
 * and a bare outline. Tool and panel are fetched by the same key, and the panel's choice is put
 * back after each test.
 */
#include "TransformToolFixture.h"

#include "action/ActionCopy.h"
#include "action/configurer/CopyActionEditorPanel.h"
#include "action/configurer/ToolEditorRegistry.h"
#include "paint/ColorPaintAgent.h"
#include "stroke/BasicStrokeParam.h"
#include "stroke/StrokeFactory.h"

#include <QRadioButton>
#include <QTest>
#include <QTransform>

#include <gtest/gtest.h>

namespace {

class CopyToolTest : public TransformToolTest
{
protected:
    CopyToolTest()
    {
        // The static cast relies on this key being registered for an ActionCopy; the panel is cast
        // dynamically, and tests that use it check for null first.
        copy = static_cast<ActionCopy *>(useTool(ActionCopy::key()));
        panel = dynamic_cast<CopyActionEditorPanel *>(ToolEditorRegistry::getEditor(ActionCopy::key()));
    }
    // The panel belongs to the registry and not to the fixture, so an outline choice left on could
    // carry over into the next test.
    ~CopyToolTest() override
    {
        if (panel)
            panel->originalButton()->setChecked(true);
    }

    ActionCopy *copy = nullptr;
    CopyActionEditorPanel *panel = nullptr;
};

} // namespace

TEST_F(CopyToolTest, AClickLeavesThePageAndTheHistoryAsTheyWere)
{
    addRect(300, 10, 20, 20);
    auto shape = addRect(100, 100, 60, 40);
    const XComponentList order = page->getElements();
    hover({120, 120});
    press({120, 120});
    EXPECT_EQ(page->getElements().size(), 3) << "the duplicate stands from the press on";
    release({120, 120});
    // Compares the element pointers in order, so the duplicate must be gone and the other elements
    // unmoved.
    EXPECT_EQ(page->getElements(), order);
    // The bare word, without an edit's name, shows that the click recorded nothing.
    EXPECT_EQ(undoManager.getUndoPresentationName(), QStringLiteral("Undo"));
    EXPECT_TRUE(overlayEmpty());
}

TEST_F(CopyToolTest, ADragLeavesACloneDirectlyAboveTheTarget)
{
    // The target stands between two others, so a duplicate appended at the end would land at index
    // 3 and fail the check for index 2.
    auto below = addRect(300, 10, 20, 20, 0);
    auto shape = addRect(100, 100, 60, 40, 1);
    auto above = addRect(300, 250, 20, 20, 1);
    // Two moves of 20 and 30 add up to 50, which takes the duplicate from x = 100 to 150. Both
    // belong to one gesture and so to one undo step.
    hoverAndDrag({120, 120}, {{140, 120}, {170, 120}});

    const XComponentList now = page->getElements();
    ASSERT_EQ(now.size(), 4);
    EXPECT_EQ(now.at(1), shape);
    const XComponentPtr duplicate = now.at(2);
    EXPECT_EQ(now.at(3), above);
    EXPECT_EQ(duplicate->getTypeName(), shape->getTypeName());
    EXPECT_NE(duplicate->getId(), shape->getId());
    EXPECT_EQ(duplicate->getDepth(), 1);
    EXPECT_EQ(duplicate->getTransform(), QTransform::fromTranslate(150, 100));
    EXPECT_EQ(duplicate->getFillPaint(), shape->getFillPaint());
    EXPECT_EQ(shape->getTransform(), QTransform::fromTranslate(100, 100));
    EXPECT_EQ(undoManager.getUndoPresentationName(), QStringLiteral("Undo Duplicate (1)"));
    EXPECT_TRUE(overlayEmpty());

    undoManager.undo();
    EXPECT_FALSE(page->getElements().contains(duplicate));
    // Redo must restore the place in the stack as well, not only the element.
    undoManager.redo();
    EXPECT_EQ(page->getElements().indexOf(duplicate), 2);
}

TEST_F(CopyToolTest, TheOutlineChoiceDuplicatesADashDottedOutlineOnly)
{
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel->originalButton()->isChecked());
    EXPECT_FALSE(copy->isOutlineOnly());
    // A real click rather than setChecked, so the path from the mouse to the tool is tested too.
    QTest::mouseClick(panel->outlineButton(), Qt::LeftButton);
    EXPECT_TRUE(panel->outlineButton()->isChecked());
    EXPECT_FALSE(panel->originalButton()->isChecked());
    EXPECT_TRUE(copy->isOutlineOnly());

    // A thick red outline and a fill on a turned object, none of which the
    // outline copy takes.
    auto other = addRect(300, 10, 20, 20, 3);
    auto shape = addRect(100, 100, 60, 40, 3);
    // The pivot is the centre of the 60 x 40 rectangle at (100, 100), so the press at (130, 120)
    // hits it whatever the angle.
    shape->rotateAbout(0.5, 130, 120);
    shape->setStrokePaint(std::make_shared<ColorPaintAgent>(QColor(255, 0, 0)));
    shape->setLineStyle(StrokeFactory::createStroke(BasicStrokeParam(6.0f)));
    const QTransform turned = shape->getTransform();

    hover({130, 120});
    press({130, 120});
    const XComponentList atPress = page->getElements();
    ASSERT_EQ(atPress.size(), 3);
    const XComponentPtr duplicate = atPress.at(2);
    EXPECT_EQ(atPress.at(1), shape);
    EXPECT_EQ(duplicate->getTypeName(), QStringLiteral("GeomShape"));
    EXPECT_EQ(duplicate->getDepth(), 3);
    EXPECT_EQ(duplicate->getTransform(), turned);
    // The outline is the untransformed one; the turn is carried by the transform alone.
    EXPECT_EQ(duplicate->getShape(), shape->getShape());
    EXPECT_EQ(duplicate->getFillPaint(), nullptr);
    auto outlinePaint = std::dynamic_pointer_cast<ColorPaintAgent>(duplicate->getStrokePaint());
    ASSERT_TRUE(outlinePaint);
    EXPECT_EQ(outlinePaint->getColor(), QColor(Qt::black));
    ASSERT_TRUE(duplicate->getLineStyle());
    EXPECT_EQ(duplicate->getLineStyle()->getLineWidth(), 1.0f);
    EXPECT_EQ(duplicate->getLineStyle()->getDashArray(), (QList<float>{7.0f, 3.0f, 1.0f, 3.0f}));

    dragTo({150, 130});
    release({150, 130});
    // In Qt the left factor applies first, so the shift of (20, 10) comes after the turn and runs
    // along the page's axes. The other way round it would run along the turned ones.
    EXPECT_EQ(duplicate->getTransform(), turned * QTransform::fromTranslate(20, 10));
    EXPECT_EQ(undoManager.getUndoPresentationName(), QStringLiteral("Undo Duplicate (1)"));

    // Back to the original: the next duplicate is a clone again.
    QTest::mouseClick(panel->originalButton(), Qt::LeftButton);
    EXPECT_FALSE(copy->isOutlineOnly());
}

TEST_F(CopyToolTest, ThePanelStaysOnTheBarWhileTheToolIsIdle)
{
    ASSERT_TRUE(panel);
    // Disabled by hand first, so that the enabled state seen after resumeOptions() is known to
    // come from that call.
    panel->setEnabled(false);
    panel->suspendOptions();
    EXPECT_FALSE(panel->isEnabled());
    panel->resumeOptions();
    EXPECT_TRUE(panel->isEnabled());
    // Binding another tool leaves the choice alone and drives no tool.
    panel->setAssociatedAction(nullptr);
    // With no tool bound, the click changes the button only.
    QTest::mouseClick(panel->outlineButton(), Qt::LeftButton);
    EXPECT_FALSE(copy->isOutlineOnly());
    // Binding does not push the panel's choice to the tool: the outline button is on, yet the tool
    // still makes full clones.
    panel->setAssociatedAction(copy);
    EXPECT_FALSE(copy->isOutlineOnly());
}
