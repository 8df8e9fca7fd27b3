#pragma once

#include <QString>

// Copies a file so that the target is either the whole copy or left as it
// was: the bytes go to a temporary file beside the target, which replaces
// it only when everything was read and written.
class SafeFileCopy
{
public:
    SafeFileCopy() = delete;

    // Whether `from` was copied to `to`; on failure `to` is unchanged.
    static bool copy(const QString &from, const QString &to);
};
