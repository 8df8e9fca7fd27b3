#pragma once

#include "util/GeneralPath.h"

#include <QList>
#include <QPainterPath>

// Areas made by the boolean operations, as the model's outlines.
//
// The union of many outlines goes pairwise, in a balanced reduction: the
// area of a union does not depend on its order, and uniting neighbours
// level by level keeps each operation small where a left-to-right fold
// would unite a growing result with every further outline.
//
// Qt's boolean results may flatten curves and leave zero-length segments,
// repeated consecutive points and empty sub-paths; an outline the model
// keeps is cleaned of them, so that node editing and the writers see only
// the real nodes.
class AreaPath
{
public:
    AreaPath() = delete;

    // The union of the outlines under the non-zero rule (each outline read
    // with its own fill rule); an empty path for an empty list.
    static QPainterPath uniteAll(const QList<QPainterPath> &outlines);

    // The path read as the model's outline with the winding rule (0
    // even-odd, 1 non-zero): a line or a curve that does not leave its
    // start point is dropped, a line back to the sub-path's start right
    // before its end becomes the close, and a sub-path that encloses no
    // area (fewer than two segments besides the close, all lines) is left
    // out.
    static GeneralPath toGeneralPath(const QPainterPath &area, int windingRule = GeneralPath::WIND_NON_ZERO);
};
