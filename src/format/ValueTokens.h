#pragma once

#include <QList>
#include <QString>
#include <QStringView>

// Splitting of value texts into the pieces between separator characters.
class ValueTokens
{
public:
    ValueTokens() = delete;

    // The non-empty pieces of text between any of separators.
    static QList<QStringView> split(QStringView text, QStringView separators);
    // The pieces and the separators, each separator a piece of its own.
    static QList<QStringView> splitKeepingSeparators(QStringView text, QStringView separators);
};
