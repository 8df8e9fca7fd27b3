#pragma once

#include <QString>
#include <QStringView>
#include <QtGlobal>

// Random identifiers for everything a document refers to by name: a 4-letter
// prefix drawn once per run, then characters of a 63-character alphabet, each
// identifier drawn from a fresh 48-bit generator seeded with a seed that steps
// by 1024 per identifier. Safe to call from any thread. Renaming what clashes
// within a document is IdRenamer's.
class IdGenerator
{
public:
    IdGenerator() = delete;

    // "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ_0123456789"; the
    // first 52 characters are the letters.
    static const QString &alphabet();

    // The run prefix and 12 characters of the alphabet: 16 characters.
    static QString newId();
    // Made exactly as newId(); the type word ("Slide_", "Theme_", "Obj_") only
    // tells what the identifier is for.
    static QString newId(const QString &typeWord);
    // prefix, one letter, then max(length, 4) characters of the alphabet.
    static QString generateId(const QString &prefix, int length);
    // True when every character is an ASCII letter, a digit or "_" (the empty
    // text too).
    static bool isValidId(QStringView text);

    // The prefix of this run.
    static QString runPrefix();
    // The seed the next identifier is drawn from.
    static qint64 currentSeed();

    // Test seam: starts the run again as if the program had started at `seed`
    // milliseconds with `homePath` as the home folder. Not to be called while
    // other threads make identifiers.
    static void restartForTesting(qint64 seed, const QString &homePath);
};
