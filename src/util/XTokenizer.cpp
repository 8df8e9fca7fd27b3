/*
 * Reads the text through one position shared by two kinds of reading. Token reads end in
 * nextTokenOrEnd, while quoted, CDATA and end-tag texts are found by index in the whole text and
 * then move the position on, so both kinds can be mixed. Where a token may have to stay for the
 * next reader, it is looked at with peek and taken afterwards with the same delimiters. Bad
 * numbers and path data throw FormatException after the offending token has been taken.
 */
#include "util/XTokenizer.h"

#include "util/FormatException.h"
#include "util/NumberParser.h"

namespace {

const QLatin1String kCdataStart("<![CDATA[");
const QLatin1String kCdataEnd("]]>");

// Counts every control character up to U+0020 as blank, more than the delimiter sets list.
bool isBlank(QChar c)
{
    return c.unicode() <= 0x20;
}

} // namespace

const QString &XTokenizer::endToken()
{
    static const QString token = QStringLiteral("NULL");
    return token;
}

const QString &XTokenizer::tagDelimiters()
{
    static const QString delimiters = QStringLiteral(" \t\r\n>");
    return delimiters;
}

const QString &XTokenizer::tagTokenDelimiters()
{
    static const QString delimiters = QStringLiteral(" ,\t\r\n()>");
    return delimiters;
}

const QString &XTokenizer::valueDelimiters()
{
    static const QString delimiters = QStringLiteral(" ,\t\r\n()");
    return delimiters;
}

XTokenizer::XTokenizer(const QString &text)
    : StringTokenizer(text)
{
}

QString XTokenizer::next(const QString &delimiters)
{
    return nextTokenOrEnd(*this, delimiters);
}

QString XTokenizer::next()
{
    return nextTokenOrEnd(*this);
}

// The read runs on a copy, so both the position and the delimiter set of this stream stay as they
// were.
QString XTokenizer::peek(const QString &delimiters) const
{
    XTokenizer copy(*this);
    return copy.next(delimiters);
}

void XTokenizer::skipBlanks()
{
    const QString &all = text();
    qsizetype i = position();
    while (i < all.size() && isBlank(all.at(i)))
        ++i;
    setPosition(i);
}

// Looks only at the exact position, so callers skip blanks first. On none the position has not
// moved.
std::optional<QString> XTokenizer::takeQuoted()
{
    const QString &all = text();
    const qsizetype start = position();
    if (start < all.size() && all.at(start) == QLatin1Char('"')) {
        // The next quote ends the text, as there is no escape character; without one, the rest of
        // the text is taken. For "ab" at position 0, end is 3, the result is the 2 characters from
        // 1, and the position becomes 4.
        qsizetype end = all.indexOf(QLatin1Char('"'), start + 1);
        if (end < 0)
            end = all.size();
        setPosition(end < all.size() ? end + 1 : end);
        return all.mid(start + 1, end - start - 1);
    }
    if (QStringView(all).sliced(start).startsWith(kCdataStart)) {
        const qsizetype from = start + kCdataStart.size();
        qsizetype end = all.indexOf(kCdataEnd, from);
        if (end < 0)
            end = all.size();
        setPosition(end < all.size() ? end + kCdataEnd.size() : end);
        return all.mid(from, end - from);
    }
    return std::nullopt;
}

QString XTokenizer::readText(const QString &endTag, const QString &startTag)
{
    const QString &all = text();
    skipBlanks();
    // Reading a tag as a token can leave its closing ">" unread; it would otherwise become the
    // first character of the text.
    if (position() < all.size() && all.at(position()) == QLatin1Char('>')) {
        setPosition(position() + 1);
        skipBlanks();
    }
    if (!startTag.isEmpty() && QStringView(all).sliced(position()).startsWith(startTag)) {
        setPosition(position() + startTag.size());
        skipBlanks();
    }
    if (std::optional<QString> quoted = takeQuoted()) {
        // The search begins behind the closing marker, so an end tag inside the quotes or CDATA
        // does not end the text. Whatever stands between the marker and the end tag is dropped.
        const qsizetype end = all.indexOf(endTag, position());
        setPosition(end < 0 ? all.size() : end + endTag.size());
        return *quoted;
    }
    const qsizetype start = position();
    qsizetype end = all.indexOf(endTag, start);
    if (end < 0)
        end = all.size();
    setPosition(end < all.size() ? end + endTag.size() : end);
    return NumberParser::trim(QStringView(all).sliced(start, end - start)).toString();
}

QString XTokenizer::readWords()
{
    skipBlanks();
    if (std::optional<QString> quoted = takeQuoted())
        return *quoted;
    QStringList words;
    for (;;) {
        // Peeked first, so that the tag that ends the words is still there for the caller.
        const QString word = peek(tagDelimiters());
        if (word == endToken() || word.startsWith(QLatin1Char('<')))
            break;
        words.append(next(tagDelimiters()));
    }
    return words.join(QLatin1Char(' '));
}

// One pass takes a letter, then as many numbers as it needs. Numbers are not carried over to a
// further segment: in "l 1 2 3 4" the 3 is read as a letter and throws.
GeneralPath XTokenizer::readPath(int maxPoints)
{
    GeneralPath path;
    int points = 0;
    const auto coordinates = [&](int count) {
        double values[6] = {};
        for (int i = 0; i < count; ++i)
            values[i] = readNumber(QStringLiteral("path"));
        // Control points count too, so a "c" adds 3. The check comes before the segment is added
        // to the path.
        points += count / 2;
        if (points > maxPoints)
            throw FormatException(QStringLiteral("A path holds more than %1 points").arg(maxPoints));
        return std::to_array(values);
    };
    // Only an empty path fails here; after a "z" the path is not empty, so a further "l" is
    // accepted without a new "m".
    const auto requireStart = [&](const QString &letter) {
        if (path.isEmpty())
            throw FormatException(QStringLiteral("Path segment \"%1\" without a start point").arg(letter));
    };
    for (;;) {
        const QString token = peek(tagTokenDelimiters());
        if (token == endToken())
            break;
        if (token.startsWith(QLatin1Char('<'))) {
            // ">" is a delimiter in this set, so the closing tag arrives without it. Any other tag
            // belongs to the caller and stays unread.
            if (token == QLatin1String("</path"))
                next(tagTokenDelimiters());
            break;
        }
        next(tagTokenDelimiters());
        if (token == QLatin1String("m")) {
            const auto v = coordinates(2);
            path.moveTo(v[0], v[1]);
        } else if (token == QLatin1String("l")) {
            requireStart(token);
            const auto v = coordinates(2);
            path.lineTo(v[0], v[1]);
        } else if (token == QLatin1String("q")) {
            requireStart(token);
            const auto v = coordinates(4);
            path.quadTo(v[0], v[1], v[2], v[3]);
        } else if (token == QLatin1String("c")) {
            requireStart(token);
            const auto v = coordinates(6);
            path.curveTo(v[0], v[1], v[2], v[3], v[4], v[5]);
        } else if (token == QLatin1String("z")) {
            // A close before any segment is ignored, unlike the drawing letters, which throw.
            if (!path.isEmpty())
                path.closePath();
        } else if (token == QLatin1String("evenodd")) {
            path.setWindingRule(GeneralPath::WIND_EVEN_ODD);
        } else {
            throw FormatException(QStringLiteral("Not path data: \"%1\"").arg(token));
        }
    }
    return path;
}

double XTokenizer::readNumber(const QString &what)
{
    // At the end of the text this is "NULL", which is no number and throws like any other word.
    const QString token = next(tagTokenDelimiters());
    const std::optional<double> value = NumberParser::parseFiniteDouble(token);
    if (!value)
        throw FormatException(QStringLiteral("Not a number in %1: \"%2\"").arg(what, token));
    return *value;
}

std::optional<double> XTokenizer::readOptionalNumber()
{
    // The token is taken only once it has parsed, so a caller can go on to read it as something
    // else.
    const std::optional<double> value = NumberParser::parseFiniteDouble(peek(tagTokenDelimiters()));
    if (value)
        next(tagTokenDelimiters());
    return value;
}

bool XTokenizer::skipIf(const QString &tag)
{
    if (peek(tagTokenDelimiters()) != tag)
        return false;
    next(tagTokenDelimiters());
    return true;
}

bool XTokenizer::skipTo(const QString &tag)
{
    for (;;) {
        // In this set commas and parentheses are part of a token, unlike in skipIf. When the tag
        // is not found, the stream has been used up.
        const QString token = next(tagDelimiters());
        if (token == tag)
            return true;
        if (token == endToken())
            return false;
    }
}

QString XTokenizer::nextTokenOrEnd(StringTokenizer &tokenizer, const QString &delimiters)
{
    tokenizer.setDelimiters(delimiters);
    return nextTokenOrEnd(tokenizer);
}

QString XTokenizer::nextTokenOrEnd(StringTokenizer &tokenizer)
{
    return tokenizer.hasMoreTokens() ? tokenizer.nextToken() : endToken();
}
