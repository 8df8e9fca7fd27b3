/*
 * Creates the application's shared choosers and dialogs on first use and keeps them in the
 * application owner's store, so later calls under the same key find the same widget. The file
 * chooser getters all configure one chooser, and two of the paint chooser getters share one
 * dialog. Without an application owner or its store the getters return null, which callers must
 * check. The rest picks the window that owns a save dialog and completes the chosen file name with
 * the filter's suffix.
 */
#include "gui/FileChooserFactory.h"

#include "gui/ApplicationOwner.h"
#include "gui/CustomizableFileChooser.h"
#include "gui/SharedDialogStore.h"
#include "gui/DialogPlacement.h"
#include "gui/PatternPaintOffer.h"
#include "gui/Test.h"
#include "gui/dialog/AdvancedPaintChooserComponent.h"
#include "gui/dialog/ColorChooserDialog.h"
#include "gui/dialog/CustomizeLineStyleDialog.h"

#include <algorithm>

const QString FileChooserFactory::FILE_CHOOSER_KEY = QStringLiteral("imageIOFileChooser");
const QString FileChooserFactory::COLOR_CHOOSER_KEY = QStringLiteral("colorChooser");
const QString FileChooserFactory::LINE_STYLE_DIALOG_KEY = QStringLiteral("lineStyleDialog");

namespace {

// Looked up anew on each call and not cached, so the answer follows the owner's presence.
SharedDialogStore *store()
{
    ApplicationOwner *owner = ApplicationOwner::instance();
    return owner != nullptr ? owner->sharedDialogs() : nullptr;
}

// The shared paint chooser, made on first use, with its texture parts shown
// or hidden.
ColorChooserDialog *sharedColorChooser(bool withTextures)
{
    SharedDialogStore *dialogs = store();
    if (dialogs == nullptr)
        return nullptr;
    auto *dialog = qobject_cast<ColorChooserDialog *>(dialogs->get(FileChooserFactory::COLOR_CHOOSER_KEY));
    // The cast gives null for a missing entry and also for a widget of another type; in both cases
    // a new dialog is put under the key.
    if (dialog == nullptr) {
        dialog = new ColorChooserDialog(Test::mainFrame());
        DialogPlacement::packAndCentre(dialog);
        dialogs->put(FileChooserFactory::COLOR_CHOOSER_KEY, dialog);
        // Object patterns made by the pattern commands join its palette.
        PatternPaintOffer::setPaintListReceiver(dialog, [dialog](const PaintAgentPtr &paint) {
            // A paint without a record is ignored. Otherwise it joins the palette first and is
            // then selected.
            if (std::shared_ptr<const PaintParam> record = AdvancedPaintChooserComponent::recordOf(paint)) {
                dialog->advancedPaintChooser()->addPaint(std::move(record));
                dialog->setSelectedPaint(paint);
            }
        });
    }
    // Set on each call, not only at creation, because both getters return this dialog: after
    // getSolidColorChooser the texture parts would otherwise stay hidden for
    // getColorChooserDialog.
    dialog->setAdvancedPaintVisible(withTextures);
    return dialog;
}

} // namespace

// Returns the chooser in whatever mode the last caller left it. The getters below switch this same
// object, so a pointer kept from an earlier getter changes mode too; call the fitting getter right
// before showing the dialog.
CustomizableFileChooser *FileChooserFactory::getSharedFileChooser()
{
    SharedDialogStore *dialogs = store();
    if (dialogs == nullptr)
        return nullptr;
    auto *chooser = qobject_cast<CustomizableFileChooser *>(dialogs->get(FILE_CHOOSER_KEY));
    if (chooser == nullptr) {
        chooser = new CustomizableFileChooser;
        dialogs->put(FILE_CHOOSER_KEY, chooser);
    }
    return chooser;
}

CustomizableFileChooser *FileChooserFactory::getOpenFileChooser()
{
    CustomizableFileChooser *chooser = getSharedFileChooser();
    if (chooser != nullptr)
        chooser->configureOpen();
    return chooser;
}

CustomizableFileChooser *FileChooserFactory::getImportImageChooser()
{
    CustomizableFileChooser *chooser = getSharedFileChooser();
    if (chooser != nullptr)
        chooser->configureImportImage();
    return chooser;
}

CustomizableFileChooser *FileChooserFactory::getExportFileChooser(const QStringList &suffixes)
{
    CustomizableFileChooser *chooser = getSharedFileChooser();
    if (chooser != nullptr)
        chooser->configureExport(suffixes);
    return chooser;
}

CustomizableFileChooser *FileChooserFactory::getPsFileChooser()
{
    CustomizableFileChooser *chooser = getSharedFileChooser();
    if (chooser != nullptr)
        chooser->configurePs();
    return chooser;
}

CustomizableFileChooser *FileChooserFactory::getSaveFileChooser()
{
    CustomizableFileChooser *chooser = getSharedFileChooser();
    if (chooser != nullptr)
        chooser->configureSave();
    return chooser;
}

CustomizableFileChooser *FileChooserFactory::getArchiveFileChooser(const QString &title)
{
    CustomizableFileChooser *chooser = getSharedFileChooser();
    if (chooser != nullptr)
        chooser->configureArchive(title);
    return chooser;
}

CustomizableFileChooser *FileChooserFactory::getImportFileChooser(ChooserFileFilterPtr filter)
{
    CustomizableFileChooser *chooser = getSharedFileChooser();
    if (chooser != nullptr)
        chooser->configureImport(std::move(filter));
    return chooser;
}

CustomizableFileChooser *FileChooserFactory::getGifFileChooser(const QString &title)
{
    CustomizableFileChooser *chooser = getSharedFileChooser();
    if (chooser != nullptr)
        chooser->configureGif(title);
    return chooser;
}

ColorChooserDialog *FileChooserFactory::getColorChooserDialog()
{
    return sharedColorChooser(true);
}

ColorChooserDialog *FileChooserFactory::getSolidColorChooser()
{
    return sharedColorChooser(false);
}

// Gives each key its own paint chooser, apart from the shared one unless COLOR_CHOOSER_KEY is
// passed. A dialog created here is not registered for pattern paints, and its texture parts are
// left as constructed.
ColorChooserDialog *FileChooserFactory::getColorChooserUnder(const QString &key)
{
    SharedDialogStore *dialogs = store();
    if (dialogs == nullptr)
        return nullptr;
    auto *dialog = qobject_cast<ColorChooserDialog *>(dialogs->get(key));
    if (dialog == nullptr) {
        dialog = new ColorChooserDialog(Test::mainFrame());
        DialogPlacement::packAndCentre(dialog);
        dialogs->put(key, dialog);
    }
    return dialog;
}

CustomizeLineStyleDialog *FileChooserFactory::getLineStyleDialog()
{
    SharedDialogStore *dialogs = store();
    if (dialogs == nullptr)
        return nullptr;
    auto *dialog = qobject_cast<CustomizeLineStyleDialog *>(dialogs->get(LINE_STYLE_DIALOG_KEY));
    if (dialog == nullptr) {
        dialog = new CustomizeLineStyleDialog(Test::mainFrame());
        dialogs->put(LINE_STYLE_DIALOG_KEY, dialog);
    }
    return dialog;
}

// An empty result stands for a null chooser as well as for no chosen file. Without a filter the
// path comes back as typed.
QString FileChooserFactory::showSaveDialogWithSuffix(CustomizableFileChooser *chooser)
{
    if (chooser == nullptr)
        return {};
    const QString file = chooser->showSaveDialog(dialogOwner());
    if (file.isEmpty())
        return {};
    const ChooserFileFilterPtr filter = chooser->getFileFilter();
    if (!filter)
        return file;
    return withSuffix(file, filter->getSuffix());
}

QString FileChooserFactory::withSuffix(const QString &path, const QString &suffix)
{
    if (suffix.isEmpty())
        return path;
    // The dot is looked for in the bare name only, so that a dotted folder
    // is never taken for an extension.
    const qsizetype slash = std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\'));
    const qsizetype dot = path.lastIndexOf(u'.');
    // A missing separator or dot gives -1, so "photo" compares -1 with -1 and gets the suffix, as
    // does "a.b/photo", where the dot at 1 lies before the slash at 3.
    if (dot <= slash)
        return path + u'.' + suffix;
    // A different extension is kept and the suffix added after it: with "png", "photo.jpg" becomes
    // "photo.jpg.png", while "photo.PNG" stays unchanged.
    if (QStringView(path).mid(dot + 1).compare(suffix, Qt::CaseInsensitive) != 0)
        return path + u'.' + suffix;
    return path;
}

QWidget *FileChooserFactory::getSharedDialog(const QString &key)
{
    SharedDialogStore *dialogs = store();
    return dialogs != nullptr ? dialogs->get(key) : nullptr;
}

void FileChooserFactory::putSharedDialog(QWidget *dialog, const QString &key)
{
    if (SharedDialogStore *dialogs = store())
        dialogs->put(key, dialog);
}

QWidget *FileChooserFactory::dialogOwner()
{
    Test *frame = Test::mainFrame();
    if (frame == nullptr)
        return nullptr;
    CanvasInternalFrame *working = frame->getWorkingCanvasFrame();
    // A closed canvas frame is passed over in favour of the main frame.
    if (working != nullptr && !working->isClosed())
        return working;
    return frame;
}
