// The hyperlink, tooltip, ID and background edits of the "General" tab.
#include "StyleEditorTestSupport.h"

#include "gui/CanvasPanel.h"
#include "gui/IdEntryCheck.h"
#include "page/SlideModel.h"
#include "util/IdGenerator.h"
#include "xundo/UndoManager.h"

#include <QCoreApplication>
#include <QToolButton>

namespace {

// Scripts a confirmed dialog. With std::nullopt the user has confirmed an emptied field, which is
// different from cancelling: a cancelled dialog is played by queueing no entry at all.
Prompter::TextAnswer entered(const std::optional<QString> &text)
{
    Prompter::TextAnswer answer;
    answer.accepted = true;
    answer.text = text;
    return answer;
}

class ElementTextEditTest : public StyleEditorTest
{
protected:
    std::shared_ptr<XShape> shape = makeRectangle(40, 40, 80, 50, colorPaint(Qt::red));
};

} // namespace

// Runs the same enter, cancel, empty and undo sequence on both buttons, which differ in the value
// they set, the name of their record and the message they tell.
TEST_F(ElementTextEditTest, AHyperlinkAndATooltipAreRecordedAndTold)
{
    // The name serves twice, as the trace of a failure and as the presentation name expected in
    // the undo text.
    struct Case
    {
        const char *name;
        QToolButton *(GeneralStyleEditor::*button)() const;
        QString (*value)(const XShape &);
        const char *message;
    };
    // The lambdas capture nothing, so they convert to the plain function pointer of the value
    // field.
    const Case cases[] = {
        {"Hyperlink", &GeneralStyleEditor::hyperlinkButton, [](const XShape &s) { return s.getLink(); },
         "Hyperlink added: "},
        {"Object Description", &GeneralStyleEditor::tooltipButton, [](const XShape &s) { return s.getTooltip(); },
         "Tooltip added: "},
    };
    loadOnPage(shape);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Both rounds share one document, so the records of the round before must go for the
        // counts below to start at one.
        undoManager().getUndoList().clear();
        // The inner parentheses are needed because a call binds tighter than the member pointer
        // operator.
        QToolButton *button = (editor()->*c.button)();
        log->textEntries << entered(QStringLiteral("http://example.org"));
        click(button);
        EXPECT_EQ(c.value(*shape), QStringLiteral("http://example.org"));
        EXPECT_EQ(shape->getLinkTarget(), QStringLiteral("new"));
        EXPECT_EQ(undoText(), QStringLiteral("Undo %1 (1)").arg(QLatin1String(c.name)));
        EXPECT_EQ(messageLine.text(), QLatin1String(c.message) + QStringLiteral("http://example.org"));

        // The dialog opens on the value; cancelled, it empties the message.
        click(button);
        // The second part of the logged pair is the text the dialog opened with.
        EXPECT_EQ(log->dialogs.last().second, QStringLiteral("http://example.org"));
        EXPECT_EQ(messageLine.text(), QString());
        // Still the one record of the first entry: cancelling added none.
        EXPECT_EQ(undoManager().getUndoList().size(), 1);

        // An emptied field removes the value, and the message ends with it.
        log->textEntries << entered(std::nullopt);
        click(button);
        EXPECT_EQ(c.value(*shape), QString());
        EXPECT_EQ(messageLine.text(), QLatin1String(c.message));
        // Removing is a record of its own, so one undo brings the text back and leaves the first
        // entry in force.
        EXPECT_EQ(undoManager().getUndoList().size(), 2);
        undo();
        EXPECT_EQ(c.value(*shape), QStringLiteral("http://example.org"));
    }
}

// An identifier has no record; the document is marked modified instead,
// so closing asks to save it.
TEST_F(ElementTextEditTest, AnIdIsCheckedAndMarksTheDocumentModified)
{
    // Stands on the page so that its identifier is already taken when the second refused answer
    // repeats it.
    const auto other = makeRectangle(200, 40, 30, 30, nullptr);
    add(other);
    loadOnPage(shape);
    struct Case
    {
        QString answer;
        // The message told, none when the id is taken.
        QString message;
    };
    const Case refused[] = {
        {QStringLiteral("a b"), IdEntryCheck::INVALID_MESSAGE},
        {other->getId(), IdEntryCheck::USED_MESSAGE},
    };
    for (const Case &c : refused) {
        SCOPED_TRACE(c.answer.toStdString());
        const QString id = shape->getId();
        log->records.clear();
        log->textAnswers << c.answer;
        click(editor()->idButton());
        EXPECT_EQ(shape->getId(), id);
        // The question comes first and the refusal second. The check is an ASSERT because the
        // entries at 0 and 1 are read below.
        ASSERT_EQ(log->records.size(), 2);
        EXPECT_EQ(log->records.at(0).title, QStringLiteral("Name Object"));
        EXPECT_EQ(log->records.at(0).text, QStringLiteral("Assign a unique ID for the selected object:"));
        EXPECT_EQ(log->dialogs.last().second, id);
        EXPECT_FALSE(log->records.at(1).question);
        EXPECT_EQ(log->records.at(1).text, c.message);
        // A refused answer must leave the flag alone, or closing would ask to save an unchanged
        // document.
        EXPECT_FALSE(frame->isDocumentModified());
    }

    const QString before = shape->getId();
    // An empty answer is not refused: the element gets a generated identifier of 16 characters
    // that differs from the old one.
    log->textAnswers << QString();
    click(editor()->idButton());
    EXPECT_NE(shape->getId(), before);
    EXPECT_EQ(shape->getId().size(), 16);
    EXPECT_TRUE(IdGenerator::isValidId(shape->getId()));
    EXPECT_TRUE(frame->isDocumentModified());

    // Without the reset the check after the next answer would pass on the flag left by the
    // generated identifier.
    frame->setDocumentModified(false);
    log->textAnswers << QStringLiteral("Obj_7");
    click(editor()->idButton());
    EXPECT_EQ(shape->getId(), QStringLiteral("Obj_7"));
    EXPECT_TRUE(frame->isDocumentModified());

    // The same text again changes nothing.
    frame->setDocumentModified(false);
    log->textAnswers << QStringLiteral("Obj_7");
    click(editor()->idButton());
    EXPECT_FALSE(frame->isDocumentModified());
    // Covers the whole test: neither the accepted nor the refused answers left a record.
    EXPECT_TRUE(undoManager().getUndoList().isEmpty());
}

// The tool replaces the element by the elements of the edited text; their
// identifiers stay unless they clash with the rest of the document.
TEST_F(ElementTextEditTest, TheBackgroundEditReplacesTheElement)
{
    const auto first = makeRectangle(5, 5, 10, 10, nullptr);
    add(first);
    loadOnPage(shape);
    const auto unchanged = makeRectangle(40, 40, 80, 50, colorPaint(Qt::blue));
    // Taking the identifier of the edited element is no clash, since that element leaves the page
    // in the same step.
    unchanged->setId(shape->getId());
    const auto clashing = makeRectangle(140, 40, 30, 50, nullptr);
    clashing->setId(first->getId());
    // Queues the two elements as the outcome of the scripted XML edit.
    log->xmlEdits << XComponentList{unchanged, clashing};
    // Begins after loading, so that the region holds only what is painted from the edit on.
    startCollectingPaint();
    click(editor()->backgroundButton());

    EXPECT_EQ(log->dialogs.last(), qMakePair(QStringLiteral("editObjectXml"), unchanged->getId()));
    // The replacements stand where the edited element stood, after the first one, in the order of
    // the edited text.
    EXPECT_EQ(canvas().getPage()->getElements(), XComponentList({first, unchanged, clashing}));
    EXPECT_EQ(unchanged->getId(), shape->getId());
    EXPECT_NE(clashing->getId(), first->getId());
    EXPECT_EQ(undoText(), QStringLiteral("Undo Edit XML (1)"));
    // The old shape covers x from 40 to 120 and this replacement 140 to 170, so repainting the old
    // area alone would not pass. The page rectangle is mapped to canvas pixels and rounded
    // outwards.
    EXPECT_TRUE(paintedRegion().contains(canvas().viewTransform().mapRect(QRectF(140, 40, 30, 50)).toAlignedRect()));
    // The element has left the page: the editor lets it go.
    EXPECT_EQ(editor()->getElement(), nullptr);
    QCoreApplication::processEvents();
    // isVisibleTo asks whether the button itself is hidden relative to the editor, whatever the
    // state of the window around it.
    EXPECT_FALSE(editor()->idButton()->isVisibleTo(editor()));

    undo();
    // Shared pointers are compared, so undo has to put back the very same element and not an equal
    // one.
    EXPECT_EQ(canvas().getPage()->getElements(), XComponentList({first, shape}));
}
