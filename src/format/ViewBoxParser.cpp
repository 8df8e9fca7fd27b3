/*
 * Splits a view box text at its separators, turns the four pieces into finite doubles and packs
 * them into a QRectF, throwing FormatException at the first rule that is broken.
 */
#include "format/ViewBoxParser.h"

#include "util/FormatException.h"
#include "util/NumberParser.h"

#include <QRegularExpression>

ReadValue ViewBoxParser::parse(ReadContext &, const QString &text) const
{
    return ReadValue::of(viewBox(text));
}

QRectF ViewBoxParser::viewBox(const QString &text)
{
    // A run of separators counts as one, so "0, 0 (20,10)" gives the pieces 0, 0, 20 and 10.
    static const QRegularExpression separators(QStringLiteral("[ (),\\r\\n\\t]+"));
    const QStringList pieces = text.split(separators, Qt::SkipEmptyParts);
    if (pieces.size() != 4)
        throw FormatException(QStringLiteral("a view box needs four numbers, not \"%1\"").arg(text));
    double values[4];
    for (int i = 0; i < 4; ++i) {
        const std::optional<double> value = NumberParser::parseFiniteDouble(pieces.at(i));
        if (!value)
            throw FormatException(QStringLiteral("\"%1\" is not a number").arg(pieces.at(i)));
        values[i] = *value;
    }
    // The corner may be negative; only the size is limited.
    if (!(values[2] > 0.0) || !(values[3] > 0.0))
        throw FormatException(
            QStringLiteral("a view box needs a width and a height above 0, not \"%1\"").arg(text));
    return QRectF(values[0], values[1], values[2], values[3]);
}
