/*
 * Measures a run from its font's line metrics, not from its text.
 */
#include "notation/RunMetrics.h"

#include "notation/TextRun.h"
#include "util/TextEngine.h"

RunMetrics RunMetrics::of(const TextFont &font, const TextRun &run)
{
    RunMetrics result;
    result.run = &run;
    result.font = run.getFont().value_or(font);
    const TextMetrics metrics = TextEngine::lineMetrics(result.font);
    // With an ascent of 10 and a descent of 3, a yOffset of -4 gives 14 and -1: the height stays
    // the same.
    result.ascent = metrics.ascent - run.getYOffset();
    result.leading = metrics.leading;
    result.descent = metrics.descent;
    if (metrics.descent > 0.0)
        result.descent += run.getYOffset();
    return result;
}
