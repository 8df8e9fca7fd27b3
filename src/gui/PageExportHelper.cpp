/*
 * Exports the pages one after another to numbered files, giving each page an equal share of the
 * progress. The run stops at the first page that fails and keeps its number, from which the
 * failure text is made afterwards.
 */
#include "gui/PageExportHelper.h"

#include "export/SvgWriter.h"
#include "fileIO/DocumentArchiveIO.h"
#include "fileIO/MyProgressListener.h"

#include <QDir>
#include <QFileInfo>

#include <cmath>

PageExportHelper::PageExportHelper(float sx, float sy, const QString &file, const PresentationModelPtr &presentation)
    : m_sx(sx), m_sy(sy), m_file(file), m_presentation(presentation)
{
}

QString PageExportHelper::targetFor(const QString &file, int index)
{
    const QFileInfo info(file);
    const QString name = info.fileName();
    // Only the last dot separates the suffix: deck.old.png has the base deck.old.
    const qsizetype dot = name.lastIndexOf(u'.');
    const QString base = dot < 0 ? name : name.left(dot);
    const QString extension = DocumentArchiveIO::getExtension(file);
    return QDir(info.absolutePath()).filePath(base + u'_' + QString::number(index) + u'.' + extension);
}

QString PageExportHelper::failureMessage() const
{
    if (m_failedPage == 0)
        return {};
    return QStringLiteral("Failed to export page ") + QString::number(m_failedPage) + QStringLiteral(". Aborted.");
}

void PageExportHelper::report(int percent)
{
    if (MyProgressListener *listener = progressListener())
        listener->progressChanged(ProgressMessage::none(), percent);
}

void PageExportHelper::run()
{
    const SlideModelList pages = m_presentation ? m_presentation->getPages() : SlideModelList();
    const int count = int(pages.size());
    float previous = 0.0f;
    for (int i = 1; i <= count; ++i) {
        // Single precision on purpose: the reports are 16, 32, 49, … for
        // three pages.
        const float current = float(i) * 100.0f / float(count) - 1.0f;
        // Each page reports twice, halfway (truncated) and when written (rounded). Three pages
        // give 16, 32, 49, 66, 82, 99, which leaves 100 for the end.
        report(int((previous + current) / 2.0f));
        bool written = false;
        try {
            written = SvgWriter::exportPage(pages[i - 1], targetFor(m_file, i), m_sx, m_sy);
        } catch (...) {
            // An exception counts as a failed page and does not leave the worker's run.
            written = false;
        }
        if (!written) {
            // Set before the final report, so that whoever reacts to 100 finds the page number.
            m_failedPage = i;
            report(100);
            return;
        }
        report(int(std::lround(current)));
        previous = current;
    }
    report(100);
    // Must follow the last report, which would reach nobody once the listener is null.
    setProgressListener(nullptr);
}
