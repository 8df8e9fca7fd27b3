/*
 * Builds a Qt file dialog around the program's own filter objects and runs it. The configure
 * operations fill m_filters through addChoosableFileFilter, which rewrites the dialog's name list
 * and selects the filter just added, so the last one added ends up selected. The selection lives
 * in three places that have to agree: m_selectedFilter, the dialog's type list and the proxy that
 * hides rows. A user's choice in the type list comes back through useNameFilter, and showDialog
 * runs the dialog and takes over its result.
 */
#include "gui/CustomizableFileChooser.h"

#include "fileIO/DocumentFileFilters.h"
#include "fileIO/InputImageFileFilter.h"
#include "fileIO/OutputImageFileFilter.h"
#include "gui/ChooserFilterProxyModel.h"
#include "gui/Prompter.h"

#include <QFileInfo>

#include <algorithm>

namespace {

int s_configurationMarker = CustomizableFileChooser::MODE_NONE;

} // namespace

CustomizableFileChooser::CustomizableFileChooser()
    : m_imageFilter(std::make_shared<const InputImageFileFilter>())
{
    // Set before the other properties: the proxy model below works only in Qt's own dialog, not in
    // the platform's.
    setOption(QFileDialog::DontUseNativeDialog, true);
    setOption(QFileDialog::HideNameFilterDetails, true);
    setOption(QFileDialog::DontConfirmOverwrite, true);
    setModal(true);
    // Must exist before the first filter is added, since updateNameFilters and setFileFilterIndex
    // use it unchecked.
    m_proxy = new ChooserFilterProxyModel(this);
    setProxyModel(m_proxy);
    connect(this, &QFileDialog::filterSelected, this, &CustomizableFileChooser::useNameFilter);
    s_configurationMarker = MODE_NONE;
    addChoosableFileFilter(m_imageFilter);
}

CustomizableFileChooser::~CustomizableFileChooser() = default;

int CustomizableFileChooser::getConfigurationMarker()
{
    return s_configurationMarker;
}

void CustomizableFileChooser::configureOpen()
{
    if (s_configurationMarker != MODE_OPEN) {
        resetChoosableFileFilters();
        addChoosableFileFilter(DocumentFileFilters::jqvFilter());
        addChoosableFileFilter(DocumentFileFilters::allDocumentsFilter());
        s_configurationMarker = MODE_OPEN;
    }
    setWindowTitle(QStringLiteral("Open File..."));
}

void CustomizableFileChooser::configureImportImage()
{
    if (s_configurationMarker == MODE_IMPORT_IMAGE)
        return;
    resetChoosableFileFilters();
    addChoosableFileFilter(m_imageFilter);
    setWindowTitle(QStringLiteral("Import Image..."));
    s_configurationMarker = MODE_IMPORT_IMAGE;
}

void CustomizableFileChooser::configureExport(const QStringList &suffixes)
{
    resetChoosableFileFilters();
    for (const QString &suffix : suffixes) {
        ChooserFileFilterPtr filter = OutputImageFileFilter::getFilterFor(suffix);
        // Filters are compared by description because useNameFilter finds them by that text; of
        // two alike it would only find the first.
        const bool present = std::any_of(m_filters.cbegin(), m_filters.cend(), [&filter](const ChooserFileFilterPtr &held) {
            return held->getDescription() == filter->getDescription();
        });
        if (!present)
            addChoosableFileFilter(std::move(filter));
    }
    setWindowTitle(QStringLiteral("Export..."));
    s_configurationMarker = MODE_EXPORT;
}

void CustomizableFileChooser::configurePs()
{
    if (s_configurationMarker == MODE_PS)
        return;
    resetChoosableFileFilters();
    addChoosableFileFilter(std::make_shared<const OutputImageFileFilter::PSFilter>());
    setWindowTitle(QStringLiteral("Export to PS..."));
    s_configurationMarker = MODE_PS;
}

void CustomizableFileChooser::configureSave()
{
    if (s_configurationMarker != MODE_SAVE) {
        resetChoosableFileFilters();
        addChoosableFileFilter(DocumentFileFilters::documentFilter());
        addChoosableFileFilter(DocumentFileFilters::archiveFilter());
        s_configurationMarker = MODE_SAVE;
    }
    setWindowTitle(QStringLiteral("Save File..."));
}

void CustomizableFileChooser::configureArchive(const QString &title)
{
    // Configured again or not, the title is the one given now: two commands
    // share this kind with titles of their own.
    if (s_configurationMarker != MODE_ARCHIVE) {
        resetChoosableFileFilters();
        addChoosableFileFilter(DocumentFileFilters::archiveFilter());
        s_configurationMarker = MODE_ARCHIVE;
    }
    setWindowTitle(title);
}

void CustomizableFileChooser::configureImport(ChooserFileFilterPtr filter)
{
    resetChoosableFileFilters();
    // With a null filter the list stays empty after the reset, and the chooser shows folders only.
    if (filter)
        addChoosableFileFilter(std::move(filter));
    setWindowTitle(QStringLiteral("Import..."));
    s_configurationMarker = MODE_IMPORT;
}

void CustomizableFileChooser::configureGif(const QString &title)
{
    if (s_configurationMarker != MODE_GIF) {
        resetChoosableFileFilters();
        addChoosableFileFilter(std::make_shared<const OutputImageFileFilter::GifFilter>());
        s_configurationMarker = MODE_GIF;
    }
    setWindowTitle(title);
}

// --- Filters ----------------------------------------------------------------------

void CustomizableFileChooser::resetChoosableFileFilters()
{
    m_filters.clear();
    m_selectedFilter = -1;
    updateNameFilters();
}

void CustomizableFileChooser::addChoosableFileFilter(ChooserFileFilterPtr filter)
{
    if (!filter)
        return;
    m_filters.append(std::move(filter));
    // The names come first: setFileFilterIndex selects by a text that has to be in the dialog's
    // list already.
    updateNameFilters();
    setFileFilterIndex(static_cast<int>(m_filters.size()) - 1);
}

ChooserFileFilterPtr CustomizableFileChooser::getFileFilter() const
{
    if (m_selectedFilter < 0 || m_selectedFilter >= m_filters.size())
        return nullptr;
    return m_filters.at(m_selectedFilter);
}

void CustomizableFileChooser::setFileFilterIndex(int index)
{
    // An index out of range changes nothing, so the earlier selection stays.
    if (index < 0 || index >= m_filters.size())
        return;
    m_selectedFilter = index;
    selectNameFilter(nameFilterOf(*m_filters.at(index)));
    // The proxy is set directly, since filterSelected reports a choice made by the user and is not
    // relied on for one made by code.
    m_proxy->setFileFilter(m_filters.at(index));
}

void CustomizableFileChooser::updateNameFilters()
{
    QStringList names;
    for (const ChooserFileFilterPtr &filter : std::as_const(m_filters))
        names << nameFilterOf(*filter);
    // A chooser without filters lists folders only.
    if (names.isEmpty())
        m_proxy->setFileFilter(nullptr);
    setNameFilters(names);
}

void CustomizableFileChooser::useNameFilter(const QString &nameFilter)
{
    // Maps the dialog's text back to an index. Both forms are compared, with and without the
    // pattern, because hidden details can cut the pattern off. A text that matches nothing leaves
    // the selection as it is.
    for (qsizetype i = 0; i < m_filters.size(); ++i) {
        const ChooserFileFilter &filter = *m_filters.at(i);
        if (nameFilter == nameFilterOf(filter) || nameFilter == filter.getDescription()) {
            m_selectedFilter = static_cast<int>(i);
            m_proxy->setFileFilter(m_filters.at(i));
            return;
        }
    }
}

QString CustomizableFileChooser::nameFilterOf(const ChooserFileFilter &filter)
{
    // The pattern lets any file name through, which leaves the choice of rows to the proxy.
    return filter.getDescription() + QStringLiteral(" (*)");
}

// --- Showing ----------------------------------------------------------------------

QString CustomizableFileChooser::showOpenDialog(QWidget *owner)
{
    setAcceptMode(QFileDialog::AcceptOpen);
    setFileMode(QFileDialog::ExistingFile);
    return showDialog(owner);
}

QString CustomizableFileChooser::showSaveDialog(QWidget *owner)
{
    setAcceptMode(QFileDialog::AcceptSave);
    setFileMode(QFileDialog::AnyFile);
    return showDialog(owner);
}

QString CustomizableFileChooser::showDialog(QWidget *owner)
{
    // Over the owner while it is shown, then back to the application
    // object's keeping: the chooser must outlive any one window.
    const Qt::WindowFlags flags = windowFlags();
    // The flags are passed along because setParent without them would turn the dialog into a plain
    // child widget inside the owner.
    if (owner != nullptr)
        setParent(owner, flags);
    const Prompter::FileChoice choice = Prompter::get().runFileDialog(owner, *this);
    if (owner != nullptr)
        setParent(nullptr, flags);
    // A dismissed dialog ends here, before the filter index and the folder are taken over.
    if (!choice.accepted || choice.file.isEmpty())
        return {};
    setFileFilterIndex(choice.filterIndex);
    const QFileInfo chosen(choice.file);
    // The next showing starts in this file's folder, whichever command asks for it.
    setDirectory(chosen.absolutePath());
    return choice.file;
}
