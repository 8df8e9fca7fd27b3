// The configurer in the main window, driven by the real tools.
#include "ConfigurerTestSupport.h"
#include "MouseDrag.h"
#include "ScriptedPrompter.h"

#include "action/ActionRegistry.h"
#include "action/configurer/ObjectConfigurerRegistry.h"
#include "gui/CanvasEditor.h"
#include "gui/CanvasPanel.h"
#include "gui/ObjectEditTabbedPane.h"
#include "gui/Test.h"
#include "gui/XCollectionPanel.h"
#include "gui/configurer/ArrowPopup.h"
#include "gui/configurer/BorderToggle.h"
#include "gui/configurer/GeneralStyleEditor.h"
#include "gui/configurer/LineSizeCombo.h"
#include "gui/configurer/LineStylePopup.h"
#include "gui/configurer/WindingRuleEditor.h"
#include "paint/ColorPaintAgent.h"
#include "xundo/UndoManager.h"
#include "page/SlideModel.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QTest>

namespace {

// A tool that edits no properties.
class HidingTool : public NotifyingTool
{
public:
    QString getActionName() const override { return QStringLiteral("HidingTool"); }
    void activate(CanvasPanel *canvas, UndoManager *undoManager) override
    {
        // The hide call comes after the activation, so nothing the activation shows can stay
        // visible.
        DrawAction::activate(canvas, undoManager);
        ObjectConfigurerRegistry::hide();
    }
};

class MainFrameConfigurerTest : public ::testing::Test
{
protected:
    // The exit steps are replaced by empty ones before the main window exists, so no real step can
    // run while a test uses it. Zoom 1 keeps the drag distances of the tests unscaled on the page.
    MainFrameConfigurerTest()
    {
        ::Test::setExitSteps({[] {}, [] {}, [](int) {}});
        frame = new ::Test(true);
        QApplication::setActiveWindow(frame);
        window = frame->getWorkingCanvasFrame();
        window->setZoom(1.0f);
    }
    ~MainFrameConfigurerTest() override
    {
        // A test may already have deleted the frame. The QPointer is null then, and deleting null
        // does nothing.
        delete frame.data();
        // Objects handed to deleteLater are only destroyed by an event loop, and none runs here.
        // They have to go now, while the empty exit steps and the fixture's members are still in
        // place.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ::Test::resetExitSteps();
        // The flag is static and outlives the fixture, so it is set back for the tests that
        // follow.
        DrawAction::autoEditMode = true;
    }

    // Clicks the palette button of the tool if there is one. For a key without a button, the
    // action is sent to the frame directly.
    void chooseTool(const QString &key)
    {
        QAbstractButton *button = frame->getToolPalette()->getButton(key);
        if (button)
            QTest::mouseClick(button, Qt::LeftButton);
        else
            frame->actionPerformed(key);
    }
    // Reads the titles from left to right, so a comparison with a list checks the order of the
    // tabs as well as their names.
    static QStringList tabTitles()
    {
        QStringList titles;
        for (int i = 0; i < ObjectEditTabbedPane::getInstance()->count(); ++i)
            titles << ObjectEditTabbedPane::getInstance()->tabText(i);
        return titles;
    }

    // The members are built in this order before the constructor body creates the frame, and
    // destroyed in reverse after the destructor body has deleted it. The restorer therefore exists
    // before the scripted prompter is installed and is destroyed after the log pointer.
    ApplicationOwner owner;
    PrompterRestorer restorer;
    // The log is shared with the installed prompter: a test queues its answers here before it
    // triggers the dialog.
    std::shared_ptr<ScriptedPrompter::Log> prompts = ScriptedPrompter::installWith({});
    // Becomes null by itself when the frame is deleted, which lets a test delete the frame early.
    QPointer<::Test> frame;
    CanvasInternalFrame *window = nullptr;
};

const QStringList shapeTabs = {"General", "Transform", "Effect", "Image", "Fill Edit", "Winding rule"};

} // namespace

TEST_F(MainFrameConfigurerTest, TheRectangleToolShowsTheShapeTabsAndItsRectangleIsEditedThere)
{
    ASSERT_TRUE(frame);
    ASSERT_TRUE(window);
    ASSERT_TRUE(DrawAction::autoEditMode);
    EXPECT_EQ(ObjectConfigurerRegistry::getConfigurerWindow(), frame->getOptionCorner());
    chooseTool(QStringLiteral("RectangleTool"));
    ObjectEditTabbedPane *pane = ObjectEditTabbedPane::getInstance();
    EXPECT_TRUE(frame->getOptionCorner()->isAncestorOf(pane));
    EXPECT_TRUE(pane->isVisible());
    EXPECT_EQ(tabTitles(), shapeTabs);

    CanvasPanel *canvas = window->getCanvas();
    mouseDrag(canvas, QPoint(100, 100), QPoint(200, 160));
    ASSERT_EQ(canvas->getPage()->getElements().size(), 1);
    // The cast is needed for getShape(), through which the winding rule is read below.
    const auto shape = std::dynamic_pointer_cast<XShape>(canvas->getPage()->getElements().first());
    ASSERT_TRUE(shape);
    // The current style of new elements.
    EXPECT_EQ(shape->getStrokePaint(), XComponent::defaultStrokePaint());
    // By default a new rectangle has an outline but no fill.
    EXPECT_EQ(shape->getFillPaint(), nullptr);
    EXPECT_EQ(shape->getLineStyle(), XComponent::defaultLineStyle());
    EXPECT_FLOAT_EQ(shape->getFillOpacity(), 1.0f);
    EXPECT_FLOAT_EQ(shape->getStrokeOpacity(), 1.0f);
    EXPECT_TRUE(shape->isAntiAliasing());

    // Still in edit mode, the rectangle is loaded into its tabs.
    WindingRuleEditor *rule = WindingRuleEditor::getInstance();
    EXPECT_EQ(rule->getElement(), shape);
    EXPECT_TRUE(rule->nonZeroButton()->isChecked());
    EXPECT_TRUE(rule->evenOddButton()->isEnabled());
    pane->setCurrentWidget(rule);
    QTest::mouseClick(rule->evenOddButton(), Qt::LeftButton);
    // 0 is the even-odd rule and 1 the non-zero rule, which the button checked above showed as the
    // starting state.
    EXPECT_EQ(shape->getShape().getWindingRule(), 0);
    CanvasEditor *editor = CanvasEditor::getInstance();
    // Drawing the rectangle was the first record and the change of rule is the second.
    EXPECT_EQ(editor->getUndoItem()->text(), QStringLiteral("Undo Winding-Rule (2)"));
    EXPECT_TRUE(window->isDocumentModified());

    // Undo takes back the rule alone; the rectangle drawn before it stays on the page.
    editor->getUndoItem()->trigger();
    EXPECT_EQ(shape->getShape().getWindingRule(), 1);
    editor->getRedoItem()->trigger();
    EXPECT_EQ(shape->getShape().getWindingRule(), 0);
}

TEST_F(MainFrameConfigurerTest, AToolWithoutPropertiesHidesTheWindow)
{
    // The tool is registered when the main window is already built, and is then chosen by its key.
    ActionRegistry::registerTool(std::make_shared<HidingTool>(), QStringLiteral("HidingTool"));
    chooseTool(QStringLiteral("RectangleTool"));
    EXPECT_TRUE(frame->getOptionCorner()->isVisible());
    chooseTool(QStringLiteral("HidingTool"));
    EXPECT_TRUE(frame->getOptionCorner()->isHidden());
    // Choosing an editing tool again must bring back both the window and the complete set of tabs.
    chooseTool(QStringLiteral("RectangleTool"));
    EXPECT_TRUE(frame->getOptionCorner()->isVisible());
    EXPECT_EQ(tabTitles(), shapeTabs);
}

TEST_F(MainFrameConfigurerTest, TheEditorsOutliveTheMainWindow)
{
    chooseTool(QStringLiteral("RectangleTool"));
    const QPointer<WindingRuleEditor> rule = WindingRuleEditor::getInstance();
    // Establishes the danger: Qt deletes child widgets with their parent, so the editor survives
    // only if it is taken out of the frame before the frame is destroyed.
    ASSERT_TRUE(frame->getOptionCorner()->isAncestorOf(rule));
    delete frame.data();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(rule.isNull());
    EXPECT_EQ(rule->parentWidget(), nullptr);
    // The registry must not keep a pointer to the option corner, which was deleted with the frame.
    EXPECT_EQ(ObjectConfigurerRegistry::getConfigurerWindow(), nullptr);
}

// Idle, the General tab edits the style the next rectangle gets.
TEST_F(MainFrameConfigurerTest, TheRectangleToolDrawsInTheStyleChosenIdle)
{
    chooseTool(QStringLiteral("RectangleTool"));
    GeneralStyleEditor *style = GeneralStyleEditor::getInstance();
    ASSERT_TRUE(frame->getOptionCorner()->isAncestorOf(style));
    ASSERT_TRUE(style->isVisible());
    // The answer to the paint dialog is queued before the click that opens it. It carries colour
    // and opacity together, and both must reach the new rectangle.
    Prompter::PaintChoice red;
    red.status = 1;
    red.paint = std::make_shared<ColorPaintAgent>(QColor(Qt::red));
    red.opacity = 0.5f;
    prompts->paintChoices << red;
    QTest::mouseClick(style->fillButton(), Qt::LeftButton);
    // The box starts with a text in it; without clearing, the typed keys would be added to that
    // text.
    style->lineSizeCombo()->lineEdit()->clear();
    QTest::keyClicks(style->lineSizeCombo(), QStringLiteral("3 px"));
    QTest::keyClick(style->lineSizeCombo(), Qt::Key_Return);
    // The second preview is the dash pattern 8, 5 that is checked on the rectangle below.
    style->lineStylePopup()->previewActions().at(1)->trigger();
    QTest::mouseClick(style->antiAliasingToggle(), Qt::LeftButton);
    style->arrowPopup()->noneAction()->trigger();
    // With no element loaded these choices change only the style for new elements, so the document
    // has neither a record nor a modification.
    EXPECT_TRUE(window->getUndoManager()->getUndoList().isEmpty());
    EXPECT_FALSE(window->isDocumentModified());

    CanvasPanel *canvas = window->getCanvas();
    mouseDrag(canvas, QPoint(100, 100), QPoint(200, 160));
    ASSERT_EQ(canvas->getPage()->getElements().size(), 1);
    const XComponentPtr shape = canvas->getPage()->getElements().first();
    const auto *fill = dynamic_cast<const ColorPaintAgent *>(shape->getFillPaint().get());
    ASSERT_TRUE(fill);
    EXPECT_EQ(fill->getColor(), QColor(Qt::red));
    EXPECT_FLOAT_EQ(shape->getFillOpacity(), 0.5f);
    EXPECT_FLOAT_EQ(shape->getLineStyle()->getLineWidth(), 3.0f);
    EXPECT_EQ(shape->getLineStyle()->getDashArray(), QList<float>({8, 5}));
    EXPECT_FALSE(shape->isAntiAliasing());
    EXPECT_TRUE(shape->getArrowStyles().isEmpty());
    // The outline colour and opacity were not touched above, so they keep their defaults.
    EXPECT_EQ(shape->getStrokePaint(), XComponent::defaultStrokePaint());
    EXPECT_FLOAT_EQ(shape->getStrokeOpacity(), 1.0f);
    // The new rectangle is loaded: the tab shows it.
    EXPECT_EQ(style->getElement(), shape);
    // The toggle is checked when anti-aliasing is off: the rectangle is not anti-aliased and the
    // button is down.
    EXPECT_TRUE(style->antiAliasingToggle()->isChecked());
    // The text now comes from the loaded stroke and no longer from the keyboard: "3 px" was typed,
    // and the width 3 is shown with one decimal.
    EXPECT_EQ(style->lineSizeCombo()->currentText(), QStringLiteral("3.0 px"));
}
