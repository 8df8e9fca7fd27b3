#pragma once

#include "paint/PaintAgent.h"
#include "util/GeneralPath.h"
#include "xcomponent/Arrowhead.h"

#include <QPainterPath>

#include <optional>

class QPainter;

// An arrowhead placed at a position along an outline: the position as a
// fraction of the outline's length (0 start, 1 end) and a rotation added to
// the outline's direction there. A style is defined by position, rotation
// and arrowhead; its placement is derived state, made again for every copy.
class ArrowStyle
{
public:
    // position is kept within 0..1 (NaN gives 0).
    ArrowStyle(float position, float rotation, const ArrowheadPtr &arrowhead);

    // A new, unplaced style with the same three defining values.
    ArrowStyle copy() const;

    // Places the arrowhead on outline. Placement is not built in yet: the
    // style stays unplaced and paints nothing.
    void placeOn(const QPainterPath &outline);
    // Paints the placed arrowhead with the element's paints.
    void paintOn(QPainter &graphics, const PaintAgentPtr &strokePaint,
                 const PaintAgentPtr &fillPaint) const;

    // The arrowhead as last placed (empty while unplaced).
    const GeneralPath &getPlacedShape() const { return placedShape; }
    // The outline it was last placed on (none while unplaced).
    const std::optional<QPainterPath> &getPlacedOn() const { return placedOn; }
    const ArrowheadPtr &getArrowhead() const { return arrowhead; }
    float getRotation() const { return rotation; }
    float getPosition() const { return position; }

private:
    float rotation;
    GeneralPath placedShape;
    std::optional<QPainterPath> placedOn;
    float position;
    ArrowheadPtr arrowhead;
};
