#pragma once

#include <QPointF>

class GeneralPath;

// The elliptical arc of path data, given by its end points: converted to its
// centre form with the corrections for radii out of range (a zero radius
// gives a straight line, radii too small to reach the end point are scaled
// up until they do) and appended as cubic pieces of at most a quarter turn.
class EllipticalArc
{
public:
    EllipticalArc() = delete;

    // Appends the arc from `from` (the path's current point) to `to`: radii
    // rx and ry (their signs are ignored), the x axis turned by rotation
    // degrees, the large-arc and sweep flags. An end point equal to the
    // start adds nothing.
    static void appendTo(GeneralPath &path, QPointF from, double rx, double ry, double rotation,
                         bool largeArc, bool sweep, QPointF to);
};
