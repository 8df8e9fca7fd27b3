/*
 * Simulated mouse events drive the two text tools on a canvas while scripted answers stand in for
 * the text dialog. A test picks a tool by key, fills `prompts->textInputs`, and only then clicks,
 * since the click leads to the dialog that takes the next answer. The outcome is read back from
 * the page order, the undo name, the tool's edit mode and the canvas's XOR rectangles. The re-edit
 * tests share a fixture that has already placed one text, so their undo counts start from that
 * single record.
 */
#include "support/PlacingToolFixture.h"

#include "action/ActionDrawText.h"
#include "action/OrderPopupMenu.h"
#include "action/TextArtTool.h"
#include "filter/FilterDefinition.h"
#include "gui/TextInputDialog.h"
#include "gui/TextInputPane.h"
#include "gui/configurer/GeneralStyleEditor.h"
#include "paint/ColorPaintAgent.h"
#include "xcomponent/XShape.h"
#include "xcomponent/XText.h"
#include "xcomponent/XTextArt.h"

#include <QMouseEvent>
#include <QPushButton>
#include <QToolButton>
#include <QTest>

namespace {

using TextInput = ScriptedPrompter::TextInput;

// The first test expects a translation by exactly (100, 100), so its literal has to change along
// with this point.
const QPoint placePoint(100, 100);

class TextToolTest : public PlacingToolTest
{
protected:
    // The cast gives null when the chosen tool is of another class, which is why callers assert
    // the result first. Both the text and the text art key are expected to yield an
    // ActionDrawText.
    ActionDrawText *chooseText(const QString &key = ActionDrawText::key())
    {
        return dynamic_cast<ActionDrawText *>(choose(key));
    }

    // Null means either an index past the end or an element that is not a text, such as the shapes
    // at 0 and 2 in TextReEdit. The index must not be negative.
    std::shared_ptr<XText> textAt(qsizetype index) const
    {
        return index < elements().size() ? std::dynamic_pointer_cast<XText>(elements().at(index)) : nullptr;
    }

    // A point inside the text's hit bounds, off its handles and centre.
    static QPoint insideOffHandles(const QRect &bounds)
    {
        // A quarter of the way across and halfway down: bounds of (100, 80, 40, 20) give (110,
        // 90), well left of the centre, where a press would start a move.
        return QPoint(bounds.x() + bounds.width() / 4, bounds.y() + bounds.height() / 2);
    }

    // Counts over the whole life of `prompts->dialogs`, so a caller compares with a running total
    // or clears the list first. Runs of other dialogs are skipped by name.
    int dialogRuns() const
    {
        return int(std::count_if(prompts->dialogs.cbegin(), prompts->dialogs.cend(), [](const auto &run) {
            return run.first == QStringLiteral("runTextInputDialog");
        }));
    }
};

TEST_F(TextToolTest, ConfirmedTextIsPlacedAtTheClickWithTheCurrentStyleAndStaysInEditMode)
{
    struct Row
    {
        QString key;
        QString typeName;
        QString undoName;
        // Whether the kind comes with an outline paint, which the current
        // style then replaces; a kind without keeps none.
        bool outlined;
    };
    // Both tools go through the same steps; only the type name, the undo name and the outline
    // differ.
    const QList<Row> rows = {
        {ActionDrawText::key(), QStringLiteral("Text"), QStringLiteral("Undo Text (1)"), false},
        {TextArtTool::key(), XTextArt::typeName(), QStringLiteral("Undo Text Art (1)"), true},
    };
    // Expected number of dialog runs so far. It carries over between rows because the dialog list
    // is not cleared.
    int runs = 0;
    for (const Row &row : rows) {
        SCOPED_TRACE(row.key.toStdString());
        // Takes away what the previous row placed. Without this, index 0 would still be the old
        // element and the undo name would not read "(1)".
        page->getElementOrder().clear();
        undoManager.discardAllEdits();
        const auto red = std::make_shared<ColorPaintAgent>(QColor(Qt::red));
        GeneralStyleEditor::getInstance()->setCurrentFillPaint(red);
        ActionDrawText *text = chooseText(row.key);
        ASSERT_TRUE(text);
        QList<bool> pressRunning;
        // Notes at the moment the dialog runs whether a mouse press is still being handled. The
        // lambda refers to this row's local list, so it is removed at the end of the row.
        prompts->onTextInput = [&](const std::shared_ptr<XText> &) { pressRunning.append(pressWatch.inPress); };
        prompts->textInputs = {TextInput{{QStringLiteral("Hello")}, 0}};

        // The dialog waits until the press handler has returned.
        QTest::mousePress(&canvas, Qt::LeftButton, Qt::NoModifier, placePoint);
        // The press has returned but the count is still the old one; the dialog is only expected
        // once settle() has run.
        EXPECT_EQ(dialogRuns(), runs);
        settle();
        // One entry shows that the dialog ran once, and its value that it ran outside the press
        // handler.
        EXPECT_EQ(pressRunning, QList<bool>{false});

        ASSERT_EQ(elements().size(), 1);
        const std::shared_ptr<XText> placed = textAt(0);
        ASSERT_TRUE(placed);
        EXPECT_EQ(placed->getTypeName(), row.typeName);
        EXPECT_EQ(placed->getText(), QStringLiteral("Hello"));
        EXPECT_EQ(placed->getTransform(), QTransform::fromTranslate(100, 100));
        // Compares pointers: the placed text holds the very paint object set as current, not an
        // equal one.
        EXPECT_EQ(placed->getFillPaint(), red);
        EXPECT_EQ(placed->getStrokePaint(),
                  row.outlined ? GeneralStyleEditor::getInstance()->getCurrentBrushPaint() : nullptr);
        EXPECT_EQ(undoManager.getUndoPresentationName(), row.undoName);
        EXPECT_TRUE(text->isEditMode());
        EXPECT_EQ(messageLine.text(), text->getEditHint());
        EXPECT_EQ(canvas.getXorRects(), QList<QRect>{placed->getHitBounds()});

        // The release of that press comes after the dialog and changes nothing.
        release(placePoint);
        EXPECT_EQ(elements().size(), 1);
        EXPECT_EQ(undoManager.getUndoPresentationName(), row.undoName);
        EXPECT_TRUE(text->isEditMode());
        // The increment comes inside the comparison: the first row expects 1, the second 2. A
        // dialog opened again by the release would show up here.
        EXPECT_EQ(dialogRuns(), ++runs);
        prompts->onTextInput = nullptr;
    }
}

TEST_F(TextToolTest, CancelledOrEmptyNewTextLeavesNothing)
{
    struct Row
    {
        const char *name;
        TextInput input;
    };
    // In each input the strings are entered in turn and the last one counts; the number is the
    // answer, 0 for confirmed and -1 for cancelled. "Typed and cleared" therefore confirms an
    // empty text although "abc" was there before.
    const QList<Row> rows = {
        {"cancelled untouched", TextInput{{}, -1}},
        {"cancelled after typing", TextInput{{QStringLiteral("abc")}, -1}},
        {"confirmed empty", TextInput{{QString()}, 0}},
        {"typed and cleared", TextInput{{QStringLiteral("abc"), QString()}, 0}},
    };
    // One tool serves all rows, so an abandoned placement also has to leave it ready for the next
    // click.
    ActionDrawText *text = chooseText();
    ASSERT_TRUE(text);
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        prompts->textInputs = {row.input};
        click(placePoint);
        EXPECT_TRUE(elements().isEmpty());
        // Not even a placement followed by a removal may be recorded, as either would make undo
        // available.
        EXPECT_FALSE(undoManager.canUndo());
        EXPECT_FALSE(text->isEditMode());
        EXPECT_TRUE(canvas.getXorRects().isEmpty());
        EXPECT_EQ(overlayItems(), 0);
    }
}

TEST_F(TextToolTest, EachPlacementIsANewCopyAndTheCommittedTextIsNotTheNextTemplate)
{
    ActionDrawText *text = chooseText();
    ASSERT_TRUE(text);
    // Answers are used in order, one for each click.
    prompts->textInputs = {TextInput{{QStringLiteral("one")}, 0}, TextInput{{QStringLiteral("two")}, 0}};
    click(placePoint);
    // Lies away from the first text, so the click places another one instead of acting on the text
    // in edit mode.
    click({300, 250});
    ASSERT_EQ(elements().size(), 2);
    EXPECT_NE(textAt(0)->getId(), textAt(1)->getId());
    EXPECT_EQ(textAt(0)->getText(), QStringLiteral("one"));
    EXPECT_EQ(textAt(1)->getText(), QStringLiteral("two"));
    EXPECT_EQ(undoManager.getUndoPresentationName(), QStringLiteral("Undo Text (2)"));
    text->resetAction();
    // After the reset the tool must hold a different element from the one on the page; sharing it
    // would let the next placement alter a committed text.
    EXPECT_NE(text->getElement(), textAt(1));
    EXPECT_FALSE(text->isEditMode());
    EXPECT_TRUE(canvas.getXorRects().isEmpty());
}

TEST_F(TextToolTest, TheFilterIsOffDuringTheDialogAndTheSameObjectComesBack)
{
    ActionDrawText *text = chooseText();
    ASSERT_TRUE(text);
    const auto filter = std::make_shared<FilterDefinition>();
    // Set on the tool's own element before placing, so the placed text takes over the same filter
    // object.
    text->getElement()->setFilter(filter);
    QList<bool> filteredDuring;
    prompts->onTextInput = [&](const std::shared_ptr<XText> &element) {
        // Yields true if either the filter or its flag is still present, so both have to be off
        // while the dialog is open.
        filteredDuring.append(element->getFilter() != nullptr || element->hasFilterFlag());
    };
    // The first answer confirms the placement, the second cancels the later re-edit.
    prompts->textInputs = {TextInput{{QStringLiteral("Hello")}, 0}, TextInput{{QStringLiteral("xyz")}, -1}};
    click(placePoint);
    const std::shared_ptr<XText> placed = textAt(0);
    ASSERT_TRUE(placed);
    EXPECT_EQ(placed->getFilter(), filter);
    EXPECT_TRUE(placed->hasFilterFlag());

    // A cancelled re-edit gives it back just the same.
    doubleClick(insideOffHandles(placed->getHitBounds()));
    EXPECT_EQ(filteredDuring, (QList<bool>{false, false}));
    EXPECT_EQ(placed->getFilter(), filter);
    EXPECT_EQ(placed->getText(), QStringLiteral("Hello"));
    prompts->onTextInput = nullptr;
}

// "Hello" placed at (100, 100) between two shapes, in edit mode.
class TextReEdit : public TextToolTest
{
protected:
    // Leaves the page as shape, "Hello", shape. With the text in the middle, an undo that put it
    // back at the end would be noticed by its index. The shapes add no undo record, so the
    // placement is number 1. Should the placement fail, `hello` is null and `bounds` empty, hence
    // the assertion on `hello` at the start of the tests.
    TextReEdit()
    {
        canvas.addObject(std::make_shared<XShape>());
        text = chooseText();
        prompts->textInputs = {TextInput{{QStringLiteral("Hello")}, 0}};
        click(placePoint);
        hello = textAt(1);
        canvas.addObject(std::make_shared<XShape>());
        bounds = hello ? hello->getHitBounds() : QRect();
    }

    ActionDrawText *text = nullptr;
    std::shared_ptr<XText> hello;
    // Hit bounds as they were at placement; they do not follow later edits or moves.
    QRect bounds;
};

struct ReEditRow
{
    const char *name;
    TextInput input;
    // Text held by the element itself, even when it has left the page: the cleared row expects
    // "Hello", because the element is deleted and not emptied.
    QString textAfter;
    bool onPage;
    QString undoName;
    bool editMode;
};

// GoogleTest finds this overload through the row's namespace and prints the row's name instead of
// its raw bytes.
void PrintTo(const ReEditRow &row, std::ostream *out)
{
    *out << row.name;
}

class TextReEditAnswer : public TextReEdit, public ::testing::WithParamInterface<ReEditRow>
{
};

TEST_P(TextReEditAnswer, DoubleClickInsideOpensTheDialogOnTheSameText)
{
    const ReEditRow &row = GetParam();
    ASSERT_TRUE(hello);
    ASSERT_TRUE(text->isEditMode());
    // Drops the run made by the fixture's placement, so that the size checked below counts the
    // re-edit alone.
    prompts->dialogs.clear();
    prompts->textInputs = {row.input};
    doubleClick(insideOffHandles(bounds));
    ASSERT_EQ(prompts->dialogs.size(), 1);
    EXPECT_EQ(prompts->dialogs.first().second, QStringLiteral("Hello"));
    EXPECT_EQ(elements().size(), row.onPage ? 3 : 2);
    EXPECT_EQ(canvas.containsObject(hello), row.onPage);
    EXPECT_EQ(hello->getText(), row.textAfter);
    EXPECT_EQ(undoManager.getUndoPresentationName(), row.undoName);
    EXPECT_EQ(text->isEditMode(), row.editMode);
    // The bounds are asked for again, since "World" need not be as wide as "Hello".
    if (row.editMode) {
        EXPECT_EQ(canvas.getXorRects(), QList<QRect>{hello->getHitBounds()});
    }

    if (row.undoName == QStringLiteral("Undo Text (1)"))
        return;
    // Undo gives "Hello" back where it stood; redo the answer again.
    undoManager.undo();
    // Matters most for the deleted text, which has to return between the two shapes and not on top
    // of them.
    EXPECT_EQ(canvas.indexOfObject(hello), 1);
    EXPECT_EQ(hello->getText(), QStringLiteral("Hello"));
    undoManager.redo();
    EXPECT_EQ(hello->getText(), row.textAfter);
    EXPECT_EQ(canvas.containsObject(hello), row.onPage);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, TextReEditAnswer,
    ::testing::Values(ReEditRow{"changed", TextInput{{QStringLiteral("World")}, 0}, QStringLiteral("World"), true,
                                QStringLiteral("Undo Edit Text (2)"), true},
                      ReEditRow{"cleared", TextInput{{QString()}, 0}, QStringLiteral("Hello"), false,
                                QStringLiteral("Undo Delete Text (2)"), false},
                      // Nothing recorded: undo takes the placement back.
                      ReEditRow{"cancelled", TextInput{{QStringLiteral("xyz")}, -1}, QStringLiteral("Hello"), true,
                                QStringLiteral("Undo Text (1)"), true}));

TEST_F(TextReEdit, TheRealDialogCancelledAfterTypingGivesTheOldTextBackAndKeepsTheAlignment)
{
    ASSERT_TRUE(hello);
    hello->setSyntax(true);
    prompts->onTextInputDialog = [](TextInputDialog &dialog) {
        TextInputPane *pane = dialog.textPane();
        // Moves to the end and drops any selection, so the typing is added to "Hello" and does not
        // replace it.
        pane->moveCursor(QTextCursor::End);
        QTest::keyClicks(pane, QStringLiteral(" world"));
        QTest::mouseClick(dialog.alignmentToggle(1), Qt::LeftButton);
        // The result already reads OK before any button is clicked, so it is the Cancel click that
        // makes the dialog drop the typed text.
        EXPECT_EQ(dialog.getResult(), TextInputDialog::RESULT_OK);
        QTest::mouseClick(dialog.cancelButton(), Qt::LeftButton);
    };
    doubleClick(insideOffHandles(bounds));
    ASSERT_TRUE(hello);
    EXPECT_EQ(hello->getText(), QStringLiteral("Hello"));
    // Alignment is applied and recorded on its own, so cancelling the text does not take it back.
    EXPECT_EQ(hello->getAlignment(), 1);
    EXPECT_TRUE(undoManager.getUndoPresentationName().contains(QStringLiteral("Align Text")))
        << undoManager.getUndoPresentationName().toStdString();
    // A single undo reaches the placement again, which shows that the cancelled typing left no
    // record of its own.
    undoManager.undo();
    EXPECT_EQ(hello->getAlignment(), 0);
    EXPECT_EQ(undoManager.getUndoPresentationName(), QStringLiteral("Undo Text (1)"));
    prompts->onTextInputDialog = nullptr;
}

TEST_F(TextReEdit, SingleClickInsideKeepsTheEditAndOpensNothing)
{
    ASSERT_TRUE(hello);
    prompts->dialogs.clear();
    click(insideOffHandles(bounds));
    EXPECT_TRUE(prompts->dialogs.isEmpty());
    EXPECT_TRUE(text->isEditMode());
    EXPECT_EQ(elements().size(), 3);
    EXPECT_EQ(canvas.getXorRects(), QList<QRect>{bounds});
}

TEST_F(TextReEdit, DoubleClickWhosePressCameAsAPlainPressReEditsOnItsRelease)
{
    // The platform delivers the second press itself; the double-click event
    // that follows it only raises the count of the release.
    ASSERT_TRUE(hello);
    const QPoint at = insideOffHandles(bounds);
    prompts->textInputs = {TextInput{{QStringLiteral("World")}, 0}};
    click(at);
    QTest::mousePress(&canvas, Qt::LeftButton, Qt::NoModifier, at);
    // Built by hand and sent after the plain press, to get both events for the second click.
    // sendEvent() delivers at once and does not take ownership, so a local event will do.
    QMouseEvent doubled(QEvent::MouseButtonDblClick, QPointF(at), canvas.mapToGlobal(QPointF(at)), Qt::LeftButton,
                        Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&canvas, &doubled);
    settle();
    // Still the old text although events have been processed: the dialog waits for the release.
    EXPECT_EQ(hello->getText(), QStringLiteral("Hello"));
    release(at);
    EXPECT_EQ(hello->getText(), QStringLiteral("World"));
    EXPECT_EQ(elements().size(), 3);
    EXPECT_EQ(undoManager.getUndoPresentationName(), QStringLiteral("Undo Edit Text (2)"));
}

TEST_F(TextReEdit, DoubleClickOutsideTheTextStartsANewOne)
{
    ASSERT_TRUE(hello);
    prompts->textInputs = {TextInput{{QStringLiteral("second")}, 0}};
    doubleClick({300, 250});
    ASSERT_EQ(elements().size(), 4);
    EXPECT_EQ(hello->getText(), QStringLiteral("Hello"));
    // New elements go on top, so the second text follows shape, "Hello" and shape at index 3.
    EXPECT_EQ(textAt(3)->getText(), QStringLiteral("second"));
    EXPECT_EQ(undoManager.getUndoPresentationName(), QStringLiteral("Undo Text (2)"));
    EXPECT_EQ(canvas.getXorRects(), QList<QRect>{textAt(3)->getHitBounds()});
}

TEST_F(TextReEdit, DraggingTheCentreMovesTheTextAsOneRecord)
{
    ASSERT_TRUE(hello);
    // QRect::center() rounds down for even sizes: a 10 by 10 rectangle at the origin gives (4, 4),
    // and the added pixel makes it (5, 5).
    const QPoint centre = bounds.center() + QPoint(1, 1);
    press(centre);
    dragTo(centre + QPoint(10, 5));
    // Offsets are measured from the press, not from the last step: the text ends up 30, 20 away
    // and not 40, 25. Both steps fall into one undo record.
    dragTo(centre + QPoint(30, 20));
    release(centre + QPoint(30, 20));
    EXPECT_EQ(hello->getHitBounds(), bounds.translated(30, 20));
    EXPECT_EQ(undoManager.getUndoPresentationName(), QStringLiteral("Undo Translate (2)"));
    EXPECT_EQ(canvas.getXorRects(), QList<QRect>{bounds.translated(30, 20)});
    EXPECT_TRUE(text->isEditMode());
}

TEST_F(TextReEdit, RightButtonEndsTheEditThenOpensTheTextsMenu)
{
    ASSERT_TRUE(hello);
    // The first right click only leaves the edit mode; no menu may appear until the second one.
    click(insideOffHandles(bounds), Qt::RightButton);
    EXPECT_FALSE(text->isEditMode());
    EXPECT_TRUE(canvas.getXorRects().isEmpty());
    EXPECT_FALSE(text->getContextMenu());
    click(insideOffHandles(bounds), Qt::RightButton);
    ASSERT_TRUE(text->getContextMenu());
    text->getContextMenu()->close();
    EXPECT_EQ(elements().size(), 3);
}

TEST_F(TextReEdit, AnotherToolEndsTheEditWithTheTextKept)
{
    ASSERT_TRUE(hello);
    text->deactivate();
    EXPECT_FALSE(text->isEditMode());
    EXPECT_TRUE(canvas.getXorRects().isEmpty());
    EXPECT_EQ(messageLine.text(), QString());
    EXPECT_FALSE(text->getCanvas());
    EXPECT_TRUE(canvas.containsObject(hello));
    // The tool was deactivated directly above, so the fixture no longer keeps it as the current
    // one.
    tool = nullptr;
}

} // namespace
