#pragma once

#include "xcomponent/XComponentPtr.h"

class WrittenMap;
class XmlSerializer;

// The arrowheads of an element in the document: their definitions, and the
// element's "appendMarker" children that place them.
class MarkerWriter
{
public:
    MarkerWriter() = delete;

    static inline const QString MARKER_ELEMENT = QStringLiteral("basicMarker");
    static inline const QString APPEND_ELEMENT = QStringLiteral("appendMarker");

    // For each arrow style of the element in order, once per arrowhead
    // object in the output: the arrowhead's own line style (when it strokes
    // with it instead of the element's), then its "basicMarker" with id, d
    // (and "fill-rule" "evenodd" for an even-odd shape), anchor-point,
    // fill-mode, stroke-mode, the own fill and stroke colours when set and
    // the line style's reference.
    static void writeDefinitions(const XComponentPtr &element, WrittenMap &written, XmlSerializer &out);
    // One "appendMarker" per arrow style, in order: src, fracPos, orient.
    static void writeAppendMarkers(const XComponent &element, const WrittenMap &written, XmlSerializer &out);
};
