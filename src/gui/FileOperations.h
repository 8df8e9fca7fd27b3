#pragma once

#include "fileIO/ChooserFileFilter.h"

#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>

class QWidget;

// Asks the user for the file of a command. Every operation shows the shared
// file chooser configured for its kind, over the main window, and gives the
// chosen file or a null text (cancelled, declined or failed). Questions go
// through the prompt service. GUI thread only.
class FileOperations
{
public:
    FileOperations() = delete;

    // Whether the shared chooser is used; true for the whole run (the
    // native dialog is the other path).
    static bool isCustomChooserUsed();

    // "Import Image...", the image filter.
    static QString importImage();
    // "Open File...", the older-dialect and the all-documents filter.
    static QString openFile();
    // "Save File...", the document and the archive filter with suffix; a zdq
    // file goes through the project-folder rule, any other through the
    // overwrite rule, a folder giving none.
    static QString saveToFile();
    // The archive filter with suffix under the title; overwrite rule, a
    // folder giving none.
    static QString chooseArchiveFile(const QString &title);
    // "Import...", the filter only.
    static QString importFile(ChooserFileFilterPtr filter);
    // "Export...", one export filter per suffix with suffix; the
    // project-folder rule when asked for, else the overwrite rule.
    static QString exportFile(const QStringList &suffixes, bool projectFolder);
    // "Export to PS...", the PostScript filter; overwrite rule.
    static QString exportToPs();
    // "Export to animated gif...", the GIF filter; overwrite rule, a folder
    // giving none.
    static QString exportAnimatedGif();

    // DocumentArchiveIO's extension rule.
    static QString getExtension(const QString &file);

    // The overwrite rule: a file that does not exist comes back; an existing
    // one only when the user answers Yes to "Overwrite existing file: "
    // + name + "?". With `folderGivesNone` a folder gives none at once.
    static QString confirmOverwrite(const QString &file, bool folderGivesNone);

    // A document lives in a folder of its own named after it: report.zdq
    // belongs in report_zdq beside it. A file already in such a folder
    // (named without regard to case) comes back unchanged; otherwise the
    // folder is made when missing and the file inside it is given, asking
    // before an existing file there is overwritten. None when the folder
    // cannot be made or the user declines.
    static QString projectFolderFor(const QString &file);

    // The platform's dialog over the main window, started in the document
    // folder: mode 0 opens, 1 saves.
    static QString showNativeDialog(int mode, const QString &title);
    // Moves the window to the centre of its screen.
    static void centreOnScreen(QWidget *window);
    // (screen - size) / 2 on each axis; an empty width counts 460, an empty
    // height 300.
    static QPoint centredPosition(const QSize &screen, const QSize &size);
};
