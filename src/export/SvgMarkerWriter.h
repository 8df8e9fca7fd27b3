#pragma once

#include "xcomponent/XComponentPtr.h"

class ArrowStyle;
class WrittenMap;
class XmlSerializer;

// The arrowheads of a shape as SVG: each a plain "path" ("element-type"
// "marker") of the arrowhead as placed on the shape, written after the
// shape inside its group, painted by the arrowhead's fill and outline modes
// as the canvas paints it.
class SvgMarkerWriter
{
public:
    SvgMarkerWriter() = delete;

    // The placed arrowhead of arrow on element; nothing while it is not
    // placed (an outline of length 0). Its fill by the fill mode: 0 the
    // element's outline paint ("none" without one), 1 the element's fill
    // (the group's, written nothing), 2 its own colour (the group's without
    // one), any other none. Its outline by the outline mode: 0 the
    // element's outline paint (the group's), 1 the element's fill paint, 2
    // its own colour (the group's without one), any other none. A colour
    // is written as "rgb(r,g,b)" with its opacity (alpha / 255 times the
    // element's outline opacity, at which the canvas paints arrowheads),
    // another paint as a reference to its server with the outline opacity.
    // An arrowhead stroked with a line style of its own writes all of that
    // style's attributes.
    static void writeArrowhead(const XComponentPtr &element, const ArrowStyle &arrow, const WrittenMap &written,
                               XmlSerializer &out);
};
