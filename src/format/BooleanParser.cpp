/*
 * Compares the whole text untrimmed, so " true" gives false.
 */
#include "format/BooleanParser.h"

ReadValue BooleanParser::parse(ReadContext &context, const QString &text) const
{
    Q_UNUSED(context);
    return ReadValue::of(text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0);
}
