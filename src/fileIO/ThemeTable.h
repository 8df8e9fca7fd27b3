#pragma once

#include "fileIO/ThemeEntry.h"

#include <QHash>
#include <QString>

// The themes by name, with the two ways back to a name: from a background
// (by object) and from a theme file (by canonical path). Three maps, so that
// a background and a path never share a key.
class ThemeTable
{
public:
    // Enters the entry under the name, made unique ("Ocean", "Ocean[1]",
    // ...); answers the name used.
    QString add(const QString &name, const ThemeEntryPtr &entry);
    // The name itself when free, else with the first free "[k]" suffix.
    QString uniqueName(const QString &name) const;
    // Drops the name and its ways back.
    void remove(const QString &name);

    ThemeEntryPtr entry(const QString &name) const { return m_entries.value(name); }
    bool contains(const QString &name) const { return m_entries.contains(name); }
    // Null when not listed.
    QString nameOfBackground(const PageBackground *background) const { return m_backgrounds.value(background); }
    QString nameOfFile(const QString &file) const;
    // The canonical path of an existing file, else its cleaned absolute path.
    static QString canonicalPath(const QString &file);

private:
    QHash<QString, ThemeEntryPtr> m_entries;
    QHash<const PageBackground *, QString> m_backgrounds;
    QHash<QString, QString> m_files;
};
