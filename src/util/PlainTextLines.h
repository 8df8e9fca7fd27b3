#pragma once

#include "util/TextFont.h"

#include <QString>
#include <QStringList>

// The display lines of plain text: optionally wrapped within a width, then
// split at line terminators.
class PlainTextLines
{
public:
    PlainTextLines() = delete;

    // The lines of the text; no lines for an empty text.
    static QStringList lines(const QString &text, const TextFont &font, bool wordWrap, qreal wrapWidth);

    // The text with a newline inserted at every break that wrapping within
    // `width` makes; the newlines of the text break lines of their own.
    static QString wrap(const QString &text, const TextFont &font, qreal width);

    // The lines between "\n", "\r" and "\r\n"; a terminator at the end opens
    // no further, empty line.
    static QStringList split(const QString &text);

    // The characters of a vertical column, one string each; a surrogate
    // pair stays one character.
    static QStringList columnCharacters(const QString &line);
};
