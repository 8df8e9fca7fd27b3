#pragma once

#include "FileBytes.h"
#include "RecordingStatusSink.h"
#include "ZipTestFiles.h"

#include "fileIO/StatusMessageSink.h"
#include "page/PresentationModel.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

namespace archivetest {

using RecordingSink = testsupport::RecordingStatusSink;

// Installs a recording sink for the test's lifetime and empties the
// component list before and after.
class SinkScope
{
public:
    SinkScope();
    ~SinkScope();
    SinkScope(const SinkScope &) = delete;
    SinkScope &operator=(const SinkScope &) = delete;

    QStringList messages() const { return m_sink->messages(); }

private:
    std::shared_ptr<RecordingSink> m_sink;
};

// A presentation with the default dimension 816 x 1056 whose first page is
// firstPage large and holds a filled, stroked rectangle.
PresentationModelPtr presentationWithRectangle(const QSize &firstPage = QSize(640, 480));
// Adds an image element showing the file to the first page.
void addImage(PresentationModel &presentation, const QString &file);
// Writes a small PNG of the colour; answers its bytes.
QByteArray writePng(const QString &path, const QColor &color, int size = 6);

struct ZipEntry
{
    QString name;
    QByteArray bytes;
    int method = 0;
};
// Every entry of the archive in order, with its bytes and method.
QList<ZipEntry> zipEntries(const QString &archive);

// Pages, dimensions, ids, element geometry and paints of both equal.
void expectSamePresentation(const PresentationModel &expected, const PresentationModel &actual);

} // namespace archivetest
