/*
 * Filters a text in two steps: a quick scan finds the texts that need no change, and only the
 * others are rebuilt, with a surrogate pair judged as one code point.
 */
#include "format/XmlText.h"

namespace {

bool needsCleaning(const QString &text)
{
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        // This also catches allowed characters such as a tab or U+E000; the full pass keeps them,
        // at the cost of a copy.
        if (u < 0x20 || u >= 0xD800)
            return true;
    }
    return false;
}

} // namespace

bool XmlText::isAllowed(char32_t code)
{
    return code == 0x9 || code == 0xA || code == 0xD || (code >= 0x20 && code <= 0xD7FF)
           || (code >= 0xE000 && code <= 0xFFFD) || (code >= 0x10000 && code <= 0x10FFFF);
}

QString XmlText::withoutForbidden(const QString &text)
{
    if (!needsCleaning(text))
        return text;
    QString clean;
    clean.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            const char32_t code = QChar::surrogateToUcs4(c, text.at(i + 1));
            if (isAllowed(code)) {
                clean.append(c);
                clean.append(text.at(i + 1));
            }
            // Steps over the low half, which has been judged together with the high one.
            ++i;
            continue;
        }
        if (!c.isSurrogate() && isAllowed(c.unicode()))
            clean.append(c);
    }
    return clean;
}
