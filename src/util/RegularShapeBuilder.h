#pragma once

#include "util/GeneralPath.h"

// Outlines of the regular shapes about the origin: regular polygons, stars
// with straight or curved spikes, and spirals. The i-th of n directions is
// theta(i) = i * 2 pi / n + tilt (radians, clockwise on screen); the
// polygon and star points are rounded to whole numbers (floor(v + 0.5)).
//
// - POLYGON: the n vertices at the outer radius, closed.
// - STAR: outer vertex at theta(i), inner vertex at theta(i) + pi / n,
//   closed.
// - ROUND_SPIKE: inner points at theta(i) + pi / n joined by quadratic
//   curves pulled out to the outer points between them, closed.
// - LEAF_SPIKE: the points of ROUND_SPIKE, each inner point joined to the
//   next outer point and back by quadratic curves whose controls lie on the
//   outer circle beside them: leaves pointed at both ends, closed.
// - SPIRAL_SPIKE: inner points at theta(i) joined by quadratic curves pulled
//   out to the outer point at theta(i + 1), hooks turning one way, open.
// - INNER_CURVED_SPIKE: outer points at theta(i) joined by quadratic curves
//   pulled in to the inner points between them, closed.
// - SPIRAL: 2 x revolutions half turns, each two cubic quarter arcs, from
//   the start radius (the outer radius x spiralStart) growing evenly to the
//   outer radius; the first quarter starts in the direction tilt. Not
//   rounded.
//
// Fewer than two sides count as two, fewer than one revolution as one; any
// other style counts as POLYGON. A radius of 0 gives points at the origin.
class RegularShapeBuilder
{
public:
    RegularShapeBuilder() = delete;

    static constexpr int POLYGON = 0;
    static constexpr int STAR = 1;
    static constexpr int ROUND_SPIKE = 2;
    static constexpr int LEAF_SPIKE = 3;
    static constexpr int SPIRAL_SPIKE = 4;
    static constexpr int INNER_CURVED_SPIKE = 5;
    static constexpr int SPIRAL = 6;
    static constexpr int STYLE_COUNT = 7;

    struct Params {
        int sides = 5;
        double tilt = 0.0;
        double innerRadius = 0.0;
        double outerRadius = 0.0;
        int revolutions = 2;
        double spiralStart = 0.0;
    };

    static GeneralPath build(int style, const Params &params);
};
