#pragma once

#include "util/GeneralPathD.h"

#include <QList>
#include <QPointF>

// The vertices of an outline with its curves flattened: the end point of
// every move and line segment, and for every quadratic or cubic segment the
// end points of its pieces, each curve halved again and again until its
// control points lie within the flatness of its chord (at most LIMIT halvings
// deep). Every vertex lies on the outline; closes add none.
class PathFlattener
{
public:
    static constexpr int LIMIT = 10;

    PathFlattener() = delete;

    // A flatness below a thousandth is taken as a thousandth.
    static QList<QPointF> vertices(const GeneralPathD &path, double flatness);
};
