// Undo, redo and purge through the editor, and the labels they keep.
#include "EditorTestSupport.h"

#include "action/configurer/ToolEditorRegistry.h"
#include "xundo/UndoManager.h"

#include <QAction>
#include <QTest>
#include <QToolButton>

namespace {

// Starts each test with a bound window, a document marked as saved, a visible editor and a logging
// tool in use. Undo and redo cancel that tool first, so "cancel" entries in the log show the order
// of the steps.
class UndoRedoTest : public EditorTest
{
protected:
    void SetUp() override
    {
        frame = openWindow();
        editor().setWorkingCanvasFrame(frame);
        // Binding leaves Save enabled, so the flag is cleared here; otherwise a later unsaved
        // state would prove nothing.
        editor().setDocumentModified(false);
        editor().move(0, 0);
        editor().show();
        ToolEditorRegistry::showEditorFor(tool.get());
    }

    // This is the manager of the first window, even after a test has bound another one.
    UndoManager &manager() { return *frame->getUndoManager(); }
    void push(const QString &name) { manager().addEdit(std::make_shared<NamedAtom>(log, name)); }

    // Text and enabled state of the item, tooltip and state of the button.
    void expectUndo(const QString &label, bool enabled)
    {
        EXPECT_EQ(editor().getUndoItem()->text(), label);
        EXPECT_EQ(editor().getUndoButton()->toolTip(), label);
        EXPECT_EQ(editor().getUndoItem()->isEnabled(), enabled) << label;
        EXPECT_EQ(editor().getUndoButton()->isEnabled(), enabled) << label;
    }
    void expectRedo(const QString &label, bool enabled)
    {
        EXPECT_EQ(editor().getRedoItem()->text(), label);
        EXPECT_EQ(editor().getRedoButton()->toolTip(), label);
        EXPECT_EQ(editor().getRedoItem()->isEnabled(), enabled) << label;
        EXPECT_EQ(editor().getRedoButton()->isEnabled(), enabled) << label;
    }

    // `log` belongs to the base class and is built before this member, so the tool and the records
    // write into the same list.
    std::shared_ptr<CancelLoggingTool> tool = std::make_shared<CancelLoggingTool>(log);
    CanvasInternalFrame *frame = nullptr;
};

TEST_F(UndoRedoTest, UndoAndRedoMoveTheRecordAndKeepTheLabels)
{
    push(QStringLiteral("Rectangle"));
    expectUndo(QStringLiteral("Undo Rectangle (1)"), true);
    expectRedo(QStringLiteral("Redo"), false);
    EXPECT_TRUE(editor().isDocumentSaved()) << "pushing alone does not touch Save";

    QTest::mouseClick(editor().getUndoButton(), Qt::LeftButton);
    // The tool lets go of its operation before the record is undone.
    EXPECT_EQ(*log, (QStringList{"cancel", "undo Rectangle"}));
    expectUndo(QStringLiteral("Undo"), false);
    expectRedo(QStringLiteral("Redo Rectangle (1)"), true);
    EXPECT_FALSE(editor().isDocumentSaved());
    EXPECT_TRUE(editor().getSaveCopyButton()->isEnabled());

    // Marked as saved again, so that the check after the redo shows the redo's own effect on Save.
    editor().setDocumentModified(false);
    editor().getRedoItem()->trigger();
    EXPECT_EQ(*log, (QStringList{"cancel", "undo Rectangle", "cancel", "redo Rectangle"}));
    expectUndo(QStringLiteral("Undo Rectangle (1)"), true);
    expectRedo(QStringLiteral("Redo"), false);
    EXPECT_FALSE(editor().isDocumentSaved());

    push(QStringLiteral("Ellipse"));
    // Of two records one is undone, leaving one on each side; the number in each label counts the
    // records on that side.
    editor().getUndoItem()->trigger();
    expectUndo(QStringLiteral("Undo Rectangle (1)"), true);
    expectRedo(QStringLiteral("Redo Ellipse (1)"), true);

    log->clear();
    editor().getPurgeItem()->trigger();
    // Rectangle is still undoable and Ellipse redoable, so purging disposes of the undo side
    // before the redo side.
    EXPECT_EQ(*log, (QStringList{"dispose Rectangle", "dispose Ellipse"}));
    expectUndo(QStringLiteral("Undo"), false);
    expectRedo(QStringLiteral("Redo"), false);
}

TEST_F(UndoRedoTest, EmptyListsAndAFailingToolStillEnableSave)
{
    // Nothing to undo: the tool is reset and the save entries enabled.
    editor().undoLastEdit();
    EXPECT_EQ(*log, QStringList{"cancel"});
    EXPECT_FALSE(editor().isDocumentSaved());

    editor().setDocumentModified(false);
    push(QStringLiteral("Rectangle"));
    tool->failOnCancel = true;
    editor().undoLastEdit();
    // The first "cancel" comes from the undo on the empty list, the second from the tool just
    // before it throws. The record is undone all the same, and no message is shown.
    EXPECT_EQ(*log, (QStringList{"cancel", "cancel", "undo Rectangle"}));
    EXPECT_FALSE(editor().isDocumentSaved());
    EXPECT_TRUE(prompts->isEmpty()) << prompts->join(QLatin1Char('\n'));
}

TEST_F(UndoRedoTest, LabelsComeFromTheWorkingWindow)
{
    push(QStringLiteral("Rectangle"));
    CanvasInternalFrame *second = openWindow();
    editor().setWorkingCanvasFrame(second);
    expectUndo(QStringLiteral("Undo"), false);

    // The first window's manager still reports to the editor.
    push(QStringLiteral("Ellipse"));
    expectUndo(QStringLiteral("Undo"), false);
    expectRedo(QStringLiteral("Redo"), false);

    second->getUndoManager()->addEdit(std::make_shared<NamedAtom>(log, QStringLiteral("Line")));
    expectUndo(QStringLiteral("Undo Line (1)"), true);

    // Undo works on the working window only.
    editor().undoLastEdit();
    EXPECT_EQ(log->last(), QStringLiteral("undo Line"));
    // Rectangle and Ellipse are both still there: the undo took Line from the second window.
    EXPECT_EQ(manager().getUndoList().size(), 2);

    editor().setWorkingCanvasFrame(frame);
    // Binding again reads the labels afresh, including the record pushed while this window was not
    // bound.
    expectUndo(QStringLiteral("Undo Ellipse (2)"), true);
    expectRedo(QStringLiteral("Redo"), false);
}

} // namespace
