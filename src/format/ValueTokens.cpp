/*
 * Cuts a text at single separator characters in one pass. The pieces are views into the given
 * text, which must outlive them.
 */
#include "format/ValueTokens.h"

QList<QStringView> ValueTokens::split(QStringView text, QStringView separators)
{
    QList<QStringView> pieces;
    qsizetype start = 0;
    // Runs one step past the end, so that the last piece is closed like the others.
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i < text.size() && !separators.contains(text.at(i)))
            continue;
        if (i > start)
            pieces.append(text.mid(start, i - start));
        start = i + 1;
    }
    return pieces;
}

QList<QStringView> ValueTokens::splitKeepingSeparators(QStringView text, QStringView separators)
{
    QList<QStringView> pieces;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!separators.contains(text.at(i)))
            continue;
        // Neighbouring separators leave no empty piece between them: "a,,b" gives "a", ",", ",",
        // "b".
        if (i > start)
            pieces.append(text.mid(start, i - start));
        pieces.append(text.mid(i, 1));
        start = i + 1;
    }
    if (start < text.size())
        pieces.append(text.mid(start));
    return pieces;
}
