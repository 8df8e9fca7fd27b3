/*
 * Turns a numeric reference into its character by checking prefix, length, digits and code range
 * in turn.
 */
#include "notation/CharacterReference.h"

namespace {

int digitValue(QChar c, int radix)
{
    const char16_t u = c.unicode();
    // A character that is no digit keeps the radix as its value, so the comparison at the end
    // rejects it together with letters in a decimal number.
    int value = radix;
    if (u >= u'0' && u <= u'9')
        value = u - u'0';
    else if (u >= u'a' && u <= u'f')
        value = u - u'a' + 10;
    else if (u >= u'A' && u <= u'F')
        value = u - u'A' + 10;
    return value < radix ? value : -1;
}

} // namespace

std::optional<QString> CharacterReference::decode(const QString &name)
{
    if (!isReference(name))
        return std::nullopt;
    const bool hexadecimal = name.startsWith(u"#x");
    const QStringView digits = QStringView(name).sliced(hexadecimal ? 2 : 1);
    // The limit also keeps the code from overflowing: at most 9999999 or 0xFFFFFF, both far below
    // 32 bits.
    const qsizetype maxDigits = hexadecimal ? 6 : 7;
    if (digits.isEmpty() || digits.size() > maxDigits)
        return std::nullopt;
    const int radix = hexadecimal ? 16 : 10;
    char32_t code = 0;
    for (const QChar c : digits) {
        const int digit = digitValue(c, radix);
        if (digit < 0)
            return std::nullopt;
        code = code * char32_t(radix) + char32_t(digit);
    }
    if (code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return std::nullopt;
    return QString::fromUcs4(&code, 1);
}
