/*
 * Turns the first two tokens of a text into a point; parse only wraps what point finds, so an
 * empty text becomes a null value.
 */
#include "format/PointParser.h"

#include "format/ValueNumbers.h"
#include "format/ValueTokens.h"
#include "util/FormatException.h"

ReadValue PointParser::parse(ReadContext &context, const QString &text) const
{
    Q_UNUSED(context);
    if (const std::optional<QPointF> p = point(text))
        return ReadValue::of(*p);
    return ReadValue();
}

std::optional<QPointF> PointParser::point(const QString &text)
{
    if (text.isEmpty())
        return std::nullopt;
    const QList<QStringView> tokens = ValueTokens::split(text, u" \t\r\n,;");
    if (tokens.size() < 2)
        throw FormatException(QStringLiteral("\"%1\" is not a point").arg(text));
    // Later tokens are not looked at: "3,4,x" gives (3, 4).
    return QPointF(ValueNumbers::toDouble(tokens.at(0)), ValueNumbers::toDouble(tokens.at(1)));
}
