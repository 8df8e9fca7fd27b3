/*
 * Reads the text with ValueNumbers::toFloat; the context plays no part.
 */
#include "format/NumberValueParser.h"

#include "format/ValueNumbers.h"

ReadValue NumberValueParser::parse(ReadContext &context, const QString &text) const
{
    Q_UNUSED(context);
    return ReadValue::of(ValueNumbers::toFloat(text));
}
