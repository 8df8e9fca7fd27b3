/*
 * Turns a presentation into a file in two steps that share nothing but the PreparedSvg passed
 * between them. The first serialises the document into memory, cuts it just before its closing
 * part and lists the media met on the way. The second writes the two pieces, with the media
 * between them when compressed, or copied as separate files afterwards when plain. Failures of the
 * first step travel in the PreparedSvg and are announced by the second.
 */
#include "export/SvgFileWriter.h"

#include "export/ExportFileOutput.h"
#include "export/GuiThreadCall.h"
#include "export/GzipOutputDevice.h"
#include "export/SvgDocumentExporter.h"
#include "fileIO/DocumentArchiveIO.h"
#include "fileIO/MyProgressListener.h"
#include "fileIO/StatusMessageSink.h"
#include "page/PresentationModel.h"
#include "util/PrivateTempDir.h"

#include <QBuffer>
#include <QFileInfo>

#include <exception>

namespace {

const QByteArray MEDIA_START = QByteArrayLiteral("\n<defs>\n");
const QByteArray MEDIA_END = QByteArrayLiteral("\n</defs>\n");

bool writeAll(QIODevice &out, const QByteArray &bytes)
{
    // A short write counts as a failure, as does the -1 a device answers on error.
    return out.write(bytes) == bytes.size();
}

// Empty on success, else the reason.
QString writePlain(const PreparedSvg &svg)
{
    ExportFileOutput output(svg.file);
    if (!output.open())
        return output.errorString();
    // The chain stops at the first failure, so commit is reached only when both pieces were
    // written; otherwise the output is left uncommitted and its error text is the answer.
    return output.write(svg.head) && output.write(svg.tail) && output.commit() ? QString() : output.errorString();
}

// The document up to the end of its root, then the media in a "defs" of
// their own, then the end.
QString writeCompressed(const PreparedSvg &svg)
{
    ExportFileOutput output(svg.file);
    if (!output.open())
        return output.errorString();
    GzipOutputDevice gzip(&output.device());
    if (!gzip.open(QIODevice::WriteOnly))
        return QFileInfo(svg.file).fileName() + QStringLiteral(" could not be compressed.");
    bool written = writeAll(gzip, svg.head) && writeAll(gzip, MEDIA_START);
    if (written) {
        // This call gives no result that is checked here; a failure during it shows only in the
        // device's hasFailed, which is therefore asked before anything more is written.
        DocumentArchiveIO::writeEmbeddedMedia(&gzip, svg.media);
        written = !gzip.hasFailed() && writeAll(gzip, MEDIA_END) && writeAll(gzip, svg.tail);
    }
    // Closing writes out what the compressor still holds and the end of the gzip stream, so it
    // must come before the commit, and the failure flag is asked once more after it.
    gzip.close();
    if (!written || gzip.hasFailed())
        return ExportFileOutput::refusedWrite(svg.file, gzip);
    return output.commit() ? QString() : output.errorString();
}

void report(MyProgressListener *listener, const ProgressMessage &message)
{
    if (listener)
        listener->progressChanged(message, 100);
}

} // namespace

PreparedSvg SvgFileWriter::prepare(const PresentationModel &presentation, const QString &file,
                                   PreparedSvg::Format format)
{
    PreparedSvg svg;
    svg.format = format;
    svg.file = file;
    // Plain documents find their media beside them: the names must be free
    // in the folder the media are copied into. Embedded media need no room.
    QString copyFolder;
    if (format == PreparedSvg::Format::Plain) {
        copyFolder = DocumentArchiveIO::getDocumentFolder();
        if (copyFolder.isEmpty() || !QFileInfo(copyFolder).isDir())
            copyFolder = PrivateTempDir::path();
    }
    try {
        GuiThreadCall::run([&] {
            QBuffer buffer;
            buffer.open(QIODevice::WriteOnly);
            qint64 headSize = 0;
            // Runs the serialisation and answers the media registered meanwhile; the image writer
            // does so through DocumentArchiveIO::addComponentFile while the document is being
            // written.
            svg.media = DocumentArchiveIO::collectComponentFiles(
                [&] {
                    SvgDocumentExporter exporter(&buffer);
                    exporter.writeDocument(presentation);
                    // Without the flush, output still pending would be missing from the size and
                    // the cut would fall too early. If 1000 bytes stand here and finish brings
                    // them to 1007, the head is the first 1000 and the tail the last 7.
                    exporter.flush();
                    headSize = buffer.size();
                    exporter.finish();
                },
                {QFileInfo(file).fileName()}, copyFolder);
            buffer.close();
            QByteArray &bytes = buffer.buffer();
            // The tail has to be copied out before the truncation drops it from the buffer.
            svg.tail = bytes.mid(headSize);
            bytes.truncate(headSize);
            svg.head = std::move(bytes);
        });
    } catch (const std::exception &error) {
        svg.error = QString::fromUtf8(error.what());
    } catch (...) {
        svg.error = QStringLiteral("The SVG document could not be written.");
    }
    // A failure may come after some of the pieces were filled; none of them is handed on with the
    // error.
    if (!svg.isValid()) {
        svg.head.clear();
        svg.tail.clear();
        svg.media.clear();
    }
    return svg;
}

bool SvgFileWriter::write(MyProgressListener *listener, const PreparedSvg &svg)
{
    const bool compressed = svg.isCompressed();
    if (compressed)
        StatusMessageSink::post(SAVING_IN_PROGRESS);
    QString failure = svg.error;
    // An error from prepare goes straight to the failure messages, and no file is opened.
    if (failure.isEmpty()) {
        try {
            failure = compressed ? writeCompressed(svg) : writePlain(svg);
        } catch (const std::exception &error) {
            failure = QString::fromUtf8(error.what());
        }
    }
    if (!failure.isEmpty()) {
        StatusMessageSink::post(FAILURE_PREFIX + failure);
        report(listener, compressed ? ProgressMessage::none() : ProgressMessage::failure(failure));
        return false;
    }
    const QString success = SUCCESS_PREFIX + shownPath(svg.file);
    if (compressed) {
        report(listener, ProgressMessage::none());
        StatusMessageSink::post(success);
    } else {
        // The media are copied only once the document is in place, and before the listener gets
        // its closing report.
        DocumentArchiveIO::copyComponentFiles(svg.media, QString());
        StatusMessageSink::post(success);
        report(listener, ProgressMessage::none());
    }
    return true;
}

QString SvgFileWriter::shownPath(const QString &path)
{
    return path.size() <= SHOWN_WHOLE ? path : QStringLiteral("...") + path.right(SHOWN_TAIL);
}
