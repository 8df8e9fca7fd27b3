/*
 * Turns a text into display lines in two passes: wrapping first writes its breaks into the text as
 * newlines, then splitting cuts at those and at the text's own terminators alike. The breaker and
 * the local start offset advance together, so both have to be moved after each line.
 */
#include "util/PlainTextLines.h"

#include "util/LineBreaker.h"

QStringList PlainTextLines::lines(const QString &text, const TextFont &font, bool wordWrap, qreal wrapWidth)
{
    if (text.isEmpty())
        return {};
    return split(wordWrap ? wrap(text, font, wrapWidth) : text);
}

QString PlainTextLines::wrap(const QString &text, const TextFont &font, qreal width)
{
    const int length = int(text.size());
    LineBreaker breaker(text, font);
    QString wrapped;
    wrapped.reserve(text.size() + text.size() / 16);
    int start = 0;
    while (start < length) {
        // Each line may run up to and including the next newline.
        const int newline = int(text.indexOf(u'\n', start));
        // The limit takes in the newline itself: in "ab\ncd" the first line may run to offset 3,
        // one past the newline at index 2.
        const int limit = newline < 0 ? length : newline + 1;
        int offset = breaker.nextOffset(width, limit);
        if (offset <= start) {
            // No progress: step one character on, a whole surrogate pair.
            offset = start + 1;
            if (offset < length && text.at(offset).isLowSurrogate())
                ++offset;
        }
        // The text's own newline is left out of the copied part and added back below, so it is not
        // doubled.
        const bool atNewline = newline >= 0 && offset == limit;
        wrapped += QStringView(text).mid(start, (atNewline ? offset - 1 : offset) - start);
        breaker.setPosition(offset);
        start = offset;
        // A wrap break gets a newline only when text follows; otherwise the last line would gain a
        // terminator that the text lacks.
        if (atNewline || start < length)
            wrapped += u'\n';
    }
    return wrapped;
}

QStringList PlainTextLines::split(const QString &text)
{
    QStringList result;
    const qsizetype length = text.size();
    qsizetype start = 0;
    while (start < length) {
        qsizetype end = start;
        while (end < length && text.at(end) != u'\n' && text.at(end) != u'\r')
            ++end;
        result.append(text.mid(start, end - start));
        // Steps over the second half of "\r\n", so that "a\r\nb" gives "a" and "b" with no empty
        // line between them.
        if (end < length && text.at(end) == u'\r' && end + 1 < length && text.at(end + 1) == u'\n')
            ++end;
        start = end + 1;
    }
    return result;
}

QStringList PlainTextLines::columnCharacters(const QString &line)
{
    QStringList characters;
    for (qsizetype i = 0; i < line.size(); ++i) {
        qsizetype n = 1;
        // Both halves must be present to be joined; a surrogate without its partner becomes an
        // entry of its own.
        if (line.at(i).isHighSurrogate() && i + 1 < line.size() && line.at(i + 1).isLowSurrogate())
            n = 2;
        characters.append(line.mid(i, n));
        i += n - 1;
    }
    return characters;
}
