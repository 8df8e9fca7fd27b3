// The opacity panel with real mouse and key input on its sliders.
#include "ConfigurerTestSupport.h"
#include "SliderDrag.h"

#include "gui/configurer/OpacityEditor.h"
#include "xcomponent/XCompound.h"
#include "xundo/UndoManager.h"

#include <QLineEdit>
#include <QSlider>
#include <QTest>

namespace {

class OpacityEditorTest : public DocumentTest
{
protected:
    // The slider input needs a panel that is laid out and on screen, hence the wait. EXPECT is
    // used because the ASSERT macros return from the function, which a constructor does not allow.
    OpacityEditorTest()
    {
        panel->move(520, 0);
        panel->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(panel.get()));
    }

    // The list must not be empty, because last() has no element to return then. The tests assert
    // the size of the list first.
    QString undoName() const { return undoManager().getUndoList().last()->getPresentationName(); }

    // As a member of the derived fixture the panel is destroyed before the tool and the canvas of
    // the base class.
    std::unique_ptr<OpacityEditor> panel = std::make_unique<OpacityEditor>();
};

} // namespace

TEST_F(OpacityEditorTest, LoadingShowsTheOpacitiesInSlidersAndFields)
{
    const auto shape = makeRectangle(20, 20, 100, 60, colorPaint(Qt::red));
    shape->setFillOpacity(0.5f);
    // The slider holds whole percents, so 57.5 is shown as 58. If loading wrote the slider value
    // back, the element would end up at 0.58, which the check after the load rules out.
    shape->setStrokeOpacity(0.575f);
    add(shape);
    EXPECT_EQ(panel->fillField()->text(), QStringLiteral("100"));
    EXPECT_EQ(panel->fillSlider()->value(), 100);
    // The field only displays the value; the opacity is set with the slider.
    EXPECT_TRUE(panel->fillField()->isReadOnly());

    panel->load(shape, tool.get());
    EXPECT_EQ(panel->fillSlider()->value(), 50);
    // The field agrees with the slider from the load on.
    EXPECT_EQ(panel->fillField()->text(), QStringLiteral("50"));
    EXPECT_EQ(panel->strokeSlider()->value(), 58);
    EXPECT_EQ(panel->strokeField()->text(), QStringLiteral("58"));
    // Loading changes nothing and records nothing.
    EXPECT_FLOAT_EQ(shape->getFillOpacity(), 0.5f);
    EXPECT_FLOAT_EQ(shape->getStrokeOpacity(), 0.575f);
    EXPECT_TRUE(undoManager().getUndoList().isEmpty());
    EXPECT_FALSE(frame->isDocumentModified());

    // No element: nothing.
    panel->load(nullptr, tool.get());
    // Loading null is ignored altogether: the panel keeps the previous element and its values
    // instead of clearing them.
    EXPECT_EQ(panel->getElement(), shape);
    EXPECT_EQ(panel->fillSlider()->value(), 50);
}

TEST_F(OpacityEditorTest, ADragChangesTheFillLiveAndTheReleaseRecordsItOnce)
{
    const auto shape = makeRectangle(20, 20, 100, 60, colorPaint(Qt::red));
    shape->setFillOpacity(0.5f);
    add(shape);
    panel->load(shape, tool.get());

    SliderDrag drag(*panel->fillSlider());
    drag.pressHandle();
    // Taking hold of the handle is not yet a change.
    EXPECT_FLOAT_EQ(shape->getFillOpacity(), 0.5f);
    // Each position is written to the element at once as value / 100, so 65 gives 0.65, while the
    // record waits for the release.
    for (const int value : {60, 65, 80}) {
        ASSERT_TRUE(drag.moveTo(value));
        EXPECT_FLOAT_EQ(shape->getFillOpacity(), float(value) / 100.0f) << value;
        EXPECT_EQ(panel->fillField()->text(), QString::number(value));
        EXPECT_TRUE(undoManager().getUndoList().isEmpty()) << value;
    }
    EXPECT_FALSE(frame->isDocumentModified());
    drag.release();

    ASSERT_EQ(undoManager().getUndoList().size(), 1);
    EXPECT_EQ(undoName(), QStringLiteral("Opacity"));
    EXPECT_TRUE(frame->isDocumentModified());
    EXPECT_FLOAT_EQ(shape->getFillOpacity(), 0.8f);
    // The single record spans the whole drag: undo returns to 0.5, the opacity at the press, and
    // not to 0.6 or 0.65 on the way.
    undoManager().undo();
    EXPECT_FLOAT_EQ(shape->getFillOpacity(), 0.5f);
    undoManager().redo();
    EXPECT_FLOAT_EQ(shape->getFillOpacity(), 0.8f);
}

TEST_F(OpacityEditorTest, AClickOnTheGrooveIsOneRecord)
{
    const auto shape = makeRectangle(20, 20, 100, 60, colorPaint(Qt::red));
    shape->setFillOpacity(0.5f);
    add(shape);
    panel->load(shape, tool.get());

    SliderDrag(*panel->fillSlider()).clickGrooveNearEnd(2);
    // How far the click moves the handle is left to the slider, so the value is read back and only
    // has to be above the start.
    const int value = panel->fillSlider()->value();
    EXPECT_GT(value, 50);
    EXPECT_FLOAT_EQ(shape->getFillOpacity(), float(value) / 100.0f);
    ASSERT_EQ(undoManager().getUndoList().size(), 1);
    EXPECT_EQ(undoName(), QStringLiteral("Opacity"));
    undoManager().undo();
    EXPECT_FLOAT_EQ(shape->getFillOpacity(), 0.5f);
}

TEST_F(OpacityEditorTest, EachKeyStepIsAnEditOfItsOwn)
{
    const auto shape = makeRectangle(20, 20, 100, 60, colorPaint(Qt::red));
    shape->setFillOpacity(0.5f);
    add(shape);
    panel->load(shape, tool.get());

    panel->fillSlider()->setFocus();
    // A key press has no release of a handle to wait for, so each step is recorded immediately: 50
    // to 51, then 51 to 52. Undo takes them back one by one.
    QTest::keyClick(panel->fillSlider(), Qt::Key_Right);
    QTest::keyClick(panel->fillSlider(), Qt::Key_Right);
    EXPECT_FLOAT_EQ(shape->getFillOpacity(), 0.52f);
    ASSERT_EQ(undoManager().getUndoList().size(), 2);
    EXPECT_EQ(undoName(), QStringLiteral("Opacity"));
    undoManager().undo();
    EXPECT_FLOAT_EQ(shape->getFillOpacity(), 0.51f);
    undoManager().undo();
    EXPECT_FLOAT_EQ(shape->getFillOpacity(), 0.5f);
}

TEST_F(OpacityEditorTest, WithoutFillPaintTheDragChangesTheOpacityButRecordsNothing)
{
    const auto shape = makeRectangle(20, 20, 100, 60, nullptr);
    add(shape);
    panel->load(shape, tool.get());

    SliderDrag drag(*panel->fillSlider());
    drag.pressHandle();
    ASSERT_TRUE(drag.moveTo(40));
    EXPECT_FLOAT_EQ(shape->getFillOpacity(), 0.4f);
    drag.release();
    // The opacity set during the drag stays after the release, although without a fill paint there
    // is no record that could take it back.
    EXPECT_FLOAT_EQ(shape->getFillOpacity(), 0.4f);
    EXPECT_TRUE(undoManager().getUndoList().isEmpty());
}

TEST_F(OpacityEditorTest, TheStrokeSliderRecordsThroughTheOutlinePaint)
{
    const auto shape = makeRectangle(20, 20, 100, 60, nullptr);
    // The rectangle is made without a fill but does have an outline paint, and the stroke record
    // depends on that.
    const PaintAgentPtr outline = shape->getStrokePaint();
    ASSERT_TRUE(outline);
    add(shape);
    panel->load(shape, tool.get());

    SliderDrag drag(*panel->strokeSlider());
    drag.pressHandle();
    ASSERT_TRUE(drag.moveTo(40));
    EXPECT_FLOAT_EQ(shape->getStrokeOpacity(), 0.4f);
    EXPECT_EQ(panel->strokeField()->text(), QStringLiteral("40"));
    drag.release();

    ASSERT_EQ(undoManager().getUndoList().size(), 1);
    EXPECT_EQ(undoName(), QStringLiteral("Opacity"));
    undoManager().undo();
    EXPECT_FLOAT_EQ(shape->getStrokeOpacity(), 1.0f);
    // Undo must bring back the same paint object along with the opacity, not merely an equal one.
    EXPECT_EQ(shape->getStrokePaint(), outline);
    undoManager().redo();
    EXPECT_FLOAT_EQ(shape->getStrokeOpacity(), 0.4f);
}

TEST_F(OpacityEditorTest, AGroupsOutlinesAreRecordedThroughItsMembers)
{
    // A group has no outline paint of its own, but its members do: the
    // change they show can be undone.
    const auto first = makeRectangle(20, 20, 60, 40, colorPaint(Qt::red));
    const auto second = makeRectangle(100, 20, 60, 40, colorPaint(Qt::blue));
    auto group = std::make_shared<XCompound>();
    group->addChild(first);
    group->addChild(second);
    // The precondition of this test: if the group had an outline paint itself, the way through the
    // members would not be exercised.
    ASSERT_FALSE(group->getStrokePaint());
    add(group);
    panel->load(group, tool.get());

    SliderDrag drag(*panel->strokeSlider());
    drag.pressHandle();
    ASSERT_TRUE(drag.moveTo(40));
    drag.release();
    EXPECT_FLOAT_EQ(first->getStrokeOpacity(), 0.4f);
    EXPECT_FLOAT_EQ(second->getStrokeOpacity(), 0.4f);
    // Both members changed, but the user made one drag, so a single undo has to restore them
    // together.
    ASSERT_EQ(undoManager().getUndoList().size(), 1);
    EXPECT_EQ(undoName(), QStringLiteral("Opacity"));
    undoManager().undo();
    EXPECT_FLOAT_EQ(first->getStrokeOpacity(), 1.0f);
    EXPECT_FLOAT_EQ(second->getStrokeOpacity(), 1.0f);

    // The fill of a group is its members' fills.
    SliderDrag fillDrag(*panel->fillSlider());
    fillDrag.pressHandle();
    ASSERT_TRUE(fillDrag.moveTo(60));
    fillDrag.release();
    EXPECT_FLOAT_EQ(first->getFillOpacity(), 0.6f);
    // The list holds one record and not two, because the new edit takes the place of the stroke
    // change that was undone.
    ASSERT_EQ(undoManager().getUndoList().size(), 1);
    undoManager().undo();
    EXPECT_FLOAT_EQ(first->getFillOpacity(), 1.0f);
    EXPECT_FLOAT_EQ(second->getFillOpacity(), 1.0f);
}

TEST_F(OpacityEditorTest, ANotifierThatWentAwayIsNotCalled)
{
    const auto shape = makeRectangle(20, 20, 100, 60, colorPaint(Qt::red));
    // The tool is owned by the test and not by the fixture, so that it can be destroyed while the
    // panel still has it as its notifier.
    auto gone = std::make_unique<NotifyingTool>();
    panel->load(shape, gone.get());
    gone.reset();
    // The panel notices the destruction by itself; nobody told it to drop the notifier.
    EXPECT_EQ(panel->getNotifier(), nullptr);

    SliderDrag drag(*panel->fillSlider());
    drag.pressHandle();
    // The slider still moves without a notifier, and the field follows the slider, not the
    // element: it shows 72 while the opacity stays at 1.
    ASSERT_TRUE(drag.moveTo(72));
    drag.release();
    // Nobody could record the change, so the element keeps its opacity.
    EXPECT_FLOAT_EQ(shape->getFillOpacity(), 1.0f);
    EXPECT_EQ(panel->fillField()->text(), QStringLiteral("72"));
}
