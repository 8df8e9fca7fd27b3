/*
 * Splits attribute text at ";" and stores each piece as a typed map entry. parse is the shared
 * loop: it calls the virtual readValue or readFlag, so a subclass can take keys of its own and
 * leave the rest to this class, which ends in the common readers. A bad number stores nothing,
 * while a bad colour stores null. parseRaw splits the same way but keeps plain text and bypasses
 * the virtual readers.
 */
#include "notation/MarkupAttributeParser.h"

#include "util/ColorSyntax.h"
#include "util/FormatException.h"
#include "util/NumberParser.h"

namespace {

QString trimmed(QStringView text)
{
    return NumberParser::trim(text).toString();
}

// The value with its double quotes made blanks, trimmed.
QString unquoted(QStringView text)
{
    QString value = text.toString();
    // Quotes inside the value turn into blanks as well; those at its ends go with the trim.
    value.replace(u'"', u' ');
    return trimmed(value);
}

// A colour, or null for none or a value in error.
std::optional<QColor> colorValue(const QString &value)
{
    try {
        return ColorSyntax::color(value);
    } catch (const FormatException &) {
        // Caught here so that one bad colour does not end the parse. The caller stores the null,
        // which replaces a colour given earlier under that key.
        return std::nullopt;
    }
}

// "size" in pixels: "pt" is 4/3 of a pixel, "px" or no suffix a pixel.
std::optional<float> sizeValue(const QString &value)
{
    // Suffixes are matched in lower case only.
    if (value.endsWith(u"pt")) {
        const std::optional<float> points = NumberParser::parseFiniteFloat(QStringView(value).chopped(2));
        if (!points)
            return std::nullopt;
        // Multiplying first keeps whole results exact: 9 gives 36 / 3 = 12, with no rounded 4/3 in
        // between.
        return *points * 4.0f / 3.0f;
    }
    if (value.endsWith(u"px"))
        return NumberParser::parseFiniteFloat(QStringView(value).chopped(2));
    return NumberParser::parseFiniteFloat(value);
}

} // namespace

const MarkupAttributeParser &MarkupAttributeParser::getInstance()
{
    static const MarkupAttributeParser instance;
    return instance;
}

std::optional<MarkupAttributeMap> MarkupAttributeParser::parse(const QString &text) const
{
    // A text of nothing but ";" passes this test and gives an empty map, not none.
    if (text.isEmpty())
        return std::nullopt;
    MarkupAttributeMap attributes;
    for (const QStringView piece : QStringView(text).split(u';', Qt::SkipEmptyParts)) {
        // Only the first "=" divides the piece, so "href=a?b=c" keeps "a?b=c" as its value. A
        // piece that starts with "=" goes to readFlag whole.
        const qsizetype equals = piece.indexOf(u'=');
        if (equals > 0)
            readValue(trimmed(piece.first(equals)), unquoted(piece.sliced(equals + 1)), attributes);
        else
            readFlag(piece.toString(), attributes);
    }
    return attributes;
}

std::optional<OrderedMap<QString, QString>> MarkupAttributeParser::parseRaw(const QString &text)
{
    if (text.isEmpty())
        return std::nullopt;
    OrderedMap<QString, QString> pieces;
    for (const QStringView piece : QStringView(text).split(u';', Qt::SkipEmptyParts)) {
        const qsizetype equals = piece.indexOf(u'=');
        // Flags are trimmed here, unlike in parse. A piece such as "=x" becomes the key "=x" with
        // the value "true".
        const QString key = trimmed(equals > 0 ? piece.first(equals) : piece);
        if (key.isEmpty())
            continue;
        pieces.insert(key, equals > 0 ? unquoted(piece.sliced(equals + 1)) : QStringLiteral("true"));
    }
    return pieces;
}

void MarkupAttributeParser::readValue(const QString &key, const QString &value, MarkupAttributeMap &attributes) const
{
    if (key == u"length" || key == u"bullind" || key == u"textind")
        putFloat(key, value, attributes);
    else
        readCommonValue(key, value, attributes);
}

void MarkupAttributeParser::readFlag(const QString &flag, MarkupAttributeMap &attributes) const
{
    readCommonFlag(flag, attributes);
}

void MarkupAttributeParser::readCommonValue(const QString &key, const QString &value, MarkupAttributeMap &attributes)
{
    if (key == u"x" || key == u"y" || key == u"dx" || key == u"dy") {
        putFloat(key, value, attributes);
    } else if (key == u"size") {
        // A size that does not parse leaves an earlier one in place.
        if (const std::optional<float> size = sizeValue(value))
            attributes.insert(key, *size);
    } else if (key == u"font" || key == u"href") {
        attributes.insert(key, value);
    } else if (key == u"bold" || key == u"italic") {
        // Any other value stores false instead of being ignored, so "bold=True" turns bold off.
        attributes.insert(key, value == u"true");
    } else if (key == u"ul" || key == u"ol" || key == u"cl" || key == u"antialiasing") {
        putBoolean(key, value, attributes);
    } else if (key == u"fg" || key == u"fill") {
        // Both names share one entry, so the later of "fg" and "fill" wins.
        attributes.insert(QStringLiteral("fg"), colorValue(value));
    } else if (key == u"stroke" || key == u"bg") {
        attributes.insert(key, colorValue(value));
    } else if (key == u"align") {
        putAlignment(value, attributes);
    }
}

void MarkupAttributeParser::readCommonFlag(const QString &flag, MarkupAttributeMap &attributes)
{
    // The flags "m" and "t" set the same key to opposite values, and the later one counts.
    if (flag == u"m") {
        attributes.insert(flag, true);
    } else if (flag == u"t") {
        attributes.insert(QStringLiteral("m"), false);
    } else if (flag == u"bold" || flag == u"italic" || flag == u"antialiasing" || flag == u"ul" || flag == u"ol"
               || flag == u"cl" || flag == u"small") {
        attributes.insert(flag, true);
    } else if (flag == u"plain") {
        // Order matters: "bold;plain" ends with bold off, "plain;bold" with bold on and italic
        // off.
        attributes.insert(QStringLiteral("bold"), false);
        attributes.insert(QStringLiteral("italic"), false);
    }
}

void MarkupAttributeParser::putFloat(const QString &key, const QString &value, MarkupAttributeMap &attributes)
{
    if (const std::optional<float> number = NumberParser::parseFiniteFloat(value))
        attributes.insert(key, *number);
}

void MarkupAttributeParser::putInt(const QString &key, const QString &value, MarkupAttributeMap &attributes)
{
    if (const std::optional<qint32> number = NumberParser::parseInt(value))
        attributes.insert(key, int(*number));
}

void MarkupAttributeParser::putBoolean(const QString &key, const QString &value, MarkupAttributeMap &attributes)
{
    attributes.insert(key, value.compare(u"true", Qt::CaseInsensitive) == 0);
}

void MarkupAttributeParser::putAlignment(const QString &value, MarkupAttributeMap &attributes)
{
    // These codes differ from LineAligner's, where 0 is left and 1 is centre, so the two sets
    // cannot be exchanged.
    const int alignment = value == u"left" ? 1 : value == u"right" ? 2 : 0;
    attributes.insert(QStringLiteral("halign"), alignment);
}
