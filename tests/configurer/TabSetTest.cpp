// The tab sets of the element kinds and when the configurer rebuilds them.
#include "ConfigurerTestSupport.h"

#include "action/configurer/ObjectConfigurerRegistry.h"
#include "gui/ObjectEditTabbedPane.h"
#include "gui/configurer/FilterEffectEditor.h"
#include "gui/configurer/GeneralStyleEditor.h"
#include "gui/configurer/ObjectConfigurer.h"
#include "gui/configurer/PaintTransformEditor.h"
#include "gui/configurer/TransformEditor.h"
#include "gui/configurer/TransparifyEditor.h"
#include "gui/configurer/WindingRuleEditor.h"
#include "paint/LinearGradientPaintAgent.h"
#include "paint/RadialGradientPaintAgent.h"
#include "xcomponent/XCompound.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QRadioButton>
#include <QTabBar>

namespace {

// Titles in tab order; tests below also use the positions, such as 4 for Font in textTabs and 5
// for Winding rule in shapeTabs.
const QStringList shapeTabs = {"General", "Transform", "Effect", "Image", "Fill Edit", "Winding rule"};
const QStringList textTabs = {"General", "Transform", "Effect", "Image", "Font", "Text Path", "Orient"};
const QStringList imageTabs = {"General", "Transform", "Effect", "Image"};
const QStringList groupTabs = {"General", "Transform", "Effect", "Image", "Font"};

std::shared_ptr<XCompound> groupOfTwo()
{
    auto group = std::make_shared<XCompound>();
    group->addChild(makeRectangle(10, 10, 40, 30, colorPaint(Qt::red)));
    group->addChild(makeRectangle(60, 10, 40, 30, colorPaint(Qt::blue)));
    return group;
}

using ConfigurerTabs = ConfigurerTest;

} // namespace

TEST_F(ConfigurerTabs, EachKindShowsItsTabsAndTheWindow)
{
    struct Case
    {
        const char *kind;
        QStringList tabs;
    };
    const Case cases[] = {
        {"GeomShape", shapeTabs}, {"Text", textTabs}, {"TextArt", textTabs}, {"Image", imageTabs}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.kind);
        // Hidden first in each round, so the window being visible afterwards is the work of
        // showIdle.
        ObjectConfigurerRegistry::hide();
        ASSERT_TRUE(window->isHidden());
        ObjectConfigurerRegistry::showIdle(QString::fromLatin1(c.kind));
        EXPECT_EQ(tabTitles(), c.tabs);
        EXPECT_TRUE(window->isVisible());
        EXPECT_TRUE(pane()->isVisible());
        EXPECT_EQ(ObjectConfigurerRegistry::getLastMode(), ObjectConfigurerRegistry::MODE_IDLE);
        // Idle: nothing to transform, filter or retouch; the style of new
        // elements stays editable.
        EXPECT_TRUE(tabEnabled("General"));
        for (const char *idle : {"Transform", "Effect", "Image"})
            EXPECT_FALSE(tabEnabled(QString::fromLatin1(idle))) << idle;
    }

    // Hidden again so that configure, like showIdle, has to bring the window up by itself.
    ObjectConfigurerRegistry::hide();
    // A group can be configured without a tool; having an element, unlike idling, enables the
    // Transform and Effect tabs.
    ObjectConfigurerRegistry::configure(groupOfTwo(), nullptr);
    EXPECT_EQ(tabTitles(), groupTabs);
    EXPECT_EQ(pane()->currentIndex(), 0);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(ObjectConfigurerRegistry::getLastMode(), ObjectConfigurerRegistry::MODE_EDITING);
    EXPECT_EQ(ObjectConfigurerRegistry::getLastKind(), QStringLiteral("Group"));
    EXPECT_TRUE(tabEnabled("Transform"));
    EXPECT_TRUE(tabEnabled("Effect"));

    ObjectConfigurerRegistry::hide();
    EXPECT_TRUE(window->isHidden());
    EXPECT_EQ(ObjectConfigurerRegistry::getLastMode(), ObjectConfigurerRegistry::MODE_HIDDEN);
}

TEST_F(ConfigurerTabs, TextAndTextArtAreTwoPanesOverTheSameEditors)
{
    ObjectConfigurer *text = ObjectConfigurerRegistry::getConfigurer(QStringLiteral("Text"));
    ObjectConfigurer *textArt = ObjectConfigurerRegistry::getConfigurer(QStringLiteral("TextArt"));
    ASSERT_NE(text, nullptr);
    ASSERT_NE(textArt, nullptr);
    EXPECT_NE(text, textArt);

    ObjectConfigurerRegistry::showIdle(QStringLiteral("Text"));
    // The page pointers are kept to show later that the rebuilt tabs hold the same widgets, not
    // equal ones.
    QList<QWidget *> textPages;
    for (int i = 0; i < pane()->count(); ++i)
        textPages << pane()->widget(i);
    // Leaves the first tab, so that index 0 afterwards reveals the rebuild.
    pane()->setCurrentIndex(4);
    // The other kind rebuilds although the tabs are the same.
    ObjectConfigurerRegistry::showIdle(QStringLiteral("TextArt"));
    EXPECT_EQ(pane()->currentIndex(), 0);
    ASSERT_EQ(pane()->count(), textPages.size());
    for (int i = 0; i < pane()->count(); ++i)
        EXPECT_EQ(pane()->widget(i), textPages.at(i)) << i;
    // The pages are the shared editor instances themselves.
    EXPECT_EQ(textPages.first(), GeneralStyleEditor::getInstance());
    EXPECT_EQ(ObjectConfigurerRegistry::getTitle(QStringLiteral("TextArt")), QStringLiteral("Configure Text Art..."));
}

TEST_F(ConfigurerTabs, IdlingAgainKeepsTheTabsAndConfiguringRebuildsThem)
{
    ObjectConfigurerRegistry::showIdle(QStringLiteral("GeomShape"));
    // The chosen tab is the marker: it survives idling for the same kind while already idle, and
    // goes back to the first when an element is configured.
    pane()->setCurrentIndex(shapeTabs.indexOf("Winding rule"));
    ObjectConfigurerRegistry::showIdle(QStringLiteral("GeomShape"));
    EXPECT_EQ(pane()->tabText(pane()->currentIndex()), QStringLiteral("Winding rule"));

    const auto shape = makeRectangle(10, 10, 50, 40, colorPaint(Qt::red), 0);
    ObjectConfigurerRegistry::configure(shape, nullptr);
    EXPECT_EQ(pane()->currentIndex(), 0);
    WindingRuleEditor *rule = WindingRuleEditor::getInstance();
    // Even-odd is checked here and non-zero after the release, so the test sees the editor return
    // to its resting state.
    EXPECT_TRUE(rule->evenOddButton()->isChecked());
    EXPECT_TRUE(rule->evenOddButton()->isEnabled());

    // Release empties and disables the editors but leaves the tabs and the editing mode in place.
    ObjectConfigurerRegistry::release(QStringLiteral("GeomShape"));
    EXPECT_EQ(tabTitles(), shapeTabs);
    EXPECT_FALSE(TransformEditor::getInstance()->isEnabled());
    EXPECT_FALSE(FilterEffectEditor::getInstance()->isEnabled());
    EXPECT_TRUE(rule->nonZeroButton()->isChecked());
    EXPECT_FALSE(rule->nonZeroButton()->isEnabled());
    EXPECT_FALSE(rule->evenOddButton()->isEnabled());
    EXPECT_EQ(rule->getElement(), nullptr);
    EXPECT_EQ(TransformEditor::getInstance()->getElement(), nullptr);
    EXPECT_EQ(ObjectConfigurerRegistry::getLastMode(), ObjectConfigurerRegistry::MODE_EDITING);

    // Still editing as far as the registry knows: the next idle rebuilds.
    pane()->setCurrentIndex(3);
    ObjectConfigurerRegistry::showIdle(QStringLiteral("GeomShape"));
    EXPECT_EQ(pane()->currentIndex(), 0);
}

TEST_F(ConfigurerTabs, AKindWithoutAPaneChangesNothing)
{
    const auto strange = std::make_shared<StrangeShape>();
    strange->setShape(makeRectangle(0, 0, 10, 10, nullptr)->getShape());
    const PaintAgentPtr strokeBefore = strange->getStrokePaint();
    // A value to recognise later: applyCurrentStyle would overwrite it if it reached the element.
    strange->setFillOpacity(0.25f);

    for (const bool shown : {true, false}) {
        SCOPED_TRACE(shown ? "shown" : "hidden");
        ObjectConfigurerRegistry::showIdle(QStringLiteral("Image"));
        pane()->setCurrentIndex(2);
        // Hiding comes after the tab is chosen and before the mode is read, so the second round
        // expects the hidden mode to stay, with the tabs still in the pane.
        if (!shown)
            ObjectConfigurerRegistry::hide();
        const int mode = ObjectConfigurerRegistry::getLastMode();

        // Each of these four entry points gets the unknown kind; none may touch the tabs, the
        // window, the last mode and kind or the element's style.
        ObjectConfigurerRegistry::configure(strange, nullptr);
        ObjectConfigurerRegistry::showIdle(strange->getTypeName());
        ObjectConfigurerRegistry::applyCurrentStyle(strange);
        ObjectConfigurerRegistry::release(strange->getTypeName());

        EXPECT_EQ(tabTitles(), imageTabs);
        EXPECT_EQ(pane()->currentIndex(), 2);
        EXPECT_EQ(window->isVisible(), shown);
        EXPECT_EQ(ObjectConfigurerRegistry::getLastMode(), mode);
        // Still Image in both rounds, as hiding does not clear the last kind.
        EXPECT_EQ(ObjectConfigurerRegistry::getLastKind(), QStringLiteral("Image"));
        EXPECT_FLOAT_EQ(strange->getFillOpacity(), 0.25f);
        EXPECT_EQ(strange->getStrokePaint(), strokeBefore);
    }
}

TEST_F(ConfigurerTabs, FillEditIsEnabledForTheFillsItCanTransform)
{
    const QList<QColor> colors = {Qt::red, Qt::blue};
    const QList<float> fractions = {0.0f, 1.0f};
    struct Case
    {
        const char *name;
        PaintAgentPtr fill;
        bool enabled;
    };
    const Case cases[] = {
        {"colour", colorPaint(Qt::green), false},
        {"none", nullptr, false},
        {"linear gradient", std::make_shared<LinearGradientPaintAgent>(0, 0, 50, 0, colors, fractions, 0), true},
        {"radial gradient",
         std::make_shared<RadialGradientPaintAgent>(25, 25, 50, 25, std::nullopt, colors, fractions, 0), true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const auto shape = makeRectangle(0, 0, 50, 50, c.fill);
        ObjectConfigurerRegistry::configure(shape, nullptr);
        ASSERT_EQ(tabTitles(), shapeTabs);
        // Among these fills the two gradients enable the tab; a colour and a missing fill do not.
        EXPECT_EQ(tabEnabled("Fill Edit"), c.enabled);
        // The editor takes the element even when its fill cannot be transformed.
        EXPECT_EQ(PaintTransformEditor::getInstance()->getElement(), shape);
        // Releasing turns the tab off again, so an enabled one does not carry over to the next
        // case.
        ObjectConfigurerRegistry::release(shape->getTypeName());
        EXPECT_FALSE(tabEnabled("Fill Edit"));
    }
}

TEST_F(ConfigurerTabs, APaneConfiguredWithoutAnElementBuildsItsTabs)
{
    ObjectConfigurer *shapes = ObjectConfigurerRegistry::getConfigurer(QStringLiteral("GeomShape"));
    ASSERT_NE(shapes, nullptr);
    // Calls the configurer itself, past the registry. With a null element the Transform and Effect
    // tabs are enabled, unlike when idle, though the transform editor holds no element and the
    // non-zero button is off.
    shapes->configure(nullptr, nullptr);
    EXPECT_EQ(tabTitles(), shapeTabs);
    EXPECT_TRUE(tabEnabled("Transform"));
    EXPECT_TRUE(tabEnabled("Effect"));
    EXPECT_EQ(TransformEditor::getInstance()->getElement(), nullptr);
    EXPECT_EQ(TransparifyEditor::getInstance()->getElement(), nullptr);
    EXPECT_FALSE(WindingRuleEditor::getInstance()->nonZeroButton()->isEnabled());
}

TEST_F(ConfigurerTabs, TheTabsScrollInOneRowAndRemovingThemKeepsTheEditors)
{
    // Narrower than the pane's size hint of 380, so the titles cannot count on having room side by
    // side.
    window->resize(200, 80);
    ObjectConfigurerRegistry::showIdle(QStringLiteral("Text"));
    EXPECT_EQ(pane()->tabPosition(), QTabWidget::South);
    EXPECT_TRUE(pane()->usesScrollButtons());
    EXPECT_EQ(pane()->elideMode(), Qt::ElideNone);
    EXPECT_EQ(pane()->sizeHint(), QSize(380, 60));
    EXPECT_EQ(pane()->minimumSizeHint(), QSize(86, 60));
    // A QPointer turns null when its widget is deleted, so it shows whether the rebuild for
    // another kind or clear() destroyed the editor.
    const QPointer<QWidget> general = pane()->widget(0);
    ObjectConfigurerRegistry::showIdle(QStringLiteral("Image"));
    // QTabWidget::clear removes the pages without deleting them.
    pane()->clear();
    EXPECT_FALSE(general.isNull());
    EXPECT_EQ(general.data(), GeneralStyleEditor::getInstance());
}

TEST_F(ConfigurerTabs, TheEditorsOutliveTheWindowThatShowedThem)
{
    ObjectConfigurerRegistry::showIdle(QStringLiteral("GeomShape"));
    // This pointer and the next watch for deletion: the window takes its pane along, but the
    // editor must have been detached before, as a child still in the pane would be deleted with
    // it.
    const QPointer<WindingRuleEditor> rule = WindingRuleEditor::getInstance();
    const QPointer<ObjectEditTabbedPane> shown = pane();
    window.reset();
    EXPECT_TRUE(shown.isNull());
    ASSERT_FALSE(rule.isNull());
    // Without a parent the editor is free to be placed in another pane.
    EXPECT_EQ(rule->parentWidget(), nullptr);

    // A new window gets a new pane, built anew with the same editors.
    window = std::make_unique<QWidget>();
    // The layout belongs to the window from here on, hence no pointer is kept.
    new QHBoxLayout(window.get());
    window->show();
    // Comes before showIdle, which is to build the tabs in this window.
    ObjectConfigurerRegistry::setConfigurerWindow(window.get());
    ObjectConfigurerRegistry::showIdle(QStringLiteral("GeomShape"));
    EXPECT_EQ(tabTitles(), shapeTabs);
    EXPECT_EQ(pane()->widget(5), rule.data());
    EXPECT_TRUE(window->isAncestorOf(rule));
}
