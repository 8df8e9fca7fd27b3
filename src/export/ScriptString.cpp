/*
 * Escapes a text for use inside a script string by copying it character by character and replacing
 * those that would end or break the literal.
 */
#include "export/ScriptString.h"

namespace {

void appendUnicodeEscape(QString &out, char16_t c)
{
    static constexpr char HEX[] = "0123456789abcdef";
    out += QStringLiteral("\\u");
    for (int shift = 12; shift >= 0; shift -= 4)
        out += QLatin1Char(HEX[(c >> shift) & 0xf]);
}

} // namespace

QString ScriptString::escape(const QString &text)
{
    QString out;
    out.reserve(text.size() + 8);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        switch (c) {
        case u'\\':
        case u'\'':
        case u'"':
            out += u'\\';
            out += QChar(c);
            break;
        case u'\n':
            out += QStringLiteral("\\n");
            break;
        case u'\r':
            out += QStringLiteral("\\r");
            break;
        case u'/':
            // Looks back in the source text, not in the output; a slash elsewhere stays bare, and
            // a script reads "\/" as "/".
            if (i > 0 && text.at(i - 1) == u'<')
                out += u'\\';
            out += u'/';
            break;
        default:
            if (c < 0x20 || c == 0x2028 || c == 0x2029)
                appendUnicodeEscape(out, c);
            else
                out += QChar(c);
            break;
        }
    }
    return out;
}
