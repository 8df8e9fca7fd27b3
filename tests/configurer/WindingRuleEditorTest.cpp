// The winding-rule tab on a shape configured by a tool.
#include "ConfigurerTestSupport.h"

#include "action/configurer/ObjectConfigurerRegistry.h"
#include "gui/ObjectEditTabbedPane.h"
#include "gui/configurer/WindingRuleEditor.h"
#include "xcomponent/XCompound.h"
#include "xundo/UndoManager.h"

#include <QRadioButton>
#include <QTest>

namespace {

class WindingRuleEditorTest : public DocumentTest
{
protected:
    WindingRuleEditor &editor() const { return *WindingRuleEditor::getInstance(); }
    void showTab()
    {
        // Brings the editor's tab to the front and lets pending events run, so the buttons are
        // shown before a test clicks them.
        pane()->setCurrentWidget(&editor());
        QCoreApplication::processEvents();
    }
};

} // namespace

TEST_F(WindingRuleEditorTest, StartsWithNonZeroAndBothChoicesDisabled)
{
    EXPECT_EQ(editor().nonZeroButton()->text(), QStringLiteral("nonzero  (recommended)"));
    EXPECT_EQ(editor().evenOddButton()->text(), QStringLiteral("evenodd"));
    EXPECT_TRUE(editor().nonZeroButton()->isChecked());
    EXPECT_FALSE(editor().nonZeroButton()->isEnabled());
    EXPECT_FALSE(editor().evenOddButton()->isEnabled());
    // Rules are plain numbers here: 1 is nonzero and 0 is even-odd.
    EXPECT_EQ(editor().getChosenRule(), 1);
}

TEST_F(WindingRuleEditorTest, ChoosingTheRuleItHasAlreadyIsRecordedToo)
{
    // The last argument makes the shape even-odd, the opposite of the editor's unloaded choice, so
    // the checked button below must come from loading.
    const auto shape = makeRectangle(20, 20, 80, 60, colorPaint(Qt::red), 0);
    add(shape);
    ObjectConfigurerRegistry::configure(shape, tool.get());
    showTab();
    EXPECT_TRUE(editor().evenOddButton()->isChecked());
    EXPECT_TRUE(editor().nonZeroButton()->isEnabled());
    EXPECT_EQ(editor().getChosenRule(), 0);

    // Clicking a checked radio button does not toggle it, so the record can come only from
    // reacting to the click itself.
    QTest::mouseClick(editor().evenOddButton(), Qt::LeftButton);
    ASSERT_EQ(undoManager().getUndoList().size(), 1);
    EXPECT_EQ(undoManager().getUndoList().first()->getPresentationName(), QStringLiteral("Winding-Rule"));
    EXPECT_TRUE(frame->isDocumentModified());
    // Old and new rule are both even-odd.
    undoManager().undo();
    EXPECT_EQ(shape->getShape().getWindingRule(), 0);
    undoManager().redo();
    EXPECT_EQ(shape->getShape().getWindingRule(), 0);

    QTest::mouseClick(editor().nonZeroButton(), Qt::LeftButton);
    EXPECT_EQ(shape->getShape().getWindingRule(), 1);
    // The transformed outline has to follow as well, not just the shape it is derived from.
    EXPECT_EQ(shape->getTransformedShape().getWindingRule(), 1);
    // Undo and redo above left the first record in place, so this choice adds the second.
    EXPECT_EQ(undoManager().getUndoList().size(), 2);
    undoManager().undo();
    EXPECT_EQ(shape->getShape().getWindingRule(), 0);
}

TEST_F(WindingRuleEditorTest, LoadingChangesNothingAndAClearedEditorEditsNothing)
{
    const auto shape = makeRectangle(20, 20, 80, 60, colorPaint(Qt::red), 0);
    add(shape);
    editor().load(shape, tool.get());
    EXPECT_EQ(shape->getShape().getWindingRule(), 0);
    EXPECT_TRUE(undoManager().getUndoList().isEmpty());

    editor().clear();
    // Clearing returns the choice to nonzero, but this must not be written to the shape, which is
    // still even-odd below.
    EXPECT_TRUE(editor().nonZeroButton()->isChecked());
    EXPECT_EQ(editor().getElement(), nullptr);
    // A click reaching the cleared editor changes only its choice.
    editor().setControlsEnabled(true);
    QTest::mouseClick(editor().evenOddButton(), Qt::LeftButton);
    EXPECT_EQ(editor().getChosenRule(), 0);
    EXPECT_EQ(shape->getShape().getWindingRule(), 0);
    // The shape was even-odd before the click too, so the empty list is what proves that nothing
    // was written.
    EXPECT_TRUE(undoManager().getUndoList().isEmpty());
    editor().clear();

    // Only shapes have a winding rule.
    editor().load(std::make_shared<XCompound>(), tool.get());
    // Loading an unsuitable element leaves the editor as if cleared, without an element and with
    // its choices disabled.
    EXPECT_EQ(editor().getElement(), nullptr);
    EXPECT_FALSE(editor().evenOddButton()->isEnabled());
}
