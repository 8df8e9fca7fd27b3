// The shared chooser as the real dialog, offscreen: the type list, the
// listing by the selected filter, a filter the user picks, and a choice
// typed and approved through exec().
#include "FileCommandTestSupport.h"

#include "gui/CustomizableFileChooser.h"
#include "gui/FileChooserFactory.h"
#include "gui/FileOperations.h"
#include "support/ModalDialogScript.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListView>
#include <QTest>

#include <algorithm>

namespace {

// A dialog without a child of that object name gives an empty list, so the caller's comparison
// fails instead of a null pointer being read. The name is the one QFileDialog gives its own
// widgets, so this finds nothing in a native dialog.
QStringList typeList(QFileDialog &dialog)
{
    QStringList types;
    if (auto *combo = dialog.findChild<QComboBox *>(QStringLiteral("fileTypeCombo"))) {
        for (int i = 0; i < combo->count(); ++i)
            types << combo->itemText(i);
    }
    return types;
}

// Reads the names from the view's model rather than from the disk, so the result is what the name
// filter lets through.
QStringList listing(QFileDialog &dialog)
{
    QStringList names;
    auto *view = dialog.findChild<QListView *>(QStringLiteral("listView"));
    if (view == nullptr || view->model() == nullptr)
        return names;
    // The file-system model is a tree. The rows of the shown folder hang below the view's root
    // index, and an invalid index would count the top of the file system instead.
    const QModelIndex root = view->rootIndex();
    for (int row = 0; row < view->model()->rowCount(root); ++row)
        names << view->model()->index(row, 0, root).data().toString();
    // The order of the view does not matter here. QString compares by code unit, so the expected
    // lists have to be written in that order, with upper case before lower case.
    std::sort(names.begin(), names.end());
    return names;
}

// Waits until the asynchronous file-system model lists the expected names.
QStringList listingOnceLoaded(QFileDialog &dialog, const QStringList &expected)
{
    // qWaitFor keeps the event loop running for up to 5 seconds, which the model needs to deliver
    // its rows. A timeout adds a failure but does not stop the test, and the caller then compares
    // the list as it stands.
    if (!QTest::qWaitFor([&] { return listing(dialog) == expected; }, 5000))
        ADD_FAILURE() << "the listing stayed " << listing(dialog).join(u' ').toStdString();
    return listing(dialog);
}

class RealFileDialogTest : public FileCommandTest
{
protected:
    void SetUp() override
    {
        FileCommandTest::SetUp();
        // The names cover an upper-case suffix, a name ending in a bare dot and a name that is
        // nothing but a suffix. The last two are in none of the expected listings. The folder made
        // below is in all of them, because name filters do not apply to folders.
        for (const char *name : {"a.zdq", "b.ZDQA", "c.svg", "d.", ".zdqa", "e.jqva"})
            makeFile(QString::fromLatin1(name));
        makeFolder(QStringLiteral("sub"));
    }
};

TEST_F(RealFileDialogTest, TypeListAndListingFollowTheFilters)
{
    CustomizableFileChooser *chooser = FileChooserFactory::getSaveFileChooser();
    ASSERT_NE(chooser, nullptr);
    chooser->setDirectory(m_work.path());
    // Set at the very end of the callback. An ASSERT inside the lambda leaves just the lambda, so
    // the check after the call is what notices a callback that stopped early or never ran.
    bool checked = false;
    m_log->onFileDialog = [&](QFileDialog &dialog) {
        dialog.show();
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Save File..."));
        EXPECT_EQ(typeList(dialog), (QStringList{"Stellarc (*.zdq)", "Stellarc Archive(*.zdqa)"}));
        auto *combo = dialog.findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
        ASSERT_NE(combo, nullptr);
        EXPECT_EQ(combo->currentIndex(), 1);
        // e.jqva is expected although the label names just *.zdqa, and b.ZDQA shows that the
        // suffix is compared without regard to case.
        const QStringList archives = {"b.ZDQA", "e.jqva", "sub"};
        EXPECT_EQ(listingOnceLoaded(dialog, archives), archives);

        // The user picks the document filter.
        combo->setCurrentIndex(0);
        // QComboBox sends activated and textActivated for a user's choice, not for
        // setCurrentIndex, so both are emitted by hand. Without them, code that listens for the
        // choice would keep the old filter.
        emit combo->activated(0);
        emit combo->textActivated(combo->itemText(0));
        const QStringList documents = {"a.zdq", "sub"};
        EXPECT_EQ(listingOnceLoaded(dialog, documents), documents);
        EXPECT_EQ(chooser->getFileFilterIndex(), 0);
        dialog.hide();
        checked = true;
    };
    FileChooserFactory::showSaveDialogWithSuffix(chooser);
    EXPECT_TRUE(checked);

    // Reset first, so that the second callback has to prove its own run.
    checked = false;
    m_log->onFileDialog = [&](QFileDialog &dialog) {
        dialog.show();
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Open File..."));
        EXPECT_EQ(typeList(dialog), (QStringList{"JQV file (*.jqv, *.jqva)",
                                                 "Stellarc (*.zdq, *.zdqa); Scalable Vector Graphics (*.svg, *.svgz)"}));
        // The listing mixes files of both type entries, e.jqva from the first and c.svg from the
        // second.
        const QStringList all = {"a.zdq", "b.ZDQA", "c.svg", "e.jqva", "sub"};
        EXPECT_EQ(listingOnceLoaded(dialog, all), all);
        dialog.hide();
        checked = true;
    };
    // The callback hides the dialog without approving a file, so the result is null.
    EXPECT_TRUE(FileOperations::openFile().isNull());
    EXPECT_TRUE(checked);
}

// Types the name into the shown chooser, picks the filter and approves, as a
// user would.
void whenChooserShows(const QString &name, int filterIndex)
{
    // The script has to be set before the call that opens the chooser, as that call blocks in
    // exec(). The lambda runs after this function has returned, hence the capture by value.
    testsupport::whenModalShows(QStringLiteral("chooser"), [=](QWidget &modal) {
        auto *dialog = qobject_cast<QFileDialog *>(&modal);
        if (dialog == nullptr)
            return false;
        // The filter is picked before the name is typed, because a filter change in a saving
        // QFileDialog can rewrite the suffix of a name already in the edit.
        if (auto *combo = dialog->findChild<QComboBox *>(QStringLiteral("fileTypeCombo"))) {
            combo->setCurrentIndex(filterIndex);
            emit combo->activated(filterIndex);
            emit combo->textActivated(combo->itemText(filterIndex));
        }
        if (auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
            edit->setText(name);
        // QFileDialog's accept is QDialog's public slot, overridden.
        static_cast<QDialog *>(dialog)->accept();
        return true;
    });
}

TEST_F(RealFileDialogTest, ChoiceTypedIntoTheRealDialog)
{
    // From here on the choice comes through whenChooserShows() and the dialog's own exec(), not
    // through the callbacks of m_log.
    Prompter::install(nullptr);
    CustomizableFileChooser *chooser = FileChooserFactory::getSaveFileChooser();
    chooser->setDirectory(m_work.path());

    // The typed name has no suffix, and filter 1 supplies it: "talk" becomes talk.zdqa directly in
    // the work folder.
    whenChooserShows(QStringLiteral("talk"), 1);
    EXPECT_EQ(FileOperations::saveToFile(), path("talk.zdqa"));
    EXPECT_EQ(chooser->getFileFilterIndex(), 1);

    // Filter 0 also gives the document a folder of its own: "report" becomes
    // report_zdq/report.zdq. The same chooser object serves both calls, so the index has to move
    // from 1 to 0.
    whenChooserShows(QStringLiteral("report"), 0);
    EXPECT_EQ(FileOperations::saveToFile(), path("report_zdq/report.zdq"));
    EXPECT_EQ(chooser->getFileFilterIndex(), 0);
    // The chooser is back in the application object's keeping.
    EXPECT_EQ(chooser->parent(), nullptr);
}

} // namespace
