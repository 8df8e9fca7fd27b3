/*
 * Operates the option panels of the eraser and trim tools through their widgets and checks what
 * reaches the tools. A test first makes a tool current with useTool, then takes its panel from the
 * registry and changes a control, and the panel passes the value on. Cut mode and cutter stroke
 * are static in ActionAbstractEraser and thus shared by both tools, while opacity, mask and
 * keep-parts are asked of each tool. Paint dialogs are answered from the scripted prompter's log.
 */
#include "SelectionToolFixture.h"

#include "support/ScriptedPrompter.h"

#include "action/ActionSubstract.h"
#include "action/SimpleEraserTool.h"
#include "action/configurer/CutModeBox.h"
#include "action/configurer/IconToggle.h"
#include "action/configurer/SimpleEraserEditorPanel.h"
#include "action/configurer/ToolEditorRegistry.h"
#include "action/configurer/TrimActionEditorPanel.h"
#include "paint/ColorPaintAgent.h"
#include "stroke/GenericStroke.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// A null paint or one that is not a plain colour gives an invalid QColor, which differs from every
// real colour.
QColor colourOf(const PaintAgentPtr &paint)
{
    auto colour = std::dynamic_pointer_cast<ColorPaintAgent>(paint);
    return colour ? colour->getColor() : QColor();
}

class CuttingPanelsTest : public SelectionToolTest
{
protected:
    // Width and cap are static and would carry over from an earlier test, so each test starts from
    // 36 and a round end.
    CuttingPanelsTest()
    {
        prompts = std::make_shared<ScriptedPrompter::Log>();
        Prompter::install(std::make_unique<ScriptedPrompter>(prompts));
        ActionAbstractEraser::setCutterWidth(36.0f);
        ActionAbstractEraser::setCutterEnd(GenericStroke::CAP_ROUND);
    }
    ~CuttingPanelsTest() override { Prompter::install(nullptr); }

    // Null when the registry holds no editor of this type for the tool, which is why tests assert
    // the panel before using it.
    SimpleEraserEditorPanel *eraserPanel()
    {
        return dynamic_cast<SimpleEraserEditorPanel *>(ToolEditorRegistry::getEditor(SimpleEraserTool::key()));
    }
    TrimActionEditorPanel *trimPanel()
    {
        return dynamic_cast<TrimActionEditorPanel *>(ToolEditorRegistry::getEditor(ActionSubstract::key()));
    }

    std::shared_ptr<ScriptedPrompter::Log> prompts;
};

TEST_F(CuttingPanelsTest, ThePanelsStartAsTheToolsExpect)
{
    auto *eraser = useTool<SimpleEraserTool>();
    SimpleEraserEditorPanel *panel = eraserPanel();
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->modeBox()->count(), CutModeBox::MODE_COUNT);
    EXPECT_EQ(panel->modeBox()->currentText(), QStringLiteral("erase path & area"));
    EXPECT_TRUE(panel->straightToggle()->isChecked());
    EXPECT_EQ(panel->widthSpinner()->value(), 36);
    EXPECT_EQ(panel->widthSpinner()->minimum(), 1);
    EXPECT_EQ(panel->widthSpinner()->maximum(), 1000);
    // isHidden looks at the control's own state, whereas isVisible is also false while a parent is
    // not shown. The end controls start hidden even at index 0; choosing a mode brings them up, as
    // the next test checks.
    EXPECT_TRUE(panel->endLabel()->isHidden());
    EXPECT_TRUE(panel->roundButton()->isHidden());
    EXPECT_TRUE(panel->roundButton()->isChecked());
    EXPECT_DOUBLE_EQ(panel->opacitySpinner()->value(), 1.0);
    // Binding sends the panel's opacity of 1.0 over the tool's own 0.5.
    EXPECT_FLOAT_EQ(eraser->getOpacity(), 1.0f);
    EXPECT_EQ(ActionAbstractEraser::getCutMode(), ActionAbstractEraser::CUT_BOTH);
    EXPECT_FALSE(eraser->isMask());

    auto *trim = useTool<ActionSubstract>();
    TrimActionEditorPanel *trimOptions = trimPanel();
    ASSERT_TRUE(trimOptions);
    EXPECT_EQ(trimOptions->promptLabel()->text(), QStringLiteral("Drag shape A onto B to trim or mask-->"));
    EXPECT_EQ(trimOptions->modeBox()->currentText(), QStringLiteral("trim path & area"));
    EXPECT_TRUE(trimOptions->keepTrimmedBox()->isChecked());
    EXPECT_FALSE(trimOptions->keepTrimmedBox()->isHidden());
    EXPECT_TRUE(trimOptions->opacitySpinner()->isHidden());
    EXPECT_TRUE(trim->isKeepParts());
    // Unlike the eraser, the trim tool keeps its own 0.5 when its panel is bound; the panel's
    // opacity control is hidden at this point.
    EXPECT_FLOAT_EQ(trim->getOpacity(), 0.5f);
}

TEST_F(CuttingPanelsTest, EachModeSetsItsCodeAndOffersItsControls)
{
    // The index is the position in the mode box and the code is the option it stands for. The
    // remaining fields are what the tool and the panel must show after the choice.
    struct Row {
        int index;
        int code;
        int cutMode;
        bool mask;
        bool fillMaskShown;
        bool brushMaskShown;
        bool opacityShown;
        bool endShown;
        bool keepShown;
    };
    // Codes 0 to 2 are cut modes as they stand. Codes 3 to 5 are masks with cut mode code minus 3,
    // so code 5 gives 2, and code 6 gives 2 as well. Index and code differ: index 3 stands for
    // code 5 and index 5 for code 3.
    const QList<Row> rows = {
        {0, 2, 2, false, false, false, false, true, true},  {1, 1, 1, false, false, false, false, true, true},
        {2, 0, 0, false, false, false, false, true, true},  {3, 5, 2, true, true, true, true, false, false},
        {4, 4, 1, true, true, false, true, false, false},   {5, 3, 0, true, false, true, true, false, false},
        {6, 6, 2, true, false, false, true, false, false},
    };
    auto *eraser = useTool<SimpleEraserTool>();
    SimpleEraserEditorPanel *panel = eraserPanel();
    ASSERT_TRUE(panel);
    for (const Row &row : rows) {
        SCOPED_TRACE(row.index);
        // From another index, so that each row is a change.
        panel->modeBox()->setCurrentIndex(row.index == 1 ? 2 : 1);
        panel->modeBox()->setCurrentIndex(row.index);
        EXPECT_EQ(CutModeBox::codeOf(row.index), row.code);
        EXPECT_EQ(panel->getMode(), row.code);
        EXPECT_EQ(ActionAbstractEraser::getCutMode(), row.cutMode);
        EXPECT_EQ(eraser->isMask(), row.mask);
        EXPECT_EQ(!panel->fillMaskButton()->isHidden(), row.fillMaskShown);
        EXPECT_EQ(!panel->brushMaskButton()->isHidden(), row.brushMaskShown);
        EXPECT_EQ(!panel->opacitySpinner()->isHidden(), row.opacityShown);
        EXPECT_EQ(!panel->opacityLabel()->isHidden(), row.opacityShown);
        EXPECT_EQ(!panel->roundButton()->isHidden(), row.endShown);
        EXPECT_EQ(!panel->endLabel()->isHidden(), row.endShown);
        // Codes 3 to 5 hand both paints to the tool, even where one button is hidden, as the brush
        // button is for code 4. Code 6 works with an opacity alone and has no paints.
        const bool withParams = row.code >= 3 && row.code <= 5;
        EXPECT_EQ(eraser->getParamA() != nullptr, withParams);
        EXPECT_EQ(eraser->getParamB() != nullptr, withParams);
    }

    auto *trim = useTool<ActionSubstract>();
    TrimActionEditorPanel *trimOptions = trimPanel();
    ASSERT_TRUE(trimOptions);
    // The same rows serve the trim tool, since codes and cut modes agree between the two panels.
    for (const Row &row : rows) {
        SCOPED_TRACE(row.index);
        trimOptions->modeBox()->setCurrentIndex(row.index == 1 ? 2 : 1);
        trimOptions->modeBox()->setCurrentIndex(row.index);
        EXPECT_EQ(trim->getOptionCode(), row.code);
        EXPECT_EQ(ActionAbstractEraser::getCutMode(), row.cutMode);
        EXPECT_EQ(trim->isOpacityMask(), row.code == 6);
        EXPECT_EQ(!trimOptions->keepTrimmedBox()->isHidden(), row.keepShown);
        // The trim panel offers the opacity for code 6 only, while the eraser panel shows it for
        // codes 3 to 5 too, so the row's own opacity field does not apply here.
        EXPECT_EQ(!trimOptions->opacitySpinner()->isHidden(), row.code == 6);
        // The box's state wins over the mask codes' own keep-parts flag.
        EXPECT_TRUE(trim->isKeepParts());
    }
    trimOptions->modeBox()->setCurrentIndex(0);
    trimOptions->keepTrimmedBox()->setChecked(false);
    EXPECT_FALSE(trim->isKeepParts());
    // This index hides the box, yet its unchecked state still counts.
    trimOptions->modeBox()->setCurrentIndex(3);
    EXPECT_FALSE(trim->isKeepParts()) << "the unchecked box is written after the mode";
}

// The limit is strict: 0.95 drops to 0.5, while exactly 0.9 stays. The change happens when index 6
// is chosen.
TEST_F(CuttingPanelsTest, TheOpacityMaskLowersOnlyAnOpacityAboveNineTenths)
{
    struct Case {
        double before;
        double after;
    };
    for (const Case &c : {Case{1.0, 0.5}, Case{0.95, 0.5}, Case{0.6, 0.6}, Case{0.9, 0.9}}) {
        SCOPED_TRACE(c.before);
        auto *eraser = useTool<SimpleEraserTool>();
        SimpleEraserEditorPanel *panel = eraserPanel();
        // The box may still stand at 6 from the round before. Leaving it makes the later choice of
        // 6 a change again, and the opacity has to be set before that choice to be lowered by it.
        panel->modeBox()->setCurrentIndex(3);
        panel->opacitySpinner()->setValue(c.before);
        panel->modeBox()->setCurrentIndex(6);
        EXPECT_DOUBLE_EQ(panel->opacitySpinner()->value(), c.after);
        EXPECT_FLOAT_EQ(eraser->getOpacity(), float(c.after));

        auto *trim = useTool<ActionSubstract>();
        TrimActionEditorPanel *trimOptions = trimPanel();
        trimOptions->modeBox()->setCurrentIndex(0);
        // The control is hidden at index 0 but still holds the value, which is then carried into
        // index 6.
        trimOptions->opacitySpinner()->setValue(c.before);
        trimOptions->modeBox()->setCurrentIndex(6);
        EXPECT_DOUBLE_EQ(trimOptions->opacitySpinner()->value(), c.after);
        EXPECT_FLOAT_EQ(trim->getOpacity(), float(c.after));
    }
}

TEST_F(CuttingPanelsTest, TheMaskButtonsChooseTheirPaintThroughThePrompter)
{
    auto *eraser = useTool<SimpleEraserTool>();
    SimpleEraserEditorPanel *panel = eraserPanel();
    // Index 3 is the one mode that offers both mask buttons.
    panel->modeBox()->setCurrentIndex(3);
    // The initial colours are read from the panel, so the checks below do not depend on particular
    // defaults.
    const QColor initialFill = colourOf(panel->getFillMask());
    const QColor initialBrush = colourOf(panel->getBrushMask());
    const PaintAgentPtr green = std::make_shared<ColorPaintAgent>(QColor(Qt::green));

    // Cancelled: nothing changes.
    QTest::mouseClick(panel->fillMaskButton(), Qt::LeftButton);
    EXPECT_EQ(colourOf(panel->getFillMask()), initialFill);
    EXPECT_FLOAT_EQ(panel->getOpacity(), 1.0f);

    // A paint: a copy of it, with the dialog's opacity.
    prompts->paintChoices << Prompter::PaintChoice{1, green, 0.3f};
    QTest::mouseClick(panel->fillMaskButton(), Qt::LeftButton);
    EXPECT_EQ(colourOf(panel->getFillMask()), QColor(Qt::green));
    EXPECT_FLOAT_EQ(panel->getOpacity(), 0.3f);
    // The opacity passes through a float, and 0.3f widened to double is about 0.30000001, so an
    // exact comparison with 0.3 would fail.
    EXPECT_NEAR(panel->opacitySpinner()->value(), 0.3, 1e-6);
    EXPECT_EQ(colourOf(eraser->getParamA()), QColor(Qt::green));
    EXPECT_FLOAT_EQ(eraser->getOpacity(), 0.3f);
    // The fill-mask button must leave the brush paint alone.
    EXPECT_EQ(colourOf(eraser->getParamB()), initialBrush);

    // No paint: the initial fill-mask colour at full opacity, for either button.
    prompts->paintChoices << Prompter::PaintChoice{1, nullptr, 0.2f};
    // The brush mask gets the initial colour of the fill mask, not its own, and the 0.2 from the
    // dialog is dropped in favour of 1.0.
    QTest::mouseClick(panel->brushMaskButton(), Qt::LeftButton);
    EXPECT_EQ(colourOf(panel->getBrushMask()), initialFill);
    EXPECT_FLOAT_EQ(panel->getOpacity(), 1.0f);

    // Any other closing: the mask without a paint.
    prompts->paintChoices << Prompter::PaintChoice{0, green, 0.4f};
    // The first field is 0 here, so the green paint that came along is not used: the brush mask
    // becomes null, in the panel and in the tool.
    QTest::mouseClick(panel->brushMaskButton(), Qt::LeftButton);
    EXPECT_EQ(panel->getBrushMask(), nullptr);
    EXPECT_EQ(eraser->getParamB(), nullptr);
    // Four clicks opened four dialogs, the cancelled one included, though only three choices were
    // queued.
    EXPECT_EQ(prompts->paintCurrents.size(), 4);
}

TEST_F(CuttingPanelsTest, WidthAndEndAreTheSharedCutterStroke)
{
    useTool<SimpleEraserTool>();
    SimpleEraserEditorPanel *panel = eraserPanel();
    panel->widthSpinner()->setValue(12);
    EXPECT_FLOAT_EQ(ActionAbstractEraser::getCutterStroke().getWidth(), 12.0f);
    panel->modeBox()->setCurrentIndex(1);
    panel->flatButton()->setChecked(true);
    EXPECT_EQ(ActionAbstractEraser::getCutterStroke().getCap(), GenericStroke::CAP_BUTT);
    panel->roundButton()->setChecked(true);
    EXPECT_EQ(ActionAbstractEraser::getCutterStroke().getCap(), GenericStroke::CAP_ROUND);
    // Changing the end of the stroke leaves its join round.
    EXPECT_EQ(ActionAbstractEraser::getCutterStroke().getJoin(), GenericStroke::JOIN_ROUND);

    auto *eraser = dynamic_cast<SimpleEraserTool *>(tool.get());
    // A real click is simulated, so handlers of the clicked signal run as well, which setChecked
    // would not cause.
    panel->freehandToggle()->click();
    EXPECT_EQ(eraser->getCutterKind(), 0);
    panel->straightToggle()->click();
    EXPECT_EQ(eraser->getCutterKind(), 1);
}

// Gives each panel choices of its own, switches between the tools and expects both the controls
// and the tools to hold those choices afterwards.
TEST_F(CuttingPanelsTest, SwitchingToolsAndBackKeepsTheChoices)
{
    auto *trim = useTool<ActionSubstract>();
    TrimActionEditorPanel *trimOptions = trimPanel();
    trimOptions->modeBox()->setCurrentIndex(6);
    trimOptions->opacitySpinner()->setValue(0.35);
    trimOptions->keepTrimmedBox()->setChecked(false);
    auto *eraser = useTool<SimpleEraserTool>();
    eraserPanel()->modeBox()->setCurrentIndex(4);
    eraserPanel()->opacitySpinner()->setValue(0.7);

    // The tool pointers from the first use are read again below, so the test relies on a tool
    // object outliving the switch to another tool.
    useTool<ActionSubstract>();
    EXPECT_EQ(trimOptions->modeBox()->currentIndex(), 6);
    EXPECT_NEAR(trimOptions->opacitySpinner()->value(), 0.35, 1e-6);
    EXPECT_FALSE(trimOptions->keepTrimmedBox()->isChecked());
    EXPECT_EQ(trim->getOptionCode(), 6);
    EXPECT_NEAR(trim->getOpacity(), 0.35, 1e-6);
    EXPECT_FALSE(trim->isKeepParts());

    useTool<SimpleEraserTool>();
    EXPECT_EQ(eraserPanel()->modeBox()->currentIndex(), 4);
    // The cut mode is one shared value, and the trim panel's index 6 stands for cut mode 2.
    // Finding the area mode of index 4 here shows that returning to the eraser applies its panel's
    // mode again.
    EXPECT_EQ(ActionAbstractEraser::getCutMode(), ActionAbstractEraser::CUT_AREA);
    EXPECT_TRUE(eraser->isMask());
    EXPECT_NEAR(eraser->getOpacity(), 0.7, 1e-6);
}

} // namespace
