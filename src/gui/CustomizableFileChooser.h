#pragma once

#include "fileIO/ChooserFileFilter.h"

#include <QFileDialog>
#include <QList>
#include <QStringList>

class ChooserFilterProxyModel;

// The program's shared file chooser: a non-native file dialog whose filters
// are ChooserFileFilter objects. It lists through a proxy model by the
// selected filter's accept, since the dialog's own patterns cannot express
// the filters' texts; each name filter is the filter's description with the
// pattern "(*)", and the details are hidden, so the type list shows the
// exact descriptions. Filters are mapped by their index.
//
// A configure operation sets the filters and the title for one kind of
// command. The configuration marker, shared by the class, names the kind
// configured last; a kind asked for again is not configured anew (see each
// operation), so the filter the user chose stays. GUI thread only.
class CustomizableFileChooser : public QFileDialog
{
    Q_OBJECT

public:
    // The configuration marker's values.
    enum Mode {
        MODE_NONE = -1,
        MODE_OPEN = 0,
        MODE_IMPORT_IMAGE = 1,
        MODE_EXPORT = 2,
        MODE_PS = 3,
        MODE_SAVE = 4,
        MODE_ARCHIVE = 5,
        MODE_IMPORT = 6,
        MODE_GIF = 8,
    };

    // A new chooser holds its own image filter as its one filter; the marker
    // starts again at none, since the new chooser holds no configuration.
    CustomizableFileChooser();
    ~CustomizableFileChooser() override;

    static int getConfigurationMarker();

    // The older-dialect and the all-documents filter, the latter selected,
    // title "Open File..."; again: only the title.
    void configureOpen();
    // The chooser's own image filter, title "Import Image..."; again: nothing.
    void configureImportImage();
    // One export filter per suffix, in order, a repeated one left out, the
    // last selected, title "Export..."; always configured.
    void configureExport(const QStringList &suffixes);
    // A new PostScript filter, title "Export to PS..."; again: nothing.
    void configurePs();
    // The document and the archive filter, the latter selected, title
    // "Save File..."; again: only the title.
    void configureSave();
    // The archive filter and the title; again: only the title.
    void configureArchive(const QString &title);
    // The filter, title "Import..."; always configured.
    void configureImport(ChooserFileFilterPtr filter);
    // A new GIF filter and the title; again: only the title.
    void configureGif(const QString &title);

    // --- Filters ------------------------------------------------------------------

    // Removes every filter; no choice of all files is left.
    void resetChoosableFileFilters();
    // Adds the filter at the end and selects it.
    void addChoosableFileFilter(ChooserFileFilterPtr filter);
    const QList<ChooserFileFilterPtr> &getChoosableFileFilters() const { return m_filters; }
    // The selected filter; null when there is none.
    ChooserFileFilterPtr getFileFilter() const;
    int getFileFilterIndex() const { return m_selectedFilter; }
    void setFileFilterIndex(int index);
    // The chooser's own image filter.
    const ChooserFileFilterPtr &getImageFilter() const { return m_imageFilter; }

    // --- Showing ------------------------------------------------------------------

    // Shows the chooser modally for opening (an existing file) or saving
    // (any name; the caller asks before overwriting), over the owner, through
    // the prompt service. Gives the chosen file, or a null text when the
    // dialog was not approved or no file was chosen. An approved choice
    // selects the filter the user chose and makes the file's folder the
    // chooser's folder.
    QString showOpenDialog(QWidget *owner);
    QString showSaveDialog(QWidget *owner);

private:
    QString showDialog(QWidget *owner);
    void updateNameFilters();
    void useNameFilter(const QString &nameFilter);
    static QString nameFilterOf(const ChooserFileFilter &filter);

    ChooserFileFilterPtr m_imageFilter;
    QList<ChooserFileFilterPtr> m_filters;
    int m_selectedFilter = -1;
    ChooserFilterProxyModel *m_proxy = nullptr;
};
