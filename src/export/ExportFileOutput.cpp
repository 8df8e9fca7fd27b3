/*
 * Writes an export through a QSaveFile, with an optional filter device between the writer and the
 * file. open() asks the filter slot, which is shared by the whole process, for a device; device()
 * then hands out that device, or the file when there is none. Callers go from open() through the
 * writes to commit(), and a step that fails leaves its reason in m_error.
 */
#include "export/ExportFileOutput.h"

#include <QDir>

#include <mutex>

namespace {

struct FilterSlot
{
    std::mutex mutex;
    ExportFileOutput::Filter filter;
};

FilterSlot &filterSlot()
{
    static FilterSlot slot;
    return slot;
}

ExportFileOutput::Filter installedFilter()
{
    // The filter is copied under the lock and runs after it is released.
    FilterSlot &slot = filterSlot();
    const std::lock_guard lock(slot.mutex);
    return slot.filter;
}

} // namespace

ExportFileOutput::ExportFileOutput(const QString &path) : m_path(path), m_file(path) {}

ExportFileOutput::~ExportFileOutput()
{
    // The filter device refers to m_file, so it goes first, while the file is still open.
    m_filter.reset();
    if (m_file.isOpen())
        m_file.cancelWriting();
}

bool ExportFileOutput::open()
{
    if (m_path.isEmpty()) {
        m_error = QStringLiteral("No file was given.");
        return false;
    }
    if (!m_file.open(QIODevice::WriteOnly)) {
        m_error = QDir::toNativeSeparators(m_path) + QStringLiteral(" (") + m_file.errorString() + u')';
        return false;
    }
    if (const Filter filter = installedFilter())
        m_filter = filter(m_file);
    return true;
}

QIODevice &ExportFileOutput::device()
{
    if (m_filter)
        return *m_filter;
    return m_file;
}

bool ExportFileOutput::write(const QByteArray &bytes)
{
    QIODevice &out = device();
    // A short count fails as -1 does.
    if (out.write(bytes) == bytes.size())
        return true;
    m_error = refusedWrite(m_path, out);
    return false;
}

QString ExportFileOutput::refusedWrite(const QString &path, const QIODevice &device)
{
    const QString reason = device.errorString();
    // "Unknown error" is what a device that set no reason answers.
    const bool told = !reason.isEmpty() && reason != QStringLiteral("Unknown error");
    return QDir::toNativeSeparators(path) + QStringLiteral(" could not be written")
           + (told ? QStringLiteral(": ") + reason : QString());
}

bool ExportFileOutput::commit()
{
    // Anything the filter passes on while being destroyed still reaches the file before it is put
    // in place.
    m_filter.reset();
    if (m_file.isOpen() && m_file.commit())
        return true;
    m_error = QDir::toNativeSeparators(m_path) + QStringLiteral(" (") + m_file.errorString() + u')';
    return false;
}

QString ExportFileOutput::errorString() const
{
    return m_error;
}

void ExportFileOutput::setFilterForTesting(Filter filter)
{
    FilterSlot &slot = filterSlot();
    const std::lock_guard lock(slot.mutex);
    slot.filter = std::move(filter);
}
