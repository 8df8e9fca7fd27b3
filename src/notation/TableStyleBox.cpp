/*
 * Consumes a style or comment group from the tokenizer without producing runs. The only effect of
 * parsing is on the tokenizer's position, and the run before the group stays the one that later
 * text links to.
 */
#include "notation/TableStyleBox.h"

#include "notation/NotationParseState.h"
#include "notation/TableAttributeParser.h"

const TableStyleBox &TableStyleBox::getInstance()
{
    static const TableStyleBox instance;
    return instance;
}

const QStringList &TableStyleBox::keywords()
{
    static const QStringList names{QStringLiteral("colstyle"), QStringLiteral("rowstyle"), QStringLiteral("comment")};
    return names;
}

TextRun *TableStyleBox::takeLastRun(TextRun *prevRun, NotationParseState &state) const
{
    Q_UNUSED(state);
    return prevRun;
}

int TableStyleBox::parse(const std::optional<QTransform> &context, const TextFont &font, TextRunList &runs,
                         std::optional<MarkupAttributeMap> attributes, TextRun *prevRun,
                         NotationParseState &state) const
{
    Q_UNUSED(context);
    Q_UNUSED(font);
    Q_UNUSED(runs);
    Q_UNUSED(attributes);
    Q_UNUSED(prevRun);
    MarkupTokenizer &tokens = state.tokenizer();
    // Depth is noted before reading, so a CLOSE met at a greater depth belongs to a nested group
    // and is skipped. An unclosed group ends at END instead.
    const int depth0 = tokens.depth();
    while (tokens.next() != MarkupTokenizer::END) {
        if (tokens.type() == MarkupTokenizer::CLOSE && tokens.depth() <= depth0)
            break;
    }
    // Zero tells the caller that no runs were added.
    return 0;
}

const MarkupAttributeParser &TableStyleBox::attributeParser() const
{
    return TableAttributeParser::getInstance();
}
