/*
 * Starts from the default flags and lets each recognised word change one of them, so the order and
 * repetition of words make no difference.
 */
#include "format/EditControlParser.h"

#include "format/ValueTokens.h"

ReadValue EditControlParser::parse(ReadContext &context, const QString &text) const
{
    Q_UNUSED(context);
    return ReadValue::of(flags(text));
}

EditControlValue EditControlParser::flags(const QString &text)
{
    // Empty text leaves these defaults.
    EditControlValue value;
    for (const QStringView word : ValueTokens::split(text, u" ;,\r\t\n")) {
        if (word == u"lock")
            value.lock = true;
        else if (word == u"lazyArea")
            value.lazyArea = true;
        else if (word == u"hide")
            value.shown = false;
    }
    return value;
}
