/*
 * Fetches a start tag's attributes once and converts them to numbers on request. Absence and
 * failure both answer nullopt for single numbers, but failure also leaves a warning in the read
 * context.
 */
#include "format/filters/PrimitiveAttributes.h"

#include "format/filters/FilterGeneratorXml.h"
#include "format/ReadContext.h"
#include "format/ValueTokens.h"
#include "util/NumberParser.h"
#include "util/NumberText.h"

// The list is a member of its own, so values can still be asked for after the parser has moved on.
// The context is held by reference and has to outlive this object.
PrimitiveAttributes::PrimitiveAttributes(ReadContext &context, const XmlPullParser &parser)
    : m_context(context), m_attributes(FilterGeneratorXml::readAttributes(parser))
{
}

QString PrimitiveAttributes::value(const QString &name) const
{
    return FilterGeneratorXml::attributeValue(m_attributes, name);
}

std::optional<double> PrimitiveAttributes::toDouble(const QString &name) const
{
    return toDouble(m_context, name, value(name));
}

std::optional<float> PrimitiveAttributes::toFloat(const QString &name) const
{
    const QString text = value(name);
    if (text.isNull())
        return std::nullopt;
    const std::optional<float> number = NumberParser::parseFiniteFloat(text);
    if (!number)
        warnUnreadable(m_context, name, text);
    return number;
}

std::optional<int> PrimitiveAttributes::toInt(const QString &name) const
{
    const QString text = value(name);
    if (text.isNull())
        return std::nullopt;
    // Blanks around the number are trimmed first, so " 7 " reads as 7.
    const std::optional<qint32> number = NumberParser::parseInt(NumberParser::trim(text));
    if (!number)
        warnUnreadable(m_context, name, text);
    return number;
}

std::optional<QList<float>> PrimitiveAttributes::toFloatList(const QString &name, QStringView separators) const
{
    const QString text = value(name);
    if (text.isNull())
        return std::nullopt;
    QList<float> numbers;
    // Failures are gathered into one flag: "1 x 3" gives 1 and 3 with a single warning. Later
    // numbers move up a place, so a caller relying on positions has to check the count.
    bool unreadable = false;
    for (const QStringView piece : ValueTokens::split(text, separators)) {
        if (const std::optional<float> number = NumberParser::parseFiniteFloat(piece))
            numbers.append(*number);
        else
            unreadable = true;
    }
    if (unreadable)
        warnUnreadable(m_context, name, text);
    // A list in which no piece could be read is empty, not nullopt.
    return numbers;
}

std::optional<double> PrimitiveAttributes::toDouble(ReadContext &context, const QString &name, const QString &text)
{
    // An absent attribute is silent, while an empty but present one goes on to the parser.
    if (text.isNull())
        return std::nullopt;
    const std::optional<double> number = NumberParser::parseFiniteDouble(text);
    if (!number)
        warnUnreadable(context, name, text);
    return number;
}

void PrimitiveAttributes::warnUnreadable(ReadContext &context, const QString &name, const QString &text)
{
    context.warn(QStringLiteral("\"%1\" of a filter primitive is no number: \"%2\"; ignored").arg(name, text));
}

double PrimitiveAttributes::widened(float v)
{
    // Converting 0.1f directly would give about 0.100000001490116; going through its text "0.1"
    // gives the double 0.1. The direct conversion remains for a text that does not parse.
    return NumberParser::parseDouble(NumberText::toString(v)).value_or(double(v));
}
