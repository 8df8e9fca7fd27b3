/*
 * These tests drive a modal dialog that builds a markup run such as {$bold;fg=red;$text} from its
 * toggles, combos and fields. Input goes in through setInput, which either reads an existing run
 * into the style table or takes the string as plain text. The controls then change the table, and
 * getMarkup and the preview show the run built from it. Helpers act through clicks, key events and
 * activations. Table-driven tests build a new dialog for each case, so no case sees the entries of
 * another.
 */
#include "gui/StringStyleDialog.h"

#include "gui/configurer/FontFamilyCombo.h"
#include "gui/dialog/NamedColorCombo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>

namespace {

using Table = QList<std::pair<QString, QString>>;

// Copies the table into a list of pairs, so that one comparison checks keys, values and their
// order.
Table entries(const StringStyleDialog &dialog)
{
    Table result;
    for (const auto &entry : dialog.styleTable())
        result.append(entry);
    return result;
}

// Picks an item of a combo as the user does, through its activation.
void choose(QComboBox *combo, const QString &text)
{
    // findText gives -1 for a missing item. The assertion then leaves only this helper, and the
    // calling test runs on with the failure noted.
    const int index = combo->findText(text);
    ASSERT_GE(index, 0) << text.toStdString();
    combo->setCurrentIndex(index);
    // QComboBox does not send activated when the index is set by code, so the signal is sent by
    // hand after the new index is in place.
    emit combo->activated(index);
}

// One combo serves all the colour targets, so the target's toggle has to be clicked before a name
// is chosen.
void chooseColor(StringStyleDialog &dialog, StringStyleDialog::ColorTarget target, const QString &name)
{
    dialog.colorToggle(target)->click();
    choose(dialog.colorCombo(), name);
}

void typeHref(StringStyleDialog &dialog, const QString &text)
{
    QLineEdit *field = dialog.hrefField();
    field->setFocus();
    // Typed keys make the line edit send textEdited, which setText would not do.
    QTest::keyClicks(field, text);
}

void clearHref(StringStyleDialog &dialog)
{
    QLineEdit *field = dialog.hrefField();
    // The caret must stand behind the text, as typeHref leaves it. With the caret at the start
    // Backspace would delete nothing and the loop would not end.
    while (!field->text().isEmpty())
        QTest::keyClick(field, Qt::Key_Backspace);
}

class StringStyleDialogTest : public ::testing::Test
{
protected:
    StringStyleDialog dialog{nullptr};
};

} // namespace

TEST_F(StringStyleDialogTest, StartsWithTheTitleThePresetsAndNothingWritten)
{
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Assign styles to selected text"));
    EXPECT_TRUE(dialog.isModal());
    EXPECT_EQ(dialog.sizeCombo()->currentText(), QStringLiteral("18"));
    EXPECT_TRUE(dialog.sizeCombo()->isEditable());
    EXPECT_TRUE(dialog.alignmentToggle(StringStyleDialog::NO_ALIGN)->isChecked());
    for (auto target : {StringStyleDialog::FILL, StringStyleDialog::OUTLINE, StringStyleDialog::BACKGROUND})
        EXPECT_FALSE(dialog.colorToggle(target)->isChecked());
    // The dialog is not shown here, so isVisible would be false for any child. isHidden tells that
    // the combo itself is hidden.
    EXPECT_TRUE(dialog.colorCombo()->isHidden());
    EXPECT_TRUE(dialog.optimizeBox()->isChecked());
    // The preview starts with empty styles and empty text. The placeholder "selected text here"
    // appears once a run is built without input.
    EXPECT_EQ(dialog.preview()->text(), QStringLiteral("{$$}"));
    EXPECT_TRUE(dialog.styleTable().isEmpty());
    // The result is already 0, the value for declining, before the user has done anything.
    EXPECT_EQ(dialog.getResult(), 0);
    for (const char *key : {"bold", "italic", "ul", "cl", "ol"}) {
        QToolButton *toggle = dialog.flagToggle(QString::fromLatin1(key));
        ASSERT_NE(toggle, nullptr) << key;
        EXPECT_FALSE(toggle->icon().isNull()) << key;
        EXPECT_EQ(toggle->size(), QSize(22, 22)) << key;
    }
    EXPECT_FALSE(dialog.alignmentToggle(StringStyleDialog::NO_ALIGN)->icon().isNull());
    EXPECT_FALSE(dialog.colorToggle(StringStyleDialog::BACKGROUND)->icon().isNull());
}

// Each case acts on a dialog holding "text" and compares the whole run. Entries stand in the order
// in which they were first set, each followed by a semicolon, and a flag that is on is written as
// its bare key.
TEST_F(StringStyleDialogTest, BuildsTheRunFromWhatTheUserTouched)
{
    struct Case
    {
        const char *name;
        std::function<void(StringStyleDialog &)> act;
        QString markup;
    };
    const QList<Case> cases = {
        {"nothing touched", [](StringStyleDialog &) {}, QStringLiteral("{selected text here}")},
        {"the issue's example",
         [](StringStyleDialog &d) {
             // The alignment is clicked first yet ends up outside the braces, as \center before
             // the run, and takes no place among the entries.
             d.alignmentToggle(StringStyleDialog::ALIGN_CENTER)->click();
             // Added by hand so that choose finds the name whatever fonts the machine has.
             d.familyCombo()->addItem(QStringLiteral("Arial"));
             choose(d.familyCombo(), QStringLiteral("Arial"));
             choose(d.sizeCombo(), QStringLiteral("12"));
             d.flagToggle(QStringLiteral("bold"))->click();
             chooseColor(d, StringStyleDialog::FILL, QStringLiteral("red"));
         },
         QStringLiteral("\\center{$font=Arial;size=12;bold;fg=red;$text}")},
        {"bold pressed and released, optimize on",
         [](StringStyleDialog &d) {
             // With optimize on, the flag that went back to false is not written, but both dollar
             // signs remain: {$$text}, not the {text} that a removed colour gives.
             d.flagToggle(QStringLiteral("bold"))->click();
             d.flagToggle(QStringLiteral("bold"))->click();
         },
         QStringLiteral("{$$text}")},
        {"bold pressed and released, optimize off",
         [](StringStyleDialog &d) {
             // The box starts checked, so one click switches optimizing off and bold=false is
             // written out.
             d.optimizeBox()->click();
             d.flagToggle(QStringLiteral("bold"))->click();
             d.flagToggle(QStringLiteral("bold"))->click();
         },
         QStringLiteral("{$bold=false;$text}")},
        {"every flag, left and right",
         [](StringStyleDialog &d) {
             // Clicked in this order to show that the run follows the clicks and no fixed order of
             // keys.
             for (const char *key : {"ol", "cl", "ul", "italic"})
                 d.flagToggle(QString::fromLatin1(key))->click();
             d.alignmentToggle(StringStyleDialog::ALIGN_LEFT)->click();
             // The second alignment replaces the first, so only \right is written.
             d.alignmentToggle(StringStyleDialog::ALIGN_RIGHT)->click();
         },
         QStringLiteral("\\right{$ol;cl;ul;italic;$text}")},
        {"none for the background removes it",
         [](StringStyleDialog &d) {
             // For the background and the outline "none" takes the entry out again. For the fill
             // it is a value of its own and gives fg=none.
             chooseColor(d, StringStyleDialog::BACKGROUND, QStringLiteral("blue"));
             chooseColor(d, StringStyleDialog::BACKGROUND, QStringLiteral("none"));
         },
         QStringLiteral("{text}")},
        {"none for the outline removes it",
         [](StringStyleDialog &d) {
             chooseColor(d, StringStyleDialog::OUTLINE, QStringLiteral("green"));
             chooseColor(d, StringStyleDialog::OUTLINE, QStringLiteral("none"));
         },
         QStringLiteral("{text}")},
        {"none for the fill is written",
         [](StringStyleDialog &d) { chooseColor(d, StringStyleDialog::FILL, QStringLiteral("none")); },
         QStringLiteral("{$fg=none;$text}")},
        {"outline and background go to their keys",
         [](StringStyleDialog &d) {
             chooseColor(d, StringStyleDialog::OUTLINE, QStringLiteral("green"));
             chooseColor(d, StringStyleDialog::BACKGROUND, QStringLiteral("yellow"));
         },
         QStringLiteral("{$stroke=green;bg=yellow;$text}")},
        {"a typed size counts when finished",
         [](StringStyleDialog &d) {
             QLineEdit *field = d.sizeCombo()->lineEdit();
             field->setFocus();
             // Selecting the preset 18 first lets the typed 13 replace it instead of joining it.
             field->selectAll();
             QTest::keyClicks(field, QStringLiteral("13"));
             QTest::keyClick(field, Qt::Key_Return);
         },
         QStringLiteral("{$size=13;$text}")},
        {"a hyperlink typed then cleared is removed",
         [](StringStyleDialog &d) {
             typeHref(d, QStringLiteral("http://a"));
             clearHref(d);
         },
         QStringLiteral("{text}")},
        {"a hyperlink",
         [](StringStyleDialog &d) { typeHref(d, QStringLiteral("http://a")); },
         QStringLiteral("{$href=http://a;$text}")},
        {"a key set again keeps its place",
         [](StringStyleDialog &d) {
             // Bold goes on, italic on, bold off and bold on again. Bold still comes before
             // italic, because setting a key again changes its value in place.
             d.flagToggle(QStringLiteral("bold"))->click();
             d.flagToggle(QStringLiteral("italic"))->click();
             d.flagToggle(QStringLiteral("bold"))->click();
             d.flagToggle(QStringLiteral("bold"))->click();
         },
         QStringLiteral("{$bold;italic;$text}")},
    };
    for (const Case &c : cases) {
        StringStyleDialog d(nullptr);
        // Shown so that the fields can take the focus and the typed keys.
        d.show();
        // The first case gets no input at all, so its run carries the placeholder text.
        if (QString::fromLatin1(c.name) != u"nothing touched")
            d.setInput(QStringLiteral("text"));
        c.act(d);
        // Built explicitly, so that the case without any action has a finished run to compare as
        // well.
        d.buildMarkup();
        EXPECT_EQ(d.getMarkup(), c.markup) << c.name;
        EXPECT_EQ(d.preview()->text(), c.markup) << c.name;
    }
}

TEST_F(StringStyleDialogTest, ShowingTheColourComboWritesNothingAndColoursTheSwatch)
{
    dialog.show();
    dialog.setInput(QStringLiteral("t"));
    dialog.colorToggle(StringStyleDialog::FILL)->click();
    EXPECT_TRUE(dialog.colorCombo()->isVisible());
    // Opening the combo for a target must not count as a choice, so the table stays empty until an
    // item is activated.
    EXPECT_TRUE(dialog.styleTable().isEmpty());
    choose(dialog.colorCombo(), QStringLiteral("red"));
    // The swatch shows the named colour in hexadecimal, red as #ff0000. The choice "none" shows as
    // transparent.
    EXPECT_TRUE(dialog.colorSwatch(StringStyleDialog::FILL)->styleSheet().contains(QStringLiteral("#ff0000")));
    chooseColor(dialog, StringStyleDialog::BACKGROUND, QStringLiteral("none"));
    EXPECT_TRUE(dialog.colorSwatch(StringStyleDialog::BACKGROUND)->styleSheet().contains(u"transparent"));
}

TEST_F(StringStyleDialogTest, ResetEmptiesTheTableAndLeavesTheToggles)
{
    dialog.setInput(QStringLiteral("abc"));
    dialog.flagToggle(QStringLiteral("bold"))->click();
    // Reset clears the entries but not the buttons: bold stays pressed while the markup no longer
    // has it. The next click on italic therefore gives a run with italic alone.
    dialog.resetButton()->click();
    EXPECT_EQ(dialog.getMarkup(), QStringLiteral("{abc}"));
    EXPECT_TRUE(dialog.flagToggle(QStringLiteral("bold"))->isChecked());
    dialog.flagToggle(QStringLiteral("italic"))->click();
    EXPECT_EQ(dialog.getMarkup(), QStringLiteral("{$italic;$abc}"));
}

TEST_F(StringStyleDialogTest, ReadsAnExistingRunOrPlainText)
{
    struct Case
    {
        QString input;
        Table table;
        QString text;
        QString href;
    };
    const QString keep = QStringLiteral("selected text here");
    // Only a string that opens with {$ and has a second dollar sign is read as a run: {$$x} gives
    // no entries and the text x. {$bold} and a run behind \left stay whole as text. A bare flag is
    // read as true, and an empty text leaves the placeholder in place.
    const QList<Case> cases = {
        {QStringLiteral("{$bold;fg=red;$abc}"),
         {{QStringLiteral("bold"), QStringLiteral("true")}, {QStringLiteral("fg"), QStringLiteral("red")}},
         QStringLiteral("abc"),
         QString()},
        {QStringLiteral("{$href=x;$}"), {{QStringLiteral("href"), QStringLiteral("x")}}, keep, QStringLiteral("x")},
        {QStringLiteral("\\left{$bold;$a}"), {}, QStringLiteral("\\left{$bold;$a}"), QString()},
        {QString(), {}, keep, QString()},
        {QStringLiteral("{$}"), {}, QStringLiteral("{$}"), QString()},
        {QStringLiteral("{$bold}"), {}, QStringLiteral("{$bold}"), QString()},
        {QStringLiteral("{$$x}"), {}, QStringLiteral("x"), QString()},
    };
    for (const Case &c : cases) {
        StringStyleDialog d(nullptr);
        d.setInput(c.input);
        EXPECT_EQ(entries(d), c.table) << c.input.toStdString();
        EXPECT_EQ(d.selectedText(), c.text) << c.input.toStdString();
        EXPECT_EQ(d.hrefField()->text(), c.href) << c.input.toStdString();
    }
}

TEST_F(StringStyleDialogTest, AnEmptyInputKeepsThePreviousTextAndClearsTheTable)
{
    dialog.setInput(QStringLiteral("{$bold;$abc}"));
    // Empty input is not ignored: it drops the entries of the earlier run and keeps only its text.
    dialog.setInput(QString());
    EXPECT_EQ(dialog.selectedText(), QStringLiteral("abc"));
    EXPECT_TRUE(dialog.styleTable().isEmpty());
}

TEST_F(StringStyleDialogTest, TheSelectionGoesInAsItStands)
{
    struct Case
    {
        QString input;
        const char *press;
        QString markup;
    };
    // Braces, dollar signs and backslashes in the text are copied unescaped, so a}b gives
    // {$ul;$a}b}. In the second case the input is itself a run, and the new flag is added after
    // its entry instead of wrapping it again.
    const QList<Case> cases = {
        {QStringLiteral("x^{2}"), "bold", QStringLiteral("{$bold;$x^{2}}")},
        {QStringLiteral("{$bold;$a\\{b\\}}"), "italic", QStringLiteral("{$bold;italic;$a\\{b\\}}")},
        {QStringLiteral("a}b"), "ul", QStringLiteral("{$ul;$a}b}")},
        {QStringLiteral("a$b"), "ol", QStringLiteral("{$ol;$a$b}")},
    };
    for (const Case &c : cases) {
        StringStyleDialog d(nullptr);
        d.setInput(c.input);
        d.flagToggle(QString::fromLatin1(c.press))->click();
        EXPECT_EQ(d.getMarkup(), c.markup) << c.input.toStdString();
    }
}

TEST_F(StringStyleDialogTest, OkAcceptsCancelAndClosingDecline)
{
    const QList<std::pair<const char *, std::function<void(StringStyleDialog &)>>> endings = {
        {"Ok", [](StringStyleDialog &d) { d.okButton()->click(); }},
        {"Cancel", [](StringStyleDialog &d) { d.cancelButton()->click(); }},
        {"close", [](StringStyleDialog &d) { d.close(); }},
        {"Escape", [](StringStyleDialog &d) { QTest::keyClick(&d, Qt::Key_Escape); }},
    };
    for (const auto &[name, end] : endings) {
        StringStyleDialog d(nullptr);
        // The dialog is shown first, so that the check for invisibility afterwards proves that the
        // ending closed it.
        d.show();
        end(d);
        EXPECT_FALSE(d.isVisible()) << name;
        // Only Ok gives 1. Cancel, closing the window and Escape all leave 0.
        EXPECT_EQ(d.getResult(), QString::fromLatin1(name) == u"Ok" ? 1 : 0) << name;
    }
}
