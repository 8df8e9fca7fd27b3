#pragma once

#include "format/XObjectHandler.h"

#include <QList>
#include <QString>

class XShape;

// The handler of the path and shape elements, of the zdq vocabulary
// ("xshape", "xrect", "xcircle", "xellipse", "xarc", "xline", "xpolyline",
// "xpolygon") and of SVG ("path", "rect", "circle", "ellipse", "line",
// "polyline", "polygon"). A basic shape puts its outline under "d" (lengths
// 0 when absent); then the outline is built (the fill rule, the appended
// outlines), an element without one gives nothing, the "appendMarker"
// children become the shape's arrow styles, and the shape takes the common
// attributes.
//
// SVG elements first take SVG's defaults: a black fill unless "fill" is
// given, no outline paint unless "stroke" is, the transform applying to the
// whole element when one is given, and the stroke control of
// "shape-rendering" (precise without one). An SVG "rect" whose
// "element-type" is "page-bgcolor" or "page-border" stands for a page's
// background or border and gives nothing; its corner radii follow SVG (a
// missing one equals the other, each at most half the size).
class PathHandler : public XObjectHandler
{
public:
    enum class Kind { Path, Rect, Circle, Ellipse, Arc, Line, Polyline, Polygon };
    enum class Dialect { Zdq, Svg };

    struct Entry {
        QString elementName;
        Kind kind;
        Dialect dialect;
    };
    // The fifteen element names with their kind and dialect.
    static const QList<Entry> &entries();

    PathHandler(Kind kind, Dialect dialect) : m_kind(kind), m_dialect(dialect) {}

    ReadValue createResult(ReadContext &context, XmlPullParser &parser, PropertyMap &properties) const override;

private:
    // Puts the basic shape's outline under "d".
    void putBasicOutline(ReadContext &context, XmlPullParser &parser, PropertyMap &properties) const;
    bool standsForPage(const PropertyMap &properties) const;
    static void applySvgDefaults(XShape &shape, const PropertyMap &properties);

    Kind m_kind;
    Dialect m_dialect;
};
