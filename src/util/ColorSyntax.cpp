/*
 * Reads a colour from text by trimming it and choosing a notation by its prefix: a function
 * beginning with "rgb", hexadecimal digits after "#", or else a name looked up in lower case. Null
 * text, a "url" reference and an rgb form with too few components give no value, while malformed
 * or too large numbers throw FormatException.
 */
#include "util/ColorSyntax.h"

#include "util/FormatException.h"
#include "util/NamedColorTable.h"
#include "util/NumberParser.h"
#include "util/StringTokenizer.h"

#include <array>

namespace {

const QString RGB_DELIMITERS = QStringLiteral(" (),\r\n\t");

int component(const QString &token, const QString &text)
{
    const std::optional<qint32> value = NumberParser::parseInt(token);
    if (!value)
        throw FormatException(QStringLiteral("\"%1\" in the colour \"%2\" is not a whole number").arg(token, text));
    // Only the upper bound is tested here; a negative number passes and makes rgbColor return no
    // colour instead of throwing.
    if (*value > 255)
        throw FormatException(QStringLiteral("%1 in the colour \"%2\" is above 255").arg(token, text));
    return *value;
}

// A hexadecimal digit; any other character counts its code minus 48, so
// that a component made of one is caught by the range test.
int digit(QChar c)
{
    const char16_t code = c.unicode();
    if (code >= u'a' && code <= u'f')
        return code - u'a' + 10;
    if (code >= u'A' && code <= u'F')
        return code - u'A' + 10;
    return int(code) - 48;
}

int checked(int value, const QString &text)
{
    if (value < 0 || value > 255)
        throw FormatException(QStringLiteral("\"%1\" is not a colour").arg(text));
    return value;
}

} // namespace

std::optional<QColor> ColorSyntax::color(const QString &text)
{
    if (text.isNull())
        return std::nullopt;
    const QString trimmed = NumberParser::trim(text).toString();
    if (trimmed.startsWith(QLatin1String("rgb")))
        return rgbColor(trimmed);
    if (trimmed.startsWith(u'#'))
        return hexColor(trimmed);
    if (trimmed.startsWith(QLatin1String("url")))
        return std::nullopt;
    return namedColor(trimmed);
}

std::optional<QColor> ColorSyntax::rgbColor(const QString &text)
{
    StringTokenizer tokens(text, RGB_DELIMITERS);
    // The function name ("rgb" or "rgba").
    if (tokens.hasMoreTokens())
        tokens.nextToken();
    // -1 marks a component not given, while alpha starts opaque: "rgb(1,2,3)" yields 1, 2, 3, 255,
    // and "rgb(1,2)" leaves a -1 and yields nothing. Tokens after the fourth value are not read.
    std::array<int, 4> values{-1, -1, -1, 255};
    for (int &value : values) {
        if (!tokens.hasMoreTokens())
            break;
        value = component(tokens.nextToken(), text);
    }
    for (const int value : values) {
        if (value < 0)
            return std::nullopt;
    }
    return QColor(values[0], values[1], values[2], values[3]);
}

std::optional<QColor> ColorSyntax::hexColor(const QString &text)
{
    if (text.size() == 4) {
        // Times 17 doubles the digit, as 16 * d + d: "a" is 10 and gives 170, the same as "aa".
        const int red = checked(digit(text[1]) * 17, text);
        const int green = checked(digit(text[2]) * 17, text);
        const int blue = checked(digit(text[3]) * 17, text);
        return QColor(red, green, blue);
    }
    // Short input is filled with zeros on the left, so "#ff" reads as "0000ff", a blue; longer
    // input keeps its length and only its first six digits count.
    const QString digits = text.mid(1).rightJustified(6, u'0');
    std::array<int, 3> values{};
    for (int i = 0; i < 3; ++i)
        values[i] = checked(digit(digits[2 * i]) * 16 + digit(digits[2 * i + 1]), text);
    return QColor(values[0], values[1], values[2]);
}

std::optional<QColor> ColorSyntax::namedColor(const QString &text)
{
    return NamedColorTable::getColor(text.toLower());
}
