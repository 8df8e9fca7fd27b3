#pragma once

#include "notation/MarkupAttributeMap.h"
#include "notation/StretchedGlyph.h"
#include "notation/TextRun.h"
#include "util/TextFont.h"

#include <QChar>
#include <QList>
#include <QTransform>

#include <memory>
#include <optional>

// What fences and the parentheses of a matrix share: their glyphs, and the
// stretch of those glyphs to the height of the runs they enclose.
class FenceStretch
{
public:
    FenceStretch() = delete;

    // A fence glyph of the character, stretched mainly in height, with the
    // group's attributes (which give up their position keys to it) and the
    // context applied.
    static std::shared_ptr<StretchedGlyph> glyph(QChar ch, bool opening, const std::optional<QTransform> &context,
                                                 const TextFont &font, std::optional<MarkupAttributeMap> &attributes);

    // Stretches the glyphs over the runs [start, end), which are kept on one
    // line: as tall as the runs' ascent and descent less a cut (the
    // leading and descent of a line of letters in font, or half its ascent
    // and its descent when small, which also lifts the glyphs by that
    // descent), with their bottoms at the runs' descent and half their
    // leading. A context scales the cut by its x scale. Content that leaves
    // no height above the cut keeps the glyphs at their natural size.
    static void stretch(const QList<StretchedGlyph *> &glyphs, const TextRunList &runs, qsizetype start,
                        qsizetype end, const TextFont &font, const std::optional<QTransform> &context, bool small);
    // The glyphs at their natural size, for a fence around nothing.
    static void keepNatural(const QList<StretchedGlyph *> &glyphs, const TextFont &font);
    // Whether the group's attributes ask for the small cut ("small").
    static bool isSmall(const std::optional<MarkupAttributeMap> &attributes);
};
