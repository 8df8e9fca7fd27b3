#pragma once

#include <QPainterPath>

// Boolean area operations and region measures on QPainterPath.
//
// Qt's united/intersected/subtracted honour each operand's fill rule, but their
// results are odd-even paths whose holes run the same way as their outer
// contours, and a removed part may stay behind as a hole along the edge of
// what remains (a cut flush with the outline): switching such a result to
// non-zero would fill the holes. The operations here hand back the region
// the operation means, for any pair of outlines, under the fill rule the
// caller asks for: contours merged so that they neither cross nor share
// edges, and for Qt::WindingFill the holes re-wound against their outer
// contours (an operand Qt hands back unclipped under non-zero is that
// region already and stays as it is).
//
// Region equality is "the symmetric difference has (near) zero area"; never
// compare paths with operator== for that.
class AreaUtil
{
public:
    AreaUtil() = delete;

    static QPainterPath unite(const QPainterPath &a, const QPainterPath &b, Qt::FillRule rule = Qt::WindingFill);
    static QPainterPath intersect(const QPainterPath &a, const QPainterPath &b, Qt::FillRule rule = Qt::WindingFill);
    static QPainterPath subtract(const QPainterPath &a, const QPainterPath &b, Qt::FillRule rule = Qt::WindingFill);
    // What exactly one of a and b covers.
    static QPainterPath exclusiveOr(const QPainterPath &a, const QPainterPath &b, Qt::FillRule rule = Qt::WindingFill);

    // A path whose sub-paths do not cross one another (they may touch and
    // share edges; a simplified() path), read odd-even, re-wound so that it
    // covers the same region under `rule`: for Qt::WindingFill, sub-paths
    // nested inside an even number of others get a positive shoelace area
    // (clockwise on screen), the ones nested an odd number of times a
    // negative one.
    static QPainterPath withFillRule(const QPainterPath &nonCrossing, Qt::FillRule rule);

    // The area the path covers under its own fill rule, curves flattened as Qt
    // flattens them for filling; overlapping sub-paths count once.
    static double area(const QPainterPath &path);
    // True when the path covers at most `tolerance` square units.
    static bool isEmptyArea(const QPainterPath &path, double tolerance = 1e-6);
    // True when the symmetric difference of a and b covers at most `tolerance`
    // square units (absolute: scale it with the shapes' size).
    static bool sameRegion(const QPainterPath &a, const QPainterPath &b, double tolerance = 1e-6);
};
