/*
 * Reads the text of a line style into plain values and builds a QPen from them. parse starts from
 * the defaults and lets readItem overwrite one value at a time, so a rejected item leaves what was
 * there before. The stored dash lengths do not depend on the width; pen divides by it, because Qt
 * measures dashes in pen widths.
 */
#include "notation/MarkupLineStyle.h"

#include "util/NumberParser.h"
#include "util/StringTokenizer.h"

#include <algorithm>

namespace {

const QString DASH_DELIMITERS = QStringLiteral(" []\t\r\n");

std::optional<float> nonNegative(const QString &text)
{
    const std::optional<float> value = NumberParser::parseFiniteFloat(text);
    if (!value || *value < 0.0f)
        return std::nullopt;
    return value;
}

// Dash lengths the stroke accepts: 1 to MAX_DASHES of them, none negative,
// not all zero.
std::optional<QList<float>> dashes(const QString &text)
{
    StringTokenizer tokens(text, DASH_DELIMITERS);
    QList<float> lengths;
    while (tokens.hasMoreTokens()) {
        // Tested before the next token is read: 64 lengths pass, and a 65th rejects the whole list
        // instead of cutting it short.
        if (lengths.size() == MarkupLineStyle::MAX_DASHES)
            return std::nullopt;
        const std::optional<float> length = nonNegative(tokens.nextToken());
        if (!length)
            return std::nullopt;
        lengths.append(*length);
    }
    // all_of is also true for an empty list, so a text without tokens is rejected here too.
    if (std::all_of(lengths.cbegin(), lengths.cend(), [](float length) { return length == 0.0f; }))
        return std::nullopt;
    return lengths;
}

} // namespace

MarkupLineStyle MarkupLineStyle::parse(const QString &text)
{
    MarkupLineStyle style;
    for (const QString &item : text.split(u',', Qt::SkipEmptyParts)) {
        // Commas separate items, so they cannot separate dashes: "dasharray:4,2" yields the single
        // length 4, and "2" is skipped for want of a colon.
        const qsizetype colon = item.indexOf(u':');
        if (colon < 0)
            continue;
        style.readItem(NumberParser::trim(QStringView(item).first(colon)).toString(), item.mid(colon + 1));
    }
    return style;
}

void MarkupLineStyle::readItem(const QString &name, const QString &value)
{
    if (name == u"linewidth") {
        // Falls back to the current width, not the default: "linewidth:3,linewidth:x" stays at 3.
        m_width = nonNegative(value).value_or(m_width);
    } else if (name == u"cap") {
        // The value is not trimmed, so "cap: butt" with a blank matches no word and the cap stays.
        if (value == u"butt")
            m_cap = CAP_BUTT;
        else if (value == u"round")
            m_cap = CAP_ROUND;
        else if (value == u"square")
            m_cap = CAP_SQUARE;
    } else if (name == u"join") {
        if (value == u"bevel")
            m_join = JOIN_BEVEL;
        else if (value == u"miter")
            m_join = JOIN_MITER;
        else if (value == u"round")
            m_join = JOIN_ROUND;
    } else if (name == u"dashoffset") {
        m_dashPhase = nonNegative(value).value_or(m_dashPhase);
    } else if (name == u"miterlimit") {
        if (const std::optional<float> limit = nonNegative(value))
            m_miterLimit = std::max(*limit, 1.0f);
    } else if (name == u"dasharray") {
        if (const std::optional<QList<float>> lengths = dashes(value))
            m_dashArray = lengths;
    }
}

QPen MarkupLineStyle::pen(const QBrush &brush) const
{
    const Qt::PenCapStyle cap = m_cap == CAP_ROUND ? Qt::RoundCap : m_cap == CAP_SQUARE ? Qt::SquareCap : Qt::FlatCap;
    const Qt::PenJoinStyle join = m_join == JOIN_ROUND ? Qt::RoundJoin
        : m_join == JOIN_BEVEL                         ? Qt::BevelJoin
                                                       : Qt::SvgMiterJoin;
    QPen result(brush, qreal(m_width), Qt::SolidLine, cap, join);
    result.setMiterLimit(qreal(m_miterLimit));
    result.setCosmetic(m_width <= 0.0f);
    if (m_dashArray) {
        // Lengths 6 and 3 at width 2 become 3 and 1.5. A width of 0 counts as 1 here, which avoids
        // a division by zero.
        const qreal unit = m_width > 0.0f ? qreal(m_width) : 1.0;
        QList<qreal> pattern;
        for (const float length : *m_dashArray)
            pattern.append(qreal(length) / unit);
        // Qt pads an odd list; twice over keeps its cycle.
        if (pattern.size() % 2 != 0)
            pattern.append(QList<qreal>(pattern));
        // The count is even by now: lengths 4 2 1 at width 1 have become 4 2 1 4 2 1.
        result.setDashPattern(pattern);
        // The phase needs the same unit as the lengths, or the pattern would start at the wrong
        // place.
        result.setDashOffset(qreal(m_dashPhase) / unit);
    }
    return result;
}
