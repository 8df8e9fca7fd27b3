/*
 * Computes how far a superscript moves from its base and how far a limit follows a stretched
 * operator, a negative result being upward.
 */
#include "notation/SuperscriptBox.h"

#include "notation/RunMetrics.h"

const SuperscriptBox &SuperscriptBox::getInstance()
{
    static const SuperscriptBox instance;
    return instance;
}

qreal SuperscriptBox::scriptShift(const TextRun *base, const RunRange::VerticalExtents &range,
                                  const TextFont &font) const
{
    const qreal centre = (range.maxAscent - range.maxDescent) / 2.0;
    if (!base)
        return -SCALE * referenceAscent(font) + centre;
    if (base->isSymbolShape())
        return base->bounds2D().top() + centre - range.maxLeading;
    // A base ascent of 12 and a script with ascent 8, descent 2 and no leading give -8.004 + 3,
    // about 5 up.
    return -SCALE * RunMetrics::of(font, *base).ascent + centre - range.maxLeading;
}

qreal SuperscriptBox::limitShift(const TextRun &glyph, const TextRun &unstretched, const TextFont &font) const
{
    if (glyph.isSymbolShape())
        return glyph.bounds2D().top() - unstretched.bounds2D().top();
    return SCALE * (RunMetrics::of(font, unstretched).ascent - RunMetrics::of(font, glyph).ascent);
}
