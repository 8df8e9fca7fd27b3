#include "notation/ScriptBox.h"

#include "notation/NotationParseState.h"
#include "util/TextEngine.h"

#include <algorithm>

namespace {

// The empty run that starts a text is no base to measure against.
const TextRun *measurableBase(const TextRun *base)
{
    if (!base || (!base->getPrev() && !base->isSymbolShape() && base->getText().isEmpty()))
        return nullptr;
    return base;
}

} // namespace

TextRun *ScriptBox::takeLastRun(TextRun *prevRun, NotationParseState &state) const
{
    state.takeLastRun();
    return prevRun;
}

int ScriptBox::parse(const std::optional<QTransform> &context, const TextFont &font, TextRunList &runs,
                     std::optional<MarkupAttributeMap> attributes, TextRun *prevRun,
                     NotationParseState &state) const
{
    const qsizetype start = runs.size();
    const int count = NotationBox::parse(context, font, runs, std::move(attributes), prevRun, state);
    if (count <= 0)
        return 0;
    if (!showsContent(runs, start, runs.size())) {
        // Only the empty runs that close its groups: nothing to raise a line.
        runs.remove(start, runs.size() - start);
        state.setLastRun(nullptr);
        return 0;
    }
    const qsizetype end = runs.size();
    // Only moved up or down here: the runs' text is laid out once placed.
    const RunRange::VerticalExtents range = RunRange::measureVertical(font, end, start, runs);
    qreal dy = scriptShift(measurableBase(prevRun), range, font);
    if (context)
        dy -= context->dy();
    for (qsizetype i = start; i < end; ++i)
        runs.at(i)->setYOffset(runs.at(i)->getYOffset() + dy);
    return count;
}

std::optional<QTransform> ScriptBox::childContext(const TextFont &font,
                                                  const std::optional<QTransform> &parentContext) const
{
    Q_UNUSED(font);
    float scale = SCALE;
    if (parentContext)
        scale = std::max(float(parentContext->m11()) * SCALE, LEAST_SCALE);
    return QTransform::fromScale(scale, scale);
}

void ScriptBox::shiftLimit(const TextRun &glyph, const TextRun &unstretched, const TextFont &font,
                           const TextRunList &runs, qsizetype start, qsizetype end) const
{
    const qreal shift = limitShift(glyph, unstretched, font);
    for (qsizetype i = std::max<qsizetype>(start, 0); i < std::min(end, runs.size()); ++i)
        runs.at(i)->setYOffset(runs.at(i)->getYOffset() + shift);
}

qreal ScriptBox::referenceAscent(const TextFont &font)
{
    // The engine's line metrics are those of every sample string.
    return TextEngine::lineMetrics(font).ascent;
}
