#include "fileIO/DocumentArchiveIO.h"

#include <algorithm>
#include <mutex>

namespace {

struct SharedState
{
    std::mutex mutex;
    QString documentFolder;
};

SharedState &state()
{
    static SharedState instance;
    return instance;
}

} // namespace

QString DocumentArchiveIO::getDocumentFolder()
{
    SharedState &s = state();
    const std::lock_guard lock(s.mutex);
    return s.documentFolder;
}

void DocumentArchiveIO::setDocumentFolder(const QString &folder)
{
    SharedState &s = state();
    const std::lock_guard lock(s.mutex);
    s.documentFolder = folder;
}

QString DocumentArchiveIO::getExtension(const QString &file)
{
    // The bare name follows the last separator of either platform.
    const qsizetype slash = std::max(file.lastIndexOf(u'/'), file.lastIndexOf(u'\\'));
    const QStringView name = QStringView(file).mid(slash + 1);
    const qsizetype dot = name.lastIndexOf(u'.');
    if (dot <= 0 || dot == name.size() - 1)
        return {};
    return name.mid(dot + 1).toString().toLower();
}
