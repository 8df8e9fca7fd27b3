// The hyperlink and tooltip dialogs and their entries in the prompt service.
#include "gui/MessageBoxPrompter.h"
#include "gui/dialog/XDescriptionDialog.h"
#include "gui/dialog/XLinkDialog.h"

#include "ModalDialogScript.h"

#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// Finds the input by its object name, so both dialogs have to keep that name for the tests to
// work.
QLineEdit *field(QWidget &dialog)
{
    return dialog.findChild<QLineEdit *>(QStringLiteral("field"));
}

void press(QWidget &dialog, const QString &name)
{
    // click() runs the connected slots before it returns, so callers can check the outcome right
    // away.
    dialog.findChild<QPushButton *>(name)->click();
}

} // namespace

TEST(LinkDialogsTest, StatusAndValue)
{
    struct Case
    {
        bool link;
        // No value and an empty string differ: the first keeps the text the dialog opened with,
        // the second erases it.
        std::optional<QString> typed;   // none: left as it opened
        QString button;                 // "ok", "cancel" or "" for the close box
        int status;
        std::optional<QString> value;
    };
    // An untouched link field returns its prefilled prefix as the value, while an empty field is
    // accepted with no value at all. Cancelling and closing both give -1 and drop what was typed.
    const QList<Case> cases = {
        {true, std::nullopt, QStringLiteral("ok"), 1, QStringLiteral("http://")},
        {true, QString(), QStringLiteral("ok"), 1, std::nullopt},
        {true, QStringLiteral("http://a.org"), QString(), -1, std::nullopt},
        {true, QStringLiteral("http://a.org"), QStringLiteral("cancel"), -1, std::nullopt},
        {false, std::nullopt, QStringLiteral("ok"), 1, std::nullopt},
        {false, QStringLiteral("Tip"), QStringLiteral("ok"), 1, QStringLiteral("Tip")},
        {false, QStringLiteral("Tip"), QString(), -1, std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.link << " " << c.typed.value_or("-").toStdString() << " "
                                        << c.button.toStdString());
        std::unique_ptr<LabeledFieldDialog> dialog;
        if (c.link)
            dialog = std::make_unique<XLinkDialog>(nullptr);
        else
            dialog = std::make_unique<XDescriptionDialog>(nullptr);
        // A dialog counts as cancelled until it is answered.
        EXPECT_EQ(dialog->getStatus(), LabeledFieldDialog::STATUS_CANCEL);
        EXPECT_EQ(field(*dialog)->text(), c.link ? QStringLiteral("http://") : QString());
        // show() does not block as exec() would, so the next lines can type and press.
        dialog->show();
        if (c.typed)
            field(*dialog)->setText(*c.typed);
        if (c.button.isEmpty())
            dialog->close();
        else
            press(*dialog, c.button);
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_EQ(dialog->getStatus(), c.status);
        EXPECT_EQ(dialog->getValue(), c.value);
    }

    XLinkDialog link(nullptr);
    // Replaces the prefilled prefix and is not appended to it.
    link.setLink(QStringLiteral("http://a.org"));
    EXPECT_EQ(field(link)->text(), QStringLiteral("http://a.org"));
    EXPECT_EQ(link.windowTitle(), QStringLiteral("add hyperlink..."));
    EXPECT_EQ(link.findChild<QPushButton *>(QStringLiteral("ok"))->text(), QStringLiteral("   OK   "));
    XDescriptionDialog description(nullptr);
    EXPECT_EQ(description.windowTitle(), QStringLiteral("Describe the selected object"));
}

TEST(LinkDialogsTest, ThePromptServiceOpensOnTheInitialTextWhenThereIsOne)
{
    MessageBoxPrompter prompter;
    QString shown;
    // Call this before the prompter, whose call does not return until the dialog is answered. The
    // callback runs after this lambda has ended, so typed is captured by value; shown lives in the
    // test body and can be held by reference.
    const auto answerWith = [&shown](const QString &typed) {
        testsupport::whenModalShows(QStringLiteral("link dialog"), [&shown, typed](QWidget &modal) {
            auto *dialog = qobject_cast<LabeledFieldDialog *>(&modal);
            // Some other modal window is not the one awaited, so it is left unanswered.
            if (dialog == nullptr)
                return false;
            // Must be read before the answer overwrites it.
            shown = field(*dialog)->text();
            field(*dialog)->setText(typed);
            press(*dialog, QStringLiteral("ok"));
            return true;
        });
    };
    answerWith(QStringLiteral("http://example.org"));
    // An empty initial text leaves the dialog's own prefix in the field.
    Prompter::TextAnswer answer = prompter.editHyperlink(nullptr, QString());
    EXPECT_EQ(shown, QStringLiteral("http://"));
    EXPECT_TRUE(answer.accepted);
    EXPECT_EQ(answer.text, QStringLiteral("http://example.org"));

    answerWith(QString());
    answer = prompter.editHyperlink(nullptr, QStringLiteral("http://old.org"));
    EXPECT_EQ(shown, QStringLiteral("http://old.org"));
    EXPECT_TRUE(answer.accepted);
    // Accepted without a text means the link was cleared; a cancelled dialog would not be
    // accepted.
    EXPECT_FALSE(answer.text.has_value());

    answerWith(QStringLiteral("Tip"));
    answer = prompter.editDescription(nullptr, QStringLiteral("Old tip"));
    EXPECT_EQ(shown, QStringLiteral("Old tip"));
    EXPECT_EQ(answer.text, QStringLiteral("Tip"));
}
