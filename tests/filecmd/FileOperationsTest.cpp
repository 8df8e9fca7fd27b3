// The file commands' rules after the choice: overwrite question, project
// folder, folders chosen as files; and the centring arithmetic.
#include "FileCommandTestSupport.h"

#include "fileIO/DocumentArchiveIO.h"
#include "gui/FileOperations.h"

#include <QFileInfo>

namespace {

using Answer = Prompter::Answer;

TEST_F(FileCommandTest, OverwriteOnlyOnYes)
{
    // The dialog below answers "pic" without a suffix, so the question can appear only if ".png"
    // is added before the check for an existing file.
    makeFile(QStringLiteral("pic.png"));
    struct Row
    {
        Answer answer;
        bool returned;
    };
    // Closing the question counts as a refusal, like No and Cancel.
    const QList<Row> rows = {{Answer::Yes, true}, {Answer::No, false}, {Answer::Cancel, false}, {Answer::Closed, false}};
    for (const Row &row : rows) {
        SCOPED_TRACE(static_cast<int>(row.answer));
        // Each pass expects exactly one question, so those of earlier rows must go first.
        m_log->records.clear();
        answerFiles({{true, path("pic"), -1}});
        answerQuestions({row.answer});
        const QString file = FileOperations::exportFile({"png"}, false);
        // A refusal returns an empty path, and the caller gets no file to write to.
        EXPECT_EQ(file, row.returned ? path("pic.png") : QString());
        ASSERT_EQ(m_log->records.size(), 1);
        const ScriptedPrompter::Record &question = m_log->records.first();
        EXPECT_EQ(question.title, QStringLiteral("Select an Option"));
        EXPECT_EQ(question.text, QStringLiteral("Overwrite existing file: pic.png?"));
        EXPECT_EQ(question.buttons, Prompter::Button::Yes | Prompter::Button::No | Prompter::Button::Cancel);
    }
    // A new file comes back without a question.
    m_log->records.clear();
    answerFiles({{true, path("new.ps"), -1}});
    EXPECT_EQ(FileOperations::exportToPs(), path("new.ps"));
    EXPECT_TRUE(m_log->records.isEmpty());
}

TEST_F(FileCommandTest, FolderChosenAsFileGivesNone)
{
    // Both folders carry a suffix that suits the command, so the name alone would pass and only a
    // look at the disk can turn them down.
    makeFolder(QStringLiteral("old.zdqa"));
    makeFolder(QStringLiteral("anim.gif"));
    answerFiles({{true, path("old.zdqa"), 1}, {true, path("anim.gif"), -1}, {true, path("old.zdqa"), -1}});
    // Yes is scripted on purpose: if a folder led to the overwrite question, it would be agreed
    // to. The empty record list below shows that the refusal comes without asking.
    answerQuestions({Answer::Yes, Answer::Yes, Answer::Yes});
    EXPECT_TRUE(FileOperations::saveToFile().isNull());
    EXPECT_TRUE(FileOperations::exportAnimatedGif().isNull());
    EXPECT_TRUE(FileOperations::chooseArchiveFile(QStringLiteral("Save Archive...")).isNull());
    EXPECT_TRUE(m_log->records.isEmpty());
    ASSERT_EQ(m_log->fileRecords.size(), 3);
    EXPECT_EQ(m_log->fileRecords.at(1).title, QStringLiteral("Export to animated gif..."));
    EXPECT_EQ(m_log->fileRecords.at(2).title, QStringLiteral("Save Archive..."));
}

TEST_F(FileCommandTest, DocumentGoesIntoAFolderOfItsOwn)
{
    makeFolder(QStringLiteral("docs"));
    // Through the save command: the document filter and a typed name.
    answerFiles({{true, path("docs/report"), 0}});
    // The typed name "report" first gets the suffix of the document filter, giving report.zdq. The
    // folder name is then built from base name, underscore and suffix: report_zdq.
    EXPECT_EQ(FileOperations::saveToFile(), path("docs/report_zdq/report.zdq"));
    // The folder exists as soon as the path is returned, so the caller can write the document
    // straight away.
    EXPECT_TRUE(QFileInfo(path("docs/report_zdq")).isDir());
    EXPECT_TRUE(m_log->records.isEmpty());

    // Already in its folder, whatever the case of the folder's name.
    makeFolder(QStringLiteral("docs/REPORT_ZDQ"));
    // A path that already lies in its project folder comes back unchanged. Otherwise each save
    // would nest one level deeper, as in report_zdq/report_zdq/report.zdq.
    for (const QString &inFolder : {path("docs/report_zdq/report.zdq"), path("docs/REPORT_ZDQ/report.zdq")})
        EXPECT_EQ(FileOperations::projectFolderFor(inFolder), inFolder);

    // The folder holds the document already: asked first.
    makeFile(QStringLiteral("docs/report_zdq/report.zdq"));
    // Used up in order by the two calls below. The file that triggers the question is the one
    // inside report_zdq; docs/report.zdq, the argument, does not exist.
    answerQuestions({Answer::No, Answer::Yes});
    EXPECT_TRUE(FileOperations::projectFolderFor(path("docs/report.zdq")).isNull());
    EXPECT_EQ(FileOperations::projectFolderFor(path("docs/report.zdq")), path("docs/report_zdq/report.zdq"));
    ASSERT_EQ(m_log->records.size(), 2);
    EXPECT_EQ(m_log->records.first().text, QStringLiteral("Overwrite existing file: report.zdq?"));

    // A plain file where the folder would be.
    makeFile(QStringLiteral("docs/blk_zdq"));
    // The folder blk_zdq cannot be made while a file has that name, and the failure is reported as
    // a null path.
    EXPECT_TRUE(FileOperations::projectFolderFor(path("docs/blk.zdq")).isNull());
    // A missing parent folder is not made.
    EXPECT_TRUE(FileOperations::projectFolderFor(path("nowhere/x.zdq")).isNull());
    EXPECT_FALSE(QFileInfo::exists(path("nowhere")));
    // A dotted folder above gives no name to the project folder.
    makeFolder(QStringLiteral("v1.2"));
    EXPECT_EQ(FileOperations::projectFolderFor(path("v1.2/notes.zdq")), path("v1.2/notes_zdq/notes.zdq"));

    // Exports that ask for a project folder.
    answerFiles({{true, path("talk.svg"), 0}});
    // With true as the second argument the export gets a folder of its own, talk_svg.
    // OverwriteOnlyOnYes passes false and gets pic.png directly in the work folder.
    EXPECT_EQ(FileOperations::exportFile({"svg", "svgz"}, true), path("talk_svg/talk.svg"));
}

TEST_F(FileCommandTest, SavingAnArchiveUsesNoProjectFolder)
{
    // The last value picks the archive filter: 1 gives talk.zdqa here, where 0 in the test above
    // gave a .zdq document.
    answerFiles({{true, path("talk"), 1}});
    EXPECT_EQ(FileOperations::saveToFile(), path("talk.zdqa"));
    EXPECT_FALSE(QFileInfo::exists(path("talk_zdqa")));
}

TEST_F(FileCommandTest, NativeDialogStartsInTheDocumentFolder)
{
    makeFolder(QStringLiteral("project"));
    // The document folder is static state that outlives the fixture. It is put back before the
    // ASSERT below, which could leave the test early and pass a deleted temporary folder on to
    // later tests.
    const QString previous = DocumentArchiveIO::getDocumentFolder();
    DocumentArchiveIO::setDocumentFolder(path("project"));
    answerFiles({{true, QStringLiteral("x.zdq"), -1}, {false, QStringLiteral("y.zdq"), -1}});
    // Mode 1 saves and mode 0 opens. The bare name x.zdq is resolved against the document folder,
    // while the cancelled dialog gives null although its answer carries a name.
    EXPECT_EQ(FileOperations::showNativeDialog(1, QStringLiteral("Save to file...")), path("project/x.zdq"));
    EXPECT_TRUE(FileOperations::showNativeDialog(0, QStringLiteral("Open file...")).isNull());
    DocumentArchiveIO::setDocumentFolder(previous);
    ASSERT_EQ(m_log->fileRecords.size(), 2);
    EXPECT_EQ(m_log->fileRecords.at(0).title, QStringLiteral("Save to file..."));
    EXPECT_EQ(m_log->fileRecords.at(0).acceptMode, QFileDialog::AcceptSave);
    EXPECT_EQ(m_log->fileRecords.at(0).directory, path("project"));
    EXPECT_EQ(m_log->fileRecords.at(1).acceptMode, QFileDialog::AcceptOpen);
}

TEST(FileOperationsArithmetic, CentreOnScreen)
{
    struct Row
    {
        QSize screen;
        QSize size;
        QPoint expected;
    };
    // Each coordinate is half of screen minus size: (1920 - 800) / 2 = 560. A zero width counts as
    // 460 and a zero height as 300, each on its own: (1920 - 460) / 2 = 730 and (1080 - 300) / 2 =
    // 390. Odd differences lose the half, 925 / 2 = 462. A window larger than the screen gets a
    // negative position, (800 - 1000) / 2 = -100, and is not clamped.
    const QList<Row> rows = {
        {{1920, 1080}, {800, 600}, {560, 240}},
        {{1920, 1080}, {0, 0}, {730, 390}},
        {{1920, 1080}, {0, 100}, {730, 490}},
        {{1025, 769}, {100, 100}, {462, 334}},
        {{800, 600}, {1000, 700}, {-100, -50}},
    };
    for (const Row &row : rows)
        EXPECT_EQ(FileOperations::centredPosition(row.screen, row.size), row.expected);
}

TEST(FileOperationsArithmetic, ExtensionFollowsTheArchiveRule)
{
    EXPECT_EQ(FileOperations::getExtension(QStringLiteral("a/Report.ZDQ")), QStringLiteral("zdq"));
    // The dot belongs to the folder v1.2, so the file has no extension; a search over the whole
    // path would find "2/notes".
    EXPECT_TRUE(FileOperations::getExtension(QStringLiteral("v1.2/notes")).isNull());
}

} // namespace
