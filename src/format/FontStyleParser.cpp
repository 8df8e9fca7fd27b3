/*
 * Maps a trimmed, lower-cased word or numeric weight to a single style value.
 */
#include "format/FontStyleParser.h"

#include "util/NumberParser.h"

ReadValue FontStyleParser::parse(ReadContext &context, const QString &text) const
{
    Q_UNUSED(context);
    return ReadValue::of(styleOf(text));
}

int FontStyleParser::styleOf(const QString &text)
{
    const QString word = NumberParser::trim(text).toString().toLower();
    if (word == u"bold" || word == u"bolder")
        return BOLD;
    if (word == u"italic" || word == u"oblique")
        return ITALIC;
    // "700" gives BOLD; "400" falls through to 0, as does a word that is no number.
    if (const std::optional<qint32> weight = NumberParser::parseInt(word); weight && *weight >= 600)
        return BOLD;
    return 0;
}
