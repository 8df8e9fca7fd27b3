#pragma once

#include <QString>

class TextFont;
class TextRun;
class XmlSerializer;

// The runs of a marked-up text as SVG, each at the place the notation layout
// gave it in the text element's coordinates: a run of text is a "tspan" (to
// stand inside a "text") with its own font where it differs from the
// element's, its colours, its decorations and its link, holding one
// positioned "tspan" per line it is drawn on; a symbol is the "path" of its
// outline; a background colour is a "path" over the run's logical bounds.
class SvgTextRunWriter
{
public:
    SvgTextRunWriter() = delete;

    // A run of text inside the element's "text": nothing for an empty text
    // or a spacer. elementFont is the font the runs were laid out from; the
    // run's own font is written ("px") only where it differs. A symbol run
    // is written as its outline alone (text glyphs outside a "text" would
    // show nowhere).
    static void writeRun(const TextFont &elementFont, const TextRun &run, XmlSerializer &out);
    // A "tspan" of the text at (x, y); nothing for an empty text.
    static void writeGlyphs(double x, double y, const QString &text, XmlSerializer &out);
    // The background colour over the run's logical bounds, when it has one.
    static void writeDecoration(const TextRun &run, XmlSerializer &out);
    // A symbol's outline filled in the run's fill colour (the group's fill
    // without one), unstroked; nothing for a spacer.
    static void writeSymbolOutline(const TextRun &run, XmlSerializer &out);
};
