/*
 * Keeps one temporary folder for the process behind a mutex and creates it on demand. Creating
 * files and folders and testing a path all start from path(), so each of them can bring the folder
 * into being.
 */
#include "util/PrivateTempDir.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <mutex>

namespace {

struct Folder
{
    std::mutex mutex;
    // Destroyed with the program's statics, which removes the folder.
    std::unique_ptr<QTemporaryDir> dir;
};

Folder &folder()
{
    static Folder instance;
    return instance;
}

} // namespace

QString PrivateTempDir::path()
{
    Folder &f = folder();
    // The mutex is not recursive and path() takes it itself, so code that already holds it must
    // not call path().
    const std::lock_guard lock(f.mutex);
    // A folder that has been deleted from outside is replaced by a new one under another name.
    if (!f.dir || !f.dir->isValid() || !QFileInfo::exists(f.dir->path()))
        f.dir = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/stellarc-XXXXXX"));
    return f.dir->isValid() ? f.dir->path() : QString();
}

std::unique_ptr<QTemporaryFile> PrivateTempDir::createFile(const QString &prefix, const QString &suffix)
{
    const QString dir = path();
    if (dir.isEmpty())
        return nullptr;
    auto file = std::make_unique<QTemporaryFile>(dir + QLatin1Char('/') + prefix + QStringLiteral("XXXXXX") + suffix);
    // Without this, destroying the returned object would delete the file.
    file->setAutoRemove(false);
    if (!file->open())
        return nullptr;
    return file;
}

QString PrivateTempDir::createFolder(const QString &prefix, const QString &suffix)
{
    const QString dir = path();
    if (dir.isEmpty())
        return {};
    QTemporaryDir made(dir + QLatin1Char('/') + prefix + QStringLiteral("XXXXXX") + suffix);
    if (!made.isValid())
        return {};
    // The local object would otherwise remove the new folder on return.
    made.setAutoRemove(false);
    return made.path();
}

bool PrivateTempDir::contains(const QString &path)
{
    const QString dir = path.isEmpty() ? QString() : PrivateTempDir::path();
    if (dir.isEmpty())
        return false;
    const QString cleaned = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    // The added slash keeps a sibling out: for the folder "/tmp/a", the path "/tmp/ab/x" does not
    // match.
    return cleaned.startsWith(QDir::cleanPath(dir) + QLatin1Char('/'));
}

void PrivateTempDir::remove()
{
    Folder &f = folder();
    const std::lock_guard lock(f.mutex);
    // QDir::removeRecursively removes links without descending into them.
    f.dir.reset();
}
