/*
 * Reads SVG position lists into pixel lengths along the axis fixed for the parser instance.
 * Callers pick one of two shared instances by attribute name through forName. parse goes through
 * lengths, so a malformed later item fails the attribute even though just the first length is
 * kept.
 */
#include "format/SvgTextPositionParser.h"

#include "util/FormatException.h"

#include <QRegularExpression>

const AttributeParser *SvgTextPositionParser::forName(const QString &name)
{
    static const SvgTextPositionParser horizontal(LengthParser::Axis::Horizontal);
    static const SvgTextPositionParser vertical(LengthParser::Axis::Vertical);
    if (name == u"x" || name == u"dx")
        return &horizontal;
    if (name == u"y" || name == u"dy")
        return &vertical;
    return nullptr;
}

ReadValue SvgTextPositionParser::parse(ReadContext &context, const QString &text) const
{
    // first() needs a non-empty list, which lengths ensures by throwing when there is no item.
    return ReadValue::of(lengths(context, text).first());
}

QList<float> SvgTextPositionParser::lengths(ReadContext &context, const QString &text) const
{
    // "10, 20 30" splits into three items, while "," alone splits into none.
    static const QRegularExpression separator(QStringLiteral("[\\s,]+"));
    const QStringList items = text.trimmed().split(separator, Qt::SkipEmptyParts);
    if (items.isEmpty())
        throw FormatException(QStringLiteral("\"%1\" holds no length").arg(text));
    QList<float> result;
    result.reserve(items.size());
    for (const QString &item : items)
        result.append(LengthParser::length(context, item, m_axis));
    return result;
}
