#pragma once

#include "notation/NotationLayoutContext.h"
#include "notation/TextRun.h"
#include "util/TextFont.h"

#include <QList>
#include <QRect>
#include <QString>

class LineGeometry;

// Lays the notation markup of a text element out into positioned text runs:
// parses it, places the runs in reading order (RunPlacer), breaks them at
// their line breaks, optionally wraps them at a width or into the line slots
// of a flow region, and aligns the lines. The layout is device independent:
// it is measured by the text engine in the element's coordinates, never by
// a painter, so it breaks the same at every zoom, on every device and on
// every thread. Each call keeps its state in the context it is given and
// nothing between calls.
//
// The element calls, in order: parse; layoutInRegion when it has a flow
// region, else layoutLines; then, when its alignment is not left or a run
// has an alignment of its own, alignInRegion with a region, else alignLines
// within the textBounds width once every run without an alignment has the
// element's.
class NotationLayout
{
public:
    NotationLayout() = delete;

    // Parses the text into the context's runs (NotationParser): an empty
    // first run, then the runs in reading order.
    static void parse(const QString &text, NotationLayoutContext &context);
    // Places the context's runs on lines from x 0, the first baseline at
    // y 0, each line the run's line height times the spacing below the one
    // before; wraps them at the width when wordWrap is on and the width is
    // above 0. The context lets its runs go; the result holds them (an empty
    // first run for none).
    static TextRunList layoutLines(bool wordWrap, float wrapWidth, float lineSpacing, NotationLayoutContext &context);
    // Places the context's runs into the slots of a flow region, line by
    // line: the first baseline the ascent of the context's font below the
    // first slot's top, every line starting at the x of the slot it falls
    // in and wrapping at its width. Without a slot that has an area, the
    // runs are laid out by layoutLines without wrapping.
    static TextRunList layoutInRegion(const QList<QRect> &regions, float lineSpacing, NotationLayoutContext &context);
    // The union of the runs' bounds, each edge truncated toward zero as
    // (int) min x, (int) min y, (int) width, (int) height; empty for no runs.
    // Measured device independently: the hint and the font change nothing.
    static QRect textBounds(bool antiAliasing, const TextFont &font, const TextRunList &runs,
                            const NotationLayoutContext &context);
    // Aligns the lines within the width (LineAligner).
    static void alignLines(float width, const TextRunList &runs);
    // Gives every run without an alignment of its own the alignment, then
    // aligns each line within the slot of the region it falls in
    // (RegionLineAligner); without a slot, within the textBounds width.
    static void alignInRegion(const QList<QRect> &regions, int alignment, const TextRunList &runs,
                              const NotationLayoutContext &context);

private:
    static TextRunList layOut(LineGeometry &geometry, float lineSpacing, NotationLayoutContext &context);
    // The offset of a region's first baseline below its slot's top.
    static float startOffset(const TextFont &font);
};
