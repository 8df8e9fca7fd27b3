#pragma once

#include "util/GeneralPath.h"
#include "util/GeneralPathD.h"

// Outlines of the basic shapes, with the start points, directions and segment
// splits the model relies on (node lists, arrowheads and files depend on them;
// Qt's own builders differ). Coordinates are computed in double and stored
// once in the path's precision; the winding rule is non-zero. A negative width
// or height gives an empty path.
//
// - rectangle: M x,y  L x+w,y  L x+w,y+h  L x,y+h  L x,y  Z
// - roundRectangle: starts at (x, y + ah/2) and runs down the left edge,
//   lines alternating with quarter-ellipse cubics, ending with Z; arc sizes are
//   diameters, their absolute values clamped to the width and height.
// - ellipse: starts at the right-hand middle point and runs through the bottom,
//   left and top in four cubics, then Z.
// - arc: angles in degrees on the framing rectangle (0° at 3 o'clock, positive
//   counter-clockwise on screen, i.e. toward smaller y); the extent is clamped
//   to ±360° and split into ceil(|extent| / 90) equal cubics. ARC_CHORD adds a
//   close, ARC_PIE a line to the centre and a close. Another type throws
//   std::invalid_argument.
// - line: M x1,y1  L x2,y2
class ShapeBuilder
{
public:
    ShapeBuilder() = delete;

    static constexpr int ARC_OPEN = 0;
    static constexpr int ARC_CHORD = 1;
    static constexpr int ARC_PIE = 2;

    static GeneralPath rectangle(double x, double y, double w, double h);
    static GeneralPath roundRectangle(double x, double y, double w, double h, double arcWidth, double arcHeight);
    static GeneralPath ellipse(double x, double y, double w, double h);
    static GeneralPath arc(double x, double y, double w, double h, double startDegrees, double extentDegrees, int type);
    static GeneralPath line(double x1, double y1, double x2, double y2);

    // The same outlines in double precision (page-coordinate shapes).
    static GeneralPathD rectangleD(double x, double y, double w, double h);
    static GeneralPathD roundRectangleD(double x, double y, double w, double h, double arcWidth, double arcHeight);
    static GeneralPathD ellipseD(double x, double y, double w, double h);
    static GeneralPathD arcD(double x, double y, double w, double h, double startDegrees, double extentDegrees, int type);
    static GeneralPathD lineD(double x1, double y1, double x2, double y2);
};
