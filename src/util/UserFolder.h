#pragma once

#include <QString>

// The per-user folder of the program, ".stellarc" in the home folder, where
// the recent-files history, templates and the user's own transition
// definitions are kept.
class UserFolder
{
public:
    static inline const QString NAME = QStringLiteral(".stellarc");

    UserFolder() = delete;

    // ".stellarc" under QDir::homePath(); not made when missing.
    static QString path();
};
