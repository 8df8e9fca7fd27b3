/*
 * Sets runs out on lines and aligns and measures the result. layoutLines and layoutInRegion differ
 * only in the line geometry they choose; both end in layOut, which walks the runs once in order
 * while a placer decides where each run goes and whether it opens lines. layOut takes the runs out
 * of the context, so laying out again without setting runs first gives a single empty run.
 * Alignment and bounds work on the returned list.
 */
#include "notation/NotationLayout.h"

#include "notation/LineAligner.h"
#include "notation/LineCounter.h"
#include "notation/NotationParser.h"
#include "notation/PathWalker.h"
#include "notation/RegionLineAligner.h"
#include "notation/RegionLineGeometry.h"
#include "notation/RunPlacer.h"
#include "notation/RunRange.h"
#include "notation/WidthLineGeometry.h"
#include "util/MathUtil.h"
#include "util/TextEngine.h"

void NotationLayout::parse(const QString &text, NotationLayoutContext &context)
{
    NotationParser::parse(text, context);
}

float NotationLayout::startOffset(const TextFont &font)
{
    return float(TextEngine::lineMetrics(font).ascent);
}

TextRunList NotationLayout::layoutLines(bool wordWrap, float wrapWidth, float lineSpacing,
                                        NotationLayoutContext &context)
{
    WidthLineGeometry geometry(wordWrap, wrapWidth);
    return layOut(geometry, lineSpacing, context);
}

TextRunList NotationLayout::layoutInRegion(const QList<QRect> &regions, float lineSpacing,
                                           NotationLayoutContext &context)
{
    const PathWalker walker(regions, startOffset(context.getFont()));
    // Without usable regions the text is laid out unwrapped and not dropped.
    if (walker.isEmpty())
        return layoutLines(false, 0.0f, lineSpacing, context);
    RegionLineGeometry geometry(walker);
    return layOut(geometry, lineSpacing, context);
}

TextRunList NotationLayout::layOut(LineGeometry &geometry, float lineSpacing, NotationLayoutContext &context)
{
    TextRunList runs = context.getRuns();
    context.setRuns({});
    // There is at least one run from here on, so even empty text gives a line with a place.
    if (runs.isEmpty())
        runs.append(std::make_shared<TextRun>());
    const TextFont &font = context.getFont();
    LineCounter counter;
    RunPlacer placer(font, lineSpacing, geometry, counter);
    RunRange line = RunRange::create(font, 0, 0, runs);
    bool first = true;
    for (qsizetype i = 0; i < runs.size(); ++i) {
        TextRun &run = *runs.at(i);
        // A run is measured and drawn in the element's font unless it has
        // one of its own, and found on its line by its place in the list.
        if (run.getFallbackFont() != font)
            run.setFallbackFont(font);
        run.setIndex(int(i));
        // While run i is being placed, line covers the runs before it on its line, without the run
        // itself.
        const int opened = placer.place(run, line, first);
        if (opened > 0) {
            first = false;
            // Counted before the run gets its number, so a run that opens lines carries the number
            // of the last line it opened.
            counter.add(opened);
        }
        run.setLineNumber(counter.current());
        // The run has its place by now; invalidating it before its right edge is asked for makes
        // the extent fit that place.
        run.invalidate();
        run.propagateExtent(run.getRight(true));
        // The line of the next run: from this run when it broke, else one
        // run longer. A shape built over the line may have moved its runs.
        if (opened > 0) {
            // The end is exclusive: if run 4 broke, the range holds run 4 alone when run 5 is
            // placed.
            line = RunRange::create(font, i + 1, i, runs);
            continue;
        }
        if (run.wrapsContent())
            line.measure();
        line.extendTo(i + 1);
    }
    return runs;
}

QRect NotationLayout::textBounds(bool antiAliasing, const TextFont &font, const TextRunList &runs,
                                 const NotationLayoutContext &context)
{
    // Layout is device independent: neither the hint nor the font changes
    // what the runs measure.
    Q_UNUSED(antiAliasing);
    Q_UNUSED(font);
    Q_UNUSED(context);
    if (runs.isEmpty())
        return {};
    // Taken over all runs in any order, so it holds before and after alignment.
    QRectF united = runs.first()->bounds2D();
    for (qsizetype i = 1; i < runs.size(); ++i)
        united = united.united(runs.at(i)->bounds2D());
    return QRect(MathUtil::toInt(united.x()), MathUtil::toInt(united.y()), MathUtil::toInt(united.width()),
                 MathUtil::toInt(united.height()));
}

void NotationLayout::alignLines(float width, const TextRunList &runs)
{
    LineAligner::alignLines(width, runs);
}

void NotationLayout::alignInRegion(const QList<QRect> &regions, int alignment, const TextRunList &runs,
                                   const NotationLayoutContext &context)
{
    // Built from the same regions and start offset as in layoutInRegion; the two must agree for
    // the lines to be aligned in the places they were laid out in.
    const PathWalker walker(regions, startOffset(context.getFont()));
    if (!walker.isEmpty()) {
        RegionLineAligner::alignInRegion(walker, alignment, runs);
        return;
    }
    // alignLines is given no alignment, so it has to reach the runs first. The width of the text
    // itself then stands in for the region's.
    LineAligner::alignUnset(alignment, runs);
    alignLines(float(textBounds(false, context.getFont(), runs, context).width()), runs);
}
