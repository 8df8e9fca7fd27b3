/*
 * Checks how collected warnings turn into one message and how the dialog for such text behaves.
 * ErrorReporter's text is shared by the whole process, so the tests that use it clear it before
 * and after. showCollected hands the text to the prompter once there is enough of it, and that
 * empties the collection.
 */
#include "RecordingPrompter.h"

#include "util/ErrorReporter.h"
#include "gui/ErrorMessageDialog.h"
#include "gui/ErrorReporterDisplay.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

TEST(ErrorDialogTest, ShortCollectionsAreKeptAndNotShown)
{
    PrompterRestorer restorer;
    const auto log = RecordingPrompter::install();
    ErrorReporter::clear();
    ErrorReporter::warn(QStringLiteral("abcde"));
    ErrorReporterDisplay::showCollected(nullptr);
    EXPECT_TRUE(log->isEmpty());
    // The prefix takes 9 characters, the text 5 and the line feed 1: 15 in all, too short to be
    // shown, so the text stays collected.
    EXPECT_EQ(ErrorReporter::getText(), QStringLiteral("Warning> abcde\n"));
    ErrorReporter::clear();
}

TEST(ErrorDialogTest, CollectedWarningsAreShownOnceThenEmptied)
{
    PrompterRestorer restorer;
    const auto log = RecordingPrompter::install();
    ErrorReporter::clear();
    ErrorReporter::warn(QStringLiteral("abcdef")); // 16 characters with prefix and line feed
    // A repeated text is dropped, so it appears once in the message and adds nothing to the
    // length.
    ErrorReporter::warn(QStringLiteral("abcdef"));
    ErrorReporter::warn(QStringLiteral("xy"));     // 12 more: 28
    ErrorReporterDisplay::showCollected(nullptr);
    ASSERT_EQ(log->size(), 1);
    EXPECT_EQ(log->at(0).title, QStringLiteral("Message"));
    EXPECT_EQ(log->at(0).text, QStringLiteral("Warning> abcdef\nWarning> xy\n"));
    EXPECT_TRUE(ErrorReporter::getText().isEmpty());
    // The set of reported texts went too: the text is collected again.
    ErrorReporter::warn(QStringLiteral("abcdef"));
    EXPECT_EQ(ErrorReporter::getText(), QStringLiteral("Warning> abcdef\n"));
    ErrorReporterDisplay::showCollected(nullptr);
    EXPECT_EQ(log->size(), 1);
    ErrorReporter::clear();
}

TEST(ErrorDialogTest, MessageDialogShowsTheTextReadOnlyAndOkCloses)
{
    ErrorMessageDialog dialog(nullptr);
    dialog.setText(QStringLiteral("Warning> one\nWarning> two\n"));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Message"));
    EXPECT_EQ(dialog.text(), QStringLiteral("Warning> one\nWarning> two\n"));
    auto *area = dialog.findChild<QPlainTextEdit *>();
    ASSERT_NE(area, nullptr);
    EXPECT_TRUE(area->isReadOnly());
    EXPECT_GE(area->width(), 300);
    auto *ok = dialog.findChild<QPushButton *>();
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->text(), QStringLiteral("Ok"));
    // exec() blocks, so the click is queued first and runs inside its event loop. If it fails to
    // close the dialog, the second timer ends it with -1 and the check fails instead of hanging.
    QTimer::singleShot(0, ok, [ok] { QTest::mouseClick(ok, Qt::LeftButton); });
    QTimer::singleShot(5000, &dialog, [&dialog] { dialog.done(-1); });
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
}
