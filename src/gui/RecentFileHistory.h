#pragma once

#include "util/UserFolder.h"

#include <QString>
#include <QStringList>

// The paths of the documents opened or saved most recently, oldest first,
// kept in "recentFiles.xml" in the per-user folder ".stellarc" under the
// home folder. One history per run, reached through getInstance; the main
// window builds its "Recent files" menu from it and saves it at exit.
// GUI thread only.
class RecentFileHistory
{
public:
    static constexpr int maxFiles = 8;
    static inline const QString FILE_NAME = QStringLiteral("recentFiles.xml");
    static inline const QString FOLDER_NAME = UserFolder::NAME;

    // The history of the living application owner; null when there is none.
    static RecentFileHistory *getInstance();

    // The per-user folder (UserFolder::path()).
    static QString defaultFolder();

    // An empty history kept in `folder`, which is made when it is missing;
    // an existing history file there is loaded.
    explicit RecentFileHistory(const QString &folder = defaultFolder());

    // Appends every path of the history file, in order, to the list. A
    // missing or unreadable file adds nothing.
    void load();
    // Appends the path unless it is listed already (its place stays) or lies
    // inside the temporary folder; the oldest goes when the list is full.
    void addFile(const QString &path);
    // The non-empty listed paths whose files exist, oldest first; the paths
    // of files that are gone leave the list.
    QStringList getExistingFiles();
    // Writes the list anew; an empty list writes nothing. Failures go to
    // the error stream.
    void save() const;

    const QStringList &getFiles() const { return m_files; }
    QString getHistoryFile() const;

    // Whether the path lies inside QDir::tempPath().
    static bool isInTemporaryFolder(const QString &path);
    // The text of the history file for the paths.
    static QString formatHistory(const QStringList &paths);

private:
    QString m_folder;
    QStringList m_files;
};
