/*
 * Appends an opening parenthesis, lets MatrixBox add its runs, appends the closing one and then
 * fits both to the matrix. The opening glyph is the previous run handed to the matrix and also
 * that of the closing glyph, so the closing one does not link to the matrix's last run.
 */
#include "notation/ParenMatrixBox.h"

#include "notation/FenceStretch.h"
#include "notation/NotationBoxRegistry.h"
#include "notation/NotationParseState.h"

#include <memory>

namespace {

// A parenthesis in the glyphs' font, the context applied.
std::shared_ptr<StretchedGlyph> parenthesis(QChar ch, bool opening, const std::optional<QTransform> &context,
                                            const TextFont &glyphFont, const TextFont &font)
{
    auto made = std::make_shared<StretchedGlyph>(false, opening, ch);
    made->setFont(glyphFont);
    NotationBoxRegistry::applyContext(context, font, *made);
    made->setBreakable(false);
    return made;
}

} // namespace

const ParenMatrixBox &ParenMatrixBox::getInstance()
{
    static const ParenMatrixBox instance;
    return instance;
}

int ParenMatrixBox::parse(const std::optional<QTransform> &context, const TextFont &font, TextRunList &runs,
                          std::optional<MarkupAttributeMap> attributes, TextRun *prevRun,
                          NotationParseState &state) const
{
    // Read here because the attributes are moved into the matrix parse below.
    const TextFont glyphFont = NotationBoxRegistry::fontFromAttributes(font, attributes).value_or(font);
    const std::shared_ptr<StretchedGlyph> opening = parenthesis(QChar(u'('), true, context, glyphFont, font);
    state.append(runs, opening, prevRun, false);

    const qsizetype start = runs.size();
    const int count = MatrixBox::parse(context, font, runs, std::move(attributes), opening.get(), state);
    // Drops the matrix's last run, since the closing parenthesis takes that role for the caller.
    state.takeLastRun();
    // The range from start up to end covers the matrix alone: with 5 runs before the group and 9
    // in the matrix it is 6 to 15, and the closing glyph gets index 15.
    const qsizetype end = runs.size();

    const std::shared_ptr<StretchedGlyph> closing = parenthesis(QChar(u')'), false, context, glyphFont, font);
    state.append(runs, closing, opening.get(), false);
    if (count > 0)
        FenceStretch::stretch({opening.get(), closing.get()}, runs, start, end, font, context, false);
    else
        FenceStretch::keepNatural({opening.get(), closing.get()}, font);
    state.setLastRun(closing.get());
    return count + 2;
}
