/*
 * Saves a presentation as an SVG slide show in two stages. A save task writes the main document
 * while a modal progress dialog runs it, and the start page follows once that task reports
 * success. The first stage decides the returned answer; trouble in the second ends as a logged
 * warning.
 */
#include "gui/SvgSlideShowWriter.h"

#include "export/ExportFileOutput.h"
#include "export/SvgWriter.h"
#include "export/SvgzSaveThread.h"
#include "fileIO/DocumentArchiveIO.h"
#include "gui/MyProgressMessageDialog.h"
#include "gui/Test.h"

#include <QDebug>
#include <QFileInfo>

#include <exception>
#include <optional>

namespace {

// Beside the slide show; nothing when there is no template.
void writeSplashPage(const QString &file, const PresentationModel &presentation)
{
    const QString splashPath = SvgWriter::splashPathOf(file);
    try {
        const std::optional<QString> page = SvgWriter::buildSplashPage(QFileInfo(file).fileName(), presentation);
        if (!page)
            return;
        const QByteArray bytes = page->toUtf8();
        ExportFileOutput output(splashPath);
        // The chain stops at the first step that fails, so commit is reached after a complete
        // write and not after a partial one.
        if (!output.open() || !output.write(bytes) || !output.commit())
            qWarning().noquote() << "The start page" << splashPath << "was not written:" << output.errorString();
    } catch (const std::exception &error) {
        qWarning().noquote() << "The start page" << splashPath << "was not written:" << error.what();
    }
}

} // namespace

bool SvgSlideShowWriter::writeSvgWithSplash(const QString &file, const PresentationModelPtr &presentation)
{
    if (!presentation)
        return false;
    // Serialised here, written on the dialog's worker.
    const std::shared_ptr<SvgSaveThread> task = DocumentArchiveIO::getExtension(file) == u"svgz"
                                                    ? std::make_shared<SvgzSaveThread>(file, presentation)
                                                    : std::make_shared<SvgSaveThread>(file, presentation);
    MyProgressMessageDialog dialog(Test::mainFrame(), task, PROGRESS_TITLE);
    dialog.start();
    // Success is asked of the task itself, after start has returned; a failed save leaves here,
    // before a start page could point to a missing document.
    if (!task->isSucceeded())
        return false;
    writeSplashPage(file, *presentation);
    return true;
}
