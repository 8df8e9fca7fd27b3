/*
 * Parses a group's content through NotationBox, then adds one shape that encloses the resulting
 * runs. The subclass supplies the shape, and the parse state carries the last run to whatever
 * follows.
 */
#include "notation/WrappingBox.h"

#include "notation/NotationBoxRegistry.h"
#include "notation/NotationParseState.h"
#include "util/TextEngine.h"

int WrappingBox::parse(const std::optional<QTransform> &context, const TextFont &font, TextRunList &runs,
                       std::optional<MarkupAttributeMap> attributes, TextRun *prevRun,
                       NotationParseState &state) const
{
    state.setLastRun(prevRun);
    // Runs from this index on belong to this box; earlier ones must stay untouched.
    const qsizetype start = runs.size();
    const int count = NotationBox::parse(context, font, runs, attributes, prevRun, state);
    if (count <= 0 || !showsContent(runs, start, runs.size())) {
        // Only the empty runs that close its groups: nothing to wrap.
        runs.remove(start, runs.size() - start);
        state.setLastRun(nullptr);
        return 0;
    }
    const TextRunList content = runs.mid(start);
    for (const TextRunPtr &run : content) {
        run->invalidate();
        run->setBreakable(false);
    }
    const RunRange::VerticalExtents extents = RunRange::measureVertical(font, content.size(), 0, content);
    // The content's first run took the position.
    std::optional<MarkupAttributeMap> rest = nestedAttributes(attributes, std::nullopt);
    const TextRunPtr shape = createShape(content, extents, context, font, rest, state);
    shape->setBreakable(false);
    // Read the content's last run before the setLastRun below replaces it.
    TextRun *contentLast = state.takeLastRun();
    state.append(runs, shape, prevRun, true);
    state.setLastRun(shapeIsLastRun() ? shape.get() : contentLast);
    // The extra one counts the shape, appended after its content.
    return count + 1;
}

TextFont WrappingBox::coveringFont(const TextFont &font, qreal descents, qreal ascent)
{
    const TextMetrics letters = TextEngine::lineMetrics(font);
    // Guards the division below; the negated test also catches NaN.
    if (!(letters.ascent > 0.0))
        return font;
    // At size 10 with letter ascent 8 and descent 4, descents 1 and ascent 20 give (4 + 20) * 10 /
    // 8 = 30.
    const qreal size = (descents * letters.descent + ascent) * qreal(font.size()) / letters.ascent;
    return font.withSize(float(size));
}
