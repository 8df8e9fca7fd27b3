#pragma once

#include "stroke/GenericStroke.h"

#include <QList>

class XmlSerializer;

// A line style as SVG presentation attributes. An exported page states the
// default stroke once on its view group (writeDefaults); an element then
// carries only what its stroke changes.
class SvgStrokeWriter
{
public:
    SvgStrokeWriter() = delete;

    // The default stroke: width 1.0, miter joins, butt caps, miter limit
    // 2.0, solid. Made once and never changed.
    static const GenericStroke &defaultStroke();

    // "stroke-width", "stroke-linejoin", "stroke-linecap" and
    // "stroke-miterlimit" where stroke differs from the default stroke
    // (widths and limits as float texts), then its dashes (writeDashes).
    static void writeStroke(const GenericStroke &stroke, XmlSerializer &out);
    // The default stroke's four attributes: "1.0", "miter", "butt", "2.0".
    static void writeDefaults(XmlSerializer &out);
    // "stroke-linejoin" for join 0 miter, 1 round, 2 bevel; nothing for
    // another code.
    static void writeJoin(int join, XmlSerializer &out);
    // "stroke-linecap" for cap 0 butt, 1 round, 2 square; nothing for
    // another code.
    static void writeCap(int cap, XmlSerializer &out);
    // Nothing for a solid line (no dash lengths); else "stroke-dasharray",
    // the lengths' float texts joined by "," ("6.0,3.0"), and
    // "stroke-dashoffset", the float text of phase.
    static void writeDashes(float phase, const QList<float> &dashArray, XmlSerializer &out);
};
