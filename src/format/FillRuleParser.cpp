/*
 * Trims the text, then matches two spellings in exact case; every other text, the empty one
 * included, falls back to non-zero.
 */
#include "format/FillRuleParser.h"

#include "util/GeneralPath.h"
#include "util/NumberParser.h"

ReadValue FillRuleParser::parse(ReadContext &context, const QString &text) const
{
    Q_UNUSED(context);
    const QStringView rule = NumberParser::trim(text);
    const bool evenOdd = rule == u"evenodd" || rule == u"even-odd";
    return ReadValue::of(evenOdd ? GeneralPath::WIND_EVEN_ODD : GeneralPath::WIND_NON_ZERO);
}
