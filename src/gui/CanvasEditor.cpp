#include "gui/CanvasEditor.h"

#include "gui/ApplicationOwner.h"
#include "gui/CanvasInternalFrame.h"
#include "gui/CanvasPanel.h"
#include "gui/LayerBrowser.h"
#include "gui/SavePrsnThread.h"
#include "fileIO/DocumentArchiveIO.h"
#include "util/MathUtil.h"

#include <QAction>
#include <QComboBox>
#include <QFileInfo>
#include <QKeySequence>
#include <QMenu>
#include <QSignalBlocker>
#include <QStringList>
#include <QToolButton>

namespace {

constexpr int kButtonSide = 25;
constexpr int kZoomBoxWidth = 60;
constexpr int kZoomBoxHeight = 20;

} // namespace

const QStringList &CanvasEditor::zoomEntries()
{
    static const QStringList entries = {
        QStringLiteral("25%"),  QStringLiteral("35%"),      QStringLiteral("50%"),  QStringLiteral("60%"),
        QStringLiteral("75%"),  QStringLiteral("90%"),      QStringLiteral("Fit Page"), QStringLiteral("100%"),
        QStringLiteral("Fit Width"), QStringLiteral("120%"), QStringLiteral("150%"), QStringLiteral("200%"),
        QStringLiteral("300%"), QStringLiteral("400%"),     QStringLiteral("800%"), QStringLiteral("1200%"),
    };
    return entries;
}

CanvasEditor *CanvasEditor::getInstance()
{
    ApplicationOwner *owner = ApplicationOwner::instance();
    return owner ? owner->canvasEditor() : nullptr;
}

CanvasEditor::CanvasEditor()
{
    setFloatable(false);
    setMovable(false);

    m_fileMenu = new QMenu(QStringLiteral("File"), this);
    m_saveItem = m_fileMenu->addAction(QStringLiteral("Save..."));
    m_saveItem->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    m_saveItem->setEnabled(false);
    connect(m_saveItem, &QAction::triggered, this, [this] { saveProject(); });

    m_saveButton = new QToolButton(this);
    m_saveButton->setToolTip(QStringLiteral("Save"));
    m_saveButton->setFixedSize(kButtonSide, kButtonSide);
    m_saveButton->setEnabled(false);
    connect(m_saveButton, &QToolButton::clicked, this, [this] { saveProject(); });
    addWidget(m_saveButton);

    m_zoomBox = new QComboBox(this);
    m_zoomBox->setEditable(true);
    m_zoomBox->addItems(zoomEntries());
    m_zoomBox->setFixedSize(kZoomBoxWidth, kZoomBoxHeight);
    m_zoomBox->setToolTip(QStringLiteral("Zoom canvas"));
    addWidget(m_zoomBox);
}

CanvasEditor::~CanvasEditor() = default;

void CanvasEditor::setWorkingCanvasFrame(CanvasInternalFrame *frame)
{
    m_workingFrame = frame;
}

CanvasInternalFrame *CanvasEditor::getWorkingCanvasFrame() const
{
    return m_workingFrame.data();
}

bool CanvasEditor::hasWorkingCanvas() const
{
    return !m_workingFrame.isNull() && !m_workingFrame->isClosed();
}

void CanvasEditor::setDocumentModified(bool flag)
{
    if (hasWorkingCanvas()) {
        if (CanvasPanel *canvas = m_workingFrame->getCanvas()) {
            StateChangeNotifier &notifier = canvas->getNotifier();
            if (flag)
                notifier.setChanged();
            else
                notifier.clearChanged();
        }
    }
    m_saveButton->setEnabled(flag);
    m_saveItem->setEnabled(flag);
}

bool CanvasEditor::isDocumentSaved() const
{
    return !m_saveButton->isEnabled();
}

void CanvasEditor::setPercentZoom(float factor)
{
    const int percent = MathUtil::roundToInt(double(factor) * 100.0);
    m_updatingZoomBox = true;
    {
        const QSignalBlocker blocker(m_zoomBox);
        m_zoomBox->setEditText(QString::number(percent) + QLatin1Char('%'));
    }
    m_updatingZoomBox = false;
}

// --- Saving -----------------------------------------------------------------------

bool CanvasEditor::saveProject()
{
    const PresentationModelPtr presentation = hasWorkingCanvas() ? m_workingFrame->getPresentation() : nullptr;
    return finishSaveCommand(writeProject(presentation));
}

bool CanvasEditor::saveProjectCopyAs()
{
    const PresentationModelPtr presentation = hasWorkingCanvas() ? m_workingFrame->getPresentation() : nullptr;
    return finishSaveCommand(writeProjectCopy(presentation));
}

bool CanvasEditor::finishSaveCommand(bool saved)
{
    if (saved)
        setDocumentModified(false);
    else
        LayerBrowser::showMessage(QStringLiteral("Project was not saved."));
    return saved;
}

bool CanvasEditor::writeProject(const PresentationModelPtr &presentation)
{
    DocumentArchiveIO::clearComponentFiles();
    if (!presentation)
        return false;
    QString file = presentation->getFile();
    if (file.isEmpty()) {
        file = chooseSaveFile();
        if (file.isEmpty())
            return false;
    }
    return saveTo(projectTargetFor(file), presentation);
}

bool CanvasEditor::writeProjectCopy(const PresentationModelPtr &presentation)
{
    if (!presentation)
        return false;
    const QString file = chooseSaveFile();
    if (file.isEmpty())
        return false;
    // A copy is renamed as a save is, so that a name like copy.svg never
    // holds an archive.
    return saveTo(projectTargetFor(file), presentation);
}

bool CanvasEditor::saveTo(const QString &target, const PresentationModelPtr &presentation)
{
    // The target's folder is where the document's media go.
    DocumentArchiveIO::setDocumentFolder(QFileInfo(target).absolutePath());
    SavePrsnThread thread(target, presentation, this);
    return thread.run();
}

QString CanvasEditor::chooseSaveFile()
{
    // The shared save chooser comes with the file commands.
    return {};
}

QString CanvasEditor::projectTargetFor(const QString &file)
{
    const QString extension = DocumentArchiveIO::getExtension(file);
    if (extension == QLatin1String("zdq") || extension == QLatin1String("zdqa"))
        return file;
    QString target = file + QStringLiteral(".zdqa");
    for (int counter = 1; QFileInfo::exists(target); ++counter)
        target = QStringLiteral("%1.%2.zdqa").arg(file).arg(counter);
    return target;
}

PreparedSave CanvasEditor::writePlainDocument(const QString &file, const PresentationModel &presentation)
{
    LayerBrowser::showMessage(QStringLiteral("Saving file in progress...") + file);
    return DocumentArchiveIO::prepareDocument(presentation, file,
                                              QStringLiteral("File successfully saved to...") + file);
}

PreparedSave CanvasEditor::writeArchive(const QString &file, const PresentationModel &presentation)
{
    LayerBrowser::showMessage(QStringLiteral("Saving file in progress...") + file);
    return DocumentArchiveIO::prepareArchive(presentation, QString(), file,
                                             QStringLiteral("File successfully saved to...") + file);
}
