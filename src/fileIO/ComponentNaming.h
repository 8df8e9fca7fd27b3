#pragma once

#include "fileIO/ComponentFile.h"

#include <QSet>
#include <QString>
#include <QStringList>

// Chooses the names media files are stored under, so that two files never
// share one: a file keeps its bare name unless another component, or one of
// the reserved names (the archive's own entries), has it already, ignoring
// case; then "_2", "_3", ... goes before its extension ("a.png", "a_2.png").
//
// When a copy folder is set (a plain save, whose media are copied into the
// document's folder), a name must also be free there or name a file with the
// same bytes, so that the copy never replaces a file others use; a file that
// lies in that folder already keeps its own name.
class ComponentNaming
{
public:
    ComponentNaming() = default;

    // The names the components may not take; compared ignoring case.
    void setReservedNames(const QStringList &names);
    // The folder the components will be copied into; empty for none.
    void setCopyFolder(const QString &folder);
    const QString &copyFolder() const { return m_copyFolder; }

    // Adds the path unless an equal one is listed; answers its name.
    QString add(const QString &path);
    void clear();

    const ComponentFileList &files() const { return m_files; }
    bool isEmpty() const { return m_files.isEmpty(); }

    // The bare name with "_n" before its extension (n ≥ 2).
    static QString numberedName(const QString &bareName, int n);
    // The path's last component (after '/' or '\').
    static QString bareName(const QString &path);
    // True when both files have the same size and bytes.
    static bool sameContent(const QString &first, const QString &second);

private:
    bool isTaken(const QString &name) const;
    bool fitsCopyFolder(const QString &path, const QString &name) const;

    ComponentFileList m_files;
    QSet<QString> m_reserved;
    QString m_copyFolder;
};
