#pragma once

#include "format/ReadContext.h"
#include "paint/PaintAgent.h"
#include "page/PresentationModel.h"

// Ends the loops of strong references a document can make through its
// patterns: a pattern's content holds elements, an element holds its fill
// and stroke paints, so a pattern whose content is painted with the pattern
// itself (directly, or through other patterns and the elements image
// primitives show) would hold itself and never be freed. Such a reference
// is an error of the document; the elements that make it lose that paint,
// with a warning, and paint as the pattern's own recursion guard showed
// them before: without it.
class PaintLoopBreaker
{
public:
    PaintLoopBreaker() = delete;

    // The list of the read's patterns in the context.
    static inline const QString PATTERNS_KEY = QStringLiteral("_reserve.patterns");

    // Remembers a pattern the read made, so that the end of the read looks
    // at it even where nothing else names it any more.
    static void remember(ReadContext &context, const PaintAgentPtr &pattern);

    // After every reference of the read is resolved: every fill or stroke
    // that lies on a loop through a pattern (one seen from the remembered
    // patterns, the context's definitions or the presentation's pages, when
    // there is one) is removed from its element.
    static void finishRead(ReadContext &context, const PresentationModel *presentation);
};
