// Temporary: a minimal parser until the numeric layer lands. Delete on merge.
#include "util/NumberParser.h"

#include <cmath>

namespace {
// Returns a copy, so that callers can chop a suffix off without touching the text they were given.
QString trimmed(QStringView text)
{
    qsizetype b = 0, e = text.size();
    while (b < e && text.at(b).unicode() <= 0x20)
        ++b;
    while (e > b && text.at(e - 1).unicode() <= 0x20)
        --e;
    return text.mid(b, e - b).toString();
}
} // namespace

std::optional<double> NumberParser::parseDouble(QStringView text)
{
    QString t = trimmed(text);
    if (t.endsWith(u'f') || t.endsWith(u'F') || t.endsWith(u'd') || t.endsWith(u'D'))
        t.chop(1);
    if (t == QLatin1String("NaN"))
        return std::nan("");
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return v;
}

std::optional<float> NumberParser::parseFloat(QStringView text)
{
    QString t = trimmed(text);
    if (t.endsWith(u'f') || t.endsWith(u'F') || t.endsWith(u'd') || t.endsWith(u'D'))
        t.chop(1);
    bool ok = false;
    const float v = t.toFloat(&ok);
    if (!ok)
        return std::nullopt;
    return v;
}

std::optional<double> NumberParser::parseFiniteDouble(QStringView text)
{
    auto v = parseDouble(text);
    // An empty optional passes through as it is; NaN and infinities become one.
    if (v && !std::isfinite(*v))
        return std::nullopt;
    return v;
}

std::optional<float> NumberParser::parseFiniteFloat(QStringView text)
{
    auto v = parseFloat(text);
    if (v && !std::isfinite(*v))
        return std::nullopt;
    return v;
}

std::optional<qint32> NumberParser::parseInt(QStringView text, int radix)
{
    // Qt's conversion skips blanks around a number and would read " 7" as 7, so such text is
    // turned down beforehand.
    if (text.isEmpty() || text.contains(u' '))
        return std::nullopt;
    bool ok = false;
    const int v = text.toInt(&ok, radix);
    // Junk clears ok, and so does a value outside the range, such as 2147483648.
    if (!ok)
        return std::nullopt;
    return v;
}

std::optional<qint64> NumberParser::parseLong(QStringView text, int radix)
{
    if (text.isEmpty() || text.contains(u' '))
        return std::nullopt;
    bool ok = false;
    const qint64 v = text.toLongLong(&ok, radix);
    // The same holds at 64 bits: 9223372036854775808 gives none.
    if (!ok)
        return std::nullopt;
    return v;
}
