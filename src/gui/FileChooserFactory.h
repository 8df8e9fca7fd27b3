#pragma once

#include "fileIO/ChooserFileFilter.h"

#include <QString>
#include <QStringList>

class ColorChooserDialog;
class CustomizeLineStyleDialog;
class CustomizableFileChooser;
class QWidget;

// The store of the program's shared dialogs, kept by the application object,
// and the shared file chooser handed out configured for one kind of command.
// Every getter answers null while there is no application object. GUI
// thread only.
class FileChooserFactory
{
public:
    FileChooserFactory() = delete;

    static const QString FILE_CHOOSER_KEY;      // "imageIOFileChooser"
    static const QString COLOR_CHOOSER_KEY;     // "colorChooser"
    static const QString LINE_STYLE_DIALOG_KEY; // "lineStyleDialog"

    // The shared chooser as it was left, made on first use.
    static CustomizableFileChooser *getSharedFileChooser();

    // The shared chooser configured for a kind (CustomizableFileChooser's
    // configure operations).
    static CustomizableFileChooser *getOpenFileChooser();
    static CustomizableFileChooser *getImportImageChooser();
    static CustomizableFileChooser *getExportFileChooser(const QStringList &suffixes);
    static CustomizableFileChooser *getPsFileChooser();
    static CustomizableFileChooser *getSaveFileChooser();
    static CustomizableFileChooser *getArchiveFileChooser(const QString &title);
    static CustomizableFileChooser *getImportFileChooser(ChooserFileFilterPtr filter);
    static CustomizableFileChooser *getGifFileChooser(const QString &title);

    // Shows the chooser's save dialog over the main window's working
    // document window and gives the chosen path with the selected filter's
    // suffix: appended after a dot when the typed name has no extension or
    // another one (compared without regard to case; "talk." gives
    // "talk..zdqa"). A null text when the dialog was not approved or no file
    // was chosen; a filter without suffix leaves the path as typed.
    static QString showSaveDialogWithSuffix(CustomizableFileChooser *chooser);
    // The path with the suffix rule above.
    static QString withSuffix(const QString &path, const QString &suffix);

    // The shared paint chooser, made on first use (owned by the main frame,
    // packed and centred), with its texture button and textures and
    // patterns panel shown, or hidden for a caller that wants a colour only.
    static ColorChooserDialog *getColorChooserDialog();
    static ColorChooserDialog *getSolidColorChooser();
    // A paint chooser of one caller's own, kept under the caller's key and
    // made on first use (modal, owned by the main frame, packed and centred),
    // so that it opens on what that caller chose last.
    static ColorChooserDialog *getColorChooserUnder(const QString &key);

    // The shared line style dialog, made on first use (owned by the main
    // frame, packed and centred); it keeps its settings between uses.
    static CustomizeLineStyleDialog *getLineStyleDialog();

    // The dialog stored under the key, or null.
    static QWidget *getSharedDialog(const QString &key);
    // Stores the dialog under the key, replacing what was there.
    static void putSharedDialog(QWidget *dialog, const QString &key);

    // The window the choosers are shown over: the main window's working
    // document window, else the main window; null without a main window.
    static QWidget *dialogOwner();
};
