/*
 * Sorts plain math markup by its first character into letter runs, which keep their text, and
 * other runs, which get real minus signs.
 */
#include "notation/MathModeScanner.h"

#include "notation/MarkupTokenizer.h"

bool MathModeScanner::isMathLetter(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || u == u' ' || u == u'\t' || u == u'\n'
           || u == u'\r';
}

MarkupScanner::Run MathModeScanner::scan(QStringView text, qsizetype from) const
{
    // The first character is taken unchecked, so a run is never empty. "x-1" gives "x" and then
    // "-1" with its sign replaced.
    qsizetype end = from + 1;
    if (isMathLetter(text[from])) {
        while (end < text.size() && isMathLetter(text[end]))
            ++end;
        return {MarkupTokenizer::MATH_LETTERS, text.sliced(from, end - from).toString(), end};
    }
    while (end < text.size() && !isMathLetter(text[end]) && !endsRun(text, end))
        ++end;
    QString value = text.sliced(from, end - from).toString();
    value.replace(u'-', QChar(0x2212));
    return {MarkupTokenizer::TEXT, value, end};
}
