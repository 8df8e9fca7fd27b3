/*
 * Drives the text input dialog by filling its field and clicking its buttons. setTargetText binds
 * an element and a notifier and fills the field; Ok writes the field back and reports the edit,
 * while Cancel leaves the element alone. RecordingNotifier takes the place of the editor and
 * stores the reports for the checks.
 */
#include "gui/InputTextDialog.h"
#include "gui/configurer/ObjectEditNotifier.h"
#include "xcomponent/XText.h"

#include <QDialogButtonBox>
#include <QPlainTextEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

class RecordingNotifier : public ObjectEditNotifier
{
public:
    void objectEdited(const XComponentPtr &element, const std::optional<QRectF> &area,
                      const UndoAtomPtr &record) override
    {
        edits.append({element, area, record});
    }
    // Offers no undo observer, so a caller that asks for one gets null.
    std::shared_ptr<UndoObserver> getUndoAtomReceptor() override { return nullptr; }

    struct Edit
    {
        XComponentPtr element;
        std::optional<QRectF> area;
        UndoAtomPtr record;
    };
    QList<Edit> edits;
};

// Needs the exact caption: a mnemonic such as &Ok would not match. The dialog still owns the
// returned button.
QPushButton *button(InputTextDialog &dialog, const QString &text)
{
    for (QPushButton *candidate : dialog.findChildren<QPushButton *>()) {
        if (candidate->text() == text)
            return candidate;
    }
    return nullptr;
}

TEST(InputTextDialogTest, OkWritesTheFieldIntoTheElementAndCancelLeavesIt)
{
    struct Row
    {
        QString button;
        int result;
        QString textAfter;
    };
    const QList<Row> rows = {
        {QStringLiteral("Ok"), 0, QStringLiteral("two\nlines")},
        {QStringLiteral("Cancel"), -1, QStringLiteral("Hello")},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.button.toStdString());
        auto text = std::make_shared<XText>();
        text->setText(QStringLiteral("Hello"));
        text->setTransform(QTransform::fromTranslate(50, 60));
        // Has to be taken before the click, as the bounds change with the text.
        const QRect before = text->getRepaintBounds();
        RecordingNotifier notifier;
        // Declared after the notifier, so it is destroyed first and never holds a pointer to a
        // dead one.
        InputTextDialog dialog(nullptr);
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Input Text"));
        dialog.setTargetText(&notifier, text);
        EXPECT_EQ(dialog.textField()->toPlainText(), QStringLiteral("Hello"));

        dialog.textField()->setPlainText(QStringLiteral("two\nlines"));
        QPushButton *pressed = button(dialog, row.button);
        ASSERT_TRUE(pressed);
        pressed->click();
        EXPECT_EQ(dialog.getResult(), row.result);
        EXPECT_EQ(text->getText(), row.textAfter);
        if (row.result == 0) {
            ASSERT_EQ(notifier.edits.size(), 1);
            EXPECT_EQ(notifier.edits.first().element, text);
            // The area joins the old and new bounds; with the new ones alone, remains of a larger
            // old text could stay on screen.
            EXPECT_EQ(notifier.edits.first().area, QRectF(before).united(QRectF(text->getRepaintBounds())));
            EXPECT_FALSE(notifier.edits.first().record);
            EXPECT_EQ(text->getLines().size(), 2);
        } else {
            EXPECT_TRUE(notifier.edits.isEmpty());
        }
    }
}

TEST(InputTextDialogTest, ClosingCountsAsCancelAndNoElementBindsNothing)
{
    InputTextDialog dialog(nullptr);
    dialog.setTargetText(nullptr, nullptr);
    EXPECT_TRUE(dialog.textField()->toPlainText().isEmpty());
    dialog.show();
    dialog.close();
    EXPECT_EQ(dialog.getResult(), -1);
    // "Ok" without an element only closes.
    QPushButton *ok = button(dialog, QStringLiteral("Ok"));
    ASSERT_TRUE(ok);
    // The dialog is closed by now, yet the click still runs its handler and replaces the -1 with
    // 0.
    ok->click();
    EXPECT_EQ(dialog.getResult(), 0);
}

} // namespace
