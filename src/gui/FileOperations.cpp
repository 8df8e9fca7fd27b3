/*
 * Turns a file command into a path: a dialog is shown, then the answer goes through the rule of
 * that command. Opening and importing return what the dialog gave. Saving and exporting go on to
 * confirmOverwrite, which may ask the user, or to projectFolderFor, which may make a folder and
 * then ask. An empty text at one step ends the operation, so a caller need test only isEmpty(). No
 * file is written here; the one change on disk is the new folder.
 */
#include "gui/FileOperations.h"

#include "fileIO/DocumentArchiveIO.h"
#include "gui/CustomizableFileChooser.h"
#include "gui/FileChooserFactory.h"
#include "gui/Prompter.h"
#include "gui/Test.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

namespace {

QString openWith(CustomizableFileChooser *chooser)
{
    // The factory gives null while there is no application object; that counts as a cancelled
    // dialog.
    if (chooser == nullptr)
        return {};
    return chooser->showOpenDialog(Test::mainFrame());
}

QString bareName(const QString &file)
{
    // Both separators count and the later one wins: "C:\docs/a.zdq" gives "a.zdq". Without one
    // lastIndexOf gives -1, so mid(0) keeps the whole text; a path ending in a separator gives an
    // empty name.
    const qsizetype slash = std::max(file.lastIndexOf(u'/'), file.lastIndexOf(u'\\'));
    return file.mid(slash + 1);
}

} // namespace

bool FileOperations::isCustomChooserUsed()
{
    return true;
}

QString FileOperations::importImage()
{
    if (!isCustomChooserUsed())
        return showNativeDialog(0, QStringLiteral("Import image..."));
    return openWith(FileChooserFactory::getImportImageChooser());
}

QString FileOperations::openFile()
{
    if (!isCustomChooserUsed())
        return showNativeDialog(0, QStringLiteral("Open file..."));
    return openWith(FileChooserFactory::getOpenFileChooser());
}

QString FileOperations::saveToFile()
{
    if (!isCustomChooserUsed()) {
        const QString file = showNativeDialog(1, QStringLiteral("Save to file..."));
        return file.isEmpty() ? QString() : projectFolderFor(file);
    }
    const QString file = FileChooserFactory::showSaveDialogWithSuffix(FileChooserFactory::getSaveFileChooser());
    if (file.isEmpty())
        return {};
    // Only a zdq file gets a folder of its own here. The suffix is already appended, so a name
    // typed without one is judged by the filter the user selected.
    if (getExtension(file).compare(QLatin1String("zdq"), Qt::CaseInsensitive) == 0)
        return projectFolderFor(file);
    return confirmOverwrite(file, true);
}

QString FileOperations::chooseArchiveFile(const QString &title)
{
    const QString file = FileChooserFactory::showSaveDialogWithSuffix(FileChooserFactory::getArchiveFileChooser(title));
    return file.isEmpty() ? QString() : confirmOverwrite(file, true);
}

QString FileOperations::importFile(ChooserFileFilterPtr filter)
{
    return openWith(FileChooserFactory::getImportFileChooser(std::move(filter)));
}

QString FileOperations::exportFile(const QStringList &suffixes, bool projectFolder)
{
    QString file;
    if (!isCustomChooserUsed())
        file = showNativeDialog(1, QStringLiteral("Export to image.."));
    else
        file = FileChooserFactory::showSaveDialogWithSuffix(FileChooserFactory::getExportFileChooser(suffixes));
    if (file.isEmpty())
        return {};
    return projectFolder ? projectFolderFor(file) : confirmOverwrite(file, false);
}

QString FileOperations::exportToPs()
{
    QString file;
    if (!isCustomChooserUsed())
        file = showNativeDialog(1, QStringLiteral("Export to PostScript.."));
    else
        file = FileChooserFactory::showSaveDialogWithSuffix(FileChooserFactory::getPsFileChooser());
    return file.isEmpty() ? QString() : confirmOverwrite(file, false);
}

QString FileOperations::exportAnimatedGif()
{
    const QString file = FileChooserFactory::showSaveDialogWithSuffix(
        FileChooserFactory::getGifFileChooser(QStringLiteral("Export to animated gif...")));
    return file.isEmpty() ? QString() : confirmOverwrite(file, true);
}

QString FileOperations::getExtension(const QString &file)
{
    return DocumentArchiveIO::getExtension(file);
}

QString FileOperations::confirmOverwrite(const QString &file, bool folderGivesNone)
{
    const QFileInfo info(file);
    if (!info.exists())
        return file;
    // This comes before the question, so with the flag set the user is not asked about overwriting
    // a folder.
    if (folderGivesNone && info.isDir())
        return {};
    const Prompter::Answer answer = Prompter::get().ask(
        Test::mainFrame(), QStringLiteral("Select an Option"),
        QStringLiteral("Overwrite existing file: ") + bareName(file) + u'?',
        Prompter::Button::Yes | Prompter::Button::No | Prompter::Button::Cancel);
    // No, Cancel and whatever else the prompt may give count as a refusal.
    return answer == Prompter::Answer::Yes ? file : QString();
}

QString FileOperations::projectFolderFor(const QString &file)
{
    const QString name = bareName(file);
    if (name.isEmpty())
        return {};
    // The last dot becomes an underscore: report.v2.zdq gives report.v2_zdq. A name without a dot,
    // or with its only dot in front, is the folder name as it stands.
    const qsizetype dot = name.lastIndexOf(u'.');
    const QString folderName = dot > 0 ? name.left(dot) + u'_' + name.mid(dot + 1) : name;

    // absolutePath() resolves a relative path against the current directory, so a bare report.zdq
    // is compared with a real folder name too.
    const QString parentName = QFileInfo(QFileInfo(file).absolutePath()).fileName();
    if (parentName.compare(folderName, Qt::CaseInsensitive) == 0)
        return file;

    // The folder stands beside the file; its name is taken from the bare
    // name only, never from a dot in a folder above it.
    const QString folder = file.left(file.size() - name.size()) + folderName;
    const QString target = folder + u'/' + name;
    if (!QFileInfo(folder).isDir()) {
        // mkdir makes one level only, so it fails when the folder above is missing, and also when
        // a plain file already bears the name.
        if (!QDir().mkdir(folder))
            return {};
        // The folder is new and empty, so there is nothing to ask about.
        return target;
    }
    const QFileInfo existing(target);
    if (!existing.exists() || existing.isDir())
        return target;
    return confirmOverwrite(target, false);
}

QString FileOperations::showNativeDialog(int mode, const QString &title)
{
    Test *frame = Test::mainFrame();
    if (frame != nullptr)
        centreOnScreen(frame);
    QFileDialog dialog(frame, title);
    dialog.setAcceptMode(mode == 1 ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Saving must accept a name that does not exist yet; opening must not.
    dialog.setFileMode(mode == 1 ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    const QString documentFolder = DocumentArchiveIO::getDocumentFolder();
    if (!documentFolder.isEmpty())
        dialog.setDirectory(documentFolder);
    const Prompter::FileChoice choice = Prompter::get().runFileDialog(frame, dialog);
    if (!choice.accepted || choice.file.isEmpty())
        return {};
    return choice.file;
}

void FileOperations::centreOnScreen(QWidget *window)
{
    if (window == nullptr)
        return;
    QScreen *screen = window->screen();
    if (screen == nullptr)
        screen = QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return;
    window->move(centredPosition(screen->size(), window->size()));
}

QPoint FileOperations::centredPosition(const QSize &screen, const QSize &size)
{
    // A window without a size yet is placed as if it were 460 by 300: on a 1920 by 1080 screen it
    // goes to (730, 390).
    const int width = size.width() == 0 ? 460 : size.width();
    const int height = size.height() == 0 ? 300 : size.height();
    return {(screen.width() - width) / 2, (screen.height() - height) / 2};
}
