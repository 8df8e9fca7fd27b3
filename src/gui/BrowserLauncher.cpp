/*
 * Exports the working presentation as an SVG slide show into the private temporary folder and
 * opens the result in the browser. previewPresentation first drops the last preview's files, then
 * creates an empty SVG file, has the writer fill it and picks the start page or the SVG to open.
 * Two file-level strings remember the current pair, which is how the next call knows what to
 * delete.
 */
#include "gui/BrowserLauncher.h"

#include "export/SvgWriter.h"
#include "fileIO/DocumentArchiveIO.h"
#include "fileIO/StatusMessageSink.h"
#include "gui/CanvasEditor.h"
#include "gui/CanvasInternalFrame.h"
#include "gui/ExternalOpener.h"
#include "gui/Prompter.h"
#include "gui/SvgSlideShowWriter.h"
#include "gui/Test.h"
#include "util/PrivateTempDir.h"

#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryFile>
#include <QUrl>

namespace {
QString s_previewSvgFile;
QString s_previewStartPage;

void removeInsidePrivateFolder(const QString &path)
{
    // A path outside the private folder is left alone, whatever the remembered strings hold.
    if (!path.isEmpty() && PrivateTempDir::contains(path))
        QFile::remove(path);
}
} // namespace

QString BrowserLauncher::previewSvgFile()
{
    return s_previewSvgFile;
}

QString BrowserLauncher::previewStartPage()
{
    return s_previewStartPage;
}

void BrowserLauncher::deletePreviousPreview()
{
    removeInsidePrivateFolder(s_previewSvgFile);
    removeInsidePrivateFolder(s_previewStartPage);
    s_previewSvgFile.clear();
    s_previewStartPage.clear();
}

QString BrowserLauncher::createPreviewFile()
{
    // Made exclusively inside the private folder, never under a name that
    // others could guess and plant first.
    const std::unique_ptr<QTemporaryFile> file = PrivateTempDir::createFile(FILE_PREFIX, QStringLiteral(".svg"));
    if (!file)
        return {};
    const QString path = QFileInfo(file->fileName()).absoluteFilePath();
    file->close();
    return path;
}

void BrowserLauncher::previewPresentation()
{
    const CanvasEditor *editor = CanvasEditor::getCurrentEditor();
    const CanvasInternalFrame *frame = editor ? editor->getWorkingCanvasFrame() : nullptr;
    const PresentationModelPtr presentation = frame ? frame->getPresentation() : nullptr;
    if (!presentation)
        return;
    deletePreviousPreview();
    const QString svgFile = createPreviewFile();
    if (svgFile.isEmpty())
        return;
    // Remembered before writing, so that a half-written file is still cleared by the next preview.
    s_previewSvgFile = svgFile;
    DocumentArchiveIO::setDocumentFolder(QFileInfo(svgFile).absolutePath());

    const bool byUrl = DocumentArchiveIO::isReferenceMediaByUrl();
    {
        // The media setting is shared by the whole program, so the guard puts the old value back
        // however the block is left.
        const auto restore = qScopeGuard([byUrl] { DocumentArchiveIO::setReferenceMediaByUrl(byUrl); });
        DocumentArchiveIO::setReferenceMediaByUrl(true);
        try {
            SvgSlideShowWriter::writeSvgWithSplash(svgFile, presentation);
        } catch (...) {
            // The writer has reported what went wrong; open what was made.
        }
    }
    s_previewStartPage = SvgWriter::splashPathOf(svgFile);

    QString target;
    // The start page wins when it was written. The SVG file has existed since createPreviewFile,
    // so its size and not its existence tells whether the export wrote something.
    if (QFileInfo::exists(s_previewStartPage))
        target = s_previewStartPage;
    else if (QFileInfo(svgFile).size() > 0)
        target = svgFile;
    else
        return;

    const bool linux = CanvasEditor::runsOnLinux();
    if (!linux)
        StatusMessageSink::post(QString());
    if (!ExternalOpener::get().openUrl(QUrl::fromLocalFile(target))) {
        Prompter::get().inform(Test::mainFrame(), QStringLiteral("Error"),
                               linux ? QStringLiteral("Error bringing up browser by executing command mozilla.")
                                     : QStringLiteral("Error bringing up browser."));
    }
}
