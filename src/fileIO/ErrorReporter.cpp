#include "fileIO/ErrorReporter.h"

#include <QSet>

#include <mutex>

namespace {

struct Collection
{
    std::mutex mutex;
    QString text;
    QSet<QString> reported;
};

Collection &collection()
{
    static Collection instance;
    return instance;
}

} // namespace

void ErrorReporter::warn(const QString &text)
{
    if (text.isEmpty())
        return;
    Collection &c = collection();
    const std::lock_guard lock(c.mutex);
    if (c.reported.contains(text))
        return;
    c.reported.insert(text);
    c.text += QStringLiteral("Warning> ") + text + u'\n';
}

void ErrorReporter::clear()
{
    Collection &c = collection();
    const std::lock_guard lock(c.mutex);
    c.text.clear();
    c.reported.clear();
}

QString ErrorReporter::getText()
{
    Collection &c = collection();
    const std::lock_guard lock(c.mutex);
    return c.text;
}
