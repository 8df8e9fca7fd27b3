/*
 * Reads a number and divides it by 100 when a percent sign occurs; text after the first sign is
 * ignored.
 */
#include "format/FractionParser.h"

#include "format/ValueNumbers.h"

ReadValue FractionParser::parse(ReadContext &context, const QString &text) const
{
    Q_UNUSED(context);
    return ReadValue::of(fraction(text));
}

double FractionParser::fraction(const QString &text)
{
    const qsizetype percent = text.indexOf(u'%');
    if (percent < 0)
        return ValueNumbers::toDouble(text);
    return ValueNumbers::toDouble(QStringView(text).left(percent)) / 100.0;
}
