/*
 * Keeps the map of names and its two reverse maps in step: add() fills the name map and the one
 * reverse map that fits the entry's kind, and remove() clears the same pair.
 */
#include "fileIO/ThemeTable.h"

#include <QFileInfo>

QString ThemeTable::canonicalPath(const QString &file)
{
    const QFileInfo info(file);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? info.absoluteFilePath() : canonical;
}

QString ThemeTable::uniqueName(const QString &name) const
{
    if (!m_entries.contains(name))
        return name;
    // With "Ocean" and "Ocean[1]" taken, k = 2 gives "Ocean[2]".
    for (int k = 1;; ++k) {
        const QString candidate = name + QLatin1Char('[') + QString::number(k) + QLatin1Char(']');
        if (!m_entries.contains(candidate))
            return candidate;
    }
}

// The entry must not be null. Entering a file or background again adds a second name, and its
// reverse map then answers the newer one.
QString ThemeTable::add(const QString &name, const ThemeEntryPtr &entry)
{
    const QString unique = uniqueName(name);
    m_entries.insert(unique, entry);
    if (entry->isFile())
        m_files.insert(canonicalPath(entry->getFile()), unique);
    else
        m_backgrounds.insert(entry->getBackground().get(), unique);
    return unique;
}

void ThemeTable::remove(const QString &name)
{
    const ThemeEntryPtr entry = m_entries.take(name);
    if (!entry)
        return;
    if (entry->isFile())
        m_files.remove(canonicalPath(entry->getFile()));
    else
        m_backgrounds.remove(entry->getBackground().get());
}

QString ThemeTable::nameOfFile(const QString &file) const
{
    return m_files.value(canonicalPath(file));
}
