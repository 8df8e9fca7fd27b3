#pragma once

#include <QString>

// Trimming as the document formats expect it: every character up to U+0020
// (blanks and control characters alike) goes at both ends. QString::trimmed
// differs: it keeps control characters and strips Unicode spaces.
class BlankTrim
{
public:
    BlankTrim() = delete;

    static QString trim(const QString &text);
};
