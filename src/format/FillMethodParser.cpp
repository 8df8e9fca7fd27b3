/*
 * Compares the whole text exactly, so another case or surrounding blanks give false.
 */
#include "format/FillMethodParser.h"

ReadValue FillMethodParser::parse(ReadContext &context, const QString &text) const
{
    Q_UNUSED(context);
    return ReadValue::of(text == u"stretch");
}
