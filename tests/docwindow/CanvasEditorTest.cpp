// The canvas editor's document state and its owner.
#include "DocWindowTestSupport.h"

#include "gui/CanvasEditor.h"

#include <QAction>
#include <QComboBox>
#include <QSignalSpy>
#include <QToolButton>

namespace {

class CanvasEditorTest : public DocWindowTest
{
};

// Runs without the fixture because it has to begin with no owner, when getInstance() gives null.
// The editor appears on the first call while an owner lives, and later calls return the same one.
TEST(CanvasEditorOwnerTest, TheOwnerMakesTheEditorOnFirstUseAndDestroysIt)
{
    EXPECT_EQ(CanvasEditor::getInstance(), nullptr);
    QPointer<CanvasEditor> editor;
    {
        ApplicationOwner owner;
        EXPECT_EQ(ApplicationOwner::instance(), &owner);
        editor = CanvasEditor::getInstance();
        ASSERT_FALSE(editor.isNull());
        EXPECT_EQ(CanvasEditor::getInstance(), editor.data());
    }
    // QPointer turns null when its object is destroyed, so this shows that the editor went with
    // its owner.
    EXPECT_TRUE(editor.isNull());
    EXPECT_EQ(ApplicationOwner::instance(), nullptr);
    EXPECT_EQ(CanvasEditor::getInstance(), nullptr);
}

TEST_F(CanvasEditorTest, PercentZoomRoundsHalfUpWithoutAskingTheBox)
{
    CanvasEditor *editor = CanvasEditor::getInstance();
    QComboBox *box = editor->getZoomBox();
    // Connected before the first change, so that an edit signal from any of the cases would be
    // counted.
    QSignalSpy edits(box, &QComboBox::editTextChanged);
    struct Case
    {
        float factor;
        const char *text;
    };
    // Exact halves tell the rounding rule: 12.5 gives 13 and 37.5 gives 38, where rounding halves
    // to even would give 12 for the first. The two fractions are about 113.77 and 54.39 percent.
    const Case cases[] = {{983.0f / 864.0f, "114%"}, {483.0f / 888.0f, "54%"}, {1.0f, "100%"},
                          {0.125f, "13%"},           {0.375f, "38%"},          {12.0f, "1200%"}};
    for (const Case &c : cases) {
        editor->setPercentZoom(c.factor);
        EXPECT_EQ(box->currentText(), QLatin1String(c.text));
    }
    EXPECT_EQ(edits.size(), 0) << "the box's own handlers do not hear the editor";
    EXPECT_FALSE(editor->isUpdatingZoomBox());
}

TEST_F(CanvasEditorTest, ZoomBoxAndSaveEntries)
{
    CanvasEditor *editor = CanvasEditor::getInstance();
    QComboBox *box = editor->getZoomBox();
    EXPECT_TRUE(box->isEditable());
    EXPECT_EQ(box->count(), 16);
    EXPECT_EQ(box->itemText(6), QStringLiteral("Fit Page"));
    EXPECT_EQ(box->itemText(8), QStringLiteral("Fit Width"));
    EXPECT_EQ(box->size(), QSize(60, 20));
    EXPECT_EQ(box->toolTip(), QStringLiteral("Zoom canvas"));
    EXPECT_EQ(editor->getSaveButton()->toolTip(), QStringLiteral("Save"));
    EXPECT_EQ(editor->getSaveItem()->text(), QStringLiteral("Save..."));
    EXPECT_EQ(editor->getSaveItem()->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));
    // With nothing modified yet the document counts as saved, the menu entry is disabled and
    // saveProject() reports false.
    EXPECT_TRUE(editor->isDocumentSaved());
    EXPECT_FALSE(editor->getSaveItem()->isEnabled());
    EXPECT_FALSE(editor->saveProject());
}

TEST_F(CanvasEditorTest, ModifiedFlagDrivesSaveAndTheCanvas)
{
    CanvasEditor *editor = CanvasEditor::getInstance();
    EXPECT_FALSE(editor->hasWorkingCanvas());
    EXPECT_EQ(editor->getWorkingCanvasFrame(), nullptr);
    openWindow();
    editor->setWorkingCanvasFrame(frame);
    EXPECT_TRUE(editor->hasWorkingCanvas());
    EXPECT_EQ(editor->getWorkingCanvasFrame(), frame.data());

    // One call has to reach the saved state, the button, the menu entry and the change notifier of
    // the working canvas. Clearing the flag takes the same way back.
    editor->setDocumentModified(true);
    EXPECT_FALSE(editor->isDocumentSaved());
    EXPECT_TRUE(editor->getSaveButton()->isEnabled());
    EXPECT_TRUE(editor->getSaveItem()->isEnabled());
    EXPECT_TRUE(canvas().getNotifier().hasChanged());

    editor->setDocumentModified(false);
    EXPECT_TRUE(editor->isDocumentSaved());
    EXPECT_FALSE(editor->getSaveItem()->isEnabled());
    EXPECT_FALSE(canvas().getNotifier().hasChanged());

    // Closing shows in two steps: hasWorkingCanvas() is false at once, while the frame is seen to
    // be gone after flushDeletes(). In between, the modified flag must still be settable without a
    // canvas to tell.
    frame->dispose();
    EXPECT_FALSE(editor->hasWorkingCanvas()) << "a closed window is no working canvas";
    editor->setDocumentModified(true);
    EXPECT_FALSE(editor->isDocumentSaved());
    flushDeletes();
    EXPECT_EQ(editor->getWorkingCanvasFrame(), nullptr);
}

} // namespace
