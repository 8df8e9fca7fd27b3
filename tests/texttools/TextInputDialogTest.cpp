/*
 * These tests check a dialog for typing the text of a drawing element and setting its wrapping,
 * alignment and notation. The fixture binds the dialog to an XText and a recording notifier, and
 * the tests compare what the dialog shows, what reaches the element and which edits are reported.
 * Some changes apply at once, while typed text follows each key only with dynamic update on and
 * otherwise waits for Ok. Shared editors are reached through getInstance, so a dialog that borrows
 * one has to give it back. Later tests cover the palette bar, whose toggles open panels that
 * insert entities or template markup.
 */
#include "gui/TextInputDialog.h"

#include "gui/ApplicationOwner.h"
#include "gui/FlowRegionEditor.h"
#include "gui/NotationPaletteBar.h"
#include "gui/ObjectEditTabbedPane.h"
#include "gui/StringStyleDialog.h"
#include "gui/TextInputPane.h"
#include "gui/XEntityPanel.h"
#include "gui/XTemplateLabel.h"
#include "gui/XTemplatePanel.h"
#include "gui/XUnicodeLabel.h"
#include "gui/configurer/ObjectEditNotifier.h"
#include "gui/configurer/TextOrientEditor.h"
#include "gui/configurer/TextPathEditor.h"
#include "gui/configurer/TextStyleEditor.h"
#include "notation/SymbolTableData.h"
#include "support/ModalDialogScript.h"
#include "support/ScriptedPrompter.h"
#include "util/TextFont.h"
#include "xcomponent/XText.h"
#include "xundo/UndoAtomAlignText.h"
#include "xundo/UndoAtomAutoWrap.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// Keeps the reported edits in order, so that tests can count them and look into each. The record
// is null for a change reported without an undo record, such as inserted text.
class RecordingNotifier : public ObjectEditNotifier
{
public:
    void objectEdited(const XComponentPtr &element, const std::optional<QRectF> &area,
                      const UndoAtomPtr &record) override
    {
        edits.append({element, area, record});
    }
    // No receptor is offered, so records are seen only through objectEdited.
    std::shared_ptr<UndoObserver> getUndoAtomReceptor() override { return nullptr; }

    struct Edit
    {
        XComponentPtr element;
        std::optional<QRectF> area;
        UndoAtomPtr record;
    };
    QList<Edit> edits;
};

// The shared editors of an application owner, an element "Hello" and a
// dialog bound to it (shown, so that keys and clicks reach it).
class TextInputDialogTest : public ::testing::Test
{
protected:
    TextInputDialogTest()
    {
        element->setText(QStringLiteral("Hello"));
        element->setWordWrap(false);
        // The layout is brought up to date after the text and wrapping are set, so that the
        // element's bounds match them.
        element->updateLayout();
    }

    // Binds before showing and empties the list last, so a test that uses this counts only the
    // edits it causes itself.
    std::unique_ptr<TextInputDialog> open()
    {
        auto dialog = std::make_unique<TextInputDialog>(nullptr, element->getPointFont());
        dialog->setTargetText(&notifier, element);
        dialog->show();
        notifier.edits.clear();
        return dialog;
    }

    // The unit chosen as a user chooses it: the combo's activation.
    static void chooseUnit(TextInputDialog &dialog, int index)
    {
        QComboBox *combo = dialog.wrapUnitCombo();
        combo->setCurrentIndex(index);
        // Setting the index by code does not send activated, so the signal is sent by hand.
        emit combo->activated(index);
    }

    static void enterWidth(TextInputDialog &dialog, const QString &text)
    {
        dialog.wrapWidthField()->setText(text);
        // The text alone applies nothing. Return makes the dialog take the width over.
        QTest::keyClick(dialog.wrapWidthField(), Qt::Key_Return);
    }

    // Declared first, so it is built before the other members and destroyed after them. The
    // dialogs are locals of the tests and are gone before it.
    ApplicationOwner owner;
    // Must stand before prompts: members are built in this order, so the restorer exists before
    // the scripted prompter is installed.
    PrompterRestorer restorer;
    std::shared_ptr<ScriptedPrompter::Log> prompts = ScriptedPrompter::installWith({});
    RecordingNotifier notifier;
    std::shared_ptr<XText> element = std::make_shared<XText>();
};

TEST_F(TextInputDialogTest, BindingShowsTheElement)
{
    element->setWrapWidth(200.25f);
    element->setWordWrap(true);
    element->setAlignment(2);
    element->setSyntax(true);
    element->setFont(false, TextFont(QStringLiteral("Serif"), true, false, 20));
    auto dialog = open();
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Input Text"));
    EXPECT_EQ(dialog->textPane()->toPlainText(), QStringLiteral("Hello"));
    EXPECT_TRUE(dialog->parseBox()->isChecked());
    EXPECT_TRUE(dialog->autoWrapBox()->isChecked());
    // The width is shown as a decimal number with at least one place: 200.25 stays as it is, and
    // 508 below appears as 508.0.
    EXPECT_EQ(dialog->wrapWidthField()->text(), QStringLiteral("200.25"));
    EXPECT_EQ(dialog->wrapUnitCombo()->currentText(), QStringLiteral("point"));
    EXPECT_TRUE(dialog->alignmentToggle(2)->isChecked());
    EXPECT_EQ(dialog->alignmentToggle(2)->toolTip(), QStringLiteral("Align right"));
    EXPECT_EQ(dialog->textPane()->font().family(), QStringLiteral("Serif"));
    // The typing area follows the element's font family only. The size is 14 although the
    // element's font has 20, and bold is not taken over.
    EXPECT_EQ(dialog->textPane()->font().pointSize(), 14);
    EXPECT_FALSE(dialog->textPane()->font().bold());
    // Binding records and reports nothing.
    EXPECT_TRUE(notifier.edits.isEmpty());

    element->setWrapWidth(508);
    TextInputDialog other(nullptr, element->getPointFont());
    other.setTargetText(&notifier, element);
    EXPECT_EQ(other.wrapWidthField()->text(), QStringLiteral("508.0"));
    // Binding to no element leaves the typing area as it was.
    other.setTargetText(&notifier, nullptr);
    EXPECT_EQ(other.textPane()->toPlainText(), QStringLiteral("Hello"));
}

TEST_F(TextInputDialogTest, WrapWidthConvertsBetweenUnitsAndAppliesInPoints)
{
    auto dialog = open();
    // The element starts without wrapping, so one click switches it on.
    dialog->autoWrapBox()->click();
    ASSERT_TRUE(element->isWordWrap());

    enterWidth(*dialog, QStringLiteral("432"));
    EXPECT_EQ(element->getWrapWidth(), 432.0f);

    // One step chooses a unit, checks the converted field and, if enter is set, presses Return.
    // The steps share one dialog, so each starts from the field, unit and width that the one
    // before left.
    struct Step
    {
        int unit;
        QString typed; // empty: the field is left as it is
        QString shown;
        bool enter;
        float width;
    };
    // The values follow from 72 points to an inch and 2.54 cm to an inch: 432 / 72 = 6 and 6 *
    // 2.54 = 15.24. The typed 50 counts in inches and becomes 127 cm, and the next 50 counts in cm
    // and becomes 50 / 2.54 * 72 = 1417.3, shown as 1417. Choosing a unit alone never changes the
    // element's width.
    const QList<Step> steps = {
        {TextInputDialog::UNIT_INCH, {}, QStringLiteral("6"), false, 432},
        {TextInputDialog::UNIT_CM, {}, QStringLiteral("15.24"), false, 432},
        {TextInputDialog::UNIT_INCH, {}, QStringLiteral("6"), true, 432},
        {TextInputDialog::UNIT_CM, QStringLiteral("50"), QStringLiteral("127"), false, 432},
        // In the C locale without grouping, so that it reads back.
        {TextInputDialog::UNIT_POINT, QStringLiteral("50"), QStringLiteral("1417"), true, 1417},
        // The same unit again leaves the field.
        {TextInputDialog::UNIT_POINT, QStringLiteral("12.5"), QStringLiteral("12.5"), false, 1417},
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(step.shown.toStdString());
        // The text is set before the unit changes, so it counts in the unit of the step before.
        if (!step.typed.isEmpty())
            dialog->wrapWidthField()->setText(step.typed);
        chooseUnit(*dialog, step.unit);
        EXPECT_EQ(dialog->wrapWidthField()->text(), step.shown);
        EXPECT_EQ(dialog->wrapUnitIndex(), step.unit);
        if (step.enter)
            QTest::keyClick(dialog->wrapWidthField(), Qt::Key_Return);
        EXPECT_EQ(element->getWrapWidth(), step.width);
    }

    // A negative or unreadable value is dropped on a unit change; the unit
    // the field counts in stays.
    for (const QString &bad : {QStringLiteral("-3"), QStringLiteral("abc")}) {
        dialog->wrapWidthField()->setText(bad);
        chooseUnit(*dialog, TextInputDialog::UNIT_INCH);
        EXPECT_EQ(dialog->wrapWidthField()->text(), QString());
        // The combo now stands on inch, but wrapUnitIndex still gives the point, because the
        // change was refused.
        EXPECT_EQ(dialog->wrapUnitIndex(), TextInputDialog::UNIT_POINT);
        // Puts the combo back in line with the unit in force, without the activation that stands
        // for a user's choice.
        dialog->wrapUnitCombo()->setCurrentIndex(TextInputDialog::UNIT_POINT);
    }
}

TEST_F(TextInputDialogTest, AWidthThatIsNoPositiveNumberOfPointsKeepsTheOldOneButIsRecorded)
{
    // Each row is entered with Return. The element keeps its 300 points and its wrapping, yet the
    // edit is still reported with an auto wrap record.
    struct Row
    {
        QString typed;
        int unit;
    };
    // The last two are positive but round to no point at all.
    const QList<Row> rows = {{QStringLiteral("0"), 0},   {QStringLiteral("-5"), 0},  {QStringLiteral("abc"), 0},
                             {QStringLiteral(""), 0},    {QStringLiteral("0.4"), 0}, {QStringLiteral("0.01"), 2}};
    element->setWrapWidth(300);
    auto dialog = open();
    dialog->autoWrapBox()->click();
    // Switching the box on is an edit of its own and must not count towards the first row.
    notifier.edits.clear();
    for (const Row &row : rows) {
        SCOPED_TRACE(row.typed.toStdString());
        dialog->wrapUnitCombo()->setCurrentIndex(row.unit);
        enterWidth(*dialog, row.typed);
        EXPECT_EQ(element->getWrapWidth(), 300.0f);
        EXPECT_TRUE(element->isWordWrap());
        // An assertion that stops the test, since first() below needs an entry in the list.
        ASSERT_EQ(notifier.edits.size(), 1);
        ASSERT_TRUE(notifier.edits.first().record);
        EXPECT_TRUE(std::dynamic_pointer_cast<UndoAtomAutoWrap>(notifier.edits.first().record));
        EXPECT_EQ(notifier.edits.first().record->getPresentationName(), QStringLiteral("Auto Wrap"));
        notifier.edits.clear();
    }
    // Switching the box off keeps the width too.
    dialog->autoWrapBox()->click();
    EXPECT_FALSE(element->isWordWrap());
    EXPECT_EQ(element->getWrapWidth(), 300.0f);
    EXPECT_EQ(notifier.edits.size(), 1);
}

TEST_F(TextInputDialogTest, KeysGoToTheElementOnlyWhenDynamicOrOnOk)
{
    element->setText(QString());
    auto dialog = open();
    TextInputPane *pane = dialog->textPane();
    // Dynamic update starts switched on, so this click turns it off.
    dialog->dynamicUpdateBox()->click();
    ASSERT_FALSE(dialog->dynamicUpdateBox()->isChecked());
    pane->setFocus();
    QTest::keyClick(pane, Qt::Key_A);
    QTest::keyClick(pane, Qt::Key_Tab);
    QTest::keyClick(pane, Qt::Key_B);
    // Tab becomes eight spaces, so the caret ends at 1 + 8 + 1 = 10. The focus stays in the pane
    // instead of moving to the next control.
    EXPECT_EQ(pane->toPlainText(), QStringLiteral("a        b"));
    EXPECT_EQ(pane->textCursor().position(), 10);
    EXPECT_EQ(dialog->focusWidget(), pane);
    EXPECT_EQ(element->getText(), QString());
    EXPECT_TRUE(notifier.edits.isEmpty());

    // A symbol goes in at the caret and to the element at once.
    QTextCursor cursor = pane->textCursor();
    cursor.setPosition(1);
    pane->setTextCursor(cursor);
    // Inserting writes the whole text of the pane to the element, so the letters typed before,
    // which had been held back, arrive with the symbol.
    dialog->insertUnicode(QStringLiteral("α"));
    EXPECT_EQ(pane->toPlainText(), QStringLiteral("aα        b"));
    EXPECT_EQ(pane->textCursor().position(), 2);
    EXPECT_EQ(element->getText(), QStringLiteral("aα        b"));
    ASSERT_EQ(notifier.edits.size(), 1);
    EXPECT_FALSE(notifier.edits.first().record);

    QTest::keyClick(pane, Qt::Key_C);
    // The inserted symbol has not switched key updates back on: the typed c stays in the pane
    // until Ok.
    EXPECT_EQ(element->getText(), QStringLiteral("aα        b"));
    QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
    // The caret stood at 2, behind the symbol, so the c landed between it and the spaces.
    EXPECT_EQ(element->getText(), QStringLiteral("aαc        b"));
    EXPECT_EQ(dialog->getResult(), TextInputDialog::RESULT_OK);
    EXPECT_FALSE(dialog->isVisible());
}

TEST_F(TextInputDialogTest, WithDynamicUpdateTheElementFollowsEveryKey)
{
    auto dialog = open();
    TextInputPane *pane = dialog->textPane();
    ASSERT_TRUE(dialog->dynamicUpdateBox()->isChecked());
    // The caret is moved behind "Hello", so that x is appended and Backspace takes that x away
    // again.
    pane->moveCursor(QTextCursor::End);
    const QList<std::pair<Qt::Key, QString>> keys = {{Qt::Key_X, QStringLiteral("Hellox")},
                                                     {Qt::Key_Backspace, QStringLiteral("Hello")},
                                                     {Qt::Key_Tab, QStringLiteral("Hello        ")}};
    for (const auto &[key, text] : keys) {
        QTest::keyClick(pane, key);
        EXPECT_EQ(element->getText(), text);
    }
    // Three keys give three edits. Tab counts as one although eight spaces go in.
    EXPECT_EQ(notifier.edits.size(), 3);

    // A tab already in the text is left alone: the typed one is replaced
    // where it was typed.
    pane->setPlainText(QStringLiteral("x\ty"));
    pane->moveCursor(QTextCursor::Start);
    QTest::keyClick(pane, Qt::Key_Tab);
    EXPECT_EQ(pane->toPlainText(), QStringLiteral("        x\ty"));
    // The caret ends behind the eight spaces, in front of the x.
    EXPECT_EQ(pane->textCursor().position(), 8);

    // Clearing empties the pane and, at once, the element too.
    QTest::mouseClick(dialog->clearButton(), Qt::LeftButton);
    EXPECT_EQ(element->getText(), QString());
    EXPECT_EQ(pane->toPlainText(), QString());
}

TEST_F(TextInputDialogTest, ParseEnablesTheNotationControlsAndTheOtherEditorsFollow)
{
    element->setSyntax(true);
    auto dialog = open();
    TextOrientEditor *orient = TextOrientEditor::getInstance();
    TextPathEditor *path = TextPathEditor::getInstance();
    ASSERT_TRUE(orient && path);
    // The alignment, style and flow controls work only on parsed text. Vertical orientation and
    // the text path work only on unparsed text, so the shared editors must show the opposite
    // state.
    const auto notationControlsEnabled = [&](bool enabled) {
        for (int a = 0; a < 3; ++a)
            EXPECT_EQ(dialog->alignmentToggle(a)->isEnabled(), enabled) << a;
        EXPECT_EQ(dialog->styleButton()->isEnabled(), enabled);
        EXPECT_EQ(dialog->flowButton()->isEnabled(), enabled);
        EXPECT_EQ(orient->isVerticalEnabled(), !enabled);
        EXPECT_EQ(path->isEnabled(), !enabled);
    };
    notationControlsEnabled(true);

    QTest::mouseClick(dialog->flowButton(), Qt::LeftButton);
    // The flow region editor, bound to the dialog's text.
    EXPECT_TRUE(qobject_cast<FlowRegionEditor *>(dialog->shownPalette()));
    dialog->parseBox()->click();
    EXPECT_FALSE(element->isSyntax());
    notationControlsEnabled(false);
    // Switching parsing off also closes the open flow region editor, since its button is disabled.
    EXPECT_FALSE(dialog->shownPalette());
    // One edit in all: opening the flow editor reported nothing, and the parse change carries no
    // undo record.
    ASSERT_EQ(notifier.edits.size(), 1);
    EXPECT_FALSE(notifier.edits.first().record);

    dialog->parseBox()->click();
    EXPECT_TRUE(element->isSyntax());
    notationControlsEnabled(true);
}

TEST_F(TextInputDialogTest, PaletteGroupsOpenOneAtATimeAndTheirToggleClosesThem)
{
    auto dialog = open();
    QToolButton first;
    QToolButton second;
    auto *palette = new QWidget;
    dialog->showPaletteGroup(&first, palette);
    EXPECT_EQ(dialog->shownPalette(), palette);
    EXPECT_EQ(dialog->shownGroupToggle(), &first);
    auto *other = new QWidget;
    // Another toggle replaces the open palette without closing it first.
    dialog->showPaletteGroup(&second, other);
    EXPECT_EQ(dialog->shownPalette(), other);
    // The toggle decides, not the widget: the second toggle already has its group open, so this
    // call closes it and the new widget is not shown.
    dialog->showPaletteGroup(&second, new QWidget);
    EXPECT_FALSE(dialog->shownPalette());
    EXPECT_FALSE(dialog->shownGroupToggle());
    // A missing group shows nothing but counts as shown.
    dialog->showPaletteGroup(&first, nullptr);
    EXPECT_EQ(dialog->shownGroupToggle(), &first);
}

TEST_F(TextInputDialogTest, AlignmentIsAppliedWithItsRecordAndStaysAfterCancel)
{
    element->setSyntax(true);
    // Two lines of different length give the alignment something to move.
    element->setText(QStringLiteral("Hello\nthere, a longer line"));
    element->updateLayout();
    auto dialog = open();
    // Taken before the click, because the reported area is checked against the bounds on both
    // sides of the change.
    const QRectF before(element->getRepaintBounds());
    QTest::mouseClick(dialog->alignmentToggle(1), Qt::LeftButton);
    EXPECT_EQ(element->getAlignment(), 1);
    ASSERT_EQ(notifier.edits.size(), 1);
    const RecordingNotifier::Edit &edit = notifier.edits.first();
    EXPECT_EQ(edit.element, element);
    EXPECT_TRUE(std::dynamic_pointer_cast<UndoAtomAlignText>(edit.record));
    EXPECT_EQ(edit.record->getPresentationName(), QStringLiteral("Align Text"));
    // The area joins the old and the new bounds, so that repainting it covers the place the text
    // left as well as the one it moved to.
    EXPECT_EQ(edit.area, before.united(QRectF(element->getRepaintBounds())));

    QTest::mouseClick(dialog->cancelButton(), Qt::LeftButton);
    EXPECT_EQ(dialog->getResult(), TextInputDialog::RESULT_CANCEL);
    // Cancel does not take back what was already applied, and it reports no further edit.
    EXPECT_EQ(element->getAlignment(), 1);
    EXPECT_EQ(notifier.edits.size(), 1);
}

TEST_F(TextInputDialogTest, ClosingAnswers)
{
    // Ok answers 0 and the three other ways -1. Escape goes to the typing area and not to the
    // dialog, so it has to close the dialog from there as well.
    struct Row
    {
        const char *name;
        std::function<void(TextInputDialog &)> close;
        int result;
    };
    const QList<Row> rows = {
        {"Ok", [](TextInputDialog &d) { QTest::mouseClick(d.okButton(), Qt::LeftButton); }, 0},
        {"Cancel", [](TextInputDialog &d) { QTest::mouseClick(d.cancelButton(), Qt::LeftButton); }, -1},
        {"window", [](TextInputDialog &d) { d.close(); }, -1},
        {"Escape", [](TextInputDialog &d) { QTest::keyClick(d.textPane(), Qt::Key_Escape); }, -1},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        auto dialog = open();
        // Replacing the text by code is not a key press, so the element keeps "Hello" even with
        // dynamic update on. Only Ok writes "changed" to it.
        dialog->textPane()->setPlainText(QStringLiteral("changed"));
        row.close(*dialog);
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_EQ(dialog->getResult(), row.result);
        EXPECT_EQ(element->getText(), row.result == 0 ? QStringLiteral("changed") : QStringLiteral("Hello"));
        // The element is shared by the rows, so the text that Ok wrote is put back for the next
        // one.
        element->setText(QStringLiteral("Hello"));
    }
}

TEST_F(TextInputDialogTest, TheStyleRunReplacesTheSelectionOrGoesInAtTheCaret)
{
    element->setSyntax(true);
    element->setText(QStringLiteral("xaby"));
    auto dialog = open();
    TextInputPane *pane = dialog->textPane();
    QTextCursor cursor = pane->textCursor();
    cursor.setPosition(1);
    // With the anchor at 1 and the caret at 3, "ab" is selected in "xaby".
    cursor.setPosition(3, QTextCursor::KeepAnchor);
    pane->setTextCursor(cursor);
    // One answer for each click on the style button, in this order: a run, a cancelled prompt, and
    // the placeholder run.
    prompts->styleRuns = {QStringLiteral("{$bold$ab}"), std::nullopt, QStringLiteral("{selected text here}")};
    QTest::mouseClick(dialog->styleButton(), Qt::LeftButton);
    // The selected text is handed to the prompt, and the run that comes back takes its place
    // between x and y.
    EXPECT_EQ(prompts->styleSelections, QStringList{QStringLiteral("ab")});
    EXPECT_EQ(pane->toPlainText(), QStringLiteral("x{$bold$ab}y"));
    EXPECT_EQ(element->getText(), QStringLiteral("x{$bold$ab}y"));
    ASSERT_EQ(notifier.edits.size(), 1);

    // Cancelled: nothing changes.
    QTest::mouseClick(dialog->styleButton(), Qt::LeftButton);
    EXPECT_EQ(pane->toPlainText(), QStringLiteral("x{$bold$ab}y"));
    EXPECT_EQ(notifier.edits.size(), 1);

    // Moving to the end also drops any selection, so the next prompt gets an empty string and its
    // run is inserted at the caret.
    pane->moveCursor(QTextCursor::End);
    QTest::mouseClick(dialog->styleButton(), Qt::LeftButton);
    EXPECT_EQ(prompts->styleSelections.last(), QString());
    EXPECT_EQ(element->getText(), QStringLiteral("x{$bold$ab}y{selected text here}"));
}

TEST_F(TextInputDialogTest, OkInTheProgramsStyleDialogWithoutSelectionInsertsThePlaceholderRun)
{
    // Takes the scripted prompter out, so that the style button opens the real StringStyleDialog.
    Prompter::install(nullptr);
    element->setSyntax(true);
    auto dialog = open();
    dialog->textPane()->moveCursor(QTextCursor::End);
    QString title;
    // Has to be set up before the click below, because the modal dialog keeps that click from
    // returning until it is closed.
    testsupport::whenModalShows(QStringLiteral("string style dialog"), [&](QWidget &modal) {
        auto *input = qobject_cast<StringStyleDialog *>(&modal);
        // Another modal widget is answered with false and left alone.
        if (!input)
            return false;
        title = input->windowTitle();
        input->okButton()->click();
        return true;
    });
    QTest::mouseClick(dialog->styleButton(), Qt::LeftButton);
    EXPECT_EQ(title, QStringLiteral("Assign styles to selected text"));
    // Ok without any input or style gives the placeholder run, which goes in at the caret behind
    // "Hello".
    EXPECT_EQ(element->getText(), QStringLiteral("Hello{selected text here}"));
}

TEST_F(TextInputDialogTest, TheSharedStyleEditorOutlivesEveryDialogAndGoesBackToItsTab)
{
    // A QPointer turns null when its object is deleted, so the checks below show whether a dialog
    // took the shared editor down with it.
    QPointer<TextStyleEditor> editor = TextStyleEditor::getInstance();
    ASSERT_TRUE(editor);
    ObjectEditTabbedPane *tabs = ObjectEditTabbedPane::getInstance();
    QWidget other;
    tabs->addTab(&other, QStringLiteral("General"));
    tabs->addTab(editor, QStringLiteral("Font"));
    // The editor's tab is made the current one, so that its return can be checked for index, title
    // and selection.
    tabs->setCurrentIndex(1);

    const QList<std::function<void(TextInputDialog &)>> closes = {
        [](TextInputDialog &d) { QTest::mouseClick(d.okButton(), Qt::LeftButton); },
        [](TextInputDialog &d) { QTest::mouseClick(d.cancelButton(), Qt::LeftButton); },
        [](TextInputDialog &d) { d.close(); },
        // Destroyed without being closed.
        [](TextInputDialog &) {},
    };
    for (const auto &close : closes) {
        {
            // The inner block destroys the dialog before the checks after it. That matters for the
            // last case, which never closes it.
            auto dialog = open();
            ASSERT_TRUE(editor);
            EXPECT_TRUE(dialog->isAncestorOf(editor));
            // The dialog borrows the editor itself and no copy, so the tabs are left with
            // "General" alone.
            EXPECT_EQ(tabs->count(), 1);
            // Its font choice reaches the typing area.
            emit editor->changeFont(QStringLiteral("Serif"));
            EXPECT_EQ(dialog->textPane()->font().family(), QStringLiteral("Serif"));
            close(*dialog);
        }
        ASSERT_TRUE(editor);
        // The editor is back at its old index and not merely somewhere among the tabs.
        EXPECT_EQ(tabs->indexOf(editor), 1);
        EXPECT_EQ(tabs->tabText(1), QStringLiteral("Font"));
        EXPECT_EQ(tabs->currentIndex(), 1);
        // Nobody hears it now.
        emit editor->changeFont(QStringLiteral("Sans"));
    }
    // The page is a local widget and the tabs are shared, so it is taken out before it goes out of
    // scope.
    tabs->removeTab(tabs->indexOf(&other));
}

} // namespace

namespace {

// Finds a toggle by its exact tooltip and gives null if there is none, which a later test uses to
// show that a group is not offered.
QToolButton *paletteToggle(TextInputDialog &dialog, const QString &tooltip)
{
    for (QAbstractButton *toggle : dialog.paletteToggles()->buttons()) {
        if (toggle->toolTip() == tooltip)
            return qobject_cast<QToolButton *>(toggle);
    }
    return nullptr;
}

// Looks for the entity in its full written form, such as &alpha;, not for the character on the
// label.
XUnicodeLabel *symbolLabel(XEntityPanel &panel, const QString &entity)
{
    for (XUnicodeLabel *label : panel.labels()) {
        if (label->getEntity() == entity)
            return label;
    }
    return nullptr;
}

// A folder of notation tables: one symbol group, and template groups of
// which "Plain" has no icon and "Empty" no entries.
SymbolTableData fixtureTables(const QTemporaryDir &folder)
{
    // The file is closed when the lambda returns, so the text is on disk before load reads it.
    const auto write = [&folder](const char *name, const QByteArray &text) {
        QFile file(folder.filePath(QString::fromLatin1(name)));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    };
    // Underscores in the keys become spaces in the names, so this group is later found as "Few
    // Symbols".
    write("symbols.properties", "Few_Symbols=Few.properties\nFew_Symbols.icon=icons/none.png\n");
    write("Few.properties", "alpha=\\u03B1\n");
    write("templates.properties", "Plain=Plain.properties\nEmpty=Empty.properties\n");
    // Backslashes are escaped twice, for C++ and for the properties format: four here give the
    // single one of \frac, and a\\nb gives a line break. The icon files are not written, since the
    // entry alone decides whether a template is offered. No_Icon lacks that entry.
    write("Plain.properties", "Fraction=\\\\frac{$m${num}{denum}}\nFraction.icon=icons/f.png\n"
                              "Two_Lines=a\\nb\nTwo_Lines.icon=icons/f.png\nNo_Icon=x\n");
    write("Empty.properties", "# nothing here\n");
    return SymbolTableData::load(folder.path());
}

} // namespace

TEST_F(TextInputDialogTest, ThePaletteBarOffersTheSymbolGroupsFirstWithTheirIcons)
{
    auto dialog = open();
    const QStringList symbolGroups = {
        QStringLiteral("Capital Greeks"), QStringLiteral("Math Operators"), QStringLiteral("Relations"),
        QStringLiteral("Special Symbols"), QStringLiteral("Dingbats"), QStringLiteral("Small Greeks"),
        QStringLiteral("Punctuations and Escaped Symbols"), QStringLiteral("Arrows"), QStringLiteral("Set Theory"),
    };
    const QList<QAbstractButton *> toggles = dialog->paletteToggles()->buttons();
    // Stops the test if there are too few toggles, because the loop reads them by index. More are
    // allowed, as the template groups come after these.
    ASSERT_GE(toggles.size(), symbolGroups.size());
    for (qsizetype i = 0; i < symbolGroups.size(); ++i) {
        EXPECT_EQ(toggles.at(i)->toolTip(), symbolGroups.at(i));
        EXPECT_FALSE(toggles.at(i)->icon().isNull()) << symbolGroups.at(i).toStdString();
        EXPECT_EQ(toggles.at(i)->size(), QSize(25, 25));
    }
    EXPECT_TRUE(dialog->paletteToggles()->exclusive());
}

TEST_F(TextInputDialogTest, ASymbolGoesInAsItsEntityAndTheGroupToggleOpensAndCloses)
{
    element->setSyntax(true);
    auto dialog = open();
    // Moves the caret behind "Hello", where the entity is expected.
    dialog->textPane()->moveCursor(QTextCursor::End);
    QToolButton *greeks = paletteToggle(*dialog, QStringLiteral("Small Greeks"));
    ASSERT_NE(greeks, nullptr);
    greeks->click();
    auto *panel = qobject_cast<XEntityPanel *>(dialog->shownPalette());
    ASSERT_NE(panel, nullptr);
    XUnicodeLabel *alpha = symbolLabel(*panel, QStringLiteral("&alpha;"));
    ASSERT_NE(alpha, nullptr);
    EXPECT_EQ(alpha->text(), QString(QChar(0x03B1)));
    // The events go to the panel at the label's place, not to the label. The label's geometry is
    // already in the panel's coordinates.
    QTest::mouseMove(panel, alpha->geometry().center());
    QTest::mouseClick(panel, Qt::LeftButton, {}, alpha->geometry().center());
    // The label shows the character, but the text gets the entity name, and the element receives
    // it without Ok.
    EXPECT_EQ(element->getText(), QStringLiteral("Hello&alpha;"));
    EXPECT_EQ(dialog->textPane()->toPlainText(), QStringLiteral("Hello&alpha;"));

    greeks->click();
    EXPECT_EQ(dialog->shownPalette(), nullptr);
    // The toggles form an exclusive group, where a click cannot uncheck the checked button. A
    // checked toggle therefore does not mean that its palette is open.
    EXPECT_TRUE(greeks->isChecked());
    QToolButton *arrows = paletteToggle(*dialog, QStringLiteral("Arrows"));
    arrows->click();
    EXPECT_NE(qobject_cast<XEntityPanel *>(dialog->shownPalette()), nullptr);
    EXPECT_EQ(dialog->shownGroupToggle(), arrows);
}

TEST_F(TextInputDialogTest, AGroupEmptiedFromOutsideOpensAgainOnItsToggle)
{
    element->setSyntax(true);
    auto dialog = open();
    QToolButton *greeks = paletteToggle(*dialog, QStringLiteral("Small Greeks"));
    // Two ways to take a palette away without its own toggle. The first switches parsing off,
    // which closes the palette, and on again, so that the toggle can be used.
    const QList<std::pair<const char *, std::function<void()>>> outside = {
        {"enabling", [&] {
             dialog->parseBox()->click();
             dialog->parseBox()->click();
         }},
        {"flow regions", [&] { dialog->openFlowRegions(); }},
    };
    for (const auto &[name, empty] : outside) {
        greeks->click();
        ASSERT_NE(qobject_cast<XEntityPanel *>(dialog->shownPalette()), nullptr) << name;
        empty();
        // The toggle must not still count as open: if it did, this click would only close the
        // group and show nothing.
        greeks->click();
        EXPECT_NE(qobject_cast<XEntityPanel *>(dialog->shownPalette()), nullptr) << name;
        // Closes the panel, so that the next case starts with no group open.
        greeks->click();
    }
}

TEST_F(TextInputDialogTest, TemplatesWithoutAnIconOrEntriesAreNotOffered)
{
    QTemporaryDir folder;
    const SymbolTableData tables = fixtureTables(folder);
    element->setSyntax(true);
    auto dialog = open();
    const qsizetype before = dialog->paletteToggles()->buttons().size();
    NotationPaletteBar::install(*dialog, tables);
    // The bar keeps what it had and gains two toggles, for "Few Symbols" and "Plain". The group
    // without entries adds none.
    EXPECT_EQ(dialog->paletteToggles()->buttons().size(), before + 2);
    // A missing icon file leaves the button without an image, named all
    // the same; the template group has no icon entry at all.
    QToolButton *few = paletteToggle(*dialog, QStringLiteral("Few Symbols"));
    ASSERT_NE(few, nullptr);
    // An icon was set from a file that does not exist, so the check is for an empty pixmap.
    // "Plain" below has no icon set at all, so its icon itself is null.
    EXPECT_TRUE(few->icon().pixmap(21, 21).isNull());
    QToolButton *plain = paletteToggle(*dialog, QStringLiteral("Plain"));
    ASSERT_NE(plain, nullptr);
    EXPECT_TRUE(plain->icon().isNull());
    EXPECT_EQ(paletteToggle(*dialog, QStringLiteral("Empty")), nullptr);

    plain->click();
    auto *panel = qobject_cast<XTemplatePanel *>(dialog->shownPalette());
    ASSERT_NE(panel, nullptr);
    QStringList shown;
    for (XTemplateLabel *label : panel->labels())
        shown.append(label->toolTip());
    // The template without an icon entry is left out, and the others keep the order of the table.
    EXPECT_EQ(shown, (QStringList{QStringLiteral("Fraction"), QStringLiteral("Two Lines")}));
    // The pane starts with "Hello", so it is emptied to leave only the inserted markup.
    dialog->textPane()->clear();
    panel->labels().at(0)->click();
    EXPECT_EQ(dialog->textPane()->toPlainText(), QStringLiteral("\\frac{$m${num}{denum}}"));
    // The \n in the table has become a real line break in the template.
    EXPECT_EQ(panel->labels().at(1)->getTemplate(), QStringLiteral("a\nb"));
}

TEST_F(TextInputDialogTest, TheProgramTemplatesFollowTheSymbolGroupsAndInsertTheirMarkup)
{
    element->setSyntax(true);
    auto dialog = open();
    QStringList tooltips;
    for (QAbstractButton *toggle : dialog->paletteToggles()->buttons()) {
        tooltips.append(toggle->toolTip());
        EXPECT_FALSE(toggle->icon().isNull()) << toggle->toolTip().toStdString();
    }
    // Nine symbol groups and five template groups make 14, so the templates start at index 9. The
    // exact count also guards against a group that is dropped or added.
    ASSERT_EQ(tooltips.size(), 14);
    EXPECT_EQ(tooltips.mid(9), (QStringList{QStringLiteral("Layouts"), QStringLiteral("Decorations"),
                                            QStringLiteral("Sum and Product"), QStringLiteral("Fences"),
                                            QStringLiteral("Bullets")}));

    paletteToggle(*dialog, QStringLiteral("Layouts"))->click();
    auto *panel = qobject_cast<XTemplatePanel *>(dialog->shownPalette());
    ASSERT_NE(panel, nullptr);
    // Gives null for an unknown name, which the loop below asserts on before using the label.
    const auto labelNamed = [panel](const QString &tooltip) -> XTemplateLabel * {
        for (XTemplateLabel *label : panel->labels()) {
            if (label->toolTip() == tooltip)
                return label;
        }
        return nullptr;
    };
    const struct
    {
        QString tooltip, inserted;
    } cases[] = {
        {QStringLiteral("Fraction"), QStringLiteral("\\frac{$m${num}{denum}}")},
        {QStringLiteral("Square Root"), QStringLiteral("\\sqrt{$m$^{radix}base here}")},
        {QStringLiteral("Matrix Without Border"), QStringLiteral("\\matrix{$col=2$\n{a}{b}\n{c}{d}\n}")},
    };
    for (const auto &c : cases) {
        XTemplateLabel *label = labelNamed(c.tooltip);
        ASSERT_NE(label, nullptr) << c.tooltip.toStdString();
        EXPECT_FALSE(label->icon().isNull()) << c.tooltip.toStdString();
        // Emptied for each case, since a click inserts into the text and does not replace it. The
        // Layouts panel stays open all through the loop, so its labels can still be used.
        dialog->textPane()->clear();
        label->click();
        EXPECT_EQ(dialog->textPane()->toPlainText(), c.inserted) << c.tooltip.toStdString();
        // The markup reaches the element with the click, including the line breaks of the matrix,
        // and no Ok is needed.
        EXPECT_EQ(element->getText(), c.inserted) << c.tooltip.toStdString();
    }
}
