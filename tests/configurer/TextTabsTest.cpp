// The text and group panes: loading their text editors, the style of new
// texts, and letting the element go.
#include "ConfigurerTestSupport.h"

#include "action/configurer/ObjectConfigurerRegistry.h"
#include "gui/configurer/BorderToggle.h"
#include "gui/configurer/EditableChoiceCombo.h"
#include "gui/configurer/TextOrientEditor.h"
#include "gui/configurer/TextPathEditor.h"
#include "gui/configurer/TextStyleEditor.h"
#include "xcomponent/XCompound.h"
#include "xcomponent/XGenerator.h"
#include "xcomponent/XText.h"
#include "xcomponent/XTextArt.h"
#include "xundo/UndoManager.h"

#include <QCheckBox>
#include <QTest>

namespace {

// The editors come from getInstance(), so the tests drive shared widgets instead of ones the
// fixture owns.
class TextTabsTest : public DocumentTest
{
protected:
    // Runs before each test body, so a test starts with the text tabs idle; the first test needs
    // that, since it types without configuring an element.
    TextTabsTest() { ObjectConfigurerRegistry::showIdle(QStringLiteral("Text")); }

    static TextStyleEditor &font() { return *TextStyleEditor::getInstance(); }
    static TextOrientEditor &orient() { return *TextOrientEditor::getInstance(); }
    // Gives null when the generator's product is no XText, because the cast of a null or unrelated
    // pointer yields null. An XTextArt passes as an XText.
    static std::shared_ptr<XText> made(const QString &kind)
    {
        auto text = std::dynamic_pointer_cast<XText>(XGenerator::findGenerator(kind));
        if (text)
            text->setText(QStringLiteral("Made"));
        return text;
    }
};

} // namespace

TEST_F(TextTabsTest, ANewPlainTextGetsTheFontSpacingAndOrientation)
{
    // Idle, the tabs edit what new texts get.
    typeIntoCombo(font().sizeCombo(), QStringLiteral("20"));
    typeIntoCombo(font().lineSpacingCombo(), QStringLiteral("1.5"));
    QTest::mouseClick(font().italicToggle(), Qt::LeftButton);
    QTest::mouseClick(orient().verticalBox(), Qt::LeftButton);
    // The vertical click has to come first: the release test finds this box disabled while
    // vertical is not selected, and a disabled widget ignores clicks.
    QTest::mouseClick(orient().rightToLeftBox(), Qt::LeftButton);

    const auto text = made(QStringLiteral("Text"));
    ASSERT_TRUE(text);
    ObjectConfigurerRegistry::applyCurrentStyle(text);
    EXPECT_EQ(text->getPointFont(), font().getCurrentFont());
    // 20 and 1.5 are exact as floats, so plain equality is enough here and for the line spacing.
    EXPECT_EQ(text->getPointFont().size(), 20.0f);
    EXPECT_TRUE(text->getPointFont().isItalic());
    EXPECT_EQ(text->getLineSpacing(), 1.5f);
    EXPECT_TRUE(text->isVertical());
    EXPECT_TRUE(text->isLeftToRightColumns());
    EXPECT_TRUE(text->isAntiAliasing());

    // Text art gets the general style only.
    const auto art = made(QStringLiteral("TextArt"));
    ASSERT_TRUE(std::dynamic_pointer_cast<XTextArt>(art));
    // Taken before the style is applied, so the comparison shows whether the font was touched. The
    // tabs still hold size 20, spacing 1.5 and vertical, yet the art must keep its own font,
    // spacing 1.0 and horizontal lines.
    const TextFont artFont = art->getPointFont();
    ObjectConfigurerRegistry::applyCurrentStyle(art);
    EXPECT_EQ(art->getPointFont(), artFont);
    EXPECT_EQ(art->getLineSpacing(), 1.0f);
    EXPECT_FALSE(art->isVertical());
    // With no element configured, the typing and clicking above must leave no record.
    EXPECT_TRUE(undoManager().getUndoList().isEmpty());
}

TEST_F(TextTabsTest, ConfiguringATextLoadsTheTextEditorsAndReleaseLetsItGo)
{
    auto text = made(QStringLiteral("Text"));
    // The size of 28 and the vertical flag are set before configure(), so the editors can show
    // them only by reading the element.
    text->setFont(false, TextFont(QStringLiteral("DejaVu Sans"), true, true, 28.0f));
    text->setVertical(true);
    add(text);
    ObjectConfigurerRegistry::configure(text, tool.get());
    EXPECT_EQ(font().getElement(), text);
    EXPECT_EQ(font().getCurrentFont(), text->getPointFont());
    EXPECT_EQ(font().sizeCombo()->currentText(), QStringLiteral("28"));
    EXPECT_EQ(TextPathEditor::getInstance()->getElement(), text);
    EXPECT_TRUE(TextPathEditor::getInstance()->isEnabled());
    EXPECT_EQ(orient().getElement(), text);
    EXPECT_TRUE(orient().isVerticalSelected());
    EXPECT_TRUE(orient().isRightToLeftEnabled());

    // A choice on the tab changes the configured text.
    typeIntoCombo(font().sizeCombo(), QStringLiteral("36"));
    EXPECT_EQ(text->getPointFont().size(), 36.0f);
    // Exactly one record: configuring added none and the typed size added one.
    ASSERT_EQ(undoManager().getUndoList().size(), 1);

    ObjectConfigurerRegistry::release(QStringLiteral("Text"));
    EXPECT_EQ(font().getElement(), nullptr);
    EXPECT_EQ(TextPathEditor::getInstance()->getElement(), nullptr);
    EXPECT_EQ(orient().getElement(), nullptr);
    EXPECT_FALSE(orient().isVerticalSelected());
    EXPECT_FALSE(orient().isRightToLeftEnabled());
    // Typing after the release must reach nobody: the text stays at 36 and the list at one record,
    // which shows that the editor dropped the element and did not just reset its display.
    typeIntoCombo(font().sizeCombo(), QStringLiteral("8"));
    EXPECT_EQ(text->getPointFont().size(), 36.0f);
    EXPECT_EQ(undoManager().getUndoList().size(), 1);
}

TEST_F(TextTabsTest, NotationTextDisablesTheTextPathAndOrientation)
{
    auto text = made(QStringLiteral("Text"));
    text->setText(QStringLiteral("\\sum{k}"));
    // The syntax flag is set before configure(), since the expectations below describe the state
    // right after loading.
    text->setSyntax(true);
    ObjectConfigurerRegistry::configure(text, tool.get());
    EXPECT_FALSE(TextPathEditor::getInstance()->isEnabled());
    EXPECT_FALSE(orient().isVerticalEnabled());
    EXPECT_FALSE(orient().isRightToLeftEnabled());

    // A plain text loaded straight after the notation text must enable the controls again, without
    // a release in between.
    ObjectConfigurerRegistry::configure(made(QStringLiteral("Text")), tool.get());
    EXPECT_TRUE(TextPathEditor::getInstance()->isEnabled());
    EXPECT_TRUE(orient().isVerticalEnabled());
}

TEST_F(TextTabsTest, AGroupBindsTheFontEditorUntilReleased)
{
    auto group = std::make_shared<XCompound>();
    auto member = made(QStringLiteral("Text"));
    group->addChild(member);
    add(group);
    ObjectConfigurerRegistry::configure(group, tool.get());
    // The editor holds the group itself, not its child; the bold click below still has to reach
    // the child's font.
    EXPECT_EQ(font().getElement(), group);
    QTest::mouseClick(font().boldToggle(), Qt::LeftButton);
    EXPECT_TRUE(member->getPointFont().isBold());
    EXPECT_EQ(undoManager().getUndoPresentationName(), QStringLiteral("Undo Text Font (1)"));

    ObjectConfigurerRegistry::release(QStringLiteral("Group"));
    EXPECT_EQ(font().getElement(), nullptr);
}
