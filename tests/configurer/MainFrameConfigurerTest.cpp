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
#include "gui/configurer/WindingRuleEditor.h"
#include "page/SlideModel.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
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
        DrawAction::activate(canvas, undoManager);
        ObjectConfigurerRegistry::hide();
    }
};

class MainFrameConfigurerTest : public ::testing::Test
{
protected:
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
        delete frame.data();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ::Test::resetExitSteps();
        DrawAction::autoEditMode = true;
    }

    void chooseTool(const QString &key)
    {
        QAbstractButton *button = frame->getToolPalette()->getButton(key);
        if (button)
            QTest::mouseClick(button, Qt::LeftButton);
        else
            frame->actionPerformed(key);
    }
    static QStringList tabTitles()
    {
        QStringList titles;
        for (int i = 0; i < ObjectEditTabbedPane::getInstance()->count(); ++i)
            titles << ObjectEditTabbedPane::getInstance()->tabText(i);
        return titles;
    }

    ApplicationOwner owner;
    PrompterRestorer restorer;
    std::shared_ptr<ScriptedPrompter::Log> prompts = ScriptedPrompter::installWith({});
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
    const auto shape = std::dynamic_pointer_cast<XShape>(canvas->getPage()->getElements().first());
    ASSERT_TRUE(shape);
    // The current style of new elements.
    EXPECT_EQ(shape->getStrokePaint(), XComponent::defaultStrokePaint());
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
    EXPECT_EQ(shape->getShape().getWindingRule(), 0);
    CanvasEditor *editor = CanvasEditor::getInstance();
    EXPECT_EQ(editor->getUndoItem()->text(), QStringLiteral("Undo Winding-Rule (2)"));
    EXPECT_TRUE(window->isDocumentModified());

    editor->getUndoItem()->trigger();
    EXPECT_EQ(shape->getShape().getWindingRule(), 1);
    editor->getRedoItem()->trigger();
    EXPECT_EQ(shape->getShape().getWindingRule(), 0);
}

TEST_F(MainFrameConfigurerTest, AToolWithoutPropertiesHidesTheWindow)
{
    ActionRegistry::registerTool(std::make_shared<HidingTool>(), QStringLiteral("HidingTool"));
    chooseTool(QStringLiteral("RectangleTool"));
    EXPECT_TRUE(frame->getOptionCorner()->isVisible());
    chooseTool(QStringLiteral("HidingTool"));
    EXPECT_TRUE(frame->getOptionCorner()->isHidden());
    chooseTool(QStringLiteral("RectangleTool"));
    EXPECT_TRUE(frame->getOptionCorner()->isVisible());
    EXPECT_EQ(tabTitles(), shapeTabs);
}

TEST_F(MainFrameConfigurerTest, TheEditorsOutliveTheMainWindow)
{
    chooseTool(QStringLiteral("RectangleTool"));
    const QPointer<WindingRuleEditor> rule = WindingRuleEditor::getInstance();
    ASSERT_TRUE(frame->getOptionCorner()->isAncestorOf(rule));
    delete frame.data();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(rule.isNull());
    EXPECT_EQ(rule->parentWidget(), nullptr);
    EXPECT_EQ(ObjectConfigurerRegistry::getConfigurerWindow(), nullptr);
}
