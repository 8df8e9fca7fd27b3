// The shared chooser: its configurations by kind, the marker that skips a
// repeated one, and the suffix rule of the save dialog.
#include "FileCommandTestSupport.h"

#include "fileIO/DocumentFileFilters.h"
#include "gui/CustomizableFileChooser.h"
#include "gui/FileChooserFactory.h"
#include "gui/FileOperations.h"

#include <QCoreApplication>
#include <QEvent>

#include <functional>

namespace {

using Answer = ScriptedPrompter::FileAnswer;

TEST_F(FileCommandTest, OneSharedChooserStartsWithItsImageFilter)
{
    CustomizableFileChooser *chooser = FileChooserFactory::getSharedFileChooser();
    ASSERT_NE(chooser, nullptr);
    EXPECT_EQ(FileChooserFactory::getSharedDialog(QStringLiteral("imageIOFileChooser")), chooser);
    // Fetching the chooser does not configure it. This must be checked before the calls for the
    // save and open kinds below, which set the marker.
    EXPECT_EQ(CustomizableFileChooser::getConfigurationMarker(), CustomizableFileChooser::MODE_NONE);
    ASSERT_EQ(chooser->getChoosableFileFilters().size(), 1);
    EXPECT_EQ(chooser->getFileFilter(), chooser->getImageFilter());
    EXPECT_TRUE(chooser->testOption(QFileDialog::DontUseNativeDialog));
    // The dialog has no default suffix, so the name it sees may still lack the one that
    // showSaveDialogWithSuffix adds; an overwrite question from the dialog could then be about
    // another file.
    EXPECT_TRUE(chooser->testOption(QFileDialog::DontConfirmOverwrite));
    EXPECT_TRUE(chooser->defaultSuffix().isEmpty());
    EXPECT_EQ(FileChooserFactory::getSaveFileChooser(), chooser);
    EXPECT_EQ(FileChooserFactory::getOpenFileChooser(), chooser);
}

TEST_F(FileCommandTest, EveryModeGivesItsFiltersTitleAndNoAllFilesChoice)
{
    struct Row
    {
        const char *mode;
        // Kept as a function and called in the loop: the kinds share one chooser, so configuring
        // them while the list is built would leave only the last one to look at.
        std::function<CustomizableFileChooser *()> configure;
        QStringList filters;
        int selected;
        QString title;
        int marker;
    };
    const auto gifFilter = QStringLiteral("GIF (*.gif)");
    // The marker differs from row to row, so each row must configure the chooser anew. In the
    // export row the formats png, PNG, gif and webp give three filters, as png and PNG count as
    // one, and the last filter, index 2, is selected.
    const QList<Row> rows = {
        {"open", [] { return FileChooserFactory::getOpenFileChooser(); },
         {"JQV file (*.jqv, *.jqva)", "Stellarc (*.zdq, *.zdqa); Scalable Vector Graphics (*.svg, *.svgz)"}, 1,
         "Open File...", 0},
        {"import image", [] { return FileChooserFactory::getImportImageChooser(); },
         {"Image Files (*.jpg, *.jpeg, *.gif, *.png)"}, 0, "Import Image...", 1},
        {"export", [] { return FileChooserFactory::getExportFileChooser({"png", "PNG", "gif", "webp"}); },
         {"PNG (*.png)", gifFilter, "WEBP (*.webp)"}, 2, "Export...", 2},
        {"PostScript", [] { return FileChooserFactory::getPsFileChooser(); }, {"PostScript (*.ps)"}, 0,
         "Export to PS...", 3},
        {"save", [] { return FileChooserFactory::getSaveFileChooser(); },
         {"Stellarc (*.zdq)", "Stellarc Archive(*.zdqa)"}, 1, "Save File...", 4},
        {"archive", [] { return FileChooserFactory::getArchiveFileChooser("Save as Archive..."); },
         {"Stellarc Archive(*.zdqa)"}, 0, "Save as Archive...", 5},
        {"import", [] { return FileChooserFactory::getImportFileChooser(DocumentFileFilters::svgFilter()); },
         {"Scalable Vector Graphics (*.svg, *.svgz)"}, 0, "Import...", 6},
        {"GIF", [] { return FileChooserFactory::getGifFileChooser("Export to animated gif..."); }, {gifFilter}, 0,
         "Export to animated gif...", 8},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.mode);
        CustomizableFileChooser *chooser = row.configure();
        ASSERT_NE(chooser, nullptr);
        QStringList descriptions;
        QStringList nameFilters;
        for (const ChooserFileFilterPtr &filter : chooser->getChoosableFileFilters()) {
            descriptions << filter->getDescription();
            // Qt takes the last parentheses of a name filter as its pattern, so the added (*) lets
            // every name pass Qt's own matching, whatever the description lists.
            nameFilters << filter->getDescription() + QStringLiteral(" (*)");
        }
        EXPECT_EQ(descriptions, row.filters);
        // The dialog holds exactly the chooser's filters: no all-files entry.
        EXPECT_EQ(chooser->nameFilters(), nameFilters);
        EXPECT_EQ(chooser->getFileFilterIndex(), row.selected);
        EXPECT_EQ(chooser->windowTitle(), row.title);
        EXPECT_EQ(CustomizableFileChooser::getConfigurationMarker(), row.marker);
    }
}

TEST_F(FileCommandTest, RepeatedKindKeepsTheUsersFilterAndSetsItsTitle)
{
    // The user picks the older-dialect filter in the first open.
    answerFiles({{true, path("a.jqv"), 0}});
    // Opening selects index 1 by default, so finding 0 afterwards can only come from the user's
    // choice.
    FileOperations::openFile();
    CustomizableFileChooser *chooser = FileChooserFactory::getSharedFileChooser();
    ASSERT_EQ(chooser->getFileFilterIndex(), 0);
    // A foreign title is set so that the check below proves the title is written again even when
    // the rest of the configuration is skipped.
    chooser->setWindowTitle(QStringLiteral("elsewhere"));

    // Asked again, the open kind is not configured anew: only its title.
    FileChooserFactory::getOpenFileChooser();
    EXPECT_EQ(chooser->getFileFilterIndex(), 0);
    EXPECT_EQ(chooser->getChoosableFileFilters().size(), 2);
    EXPECT_EQ(chooser->windowTitle(), QStringLiteral("Open File..."));

    // Export is configured every time.
    FileChooserFactory::getExportFileChooser({"png"});
    // Same kind, other formats: were this call skipped as a repeat, the PNG filter of the call
    // before would still be there. The last format asked for, tiff, is the selected one.
    FileChooserFactory::getExportFileChooser({"jpg", "tiff"});
    QStringList descriptions;
    for (const ChooserFileFilterPtr &filter : chooser->getChoosableFileFilters())
        descriptions << filter->getDescription();
    EXPECT_EQ(descriptions, (QStringList{"JPEG (*.jpg)", "TIFF (*.tif, *.tiff)"}));
    EXPECT_EQ(chooser->getFileFilter()->getDescription(), QStringLiteral("TIFF (*.tif, *.tiff)"));

    // PostScript after export reconfigures.
    FileChooserFactory::getPsFileChooser();
    ASSERT_EQ(chooser->getChoosableFileFilters().size(), 1);
    EXPECT_EQ(chooser->getFileFilter()->getDescription(), QStringLiteral("PostScript (*.ps)"));

    // The archive and GIF kinds take the title of each new command.
    FileChooserFactory::getArchiveFileChooser(QStringLiteral("Save Archive..."));
    // The kind is the same as in the call before, and only the title differs; skipping the whole
    // call would leave the old command's title on the dialog.
    FileChooserFactory::getArchiveFileChooser(QStringLiteral("Create Library..."));
    EXPECT_EQ(chooser->windowTitle(), QStringLiteral("Create Library..."));
    FileChooserFactory::getGifFileChooser(QStringLiteral("first"));
    FileChooserFactory::getGifFileChooser(QStringLiteral("second"));
    EXPECT_EQ(chooser->windowTitle(), QStringLiteral("second"));
    EXPECT_EQ(chooser->getChoosableFileFilters().size(), 1);
}

TEST_F(FileCommandTest, ChosenFolderIsWhereTheNextCommandOpens)
{
    makeFolder(QStringLiteral("first"));
    makeFolder(QStringLiteral("second"));
    // The answers are used up in order by the three commands below: open a file, save under a bare
    // name, cancel the image import.
    answerFiles({{true, path("first/a.zdq"), -1}, {true, QStringLiteral("talk"), -1}, {false, QString(), -1}});
    EXPECT_EQ(FileOperations::openFile(), path("first/a.zdq"));
    // A typed name lands in the folder the chooser shows.
    EXPECT_EQ(FileOperations::saveToFile(), path("first/talk.zdqa"));
    // Cancelling gives a null string, which isNull tells apart from a merely empty one.
    EXPECT_TRUE(FileOperations::importImage().isNull());
    // Asserted, not just expected, because the lines below index into the list and at() with a bad
    // index aborts.
    ASSERT_EQ(m_log->fileRecords.size(), 3);
    // The open command chose first/a.zdq, so the save dialog starts in first, and the relative
    // name talk resolves there. Record 2 shows that the folder also carries over from a save to an
    // open dialog.
    EXPECT_EQ(m_log->fileRecords.at(1).directory, path("first"));
    EXPECT_EQ(m_log->fileRecords.at(1).acceptMode, QFileDialog::AcceptSave);
    EXPECT_EQ(m_log->fileRecords.at(1).title, QStringLiteral("Save File..."));
    EXPECT_EQ(m_log->fileRecords.at(2).directory, path("first"));
    EXPECT_EQ(m_log->fileRecords.at(2).acceptMode, QFileDialog::AcceptOpen);
    EXPECT_EQ(m_log->fileRecords.at(2).title, QStringLiteral("Import Image..."));
}

TEST_F(FileCommandTest, SaveDialogAppendsTheSelectedFiltersSuffix)
{
    struct Row
    {
        QString typed;
        QString expected;
    };
    // The suffix is left off only if the name already ends in that of the selected filter, in
    // either case. So talk.zdq becomes talk.zdq.zdqa under the archive filter, and talk. gets a
    // second dot. The dot in the folder v1.2 must not pass for a suffix of talk.
    const QList<Row> archive = {
        {"talk", "talk.zdqa"},         {"talk.ZDQA", "talk.ZDQA"}, {"talk.zdq", "talk.zdq.zdqa"},
        {"talk.", "talk..zdqa"},       {"v1.2/talk", "v1.2/talk.zdqa"},
    };
    makeFolder(QStringLiteral("v1.2"));
    for (const Row &row : archive) {
        SCOPED_TRACE(row.typed.toStdString());
        answerFiles({{true, path(row.typed), 1}});
        EXPECT_EQ(FileChooserFactory::showSaveDialogWithSuffix(FileChooserFactory::getSaveFileChooser()),
                  path(row.expected));
    }
    const QList<Row> png = {
        {"picture", "picture.png"}, {"picture.PNG", "picture.PNG"}, {"picture.jpg", "picture.jpg.png"}};
    for (const Row &row : png) {
        SCOPED_TRACE(row.typed.toStdString());
        // With -1 no filter is picked by the script, and the only export filter, PNG, decides the
        // suffix.
        answerFiles({{true, path(row.typed), -1}});
        EXPECT_EQ(FileChooserFactory::showSaveDialogWithSuffix(FileChooserFactory::getExportFileChooser({"png"})),
                  path(row.expected));
    }
    // The document filter chosen in the save chooser.
    answerFiles({{true, path("notes"), 0}});
    // Index 0 is the plain document filter, so the same chooser now adds .zdq where index 1 added
    // .zdqa.
    EXPECT_EQ(FileChooserFactory::showSaveDialogWithSuffix(FileChooserFactory::getSaveFileChooser()),
              path("notes.zdq"));
    // Cancelled, even with a name typed; approved without a name.
    answerFiles({{false, path("picture"), -1}, {true, QString(), -1}});
    // The first answer is cancelled and the second approved without a name. Both calls return
    // null, so callers need only one check, and a name typed before cancelling is dropped.
    EXPECT_TRUE(FileChooserFactory::showSaveDialogWithSuffix(FileChooserFactory::getSaveFileChooser()).isNull());
    EXPECT_TRUE(FileChooserFactory::showSaveDialogWithSuffix(FileChooserFactory::getSaveFileChooser()).isNull());
}

TEST_F(FileCommandTest, StoreReplacesTheDialogUnderAKey)
{
    // QPointer turns null when its widget is destroyed, so the test can ask about the deletion
    // without touching freed memory.
    QPointer<QWidget> first = new QWidget;
    QPointer<QWidget> second = new QWidget;
    FileChooserFactory::putSharedDialog(first, QStringLiteral("colorChooser"));
    EXPECT_EQ(FileChooserFactory::getSharedDialog(QStringLiteral("colorChooser")), first.data());
    FileChooserFactory::putSharedDialog(second, QStringLiteral("colorChooser"));
    EXPECT_EQ(FileChooserFactory::getSharedDialog(QStringLiteral("colorChooser")), second.data());
    // A deletion asked for with deleteLater happens only when its event is delivered. No event
    // loop is running in this test, so the event is sent by hand before the pointers are checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());
    EXPECT_FALSE(second.isNull());
}

} // namespace
