/*
 * Splits a size text into tokens and turns the first two into the width and height of a QSize;
 * further tokens are ignored.
 */
#include "format/DimensionParser.h"

#include "format/ValueNumbers.h"
#include "format/ValueTokens.h"
#include "util/FormatException.h"
#include "util/MathUtil.h"

namespace {

// The range is checked after truncation: "0.9" becomes 0 and is refused, while "100000.5" becomes
// 100000 and passes.
int side(QStringView token, const QString &text)
{
    const int value = MathUtil::toInt(ValueNumbers::toDouble(token));
    if (value < 1 || value > DimensionParser::MAX_SIDE)
        throw FormatException(QStringLiteral("\"%1\" is not a size of 1 to %2 per side")
                                  .arg(text)
                                  .arg(DimensionParser::MAX_SIDE));
    return value;
}

} // namespace

ReadValue DimensionParser::parse(ReadContext &context, const QString &text) const
{
    Q_UNUSED(context);
    if (const std::optional<QSize> size = dimension(text))
        return ReadValue::of(*size);
    return ReadValue();
}

std::optional<QSize> DimensionParser::dimension(const QString &text)
{
    if (text.isEmpty())
        return std::nullopt;
    const QList<QStringView> tokens = ValueTokens::split(text, u" (),\r\n\t");
    // "800" alone gives one token and throws; an empty text has already returned without an error.
    if (tokens.size() < 2)
        throw FormatException(QStringLiteral("\"%1\" is not a size").arg(text));
    return QSize(side(tokens.at(0), text), side(tokens.at(1), text));
}
