/*
 * Keeps one folder text for the whole process in a function-local static and holds its mutex for
 * each read and each write.
 */
#include "util/CurrentDocumentFolder.h"

#include <mutex>

namespace {

struct State
{
    std::mutex mutex;
    QString folder;
};

State &state()
{
    static State instance;
    return instance;
}

} // namespace

QString CurrentDocumentFolder::get()
{
    State &s = state();
    const std::lock_guard lock(s.mutex);
    return s.folder;
}

void CurrentDocumentFolder::set(const QString &folder)
{
    State &s = state();
    const std::lock_guard lock(s.mutex);
    s.folder = folder;
}
