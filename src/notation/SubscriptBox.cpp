/*
 * Computes how far a subscript moves from its base, and how far a limit follows a stretched
 * operator; y grows downward, so a positive result lowers the runs.
 */
#include "notation/SubscriptBox.h"

#include "notation/RunMetrics.h"

const SubscriptBox &SubscriptBox::getInstance()
{
    static const SubscriptBox instance;
    return instance;
}

qreal SubscriptBox::scriptShift(const TextRun *base, const RunRange::VerticalExtents &range,
                                const TextFont &font) const
{
    if (!base)
        return 0.5 * range.maxAscent;
    if (base->isSymbolShape())
        return base->bounds2D().bottom() + 0.5 * range.maxDescent;
    // A base descent of 3 and a script descent of 2 give 3 + 0.5 * 2 = 4 down.
    return RunMetrics::of(font, *base).descent + 0.5 * range.maxDescent;
}

qreal SubscriptBox::limitShift(const TextRun &glyph, const TextRun &unstretched, const TextFont &font) const
{
    if (glyph.isSymbolShape())
        return glyph.bounds2D().bottom() - unstretched.bounds2D().bottom();
    return SCALE * (RunMetrics::of(font, unstretched).descent - RunMetrics::of(font, glyph).descent);
}
