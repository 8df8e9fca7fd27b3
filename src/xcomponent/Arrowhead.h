#pragma once

#include "stroke/GenericStroke.h"
#include "stroke/StrokeControl.h"
#include "util/GeneralPath.h"

#include <QBrush>
#include <QColor>
#include <QPointF>
#include <QString>

#include <memory>
#include <optional>

class QPainter;
class QPainterPath;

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

    // Without an anchor the anchor is the centre of the shape's bounds. An
    // invalid colour is no own paint.
    Arrowhead(const GeneralPath &shape, const std::optional<QPointF> &anchor, int fillMode,
              const QColor &fillPaint, int drawMode, const QColor &drawPaint,
              const GenericStrokePtr &stroke, bool useOutlineStroke);
    // No own stroke; outlines with the element's line style.
    Arrowhead(const GeneralPath &shape, const std::optional<QPointF> &anchor, int fillMode,
              const QColor &fillPaint, int drawMode, const QColor &drawPaint);

    int getFillMode() const { return fillMode; }
    const GeneralPath &getShape() const { return shape; }
    int getDrawMode() const { return drawMode; }
    const QColor &getFillPaint() const { return fillPaint; }
    const QColor &getDrawPaint() const { return drawPaint; }
    QPointF getAnchor() const { return anchor; }
    const GenericStrokePtr &getStroke() const { return stroke; }
    const QString &getId() const { return id; }
    // For the code that makes an arrowhead (a document reader keeps the id
    // it was written under), before it is shared.
    void setId(const QString &newId) { id = newId; }
    bool isUseOutlineStroke() const { return useOutlineStroke; }

    // Paints placedShape (a placed copy of the shape) with the element's
    // paints, Qt::NoBrush standing for a missing one. The fill comes first:
    // mode 0 with outlinePaint, 1 with fillPaint (nothing when that paint is
    // missing), 2 with the own fill colour or, without one, the painter's
    // current brush; other modes fill nothing. The outline follows by the
    // same rules with drawMode, the own outline colour and, for mode 2
    // without a colour, the painter's current pen. It is stroked with the own
    // stroke when useOutlineStroke is false and one is set, else with
    // lineStyle (the element's line style), else with the painter's pen;
    // normalised or pure as control says. The painter is left as it was.
    void paint(QPainter &graphics, const QPainterPath &placedShape, const QBrush &outlinePaint,
               const QBrush &fillPaint, const GenericStroke *lineStyle, StrokeControl control) const;

private:
    // The brush that mode paints with: one of the element's paints, the own
    // colour or, without one, current; none when nothing is painted.
    std::optional<QBrush> paintOf(int mode, const QColor &own, const QBrush &outlinePaint,
                                  const QBrush &fillPaint, const QBrush &current) const;

    int fillMode;
    GeneralPath shape;
    int drawMode;
    QColor fillPaint;
    QColor drawPaint;
    QPointF anchor;
    GenericStrokePtr stroke;
    QString id;
    bool useOutlineStroke;
};

using ArrowheadPtr = std::shared_ptr<const Arrowhead>;
