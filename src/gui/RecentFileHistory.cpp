/*
 * Keeps a short list of document paths in memory and carries it between runs in a small tagged
 * text file. The constructor makes the folder and loads an existing file, addFile() and
 * getExistingFiles() change the list, and save() writes it back. Nothing reaches the disk until
 * save() is called.
 */
#include "gui/RecentFileHistory.h"

#include "gui/ApplicationOwner.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QtGlobal>

namespace {

// Inside `folder` (or the folder itself), both given as clean absolute paths.
bool isWithin(const QString &path, const QString &folder)
{
    if (path.isEmpty() || folder.isEmpty())
        return false;
    if (path == folder)
        return true;
    // The closing slash keeps siblings out: "/tmp2/a" starts with "/tmp" but not with "/tmp/". A
    // root folder already ends in one.
    const QString prefix = folder.endsWith(u'/') ? folder : folder + u'/';
    return path.startsWith(prefix);
}

} // namespace

RecentFileHistory *RecentFileHistory::getInstance()
{
    ApplicationOwner *owner = ApplicationOwner::instance();
    return owner ? owner->recentFileHistory() : nullptr;
}

QString RecentFileHistory::defaultFolder()
{
    return UserFolder::path();
}

RecentFileHistory::RecentFileHistory(const QString &folder) : m_folder(folder)
{
    // A failure is only reported; the list still works in memory.
    if (!QFileInfo(m_folder).isDir() && !QDir().mkpath(m_folder))
        qWarning("Cannot create the folder %s", qUtf8Printable(m_folder));
    if (QFileInfo::exists(getHistoryFile()))
        load();
}

QString RecentFileHistory::getHistoryFile() const
{
    return QDir(m_folder).filePath(FILE_NAME);
}

void RecentFileHistory::load()
{
    QFile file(getHistoryFile());
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QString text = QString::fromUtf8(file.readAll());
    // "." stops at a line end, and the greedy group keeps a path holding
    // "</File>" whole.
    static const QRegularExpression pattern(QStringLiteral("<File>(.*)</File>"));
    QRegularExpressionMatchIterator matches = pattern.globalMatch(text);
    // Paths are appended without the checks of addFile(), so the list may hold duplicates or more
    // than maxFiles entries afterwards.
    while (matches.hasNext())
        m_files << matches.next().captured(1);
}

bool RecentFileHistory::isInTemporaryFolder(const QString &path)
{
    if (path.isEmpty())
        return false;
    const QString temp = QDir::cleanPath(QDir(QDir::tempPath()).absolutePath());
    const QFileInfo info(path);
    if (isWithin(QDir::cleanPath(info.absoluteFilePath()), temp))
        return true;
    // The same places through links.
    const QString canonicalTemp = QFileInfo(temp).canonicalFilePath();
    QString canonical = info.canonicalFilePath();
    // A file that does not exist has no canonical path, so its folder is resolved instead.
    if (canonical.isEmpty())
        canonical = QFileInfo(info.absolutePath()).canonicalFilePath();
    return isWithin(canonical, canonicalTemp);
}

void RecentFileHistory::addFile(const QString &path)
{
    if (m_files.contains(path) || isInTemporaryFolder(path))
        return;
    // A loop, because a loaded list may be over the limit: with 10 entries, three go, leaving 7
    // and room for the new one.
    while (m_files.size() >= maxFiles)
        m_files.removeFirst();
    m_files << path;
}

QStringList RecentFileHistory::getExistingFiles()
{
    QStringList existing;
    QStringList kept;
    for (const QString &path : std::as_const(m_files)) {
        if (path.isEmpty()) {
            // Empty entries stay listed but are not returned.
            kept << path;
        } else if (QFileInfo::exists(path)) {
            kept << path;
            existing << path;
        }
    }
    m_files = kept;
    return existing;
}

QString RecentFileHistory::formatHistory(const QStringList &paths)
{
    QString text = QStringLiteral("<FileHistory>\n");
    // Each entry needs its own line, since the greedy pattern in load() would read two entries on
    // one line as a single path.
    for (const QString &path : paths)
        text += QStringLiteral("<File>") + path + QStringLiteral("</File>\n");
    text += QStringLiteral("</FileHistory>");
    return text;
}

void RecentFileHistory::save() const
{
    // An existing history file stays as it is in this case.
    if (m_files.isEmpty())
        return;
    QSaveFile file(getHistoryFile());
    if (!file.open(QIODevice::WriteOnly)) {
        qWarning("Cannot write %s: %s", qUtf8Printable(file.fileName()), qUtf8Printable(file.errorString()));
        return;
    }
    const QByteArray bytes = formatHistory(m_files).toUtf8();
    // QSaveFile replaces the old file only in commit(), so a failed write leaves the previous
    // history intact.
    if (file.write(bytes) != bytes.size() || !file.commit())
        qWarning("Cannot write %s: %s", qUtf8Printable(file.fileName()), qUtf8Printable(file.errorString()));
}
