#include "util/PrivateTempDir.h"

#include <QDir>
#include <QTemporaryDir>

namespace {

QTemporaryDir &folder()
{
    // Destroyed with the program's statics, which removes the folder.
    static QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/stellarc-XXXXXX"));
    return dir;
}

} // namespace

QString PrivateTempDir::path()
{
    QTemporaryDir &dir = folder();
    return dir.isValid() ? dir.path() : QString();
}

std::unique_ptr<QTemporaryFile> PrivateTempDir::createFile(const QString &prefix, const QString &suffix)
{
    const QString dir = path();
    if (dir.isEmpty())
        return nullptr;
    auto file = std::make_unique<QTemporaryFile>(dir + QLatin1Char('/') + prefix + QStringLiteral("XXXXXX") + suffix);
    file->setAutoRemove(false);
    if (!file->open())
        return nullptr;
    return file;
}
