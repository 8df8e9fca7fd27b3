/*
 * Makes fence glyphs and sizes them from the vertical extents of the runs they enclose. A glyph is
 * made first and fitted later, once the enclosed runs are known, either by stretch or by
 * keepNatural, on which stretch itself falls back. No state is kept here between calls; the result
 * lives in the glyphs.
 */
#include "notation/FenceStretch.h"

#include "notation/NotationBoxRegistry.h"
#include "notation/RunRange.h"
#include "util/TextEngine.h"

std::shared_ptr<StretchedGlyph> FenceStretch::glyph(QChar ch, bool opening, const std::optional<QTransform> &context,
                                                    const TextFont &font,
                                                    std::optional<MarkupAttributeMap> &attributes)
{
    auto made = std::make_shared<StretchedGlyph>(false, opening, ch);
    NotationBoxRegistry::applyAttributes(true, font, *made, attributes);
    NotationBoxRegistry::applyContext(context, font, *made);
    made->setBreakable(false);
    return made;
}

void FenceStretch::stretch(const QList<StretchedGlyph *> &glyphs, const TextRunList &runs, qsizetype start,
                           qsizetype end, const TextFont &font, const std::optional<QTransform> &context, bool small)
{
    for (qsizetype i = start; i < end; ++i) {
        runs.at(i)->invalidate();
        runs.at(i)->setBreakable(false);
    }
    const RunRange::VerticalExtents content = RunRange::measureVertical(font, end, start, runs);
    const TextMetrics letters = TextEngine::lineMetrics(font);
    // With ascent 12, descent 4 and leading 1 the cut is 5, or 10 when small. Content with ascent
    // 20 and descent 10 then gives a height of 25, or 20 when small.
    qreal cut = letters.leading + letters.descent;
    qreal lift = 0.0;
    if (small) {
        cut = 0.5 * letters.ascent + letters.descent;
        lift = letters.descent;
    }
    if (context)
        cut *= context->m11();
    const qreal height = content.maxAscent + content.maxDescent - cut;
    // A height at or below 0 would turn the glyphs upside down.
    if (!(height > 0.0)) {
        // A height that is not a number ends here too, since the negated comparison holds for it.
        keepNatural(glyphs, font);
        return;
    }
    for (StretchedGlyph *glyph : glyphs) {
        // The glyph's own y offset is taken out, so glyphs with different offsets still share one
        // bottom line.
        const qreal bottom = 0.5 * content.maxLeading + content.maxDescent - glyph->getYOffset() - lift;
        glyph->fit(font, bottom, height);
    }
}

void FenceStretch::keepNatural(const QList<StretchedGlyph *> &glyphs, const TextFont &font)
{
    for (StretchedGlyph *glyph : glyphs)
        glyph->fitNatural(font);
}

bool FenceStretch::isSmall(const std::optional<MarkupAttributeMap> &attributes)
{
    return attributes && attributes->contains(QStringLiteral("small"));
}
