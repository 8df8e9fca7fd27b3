#pragma once

#include "notation/NotationLayoutContext.h"
#include "notation/TextRun.h"
#include "util/TextFont.h"

#include <QList>
#include <QRect>
#include <QString>

// Lays notation text out into text runs for the text element. Every call
// keeps its state in the context it is given, so texts are laid out on
// reading threads as well as on the GUI thread.
//
// This is the plain form the element works with until the notation markup
// is built: one run per line of the text, shown as written (no markup is
// interpreted), baselines one line step apart (the font's line height times
// the spacing), no wrapping.
class NotationLayout
{
public:
    NotationLayout() = delete;

    // Reads the text into the context's paragraphs.
    static void parse(const QString &text, NotationLayoutContext &context);
    // Lays the paragraphs out; the first baseline at y 0.
    static TextRunList layoutLines(bool wordWrap, float wrapWidth, float lineSpacing, NotationLayoutContext &context);
    // Lays the paragraphs out from the top of the first region: first
    // baseline at its y plus the ascent, lines starting at its x.
    static TextRunList layoutInRegion(const QList<QRect> &regions, float lineSpacing, NotationLayoutContext &context);
    // The union of the runs' bounds, truncated to whole numbers; empty for
    // no runs.
    static QRect textBounds(bool antiAliasing, const TextFont &font, const TextRunList &runs,
                            const NotationLayoutContext &context);
    // Moves every line by its alignment within the width: by
    // (width - line width - x) / 2 to centre, width - line width - x to the
    // right. A width under 1 aligns nothing.
    static void alignLines(float width, const TextRunList &runs);
    // Gives every run without an alignment of its own the alignment, then
    // aligns the lines as alignLines does within the region they lie in.
    static void alignInRegion(const QList<QRect> &regions, int alignment, const TextRunList &runs,
                              const NotationLayoutContext &context);
};
