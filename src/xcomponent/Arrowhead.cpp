#include "xcomponent/Arrowhead.h"

#include "util/IdGenerator.h"

Arrowhead::Arrowhead(const GeneralPath &shape, const std::optional<QPointF> &anchor, int fillMode,
                     const std::optional<QBrush> &fillPaint, int drawMode,
                     const std::optional<QBrush> &drawPaint, const GenericStrokePtr &stroke,
                     bool useOutlineStroke)
    : fillMode(fillMode), shape(shape), drawMode(drawMode), fillPaint(fillPaint),
      drawPaint(drawPaint), anchor(anchor ? *anchor : shape.getTightBounds().center()),
      stroke(stroke), id(IdGenerator::newId()), useOutlineStroke(useOutlineStroke)
{
}

Arrowhead::Arrowhead(const GeneralPath &shape, const std::optional<QPointF> &anchor, int fillMode,
                     const std::optional<QBrush> &fillPaint, int drawMode,
                     const std::optional<QBrush> &drawPaint)
    : Arrowhead(shape, anchor, fillMode, fillPaint, drawMode, drawPaint, GenericStrokePtr(), true)
{
}
