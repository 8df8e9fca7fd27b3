/*
 * Exports one page on a worker: the path's extension selects the SvgWriter call, and the outcome
 * is stored, posted as a message and followed by the final progress report.
 */
#include "gui/PageExportThread.h"

#include "export/SvgWriter.h"
#include "fileIO/MyProgressListener.h"
#include "fileIO/StatusMessageSink.h"
#include "gui/BitmapWriter.h"

PageExportThread::PageExportThread(float sx, float sy, const QString &path, const SlideModelPtr &page)
    : m_sx(sx), m_sy(sy), m_path(path), m_page(page)
{
}

bool PageExportThread::write(const QString &extension) const
{
    // The SVG kinds are written here rather than on a thread of their own,
    // so that the file exists when success is announced.
    if (extension == u"svg")
        return SvgWriter::writeSvgFile(m_path, m_page);
    if (extension == u"svgz")
        return SvgWriter::writeSvgzFile(m_path, m_page);
    // Only this branch uses m_sx and m_sy; the two SVG kinds ignore them.
    return SvgWriter::exportPageAs(m_page, extension, m_path, m_sx, m_sy);
}

void PageExportThread::run()
{
    const std::optional<QString> extension = BitmapWriter::getExtension(m_path);
    try {
        // A null page or a path without an extension counts as a failed export, and the extension
        // is dereferenced only after that check.
        m_written = m_page && extension && write(*extension);
    } catch (...) {
        m_written = false;
    }
    StatusMessageSink::post(m_written ? QStringLiteral("Successfully created file ") + m_path
                                      : QStringLiteral("Export failed."));
    // Comes last, so that m_written is already settled when the listener hears 100.
    if (MyProgressListener *listener = progressListener())
        listener->progressChanged(ProgressMessage::none(), 100);
}
