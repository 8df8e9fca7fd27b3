/*
 * Joins NAME to the home path anew on each call, caching nothing.
 */
#include "util/UserFolder.h"

#include <QDir>

QString UserFolder::path()
{
    return QDir(QDir::homePath()).filePath(NAME);
}
