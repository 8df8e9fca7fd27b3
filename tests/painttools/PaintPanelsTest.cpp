// The gradient panel with its stop slider and the shared paint panel.
#include "MouseDrag.h"
#include "PaintToolFixture.h"

#include "action/ActionFillOrBrush.h"
#include "action/GradientPaintAction.h"
#include "action/configurer/BucketFillEditor.h"
#include "action/configurer/GradientDistributor.h"
#include "action/configurer/GradientPaintActionEditor.h"
#include "action/configurer/IconToggle.h"
#include "action/configurer/ToolEditorRegistry.h"
#include "paint/ColorPaintAgent.h"
#include "paint/LinearGradientPaintParam.h"
#include "paint/PaintAgentFactory.h"
#include "xcomponent/XShape.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>

namespace {

// Builds the answer the prompter gives in place of a dialog. Status 1 is an accepted choice and -1
// a cancelled one; a null paint with status 1 means that no paint was chosen.
Prompter::PaintChoice chosen(int status, const PaintAgentPtr &paint, float opacity)
{
    Prompter::PaintChoice choice;
    choice.status = status;
    choice.paint = paint;
    choice.opacity = opacity;
    return choice;
}

class GradientPanelTest : public PaintToolTest
{
protected:
    GradientPanelTest()
    {
        tool = choose<GradientPaintAction>();
        panel = qobject_cast<GradientPaintActionEditor *>(ToolEditorRegistry::getEditor(GradientPaintAction::key()));
        // The slider belongs to the panel, so it is null whenever the panel is, and asserting the
        // panel covers both.
        slider = panel ? panel->distributor() : nullptr;
    }

    // The x values are pixels on the slider. Neither this nor dragStop sends a release, so what
    // the tests check is the state during the drag.
    void pressStop(int x) { QTest::mousePress(slider, Qt::LeftButton, Qt::NoModifier, QPoint(x, 10)); }
    void dragStop(int x) { mouseMoveHeld(slider, QPoint(x, 10)); }
    void addBlue()
    {
        // The answer is queued before the click, because the click asks for a paint at once.
        prompts->paintChoices.append(chosen(1, std::make_shared<ColorPaintAgent>(QColor(Qt::blue)), 1.0f));
        QTest::mouseClick(panel->addButton(), Qt::LeftButton);
    }

    GradientPaintAction *tool = nullptr;
    GradientPaintActionEditor *panel = nullptr;
    GradientDistributor *slider = nullptr;
};

class BucketFillPanelTest : public PaintToolTest
{
protected:
    // Members initialise in the order they are declared, so the tool is chosen before the panel is
    // fetched.
    BucketFillPanelTest() : tool(choose<ActionFillOrBrush>()), panel(BucketFillEditor::getInstance()) {}

    void chooseWith(const Prompter::PaintChoice &choice)
    {
        prompts->paintChoices.append(choice);
        QTest::mouseClick(panel->chooseButton(), Qt::LeftButton);
    }

    ActionFillOrBrush *tool;
    BucketFillEditor *panel;
};

} // namespace

TEST_F(GradientPanelTest, BindingGivesTheToolOnlyTheFillAndBrushChoices)
{
    ASSERT_TRUE(tool && panel);
    // The panel starts with fill on and brush off; the two clicks turn that round.
    QTest::mouseClick(panel->fillBox(), Qt::LeftButton);
    QTest::mouseClick(panel->brushBox(), Qt::LeftButton);
    // The tool gets the opposite of what the panel now shows, so that the binding has something to
    // overwrite.
    tool->setApplyToFill(true);
    tool->setApplyToBrush(false);
    // These differ from the panel's starting values of reflect, radial and two colours. Had the
    // binding copied them too, the checks below would see the panel's values.
    tool->setCycleMethod(2);
    tool->setGradientType(1);
    tool->setFocus(0.5f);
    tool->setGradientColors({Qt::red, Qt::green, Qt::blue});
    panel->setAssociatedAction(tool);
    EXPECT_FALSE(tool->isApplyToFill());
    EXPECT_TRUE(tool->isApplyToBrush());
    EXPECT_EQ(tool->getCycleMethod(), 2);
    EXPECT_EQ(tool->getGradientType(), 1);
    EXPECT_FLOAT_EQ(tool->getFocus(), 0.5f);
    EXPECT_EQ(tool->getGradientColors().size(), 3);
}

TEST_F(GradientPanelTest, TheTogglesAndTheSpinnerSetTheTool)
{
    ASSERT_TRUE(tool && panel);
    EXPECT_TRUE(panel->radialToggle()->isChecked());
    EXPECT_TRUE(panel->reflectToggle()->isChecked());
    EXPECT_TRUE(panel->sRGBBox()->isChecked());
    EXPECT_EQ(panel->radialToggle()->toolTip(), QStringLiteral("Use radial gradient"));
    EXPECT_EQ(slider->toolTip(), QStringLiteral("Drag the color label along the slider to change gradient distribution"));

    panel->focusSpinner()->setValue(25);
    EXPECT_FLOAT_EQ(tool->getFocus(), 0.25f);
    QTest::mouseClick(panel->linearToggle(), Qt::LeftButton);
    EXPECT_EQ(tool->getGradientType(), 1);
    // A linear gradient has no focus, so its controls are hidden, but the tool keeps the 0.25 for
    // a return to radial.
    EXPECT_FALSE(panel->focusLabel()->isVisible());
    EXPECT_FALSE(panel->focusSpinner()->isVisible());
    EXPECT_FLOAT_EQ(tool->getFocus(), 0.25f);
    QTest::mouseClick(panel->radialToggle(), Qt::LeftButton);
    EXPECT_EQ(tool->getGradientType(), 0);
    EXPECT_TRUE(panel->focusSpinner()->isVisible());

    struct Case
    {
        IconToggle *toggle;
        int method;
    };
    // Reflect is checked at the start, so it comes last; clicked first, it could not show that the
    // click set anything.
    for (const Case &c : {Case{panel->padToggle(), 0}, Case{panel->repeatToggle(), 2},
                          Case{panel->reflectToggle(), 1}}) {
        QTest::mouseClick(c.toggle, Qt::LeftButton);
        EXPECT_EQ(tool->getCycleMethod(), c.method);
    }
    QTest::mouseClick(panel->sRGBBox(), Qt::LeftButton);
    EXPECT_FALSE(tool->isUseSRGB());
}

TEST_F(GradientPanelTest, AnAddedColourSpreadsTheStopsEvenly)
{
    ASSERT_TRUE(tool && panel);
    // A stop dragged first: adding spreads them all the same.
    pressStop(154);
    // The stops run from x = 6 to x = 154, so 120 stands for (120 - 6) / 148, about 0.77.
    dragStop(120);
    EXPECT_LT(slider->getFractions().at(1), 1.0f);
    addBlue();
    ASSERT_EQ(prompts->dialogs.size(), 1);
    EXPECT_EQ(prompts->dialogs.first(),
              (QPair<QString, QString>{QStringLiteral("choosePaintUnder"), GradientPaintActionEditor::CHOOSER_KEY}));
    // A gradient stop needs a colour, so this chooser must not offer the choice of no paint.
    EXPECT_EQ(prompts->noPaintOffered, QList<bool>{false});
    const QList<QColor> colours{Qt::white, Qt::black, Qt::blue};
    // Three stops get the fractions 0, 1/2 and 1; the 0.77 the black stop was dragged to is given
    // up.
    const QList<float> fractions{0.0f, 0.5f, 1.0f};
    EXPECT_EQ(slider->getColors(), colours);
    EXPECT_EQ(slider->getFractions(), fractions);
    EXPECT_EQ(tool->getGradientColors(), colours);
    EXPECT_EQ(tool->getGradientFractions(), fractions);

    // A translucent choice keeps its opacity as alpha; a cancelled one or a
    // paint that is no colour adds nothing.
    prompts->paintChoices.append(chosen(1, std::make_shared<ColorPaintAgent>(QColor(Qt::red)), 0.5f));
    prompts->paintChoices.append(chosen(-1, std::make_shared<ColorPaintAgent>(QColor(Qt::red)), 1.0f));
    LinearGradientPaintParam gradient(0, 0, 1, 1, {Qt::red, Qt::blue}, {0, 1}, 0);
    prompts->paintChoices.append(chosen(1, PaintAgentFactory::createPaintAgent(gradient), 1.0f));
    // The clicks take the three queued answers in turn. Just the first is an accepted colour, so
    // three stops become four.
    for (int i = 0; i < 3; ++i)
        QTest::mouseClick(panel->addButton(), Qt::LeftButton);
    ASSERT_EQ(tool->getGradientColors().size(), 4);
    // Half of 255 is 127.5, which is rounded up to 128.
    EXPECT_EQ(tool->getGradientColors().last().alpha(), 128);
}

TEST_F(GradientPanelTest, RemovingLeavesTheOtherStopsInPlace)
{
    ASSERT_TRUE(tool && panel);
    addBlue();
    QTest::mouseClick(panel->removeButton(), Qt::LeftButton);
    EXPECT_EQ(tool->getGradientColors(), (QList<QColor>{Qt::white, Qt::black}));
    // The last stop is the one removed, and black stays at 0.5 where the adding had put it. Adding
    // spreads the stops again, removing does not.
    EXPECT_EQ(tool->getGradientFractions(), (QList<float>{0.0f, 0.5f}));
    // Two stops are left for three clicks, so the last click meets an empty slider and must do no
    // harm.
    for (int i = 0; i < 3; ++i)
        QTest::mouseClick(panel->removeButton(), Qt::LeftButton);
    EXPECT_TRUE(slider->getColors().isEmpty());
    EXPECT_TRUE(tool->getGradientFractions().isEmpty());
    // A press on the empty slider finds no stop.
    pressStop(6);
    dragStop(60);
    // -1 stands for no stop held, and the drag before it must not look one up in the empty list.
    EXPECT_EQ(slider->getDraggedIndex(), -1);
}

TEST_F(GradientPanelTest, DraggingAStopPastItsNeighbourSwapsThemAndTheEndsPinIt)
{
    ASSERT_TRUE(tool && panel);
    // The pixel positions below were worked out for this width, so another width would make them
    // meaningless.
    ASSERT_EQ(slider->width(), 160);
    pressStop(6);
    // White is taken from the left end to beyond the right one and passes black on the way.
    dragStop(160);
    EXPECT_EQ(slider->getColors(), (QList<QColor>{Qt::black, Qt::white}));
    EXPECT_EQ(tool->getGradientColors(), (QList<QColor>{Qt::black, Qt::white}));
    // The held index goes from 0 to 1 with the swap. If it stayed at 0, the rest of the drag would
    // move black instead of white.
    EXPECT_EQ(slider->getDraggedIndex(), 1);

    struct Case
    {
        int pressX;
        int dragX;
        int index;
        float fraction;
    };
    // Adding spreads the stops again, which clears away the positions left by the drag above.
    addBlue();
    // Stops at 0, 0.5 and 1: the middle one dragged within its neighbours,
    // the last one past the right end, the first past the left end.
    for (const Case &c : {Case{80, 117, 1, 0.25f + 0.5f}, Case{154, 400, 2, 1.0f}, Case{6, -100, 0, 0.0f}}) {
        pressStop(c.pressX);
        // A fraction f lies at x = 6 + 148 * f: the middle stop is pressed at 80, and 117 gives
        // 111 / 148 = 0.75. 400 and -100 lie beyond the ends and are held at 1 and 0.
        dragStop(c.dragX);
        EXPECT_EQ(slider->getDraggedIndex(), c.index) << c.pressX;
        EXPECT_NEAR(slider->getFractions().at(c.index), c.fraction, 1e-6) << c.pressX;
        // The tool follows while the stop is still held, without waiting for a release.
        EXPECT_EQ(tool->getGradientFractions(), slider->getFractions());
    }
}

TEST_F(BucketFillPanelTest, AChosenPaintAndOpacityGoToTheTool)
{
    ASSERT_TRUE(tool);
    const auto green = std::make_shared<ColorPaintAgent>(QColor(Qt::green));
    chooseWith(chosen(1, green, 0.6f));
    ASSERT_EQ(prompts->dialogs.size(), 1);
    EXPECT_EQ(prompts->dialogs.first().second, BucketFillEditor::CHOOSER_KEY);
    // Unlike a gradient stop, a fill may be empty, so here the choice of no paint is offered.
    EXPECT_EQ(prompts->noPaintOffered, QList<bool>{true});
    ASSERT_TRUE(panel->getPaint());
    EXPECT_TRUE(panel->getPaint()->equals(*green));
    EXPECT_FLOAT_EQ(panel->getOpacity(), 0.6f);
    EXPECT_DOUBLE_EQ(panel->opacitySpinner()->value(), 0.6);
    // The tool holds the panel's own paint object, while the panel's paint need just equal the
    // chosen one.
    EXPECT_EQ(tool->getPaintAgent(), panel->getPaint());
    EXPECT_FLOAT_EQ(tool->getAlpha(), 0.6f);

    // White under green at 0.6, in a black frame.
    const QImage sample = panel->sampleLabel()->pixmap().toImage();
    ASSERT_EQ(sample.size(), QSize(20, 20));
    const QColor inside = sample.pixelColor(10, 10);
    // Over white, red and blue come to 255 * (1 - 0.6) = 102, while green is 255 in both layers.
    // The margin of 2 allows for rounding in 8 bits.
    EXPECT_NEAR(inside.red(), 102, 2);
    EXPECT_EQ(inside.green(), 255);
    EXPECT_NEAR(inside.blue(), 102, 2);
    EXPECT_EQ(sample.pixelColor(0, 0), QColor(Qt::black));
    EXPECT_EQ(sample.pixelColor(19, 19), QColor(Qt::black));
}

TEST_F(BucketFillPanelTest, NoPaintClearsTheSampleAndACancelChangesNothing)
{
    ASSERT_TRUE(tool);
    // 0.5 differs from the 0.3 in the answers below, so an opacity taken over by mistake would
    // show.
    panel->opacitySpinner()->setValue(0.5);
    EXPECT_FLOAT_EQ(tool->getAlpha(), 0.5f);
    const PaintAgentPtr before = panel->getPaint();
    // The cancelled answer still carries a paint and an opacity; the status has to be looked at
    // before either is used.
    chooseWith(chosen(-1, std::make_shared<ColorPaintAgent>(QColor(Qt::green)), 0.3f));
    EXPECT_EQ(panel->getPaint(), before);
    EXPECT_FLOAT_EQ(panel->getOpacity(), 0.5f);
    EXPECT_FLOAT_EQ(tool->getAlpha(), 0.5f);
    EXPECT_FALSE(panel->sampleLabel()->pixmap().isNull());

    chooseWith(chosen(1, nullptr, 0.3f));
    EXPECT_EQ(panel->getPaint(), nullptr);
    // With no paint the chosen 0.3 is dropped and the opacity goes back to 1.
    EXPECT_FLOAT_EQ(panel->getOpacity(), 1.0f);
    EXPECT_DOUBLE_EQ(panel->opacitySpinner()->value(), 1.0);
    EXPECT_TRUE(panel->sampleLabel()->pixmap().isNull());
    EXPECT_EQ(tool->getPaintAgent(), nullptr);
    EXPECT_FLOAT_EQ(tool->getAlpha(), 1.0f);
}

TEST_F(BucketFillPanelTest, WithoutAPaintAClickPaintsNothingAway)
{
    ASSERT_TRUE(tool);
    chooseWith(chosen(1, nullptr, 1.0f));
    const auto r = addRect(100, 100, 100, 50);
    hover({150, 125});
    click({150, 125});
    // A null paint is applied like any other: the click removes the fill instead of being ignored.
    EXPECT_EQ(r->getFillPaint(), nullptr);
    // 1 from the left edge, so this click is for the outline. The element must still be found by
    // the hover although its fill is gone.
    hover({101, 140});
    click({101, 140});
    EXPECT_EQ(r->getStrokePaint(), nullptr);
    // The outline click made the latest record, so a single undo is enough to bring the outline's
    // paint back.
    undo();
    EXPECT_TRUE(r->getStrokePaint());
}
