#pragma once

#include <QStringView>
#include <QtGlobal>

// The 32-bit text hash over UTF-16 code units, s[0]*31^(n-1) + ... + s[n-1]
// with wrap-around, that identifier seeds and file keys are derived from.
class TextHash
{
public:
    TextHash() = delete;
    static qint32 hashCode(QStringView text);
};
