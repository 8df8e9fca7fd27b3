/*
 * Collects the description of an element library made from the shown presentation and starts
 * writing it to a file. The constructor builds the form and fills it from the presentation's
 * elements. OK gathers the fields into a LibraryDescriptor, settles the name of an optional copy,
 * closes the dialog and hands the prepared bytes to a worker. Failure to write is therefore told
 * after the dialog has closed. Names for the user library pass through libraryPathIn, which keeps
 * them inside that folder.
 */
#include "gui/dialog/CreateObjLibraryDialog.h"

#include "fileIO/ObjectLibraryFile.h"
#include "gui/FileCommandRunner.h"
#include "gui/FileOperations.h"
#include "gui/FlowLayout.h"
#include "gui/Prompter.h"
#include "gui/RecentFileHistory.h"
#include "gui/ShellPanel.h"
#include "gui/ThumbnailDisplayer.h"
#include "gui/dialog/LibElemPreview.h"
#include "page/PresentationModel.h"
#include "page/SlideModel.h"
#include "util/FontResolver.h"
#include "xcomponent/XComponent.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

const QString MESSAGE_TITLE = QStringLiteral("Message");
const QString LIBRARY_EXTENSION = QStringLiteral(".zdqa");

// Null while there is no thumbnail strip; both callers test for it.
PresentationModelPtr shownPresentation()
{
    ThumbnailDisplayer *strip = ThumbnailDisplayer::getInstance();
    return strip != nullptr ? strip->getPresentation() : nullptr;
}

// The last component of the name, made one file name, with the extension,
// in the folder: no separators, controls or "..", no leading dots; null when
// nothing is left or it would leave the folder.
QString libraryPathIn(const QDir &folder, const QString &name, const QString &extension)
{
    // Path separators, wildcards, other reserved characters and control characters. With the
    // extension ".zdqa", "../a:b" is first cut to "a:b" and ends as "ab.zdqa".
    static const QRegularExpression unsafe(QStringLiteral("[\\\\/:*?\"<>|\\x{0}-\\x{1F}]"));
    QString base = QFileInfo(name.trimmed()).fileName();
    base.remove(unsafe);
    // Comes after the removal above, since taking the colon out of ".:." would otherwise leave a
    // new "..".
    base.remove(QStringLiteral(".."));
    base = base.trimmed();
    while (base.startsWith(u'.'))
        base.remove(0, 1);
    // Trimmed again because dropping a leading dot can bring a space to the front, as in ". a".
    base = base.trimmed();
    if (base.isEmpty())
        return QString();
    const QString path = QDir::cleanPath(folder.absoluteFilePath(base + extension));
    // A last check on the finished path: its parent must be exactly the given folder.
    if (QFileInfo(path).absolutePath() != QDir::cleanPath(folder.absolutePath()))
        return QString();
    return path;
}

} // namespace

CreateObjLibraryDialog::CreateObjLibraryDialog(QWidget *owner) : QDialog(owner)
{
    setModal(true);
    setWindowTitle(TITLE);
    buildLayout();
    // Needs the widgets made by buildLayout, and comes before adjustSize so that the filled form
    // is measured.
    fillFromProject();
    adjustSize();
    FileOperations::centreOnScreen(this);
}

void CreateObjLibraryDialog::buildLayout()
{
    auto *grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("Specify a category (e.g., Science:Physics)"), this), 0, 0);
    m_category = new QLineEdit(QStringLiteral("Science:Physics"), this);
    m_category->setObjectName(QStringLiteral("category"));
    m_category->setMinimumWidth(120);
    grid->addWidget(m_category, 1, 0);
    grid->addWidget(new QLabel(QStringLiteral("Author"), this), 2, 0);
    m_author = new QLineEdit(this);
    m_author->setObjectName(QStringLiteral("author"));
    m_author->setMinimumWidth(120);
    grid->addWidget(m_author, 3, 0);
    grid->addWidget(new QLabel(QStringLiteral("Description/Keywords"), this), 4, 0);
    m_description = new QPlainTextEdit(this);
    m_description->setObjectName(QStringLiteral("description"));
    m_description->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    m_description->setMinimumSize(200, 100);
    grid->addWidget(m_description, 5, 0);

    auto *buttons = new QHBoxLayout;
    auto *ok = new QPushButton(QStringLiteral("   Ok   "), this);
    ok->setObjectName(QStringLiteral("ok"));
    auto *cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("cancel"));
    for (QPushButton *button : {ok, cancel}) {
        // Otherwise Enter in one of the text fields would press a button.
        button->setAutoDefault(false);
        buttons->addWidget(button);
    }
    grid->addLayout(buttons, 6, 0);

    auto *previewBox = new QGroupBox(QStringLiteral("Library preview"), this);
    auto *previewLayout = new QVBoxLayout(previewBox);
    auto *scroll = new QScrollArea(previewBox);
    scroll->setMinimumSize(156, 100);
    // The panel keeps the size fillFromProject gives it, and the area scrolls over it.
    scroll->setWidgetResizable(false);
    // Made without a parent, as setWidget below hands it to the scroll area.
    auto *previews = new ShellPanel;
    previews->setObjectName(QStringLiteral("previews"));
    // The layout fillFromProject later adds the previews to.
    new FlowLayout(previews, 2, 2);
    m_previews = previews;
    scroll->setWidget(previews);
    previewLayout->addWidget(scroll);
    grid->addWidget(previewBox, 0, 1, 6, 1);

    auto *outputRow = new QHBoxLayout;
    auto *choose = new QPushButton(QStringLiteral("output file"), this);
    choose->setObjectName(QStringLiteral("outputFile"));
    choose->setAutoDefault(false);
    outputRow->addWidget(choose);
    m_outputField = new QLineEdit(QStringLiteral("<-click to select a file"), this);
    m_outputField->setObjectName(QStringLiteral("outputPath"));
    // The path changes only through chooseOutputFile, which keeps the shown text and m_outputFile
    // the same.
    m_outputField->setReadOnly(true);
    outputRow->addWidget(m_outputField, 1);
    grid->addLayout(outputRow, 7, 0, 1, 2);
    m_copy = new QCheckBox(QStringLiteral("Make a copy in the user library"), this);
    m_copy->setObjectName(QStringLiteral("copy"));
    grid->addWidget(m_copy, 8, 0, 1, 2);
    auto *note = new QLabel(QStringLiteral("Note: Any design and transition themes will be removed from the project."),
                            this);
    QFont noteFont(FontResolver::resolveFamily(QStringLiteral("Dialog")));
    noteFont.setPointSize(10);
    note->setFont(noteFont);
    grid->addWidget(note, 9, 0, 1, 2);

    connect(choose, &QPushButton::clicked, this, &CreateObjLibraryDialog::chooseOutputFile);
    connect(ok, &QPushButton::clicked, this, &CreateObjLibraryDialog::createLibrary);
    connect(cancel, &QPushButton::clicked, this, &CreateObjLibraryDialog::reject);
}

void CreateObjLibraryDialog::fillFromProject()
{
    const PresentationModelPtr presentation = shownPresentation();
    if (!presentation)
        return;
    QString described;
    int count = 0;
    for (const SlideModelPtr &page : presentation->getPages()) {
        for (const XComponentPtr &element : std::as_const(*page).getElements()) {
            m_previews->layout()->addWidget(new LibElemPreview(element, m_previews));
            ++count;
            const QString &text = element->getTooltip();
            // Each tooltip ends with a separator, so "Lens" and "Prism" give "Lens; Prism; ".
            // Elements without one add nothing.
            if (!text.isEmpty())
                described += text + QStringLiteral("; ");
        }
    }
    m_description->setPlainText(described);
    // Allows 30 pixels of height for every four elements, plus 20. The product comes before the
    // integer division: 5 elements give 150 / 4 = 37, so 57 in all.
    const QSize size(124, count * 30 / 4 + 20);
    // The cast holds because buildLayout stores a ShellPanel in m_previews.
    static_cast<ShellPanel *>(m_previews)->setPreferredSize(size);
    m_previews->resize(size);
}

void CreateObjLibraryDialog::chooseOutputFile()
{
    const QString file = FileOperations::chooseArchiveFile(QStringLiteral("Creating library file from current project..."));
    // Cancelling the file choice keeps the file chosen earlier.
    if (file.isEmpty())
        return;
    m_outputFile = file;
    m_outputField->setText(file);
}

void CreateObjLibraryDialog::createLibrary()
{
    // Tests the member and not the field, which starts with a hint text instead of a path.
    if (m_outputFile.isEmpty()) {
        Prompter::get().inform(this, MESSAGE_TITLE, QStringLiteral("You have to specify a valid output file."));
        return;
    }
    m_descriptor = std::make_shared<LibraryDescriptor>(m_outputFile);
    m_descriptor->setDescription(m_description->toPlainText());
    m_descriptor->setCategory(m_category->text());
    m_descriptor->setAuthor(m_author->text());
    const PresentationModelPtr presentation = shownPresentation();
    if (!presentation)
        return;
    // Every question before the worker starts.
    const QString copyTarget = m_copy->isChecked() ? getUserLibraryFile(m_outputFile) : QString();
    // The result says that the user confirmed, not that the file was written: the dialog is
    // accepted before the save starts.
    m_result = 1;
    accept();

    // The open project is serialised here, on the GUI thread, from a
    // stripped copy; the worker only writes the bytes.
    auto save = std::make_shared<const PreparedSave>(
        ObjectLibraryFile::prepareLibraryFile(*presentation, m_descriptor->toXml(), m_outputFile));
    // The worker shares ownership of the prepared bytes, so they outlive this method. The closing
    // callback calls parentWidget(), so this dialog must still exist when it runs.
    FileCommandRunner::run<bool>(
        {QStringLiteral("Saving in progress..."), false},
        [save, copyTarget] { return ObjectLibraryFile::writeLibraryFile(*save, copyTarget); },
        [this](const FileCommandOutcome<bool> &outcome) {
            // Covers both a command that failed and a write that returned false; the result is
            // read only after succeeded().
            if (!outcome.succeeded() || !*outcome.result)
                Prompter::get().inform(parentWidget(), MESSAGE_TITLE,
                                       QStringLiteral("Failed to save the library file."));
        });
}

// QDialog sends Escape and the close box here too, so they count as Cancel.
void CreateObjLibraryDialog::reject()
{
    // No descriptor is left from an earlier OK that ended without closing.
    m_descriptor.reset();
    m_result = -1;
    QDialog::reject();
}

QString CreateObjLibraryDialog::userLibraryFolder()
{
    return RecentFileHistory::defaultFolder() + QStringLiteral("/library/graphic elements");
}

QString CreateObjLibraryDialog::getUserLibraryFile(const QString &file)
{
    return getUserLibraryFile(file, userLibraryFolder());
}

// Returns a path not yet taken in the folder, asking for other names as long as needed; null when
// the folder can't be made or the user gives up.
QString CreateObjLibraryDialog::getUserLibraryFile(const QString &file, const QString &folderPath)
{
    const QDir folder(folderPath);
    // Creates missing parent folders as well, and succeeds when the folder is already there.
    if (!QDir().mkpath(folder.absolutePath()))
        return QString();
    // No extension is added, since the output file's name brings its own.
    QString candidate = libraryPathIn(folder, QFileInfo(file).fileName(), QString());
    // An empty candidate means the name had nothing usable left; it leads to the same question as
    // a name already taken.
    while (candidate.isEmpty() || QFileInfo::exists(candidate)) {
        const std::optional<QString> answer = Prompter::get().askText(
            QApplication::activeWindow(), QStringLiteral("Input"),
            QStringLiteral("A library file with the same name already exists, please input a different name:"),
            QString());
        // Only a cancelled question ends the loop this way. An empty answer gives an empty
        // candidate and is asked again.
        if (!answer) {
            Prompter::get().inform(QApplication::activeWindow(), MESSAGE_TITLE,
                                   QStringLiteral("You choose not to make a copy in the user library."));
            return QString();
        }
        QString name = answer->trimmed();
        // A typed extension is cut in any case of letters so that it isn't doubled: "optics.ZDQA"
        // becomes "optics" and then "optics.zdqa".
        if (name.endsWith(LIBRARY_EXTENSION, Qt::CaseInsensitive))
            name.chop(LIBRARY_EXTENSION.size());
        candidate = libraryPathIn(folder, name, LIBRARY_EXTENSION);
    }
    return candidate;
}
