/*
 * Paints an already placed arrowhead shape in two independent steps, first the fill and then the
 * outline. For each step paintOf turns a mode into a brush or into nothing, which skips the step.
 * The outline then goes through a GenericStroke when there is one and through the painter's own
 * pen otherwise.
 */
#include "xcomponent/Arrowhead.h"

#include "util/IdGenerator.h"

#include <QPainter>
#include <QPainterPath>
#include <QPen>

namespace {

bool isPaint(const QBrush &brush)
{
    return brush.style() != Qt::NoBrush;
}

} // namespace

// Without an anchor the centre of the shape's tight bounds serves: bounds from 0,0 to 10,4 give
// 5,2.
Arrowhead::Arrowhead(const GeneralPath &shape, const std::optional<QPointF> &anchor, int fillMode,
                     const QColor &fillPaint, int drawMode, const QColor &drawPaint,
                     const GenericStrokePtr &stroke, bool useOutlineStroke)
    : fillMode(fillMode), shape(shape), drawMode(drawMode), fillPaint(fillPaint),
      drawPaint(drawPaint), anchor(anchor ? *anchor : shape.getTightBounds().center()),
      stroke(stroke), id(IdGenerator::newId()), useOutlineStroke(useOutlineStroke)
{
}

// With no stroke of its own, such an arrowhead is outlined with the line style handed to paint.
Arrowhead::Arrowhead(const GeneralPath &shape, const std::optional<QPointF> &anchor, int fillMode,
                     const QColor &fillPaint, int drawMode, const QColor &drawPaint)
    : Arrowhead(shape, anchor, fillMode, fillPaint, drawMode, drawPaint, GenericStrokePtr(), true)
{
}

std::optional<QBrush> Arrowhead::paintOf(int mode, const QColor &own, const QBrush &outlinePaint,
                                         const QBrush &elementFill, const QBrush &current) const
{
    switch (mode) {
    case PAINT_OUTLINE:
        return isPaint(outlinePaint) ? std::optional<QBrush>(outlinePaint) : std::nullopt;
    case PAINT_FILL:
        return isPaint(elementFill) ? std::optional<QBrush>(elementFill) : std::nullopt;
    case PAINT_OWN:
        // An invalid colour means none was set, and the painter's current brush stands in. That
        // brush may be NoBrush, which is why paint tests the result again.
        return own.isValid() ? QBrush(own) : current;
    default:
        return std::nullopt;
    }
}

void Arrowhead::paint(QPainter &graphics, const QPainterPath &placedShape, const QBrush &outlinePaint,
                      const QBrush &elementFill, const GenericStroke *lineStyle,
                      StrokeControl control) const
{
    const std::optional<QBrush> fill =
        paintOf(fillMode, fillPaint, outlinePaint, elementFill, graphics.brush());
    if (fill && isPaint(*fill))
        graphics.fillPath(placedShape, *fill);

    const std::optional<QBrush> draw =
        paintOf(drawMode, drawPaint, outlinePaint, elementFill, graphics.pen().brush());
    if (!draw || !isPaint(*draw))
        return;
    // The own stroke needs both the flag off and a stroke present; otherwise the line style is
    // used, which may be null.
    const GenericStroke *outlineStroke = !useOutlineStroke && stroke ? stroke.get() : lineStyle;
    if (outlineStroke) {
        outlineStroke->draw(graphics, placedShape, *draw, control);
        return;
    }
    if (graphics.pen().style() == Qt::NoPen)
        return;
    // A changed copy keeps the width and dashes of the painter's pen and leaves the painter's own
    // pen as it was.
    QPen pen = graphics.pen();
    pen.setBrush(*draw);
    graphics.strokePath(placedShape, pen);
}
