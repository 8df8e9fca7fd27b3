// The dialog that makes a library file of the open project, its descriptor
// text and where copies go in the user's library.
#include "LibraryFixture.h"

#include "fileIO/LibraryDescriptor.h"
#include "fileIO/ObjectLibraryFile.h"
#include "gui/ApplicationOwner.h"
#include "gui/ShellPanel.h"
#include "gui/ThumbnailDisplayer.h"
#include "gui/dialog/CreateObjLibraryDialog.h"
#include "gui/dialog/LibElemPreview.h"
#include "page/PageBackground.h"
#include "page/PresentationModel.h"
#include "page/SlideModel.h"
#include "page/TransitionCatalog.h"
#include "support/ScriptedPrompter.h"
#include "xcomponent/XComponent.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace graphlibtest;

namespace {

// Follows a library descriptor from its XML text through a saved file and back, then the dialog
// that fills such a descriptor from the shown presentation, then the choice of a name for a copy
// in the user's library. A scripted prompter takes the place of message boxes and choosers: tests
// queue answers in its log, act, and read the records back, with informed() keeping just the
// notices. The dialog takes its content from the presentation set on the ThumbnailDisplayer
// singleton, so showProject() has to run before a dialog is constructed.
QStringList informed(const ScriptedPrompter::Log &log)
{
    QStringList texts;
    for (const ScriptedPrompter::Record &record : log.records) {
        if (!record.question)
            texts.append(record.text);
    }
    return texts;
}

// HOME pointed at a temporary folder for the test's length.
class HomeScope
{
public:
    // The old value is read in the initializer list, so it is saved before the body overwrites the
    // variable.
    explicit HomeScope(const QString &home) : m_old(qgetenv("HOME")) { qputenv("HOME", home.toUtf8()); }
    ~HomeScope() { qputenv("HOME", m_old); }
    // A copy would put the old HOME back at its own destruction, while the first scope was still
    // in use.
    HomeScope(const HomeScope &) = delete;
    HomeScope &operator=(const HomeScope &) = delete;

private:
    QByteArray m_old;
};

class CreateLibraryDialogTest : public LibraryTest
{
protected:
    // The prompter starts with no answers; the kept log lets a test queue them later and read what
    // was recorded.
    CreateLibraryDialogTest() : log(ScriptedPrompter::installWith({})) {}

    // The body runs before the members are destroyed, so the presentation is dropped from the
    // singleton while owner still exists. Without this the next test would start with this one's
    // project.
    ~CreateLibraryDialogTest() override
    {
        ThumbnailDisplayer::getInstance()->setPresentation(nullptr);
        Prompter::install(nullptr);
    }

    // Two pages, five and four rectangles; the first, fifth and ninth
    // described; a design and a transition on every page.
    PresentationModelPtr showProject()
    {
        auto first = std::make_shared<SlideModel>(QSize(400, 300));
        auto presentation = std::make_shared<PresentationModel>(first);
        presentation->addPage(std::make_shared<SlideModel>(QSize(400, 300)));
        const QStringList descriptions = {"a", "", "", "", "b", "", "", "", "c"};
        for (int i = 0; i < 9; ++i) {
            const XComponentPtr element = rectangle(10.0 * i, 5.0, 20.0 + i, 10.0);
            element->setTooltip(descriptions.at(i));
            // Indexes 0 to 4 go to the first page and 5 to 8 to the second, so "a" and "b" lie on
            // one page and "c" on the other. Text gathered from a single page would miss one of
            // them.
            presentation->getPages().at(i < 5 ? 0 : 1)->addElement(element);
        }
        // Both pages share one background and one transition object, there so that a test can tell
        // whether saving strips them from the open project.
        const auto background = std::make_shared<PageBackground>(XComponentPtr(rectangle(0, 0, 400, 300)));
        const auto transition = std::make_shared<TransitionCatalog>(QStringLiteral("fade"), 1.0f);
        for (const SlideModelPtr &page : presentation->getPages()) {
            page->setBackground(background);
            page->setTransition(transition);
        }
        ThumbnailDisplayer::getInstance()->setPresentation(presentation);
        return presentation;
    }

    ApplicationOwner owner;
    std::shared_ptr<ScriptedPrompter::Log> log;
};

} // namespace

TEST(LibraryDescriptorTest, TheDescriptorText)
{
    LibraryDescriptor descriptor(QStringLiteral("/x/shapes.zdqa"));
    descriptor.setDescription(QStringLiteral("Round Things"));
    descriptor.setCategory(QStringLiteral("  Science:Physics "));
    descriptor.setAuthor(QStringLiteral("Ann Lee"));
    // The category loses its outer spaces, and category and description are lowercased, while the
    // author keeps its capitals. The comparison is exact, down to the space after each opening
    // tag.
    EXPECT_EQ(descriptor.toXml(), QStringLiteral("<?xml version=\"1.0\" ?> \n<library-desc>\n"
                                                 "<description> round things</description> \n"
                                                 "<category> science:physics</category> \n"
                                                 "<author> Ann Lee</author> \n</library-desc>"));
    // With nothing set, description and author read N/A and the category misc. The default N/A
    // stays in capitals although a description that is set gets lowercased.
    EXPECT_EQ(LibraryDescriptor(QStringLiteral("a")).toXml(),
              QStringLiteral("<?xml version=\"1.0\" ?> \n<library-desc>\n<description> N/A</description> \n"
                             "<category> misc</category> \n<author> N/A</author> \n</library-desc>"));
}

TEST_F(CreateLibraryDialogTest, MarkupInTheValuesReadsBackUnchanged)
{
    const QString file = temp(QStringLiteral("marked.zdqa"));
    LibraryDescriptor descriptor(file);
    // The value holds a closing tag of its own element, which would end the element early if it
    // were written without escaping.
    descriptor.setDescription(QStringLiteral("A <b> & </description>"));
    descriptor.setCategory(QStringLiteral("x<y>"));
    descriptor.setAuthor(QStringLiteral("\"Q\" & <R>"));
    // Lowercasing has already happened in the descriptor, so the values read back below are
    // compared with its getters and not with the strings passed in.
    EXPECT_EQ(descriptor.getDescription(), QStringLiteral("a <b> & </description>"));
    PresentationModel presentation(std::make_shared<SlideModel>(QSize(100, 100)));
    presentation.getPages().first()->addElement(rectangle(0, 0, 10, 10));
    ASSERT_TRUE(ObjectLibraryFile::saveLibraryFile(QString(), file, descriptor.toXml(), presentation));
    // Without this the descriptor could be answered from memory, and the check would say nothing
    // about the text in the file.
    ObjectLibraryFile::clearCachesForTesting();
    const LibraryDescriptorPtr read = ObjectLibraryFile::getDescriptor(file);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->getDescription(), descriptor.getDescription());
    EXPECT_EQ(read->getCategory(), descriptor.getCategory());
    EXPECT_EQ(read->getAuthor(), descriptor.getAuthor());
}

TEST_F(CreateLibraryDialogTest, FilledFromTheProject)
{
    showProject();
    CreateObjLibraryDialog dialog(nullptr);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Create an object library from current project"));
    const QList<LibElemPreview *> previews = dialog.findChildren<LibElemPreview *>();
    // One preview for each element over both pages: five and four make nine.
    ASSERT_EQ(previews.size(), 9);
    EXPECT_EQ(dialog.findChild<ShellPanel *>(QStringLiteral("previews"))->sizeHint(), QSize(124, 87));
    // Each description that is not empty adds itself and "; ", so the last one leaves a trailing
    // separator too; the six empty ones add nothing.
    EXPECT_EQ(dialog.findChild<QPlainTextEdit *>(QStringLiteral("description"))->toPlainText(),
              QStringLiteral("a; b; c; "));
    // The field shows capitals; they are lowered when the text goes into the descriptor, as the
    // test of the OK button expects.
    EXPECT_EQ(dialog.findChild<QLineEdit *>(QStringLiteral("category"))->text(), QStringLiteral("Science:Physics"));
    EXPECT_EQ(dialog.findChild<QLineEdit *>(QStringLiteral("outputPath"))->text(),
              QStringLiteral("<-click to select a file"));
    EXPECT_EQ(previews.first()->sizeHint(), QSize(28, 28));
    // The tip shows markup as text.
    const XComponentPtr marked = rectangle(0, 0, 4, 4);
    // Qt renders a tool tip that looks like HTML as rich text, so the description has to be
    // escaped to appear as typed.
    marked->setTooltip(QStringLiteral("<b>bold</b>"));
    LibElemPreview preview(marked);
    EXPECT_TRUE(preview.toolTip().contains(QStringLiteral("&lt;b&gt;bold&lt;/b&gt;")));

    // Nothing shown: an empty dialog.
    ThumbnailDisplayer::getInstance()->setPresentation(nullptr);
    CreateObjLibraryDialog empty(nullptr);
    EXPECT_TRUE(empty.findChildren<LibElemPreview *>().isEmpty());
    EXPECT_EQ(empty.findChild<QPlainTextEdit *>(QStringLiteral("description"))->toPlainText(), QString());
}

TEST_F(CreateLibraryDialogTest, OkWritesTheLibraryAndLeavesTheProject)
{
    const PresentationModelPtr presentation = showProject();
    CreateObjLibraryDialog dialog(nullptr);
    // Shown first, since a dialog that was never shown would pass the later check for being
    // hidden.
    dialog.show();
    auto *ok = dialog.findChild<QPushButton *>(QStringLiteral("ok"));
    QTest::mouseClick(ok, Qt::LeftButton);
    // Without an output file OK gives a notice and leaves the dialog open, with its result still
    // at -1, so the same dialog can be completed below.
    EXPECT_EQ(informed(*log), QStringList{QStringLiteral("You have to specify a valid output file.")});
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.getResult(), -1);

    const QString file = temp(QStringLiteral("out/made.zdqa"));
    // The parent folder is made before the path is handed over, so that saving has a place to
    // write.
    QDir().mkpath(QFileInfo(file).absolutePath());
    log->fileAnswers = {{true, file}};
    QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("outputFile")), Qt::LeftButton);
    // From here on the test uses the path the dialog reports, which is the one the library is
    // written to.
    ASSERT_FALSE(dialog.getOutputFile().isEmpty());
    EXPECT_EQ(dialog.findChild<QLineEdit *>(QStringLiteral("outputPath"))->text(), dialog.getOutputFile());
    dialog.findChild<QLineEdit *>(QStringLiteral("author"))->setText(QStringLiteral("Bo"));
    QTest::mouseClick(ok, Qt::LeftButton);
    EXPECT_EQ(dialog.getResult(), 1);
    EXPECT_FALSE(dialog.isVisible());
    ASSERT_NE(dialog.getDescriptor(), nullptr);
    EXPECT_EQ(dialog.getDescriptor()->getCategory(), QStringLiteral("science:physics"));
    EXPECT_EQ(dialog.getDescriptor()->getDescription(), QStringLiteral("a; b; c; "));

    const std::optional<XComponentList> elements = ObjectLibraryFile::loadLibraryObjects(dialog.getOutputFile());
    // An empty optional means loading failed, which differs from a library without elements; it is
    // checked before the list is used.
    ASSERT_TRUE(elements.has_value());
    // The elements of both pages come back as one flat list.
    EXPECT_EQ(elements->size(), 9);
    const LibraryDescriptorPtr read = ObjectLibraryFile::getDescriptor(dialog.getOutputFile());
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->getAuthor(), QStringLiteral("Bo"));
    // The open project keeps its designs and transitions.
    for (const SlideModelPtr &page : presentation->getPages()) {
        EXPECT_NE(page->getBackground(), nullptr);
        EXPECT_NE(page->getTransition(), nullptr);
    }
    // Five elements still on the first page show that saving did not move them out of the open
    // project.
    EXPECT_EQ(presentation->getPages().first()->getElements().size(), 5);
}

TEST_F(CreateLibraryDialogTest, CancelAndCloseGiveNoDescriptor)
{
    showProject();
    // The first round presses the cancel button and the second closes the window; both must leave
    // the result at -1 and give no descriptor.
    for (const bool closeBox : {false, true}) {
        CreateObjLibraryDialog dialog(nullptr);
        dialog.show();
        if (closeBox)
            dialog.close();
        else
            QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("cancel")), Qt::LeftButton);
        EXPECT_EQ(dialog.getResult(), -1);
        EXPECT_EQ(dialog.getDescriptor(), nullptr);
        EXPECT_FALSE(dialog.isVisible());
    }
}

TEST_F(CreateLibraryDialogTest, CopiesGoIntoTheUserLibrary)
{
    QTemporaryDir home;
    // Declared after the temporary folder and so destroyed before it: HOME is put back before the
    // folder is removed.
    const HomeScope scope(home.path());
    const QString folder = home.filePath(QStringLiteral(".stellarc/library/graphic elements"));
    EXPECT_EQ(QDir(CreateObjLibraryDialog::userLibraryFolder()).absolutePath(), QDir(folder).absolutePath());
    // The test does not write this file, because the target path is worked out from its name.
    const QString source = temp(QStringLiteral("elsewhere/gears.zdqa"));

    // Free: the file's own name, the folder made.
    EXPECT_EQ(CreateObjLibraryDialog::getUserLibraryFile(source), QDir(folder).filePath(QStringLiteral("gears.zdqa")));
    EXPECT_TRUE(QFileInfo(folder).isDir());
    EXPECT_TRUE(log->records.isEmpty());

    // An empty file is enough to make the name taken, which forces the question in the rounds
    // below.
    QFile taken(QDir(folder).filePath(QStringLiteral("gears.zdqa")));
    ASSERT_TRUE(taken.open(QIODevice::WriteOnly));
    taken.close();
    // Folder parts, outer spaces and leading dots are dropped, and the extension is added when
    // absent: "../x" becomes x.zdqa, while "  ..hidden.zdqa " becomes hidden.zdqa without a second
    // extension.
    const std::pair<const char *, const char *> answers[] = {
        {"shapes", "shapes.zdqa"}, {"../x", "x.zdqa"}, {"a/b", "b.zdqa"}, {"  ..hidden.zdqa ", "hidden.zdqa"}};
    for (const auto &[answer, expected] : answers) {
        SCOPED_TRACE(answer);
        // Cleared in each round so that the count of one below covers this round's question alone.
        log->records.clear();
        log->textAnswers = {QString::fromUtf8(answer)};
        EXPECT_EQ(CreateObjLibraryDialog::getUserLibraryFile(source),
                  QDir(folder).filePath(QString::fromUtf8(expected)));
        ASSERT_EQ(log->records.size(), 1);
        EXPECT_EQ(log->records.first().text,
                  QStringLiteral("A library file with the same name already exists, please input a different name:"));
    }
    // An answer that leaves nothing is asked again; declining gives none.
    log->records.clear();
    // "/.." reduces to nothing, so the question comes again and takes the second answer, which
    // declines.
    log->textAnswers = {QStringLiteral("/.."), std::nullopt};
    EXPECT_EQ(CreateObjLibraryDialog::getUserLibraryFile(source), QString());
    EXPECT_EQ(informed(*log), QStringList{QStringLiteral("You choose not to make a copy in the user library.")});
    // Asking for a target path creates no library file: the one found is the one this test put
    // there.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{QStringLiteral("gears.zdqa")});
}
