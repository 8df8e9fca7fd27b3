/*
 * Streams a file in pieces of 64 KiB into a QSaveFile, so memory use stays bounded however large
 * the source is.
 */
#include "fileIO/SafeFileCopy.h"

#include <QByteArray>
#include <QFile>
#include <QSaveFile>

namespace {
constexpr qint64 COPY_CHUNK = 64 * 1024;
} // namespace

bool SafeFileCopy::copy(const QString &from, const QString &to)
{
    QFile in(from);
    QSaveFile out(to);
    if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly))
        return false;
    while (!in.atEnd()) {
        const QByteArray chunk = in.read(COPY_CHUNK);
        if (chunk.isEmpty() || out.write(chunk) != chunk.size()) {
            out.cancelWriting();
            return false;
        }
    }
    // A read error that leaves the loop by its condition still keeps commit() from replacing the
    // target.
    return in.error() == QFileDevice::NoError && out.commit();
}
