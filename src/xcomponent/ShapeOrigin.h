#pragma once

#include "util/GeneralPath.h"

// What built an outline: one of the basic shapes with the values it was
// made from, or a general path. A shape keeps it beside its outline until
// the outline's segments are replaced, so that a writer can write the
// dedicated kind (a rectangle as its corner and size, an ellipse as its
// centre and radii) instead of path data. The values are kept as given, in
// single precision, and written back unchanged.
class ShapeOrigin
{
public:
    enum class Kind { General, Rectangle, RoundRectangle, Ellipse, Line, Arc };

    // A general path.
    ShapeOrigin() = default;

    static ShapeOrigin rectangle(float x, float y, float width, float height);
    // The corner arcs are 2 rx wide and 2 ry high.
    static ShapeOrigin roundRectangle(float x, float y, float width, float height, float rx, float ry);
    static ShapeOrigin ellipse(float cx, float cy, float rx, float ry);
    static ShapeOrigin line(float x1, float y1, float x2, float y2);
    // The arc of the ellipse about (cx, cy) from start over extent degrees,
    // counter-clockwise on screen; type is one of ShapeBuilder's ARC_OPEN,
    // ARC_CHORD and ARC_PIE (another value counts as open).
    static ShapeOrigin arc(float cx, float cy, float rx, float ry, float start, float extent, int type);

    Kind kind() const { return m_kind; }
    bool isGeneral() const { return m_kind == Kind::General; }

    // Rectangles: the corner and the size.
    float x() const { return m_a; }
    float y() const { return m_b; }
    float width() const { return m_c; }
    float height() const { return m_d; }
    // Ellipses and arcs: the centre.
    float centerX() const { return m_a; }
    float centerY() const { return m_b; }
    // Ellipses and arcs: the radii; rounded rectangles: half the corner arc
    // width and height.
    float rx() const { return m_kind == Kind::RoundRectangle ? m_e : m_c; }
    float ry() const { return m_kind == Kind::RoundRectangle ? m_f : m_d; }
    // Lines: the end points.
    float x1() const { return m_a; }
    float y1() const { return m_b; }
    float x2() const { return m_c; }
    float y2() const { return m_d; }
    // Arcs: the angles in degrees and the closure.
    float angleStart() const { return m_e; }
    float angleExtent() const { return m_f; }
    int arcType() const { return m_arcType; }

    // The outline of the basic shape (ShapeBuilder's segments, non-zero);
    // an empty path for a general one.
    GeneralPath buildOutline() const;

    bool operator==(const ShapeOrigin &other) const = default;

private:
    ShapeOrigin(Kind kind, float a, float b, float c, float d, float e = 0, float f = 0, int arcType = 0);

    Kind m_kind = Kind::General;
    float m_a = 0;
    float m_b = 0;
    float m_c = 0;
    float m_d = 0;
    float m_e = 0;
    float m_f = 0;
    int m_arcType = 0;
};
