// The orientation tab: its two boxes, their enabling, and the record of
// each flag it changes.
#include "ConfigurerTestSupport.h"

#include "gui/configurer/TextOrientEditor.h"
#include "xcomponent/XText.h"
#include "xundo/UndoManager.h"

#include <QCheckBox>
#include <QTest>
#include <QVBoxLayout>

namespace {

// Shows the editor inside a real window so that the tests can work its boxes with mouse clicks.
// The right-to-left box stands for the opposite of the text's isLeftToRightColumns() flag, so a
// checked box goes with a false flag.
class TextOrientEditorTest : public DocumentTest
{
protected:
    TextOrientEditorTest()
    {
        auto *layout = new QVBoxLayout(&host);
        layout->addWidget(&editor);
        host.show();
    }
    // The layout made host the parent of editor, and a QWidget deletes its children. As editor is
    // a member and not a heap object, it is taken out of host before the members are destroyed.
    ~TextOrientEditorTest() override { editor.setParent(nullptr); }

    std::shared_ptr<XText> boundText(bool vertical, bool leftToRight)
    {
        auto text = makeText(QStringLiteral("Columns\nof text"));
        text->setVertical(vertical);
        text->setLeftToRightColumns(leftToRight);
        add(text);
        // Bound last, after both flags are set, so that the boxes load them and no click is needed
        // to reach the starting state.
        editor.setTarget(tool.get(), text);
        return text;
    }
    void clickVertical() { QTest::mouseClick(editor.verticalBox(), Qt::LeftButton); }
    void clickRightToLeft() { QTest::mouseClick(editor.rightToLeftBox(), Qt::LeftButton); }

    QWidget host;
    TextOrientEditor editor;
};

} // namespace

TEST_F(TextOrientEditorTest, StartsHorizontalWithRightToLeftOnAndDisabled)
{
    // The trailing spaces belong to the label, and the comparison is exact.
    EXPECT_EQ(editor.verticalBox()->text(), QStringLiteral("orient vertically          "));
    EXPECT_EQ(editor.rightToLeftBox()->text(), QStringLiteral("writing from right to left"));
    EXPECT_FALSE(editor.isVerticalSelected());
    EXPECT_TRUE(editor.isVerticalEnabled());
    // The box is checked while disabled: its state is kept ready for the moment vertical is
    // switched on.
    EXPECT_TRUE(editor.isRightToLeftSelected());
    EXPECT_FALSE(editor.isRightToLeftEnabled());
    EXPECT_EQ(editor.sizeHint(), QSize(336, 29));
}

TEST_F(TextOrientEditorTest, VerticalTurnsTheTextAndEnablesRightToLeft)
{
    const auto text = boundText(false, false);
    EXPECT_FALSE(editor.isRightToLeftEnabled());
    // Kept to show that turning the text also changes its layout, and that undo brings back
    // exactly the same rectangle.
    const QRect horizontal = text->getBounds();

    clickVertical();
    EXPECT_TRUE(editor.isRightToLeftEnabled());
    EXPECT_TRUE(text->isVertical());
    EXPECT_NE(text->getBounds(), horizontal);
    // An assertion that stops the test, because first() on the next line needs a list that is not
    // empty.
    ASSERT_EQ(undoManager().getUndoList().size(), 1);
    EXPECT_EQ(undoManager().getUndoList().first()->getPresentationName(), QStringLiteral("Text Orient"));
    EXPECT_TRUE(frame->isDocumentModified());
    undoManager().undo();
    EXPECT_FALSE(text->isVertical());
    EXPECT_EQ(text->getBounds(), horizontal);
    undoManager().redo();
    EXPECT_TRUE(text->isVertical());

    // Off again: right-to-left is disabled and keeps its state.
    clickRightToLeft();
    // Unchecked on purpose, so that the state differs from the initial one. If switching vertical
    // off and on reset the box, the last check of this test would find it checked.
    ASSERT_FALSE(editor.isRightToLeftSelected());
    clickVertical();
    EXPECT_FALSE(text->isVertical());
    EXPECT_FALSE(editor.isRightToLeftEnabled());
    EXPECT_FALSE(editor.isRightToLeftSelected());
    clickVertical();
    EXPECT_TRUE(editor.isRightToLeftEnabled());
    EXPECT_FALSE(editor.isRightToLeftSelected());
}

TEST_F(TextOrientEditorTest, RightToLeftSetsTheColumnDirectionWithItsOwnRecord)
{
    // Left-to-right columns are true here, so the right-to-left box loads unchecked; it can be
    // clicked because the text is vertical.
    const auto text = boundText(true, true);
    EXPECT_TRUE(editor.isVerticalSelected());
    EXPECT_FALSE(editor.isRightToLeftSelected());
    ASSERT_TRUE(editor.isRightToLeftEnabled());

    clickRightToLeft();
    // Checking the box clears the left-to-right flag. Vertical must stay as it was, since each box
    // writes its own flag.
    EXPECT_FALSE(text->isLeftToRightColumns());
    EXPECT_TRUE(text->isVertical());
    ASSERT_EQ(undoManager().getUndoList().size(), 1);
    // Both boxes record under the same name, so the name alone does not tell which flag a step
    // changes.
    EXPECT_EQ(undoManager().getUndoList().first()->getPresentationName(), QStringLiteral("Text Orient"));
    undoManager().undo();
    EXPECT_TRUE(text->isLeftToRightColumns());
    EXPECT_TRUE(text->isVertical());
    undoManager().redo();
    EXPECT_FALSE(text->isLeftToRightColumns());
}

TEST_F(TextOrientEditorTest, NotationTextDisablesBothBoxesShowingItsFlags)
{
    // This text is bound without being added to the document; binding does not depend on that.
    auto text = makeText(QStringLiteral("\\sum{x}"));
    text->setVertical(true);
    text->setSyntax(true);
    // Makes sure the text really counts as markup. Without that the disabled boxes below would
    // prove nothing.
    ASSERT_TRUE(text->isLaidOutAsMarkup());
    editor.setTarget(tool.get(), text);
    EXPECT_TRUE(editor.isVerticalSelected());
    EXPECT_TRUE(editor.isRightToLeftSelected());
    EXPECT_FALSE(editor.isVerticalEnabled());
    // For a plain vertical text this box would be enabled; the markup layout overrides that rule.
    EXPECT_FALSE(editor.isRightToLeftEnabled());

    // A plain text enables them again.
    boundText(false, false);
    EXPECT_TRUE(editor.isVerticalEnabled());
    EXPECT_FALSE(editor.isRightToLeftEnabled());
}

TEST_F(TextOrientEditorTest, WithoutATextClicksOnlyChangeTheBoxes)
{
    const auto text = boundText(false, false);
    // After this the boxes still react to clicks, and right-to-left still follows vertical, but
    // the text bound before must no longer change.
    editor.clearTarget();
    EXPECT_EQ(editor.getElement(), nullptr);
    clickVertical();
    EXPECT_TRUE(editor.isVerticalSelected());
    EXPECT_TRUE(editor.isRightToLeftEnabled());
    clickRightToLeft();
    EXPECT_FALSE(editor.isRightToLeftSelected());
    EXPECT_FALSE(text->isVertical());
    EXPECT_TRUE(undoManager().getUndoList().isEmpty());

    // clearTarget switches vertical off.
    editor.clearTarget();
    EXPECT_FALSE(editor.isVerticalSelected());
    EXPECT_FALSE(editor.isRightToLeftEnabled());
    // The vertical box can also be switched off and on from outside, with no text bound.
    editor.setVerticalEnabled(false);
    EXPECT_FALSE(editor.isVerticalEnabled());
    editor.setVerticalEnabled(true);
    EXPECT_TRUE(editor.isVerticalEnabled());
}

TEST_F(TextOrientEditorTest, CopyToSetsBothFlagsWithoutARecord)
{
    // From the initial state (vertical off, right-to-left on) the two clicks give vertical on and
    // right-to-left off, so copyTo must set both flags to true.
    clickVertical();
    clickRightToLeft();
    auto text = makeText(QStringLiteral("New"));
    editor.copyTo(text);
    EXPECT_TRUE(text->isVertical());
    EXPECT_TRUE(text->isLeftToRightColumns());
    // The copied flags must also have led to a vertical layout with a usable distance between
    // columns.
    EXPECT_GT(text->columnPitch(), 0);
    EXPECT_TRUE(undoManager().getUndoList().isEmpty());
}
