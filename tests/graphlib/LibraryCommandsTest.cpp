// The tool bar's create, import and delete commands.
#include "LibraryFixture.h"

#include "fileIO/LibraryDescriptor.h"
#include "fileIO/ObjectLibraryFile.h"
#include "gui/ApplicationOwner.h"
#include "gui/ObjectLibraryNode.h"
#include "gui/ObjectLibraryPicker.h"
#include "gui/ThumbnailDisplayer.h"
#include "page/PresentationModel.h"
#include "page/SlideModel.h"
#include "support/ScriptedPrompter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QTest>
#include <QStandardItemModel>
#include <QToolButton>
#include <QTreeView>

using namespace graphlibtest;
using Answer = Prompter::Answer;

namespace {

// Runs the picker's delete, import and create commands on library files in temporary folders and
// compares the tree, the disk and the descriptor search afterwards. Answers are queued in the
// shared log before a command runs, and its records are then split by informed() into notices and
// by asked() into questions. Files a test wants listed from the start are written before its first
// call of picker(), since one written later appears only once a command or addLibraryFile() adds
// it. Records pile up over a test, so they are cleared where a check should see new ones alone.
class LibraryCommandsTest : public LibraryTest
{
protected:
    // Makes the row current without a click; the delete command acts on the current row.
    void select(QStandardItem *node) { picker().getTreeView()->setCurrentIndex(node->index()); }
    QStringList informed() const
    {
        QStringList texts;
        for (const ScriptedPrompter::Record &record : log->records) {
            if (!record.question)
                texts.append(record.text);
        }
        return texts;
    }
    // The counterpart of informed(): together they cover all the records, each kind in the order
    // it was logged.
    QStringList asked() const
    {
        QStringList texts;
        for (const ScriptedPrompter::Record &record : log->records) {
            if (record.question)
                texts.append(record.text);
        }
        return texts;
    }

    // Declared first, so it is constructed before SetUp() installs the scripted prompter and
    // destroyed after the log and the owner.
    PrompterRestorer restorer;
    // Shared with the installed prompter, so a test can add answers and read records while the
    // prompter is in use.
    std::shared_ptr<ScriptedPrompter::Log> log = std::make_shared<ScriptedPrompter::Log>();
    ApplicationOwner owner;

    void SetUp() override { Prompter::install(std::make_unique<ScriptedPrompter>(log)); }
};

} // namespace

TEST_F(LibraryCommandsTest, DeletingTheLastFileOfACategoryPrunesItsNodes)
{
    const QString gone = inUser(QStringLiteral("gone.zdqa"));
    writeLibrary(gone, QStringLiteral("science.physics"), QStringLiteral("unique words"));
    writeLibrary(inUser(QStringLiteral("other.zdqa")), QStringLiteral("tools"), QStringLiteral("other"));
    picker();
    // The outline writes children in brackets after their parent. The dot in "science.physics"
    // splits the category into two nested nodes.
    ASSERT_EQ(outline(picker().getRoot()), QStringLiteral("science[physics[gone]],tools[other]"));
    // Shows that the search finds the file now, so that the empty result after the deletion means
    // something.
    ASSERT_EQ(ObjectLibraryFile::findDescriptors(QStringLiteral("unique")).size(), 1);

    // No, then Cancel: kept.
    log->answers = {Answer::No, Answer::Cancel};
    // Each click uses up one queued answer, No and then Cancel. The row is looked up again each
    // time, which also shows that it survived the first refusal.
    for (int i = 0; i < 2; ++i) {
        select(item({QStringLiteral("science"), QStringLiteral("physics"), QStringLiteral("gone")}));
        QTest::mouseClick(picker().getDeleteButton(), Qt::LeftButton);
    }
    // One question per click, naming the library without its extension.
    EXPECT_EQ(asked(), QStringList(2, QStringLiteral("Are you sure you want to delete the library file \"gone\"?")));
    EXPECT_TRUE(QFile::exists(gone));
    EXPECT_EQ(outline(picker().getRoot()), QStringLiteral("science[physics[gone]],tools[other]"));

    // A category row is no library file: nothing is asked.
    log->records.clear();
    select(item({QStringLiteral("science")}));
    picker().deleteLibraryFile();
    EXPECT_TRUE(log->records.isEmpty());

    // The method is called directly here, while the refusals above went through the button; both
    // lead to the same command.
    log->answers = {Answer::Yes};
    select(item({QStringLiteral("science"), QStringLiteral("physics"), QStringLiteral("gone")}));
    picker().deleteLibraryFile();
    EXPECT_FALSE(QFile::exists(gone));
    // Removing gone leaves physics empty, and removing physics leaves science empty, so both
    // categories go. The other branch is untouched.
    EXPECT_EQ(outline(picker().getRoot()), QStringLiteral("tools[other]"));
    EXPECT_TRUE(ObjectLibraryFile::findDescriptors(QStringLiteral("unique")).isEmpty());
    // The category table has to lose the keys of the removed nodes as well, or a later file of
    // that category would be attached to a node no longer in the tree.
    const QStringList keys = picker().getCategoryTable().keys();
    EXPECT_EQ(keys, QStringList{QStringLiteral("tools")});

    // The same category again makes new nodes (no key names a removed one).
    ASSERT_NE(picker().addLibraryFile(inUser(QStringLiteral("other.zdqa")),
                                      std::make_shared<LibraryDescriptor>(inUser(QStringLiteral("other.zdqa")))),
              nullptr);
    writeLibrary(inUser(QStringLiteral("again.zdqa")), QStringLiteral("science.physics"), QStringLiteral("again"));
    picker().addLibraryFile(inUser(QStringLiteral("again.zdqa")));
    // The file other is listed twice: under tools from its own descriptor, and under misc because
    // the bare descriptor passed in above has the default category. The science branch is built
    // anew and comes last.
    EXPECT_EQ(outline(picker().getRoot()), QStringLiteral("tools[other],misc[other],science[physics[again]]"));

    // The last file of the root itself: the root stays.
    log->answers = {Answer::Yes, Answer::Yes, Answer::Yes};
    for (const QStringList &path :
         {QStringList{QStringLiteral("tools"), QStringLiteral("other")},
          QStringList{QStringLiteral("misc"), QStringLiteral("other")},
          QStringList{QStringLiteral("science"), QStringLiteral("physics"), QStringLiteral("again")}}) {
        // Both rows named other stand for one file, so the second deletion finds it already gone
        // from the disk and still has to remove its row.
        select(item(path));
        picker().deleteLibraryFile();
    }
    // The root is itself a row of the model, so one row with an empty outline means that just the
    // root is left.
    EXPECT_EQ(picker().getTreeModel()->rowCount(), 1);
    EXPECT_EQ(outline(picker().getRoot()), QString());
}

TEST_F(LibraryCommandsTest, AFileThatCannotBeDeletedKeepsItsNode)
{
    const QString stuck = inUser(QStringLiteral("stuck.zdqa"));
    writeLibrary(stuck, QStringLiteral("tools"), QStringLiteral("stuck here"));
    // Builds the tree while the file is still a proper library; the swap below must come after
    // this, or there would be no node to keep.
    picker();
    // A folder that is not empty cannot be removed as a file.
    ASSERT_TRUE(QFile::remove(stuck));
    // Creates a folder with the library's own name and another inside it, so the path still exists
    // but cannot be removed as a file.
    ASSERT_TRUE(QDir().mkpath(stuck + QStringLiteral("/inside")));
    log->answers = {Answer::Yes};
    select(item({QStringLiteral("tools"), QStringLiteral("stuck")}));
    picker().deleteLibraryFile();
    EXPECT_EQ(informed(), QStringList{QStringLiteral("Failed to delete the library file stuck.")});
    EXPECT_EQ(outline(picker().getRoot()), QStringLiteral("tools[stuck]"));
    // The search entry stays along with the node, so tree and search still agree after the
    // failure.
    EXPECT_EQ(ObjectLibraryFile::findDescriptors(QStringLiteral("stuck")).size(), 1);
}

TEST_F(LibraryCommandsTest, ImportListsTheFileAndCopiesItOnRequest)
{
    const QString outside = temp(QStringLiteral("elsewhere/gears.zdqa"));
    QDir().mkpath(QFileInfo(outside).absolutePath());
    writeLibrary(outside, QStringLiteral("machines"), QStringLiteral("gears"));
    // Built while the user folder holds no library, so the nodes seen later come from the imports.
    picker();

    // Cancelled chooser.
    log->fileAnswers = {{false, QString()}};
    QTest::mouseClick(picker().getImportButton(), Qt::LeftButton);
    // A cancelled chooser is reported as a failed import.
    EXPECT_EQ(informed(), QStringList{QStringLiteral("Failed to import the library file.")});

    // A broken file: nothing.
    const QString broken = temp(QStringLiteral("elsewhere/broken.zdqa"));
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Begins with the letters PK, as a ZIP archive does, but holds no archive behind them.
    file.write("PK broken");
    file.close();
    log->records.clear();
    log->fileAnswers = {{true, broken}};
    picker().importLibraryFile();
    // Neither a notice nor the question about a copy: the command ends before asking when the file
    // cannot be read.
    EXPECT_TRUE(log->records.isEmpty());
    EXPECT_EQ(outline(picker().getRoot()), QString());

    // No copy: listed where it is, selected, its text shown.
    log->fileAnswers = {{true, outside}};
    log->answers = {Answer::No};
    picker().importLibraryFile();
    // The records were cleared before the broken file, so this question comes from the present
    // import.
    EXPECT_EQ(asked(), QStringList{QStringLiteral("Would you like to make a copy in the user library directory?")});
    EXPECT_EQ(outline(picker().getRoot()), QStringLiteral("machines[gears]"));
    QStandardItem *node = item({QStringLiteral("machines"), QStringLiteral("gears")});
    EXPECT_EQ(picker().getTreeView()->currentIndex(), node->index());
    // The node keeps the path outside the user folder, as no copy was made.
    EXPECT_EQ(ObjectLibraryNode::from(node)->getLibraryFile(), outside);
    EXPECT_TRUE(picker().getDescriptionArea()->toPlainText().startsWith(QStringLiteral("Name: gears;")));
    EXPECT_FALSE(QFile::exists(QDir(user()).filePath(QStringLiteral("gears.zdqa"))));

    // Yes: a copy in the user folder; the tree keeps the imported path.
    log->fileAnswers = {{true, outside}};
    log->answers = {Answer::Yes};
    picker().importLibraryFile();
    const QString copy = QDir(user()).filePath(QStringLiteral("gears.zdqa"));
    ASSERT_TRUE(QFile::exists(copy));
    QFile original(outside);
    QFile copied(copy);
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    ASSERT_TRUE(copied.open(QIODevice::ReadOnly));
    // The copy must match the imported file byte for byte.
    EXPECT_EQ(copied.readAll(), original.readAll());
    // Even after a copy the node points at the file that was chosen, not at the one in the user
    // folder.
    EXPECT_EQ(ObjectLibraryNode::from(item({QStringLiteral("machines"), QStringLiteral("gears")}))->getLibraryFile(),
              outside);

    // Taken: another name is asked for, reduced to one name in the user
    // folder; declining copies nothing.
    struct NameCase
    {
        QString typed;
        QString expected;
    };
    // Both kinds of slash count as separators, and what precedes the last one is dropped. An
    // extension is recognized in capitals but written in small letters, so "/tmp/abs.ZDQA" gives
    // abs.zdqa.
    const QList<NameCase> names{{QStringLiteral("../../evil"), QStringLiteral("evil.zdqa")},
                                {QStringLiteral("/tmp/abs.ZDQA"), QStringLiteral("abs.zdqa")},
                                {QStringLiteral("..\\..\\win"), QStringLiteral("win.zdqa")},
                                {QStringLiteral("  ..hidden  "), QStringLiteral("hidden.zdqa")}};
    for (const NameCase &c : names) {
        SCOPED_TRACE(c.typed.toStdString());
        log->fileAnswers = {{true, outside}};
        // The copy made above occupies gears.zdqa, so each Yes leads on to the question for
        // another name.
        log->answers = {Answer::Yes};
        log->textAnswers = {c.typed};
        picker().importLibraryFile();
        EXPECT_TRUE(QFile::exists(QDir(user()).filePath(c.expected)));
    }
    EXPECT_FALSE(QFile::exists(temp(QStringLiteral("evil.zdqa"))));
    // The first copy and four renamed ones make five. A name that landed elsewhere or was written
    // twice would change the count.
    EXPECT_EQ(QDir(user()).entryList(QDir::Files).size(), 1 + names.size());

    log->fileAnswers = {{true, outside}};
    log->answers = {Answer::Yes};
    // Declining the name gives up the copy, and the count stays at five.
    log->textAnswers = {std::nullopt};
    picker().importLibraryFile();
    EXPECT_EQ(QDir(user()).entryList(QDir::Files).size(), 1 + names.size());
}

TEST_F(LibraryCommandsTest, AFailedCopyIsReported)
{
    const QString outside = temp(QStringLiteral("gears.zdqa"));
    writeLibrary(outside, QStringLiteral("machines"), QStringLiteral("gears"));
    // The user library folder cannot be made: a file stands in its place.
    QDir().mkpath(QFileInfo(user()).absolutePath());
    // A plain file at the folder's path makes creating the folder fail, and with it the copy.
    QFile blocker(user());
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    log->fileAnswers = {{true, outside}};
    log->answers = {Answer::Yes};
    picker().importLibraryFile();
    EXPECT_EQ(informed(), QStringList{QStringLiteral("Failed to copy the library file.")});
    // The failed copy does not undo the import: the library is listed from where it lies.
    EXPECT_EQ(outline(picker().getRoot()), QStringLiteral("machines[gears]"));
}

TEST_F(LibraryCommandsTest, CreatingShowsTheTipOnceAndListsTheNewFile)
{
    ThumbnailDisplayer::getInstance()->setPresentation(nullptr);
    picker().createLibraryFile();
    picker().createLibraryFile();
    // Two calls but one notice, so the tip is not repeated by the second.
    EXPECT_EQ(informed(), QStringList{ObjectLibraryPicker::TIP_TEXT});
    // No presentation: no dialog.
    EXPECT_TRUE(log->dialogs.isEmpty());

    ThumbnailDisplayer::getInstance()->setPresentation(
        std::make_shared<PresentationModel>(std::make_shared<SlideModel>(QSize(400, 300))));
    const QString made = inUser(QStringLiteral("made.zdqa"));
    // The picker already exists, so writing the file does not list it. The colon separates
    // category levels just as the dot does.
    writeLibrary(made, QStringLiteral("new:things"), QStringLiteral("made"));
    // The first dialog yields no descriptor, as if cancelled, and the second the descriptor of the
    // new file.
    log->createdLibraries = {nullptr, ObjectLibraryFile::getDescriptor(made)};
    QTest::mouseClick(picker().getCreateButton(), Qt::LeftButton);
    // Without a descriptor the tree stays as it was.
    EXPECT_EQ(outline(picker().getRoot()), QString());
    picker().createLibraryFile();
    EXPECT_EQ(log->dialogs.size(), 2);
    EXPECT_EQ(outline(picker().getRoot()), QStringLiteral("new[things[made]]"));
    // Still the one tip from the beginning, although the command has run four times by now.
    EXPECT_EQ(informed().size(), 1);
    // The displayer is a singleton, so the presentation would otherwise stay set for the tests
    // that follow.
    ThumbnailDisplayer::getInstance()->setPresentation(nullptr);
}

TEST_F(LibraryCommandsTest, TheToolBarButtonsAndSizes)
{
    struct ButtonCase
    {
        QToolButton *button;
        QString toolTip;
        QSize minimum;
    };
    // Tool tips are compared exactly, including the two spaces in the first. The delete button has
    // a smaller minimum size, yet all three share one size hint.
    const QList<ButtonCase> cases{
        {picker().getCreateButton(), QStringLiteral("Create a library file from  the current project"), QSize(20, 20)},
        {picker().getImportButton(), QStringLiteral("Import library file into the depository"), QSize(20, 20)},
        {picker().getDeleteButton(), QStringLiteral("Delete the selected library file"), QSize(19, 19)}};
    for (const ButtonCase &c : cases) {
        SCOPED_TRACE(c.toolTip.toStdString());
        EXPECT_EQ(c.button->toolTip(), c.toolTip);
        EXPECT_EQ(c.button->minimumSize(), c.minimum);
        EXPECT_EQ(c.button->sizeHint(), QSize(38, 28));
        EXPECT_FALSE(c.button->icon().isNull());
    }
    EXPECT_EQ(picker().sizeHint(), QSize(160, 484));
    EXPECT_EQ(picker().getLibElementPanel()->sizeHint(), QSize(136, 146));
    // The label starts with a single space and not with an empty text.
    EXPECT_EQ(picker().getBriefMessageLabel()->text(), QStringLiteral(" "));
}
