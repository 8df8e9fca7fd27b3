#include "fileIO/DocumentArchiveIO.h"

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
