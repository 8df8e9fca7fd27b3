/*
 * Keeps one mutex-guarded list of paths for the whole process, created on first use. Its files are
 * deleted on request or by the list's destructor at program end.
 */
#include "format/TemporaryFileList.h"

#include <QFile>
#include <QStringList>

#include <mutex>

namespace {

class FileList
{
public:
    ~FileList() { removeAll(); }

    void add(const QString &path)
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_paths.contains(path))
            m_paths.append(path);
    }

    void removeAll()
    {
        QStringList paths;
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            // Swapping under the lock keeps file deletion outside it; a path added meanwhile waits
            // for the next removal.
            paths.swap(m_paths);
        }
        for (const QString &path : paths)
            QFile::remove(path);
    }

private:
    std::mutex m_mutex;
    QStringList m_paths;
};

FileList &list()
{
    static FileList files;
    return files;
}

} // namespace

void TemporaryFileList::add(const QString &path)
{
    list().add(path);
}

void TemporaryFileList::removeAll()
{
    list().removeAll();
}
