#pragma once

#include "paint/PaintAgent.h"
#include "stroke/StrokeControl.h"
#include "util/GeneralPath.h"
#include "util/GeneralPathD.h"
#include "xcomponent/Arrowhead.h"

#include <QPainterPath>

#include <cstdint>
#include <optional>

class GenericStroke;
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

    // Places the arrowhead on outline: its anchor goes to the point at
    // position × length along the outline, turned by the outline's direction
    // there plus rotation (a direction within 0.01 of 0 or pi is taken as
    // exactly that). Lengths run along the segments, curves flattened, a
    // close counting as a line back to its sub-path's start, the gaps between
    // sub-paths not at all; the direction is the angle in (-pi, pi] on the
    // y-down page, 0 along +x. An outline equal segment by segment to the one
    // last placed on is not measured again. An outline of length 0 (or
    // without a finite length), like a style without an arrowhead, leaves the
    // style unplaced.
    void placeOn(const GeneralPath &outline);
    void placeOn(const GeneralPathD &outline);
    // Paints the placed arrowhead with the platform paints of the element's
    // two paint objects (none for a missing one), its line style (none: the
    // painter's pen) and stroke control. An unplaced style paints nothing.
    void paintOn(QPainter &graphics, const PaintAgentPtr &strokePaint,
                 const PaintAgentPtr &fillPaint, const GenericStroke *lineStyle,
                 StrokeControl control) const;

    // The arrowhead as last placed (empty while unplaced).
    const GeneralPathD &getPlacedShape() const { return placedShape; }
    // The placed arrowhead as a QPainterPath, kept with it.
    const QPainterPath &getPlacedPath() const { return placedPath; }
    // The outline it was last placed on (none while unplaced).
    const std::optional<GeneralPathD> &getPlacedOn() const { return placedOn; }
    const ArrowheadPtr &getArrowhead() const { return arrowhead; }
    float getRotation() const { return rotation; }
    float getPosition() const { return position; }

    // How many outlines all styles together have measured so far: a cost
    // probe for tests and benchmarks.
    static std::uint64_t measureCount();

private:
    template <typename Path>
    void place(const Path &outline);
    void unplace();

    float rotation;
    GeneralPathD placedShape;
    QPainterPath placedPath;
    std::optional<GeneralPathD> placedOn;
    float position;
    ArrowheadPtr arrowhead;
};
