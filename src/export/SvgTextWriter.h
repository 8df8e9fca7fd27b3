#pragma once

#include "export/SvgElementWriter.h"

#include <QString>

class XText;

// Text and text art as SVG ("xtext"). The group carries the element's point
// font; inside it one "text" holds the content, placed as the canvas places
// it in the element's own coordinates (the first baseline on y = 0):
//
// - plain lines: one "tspan" per line that is not empty, at x 0 and one line
//   pitch (the pixel font's line height times the line spacing) per line
//   below the last written one;
// - vertical text ("writing-mode" "tb", upright glyphs): one "tspan" per
//   column, each starting at the top, y = -(ascent / 2) - descent
//   - 2 x leading of the pixel font's line metrics, and one column pitch
//   (the canvas's) left of the last written column, or right of it for
//   left-to-right columns;
// - a text on a path: one "textPath" of the whole text along the path
//   written as id + "_path" among the definitions, from its start offset;
// - marked-up text: the laid-out runs (SvgTextRunWriter): background
//   colours and symbols as paths first, then one "text" of the other runs.
//
// The serializer's indentation is switched off inside the "text", so that no
// whitespace of its own enters the text, and put back after it; the line
// breaks and indentation around it are written by hand.
class SvgTextWriter : public SvgElementWriter
{
public:
    SvgTextWriter() = default;

    // The point font ("font-family", "font-size" in "pt", style) and, for
    // a text drawn without anti-aliasing, "text-rendering"
    // "optimizeSpeed".
    void writeRenderingAttributes(const XComponentPtr &element, WrittenMap &written,
                                  XmlSerializer &out) const override;
    QString getElementType() const override;
    // The base definitions, then the text path's outline as a "path" of id
    // + "_path" (once per output).
    void writeDefs(const XComponentPtr &element, WrittenMap &written, XmlSerializer &out) const override;
    // The lines, or the runs of a text laid out as markup.
    void writeContent(const XComponentPtr &element, WrittenMap &written, XmlSerializer &out) const override;

    // The plain lines (or the text on its path, referring to pathId); nothing
    // without lines.
    static void writeLines(const XText &text, const QString &pathId, XmlSerializer &out);
    // The laid-out runs; nothing without runs.
    static void writeRuns(const XText &text, XmlSerializer &out);
};
