#pragma once

#include "stroke/GenericStroke.h"
#include "util/GeneralPath.h"

#include <QBrush>
#include <QPointF>
#include <QString>

#include <memory>
#include <optional>

// One arrowhead shape with its rules for filling and outlining. The shape
// lies in its own coordinates, the tip (or centre) at the anchor, pointing
// along +x. An arrowhead is shared by the styles that place it and is not
// changed once made.
class Arrowhead
{
public:
    // Fill and outline modes.
    static constexpr int PAINT_OUTLINE = 0; // the element's outline paint
    static constexpr int PAINT_FILL = 1;    // the element's fill paint
    static constexpr int PAINT_OWN = 2;     // the arrowhead's own paint
    static constexpr int PAINT_NONE = 3;    // any other value: not painted

    // Without an anchor the anchor is the centre of the shape's bounds.
    Arrowhead(const GeneralPath &shape, const std::optional<QPointF> &anchor, int fillMode,
              const std::optional<QBrush> &fillPaint, int drawMode,
              const std::optional<QBrush> &drawPaint, const GenericStrokePtr &stroke,
              bool useOutlineStroke);
    // No own stroke; outlines with the element's line style.
    Arrowhead(const GeneralPath &shape, const std::optional<QPointF> &anchor, int fillMode,
              const std::optional<QBrush> &fillPaint, int drawMode,
              const std::optional<QBrush> &drawPaint);

    int getFillMode() const { return fillMode; }
    const GeneralPath &getShape() const { return shape; }
    int getDrawMode() const { return drawMode; }
    const std::optional<QBrush> &getFillPaint() const { return fillPaint; }
    const std::optional<QBrush> &getDrawPaint() const { return drawPaint; }
    QPointF getAnchor() const { return anchor; }
    const GenericStrokePtr &getStroke() const { return stroke; }
    const QString &getId() const { return id; }
    bool isUseOutlineStroke() const { return useOutlineStroke; }

private:
    int fillMode;
    GeneralPath shape;
    int drawMode;
    std::optional<QBrush> fillPaint;
    std::optional<QBrush> drawPaint;
    QPointF anchor;
    GenericStrokePtr stroke;
    QString id;
    bool useOutlineStroke;
};

using ArrowheadPtr = std::shared_ptr<const Arrowhead>;
