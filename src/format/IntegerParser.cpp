/*
 * Wraps the answer of ValueNumbers::toInt in a ReadValue; the context is unused.
 */
#include "format/IntegerParser.h"

#include "format/ValueNumbers.h"

ReadValue IntegerParser::parse(ReadContext &context, const QString &text) const
{
    Q_UNUSED(context);
    return ReadValue::of(ValueNumbers::toInt(text));
}
