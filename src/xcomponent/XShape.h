#pragma once

#include "xcomponent/ShapeOrigin.h"
#include "xcomponent/XComponent.h"

#include <QRect>
#include <QRectF>

#include <memory>
#include <optional>

// The element of every geometric shape: rectangles, ellipses, arcs, lines,
// polylines, polygons, paths and the results of boolean and cutting
// operations. It keeps its outline in its own coordinates and three caches
// derived from it, refreshed by every change of the outline, the transform,
// the line style, the arrowheads, applyTransformAll and the stroke control:
// the bounds of the stroked outline (getBounds2D), the page outline
// (getTransformedShape) and the hit bounds (getHitBounds). Every transform
// operation of the element base ends in updateShape, which refreshes them;
// the two bounds are computed again on demand.
class XShape : public XComponent
{
public:
    // The type name, "GeomShape".
    static QString typeName();

    // An empty outline.
    XShape();

    XComponentPtr clone() const override;
    QRectF getBounds2D() override;
    GeneralPath getShape() const override;
    // Clip, then the filter when it has a primitive, else the outline with
    // the paint objects (the background fill first).
    void paint(QPainter &graphics) override;
    QString getTypeName() const override;
    void setLineStyle(const GenericStrokePtr &lineStyle) override;
    // Fill, outline and arrowheads. With flag false the element paints as
    // paint does unless the painter is unscaled (isUnscaled), where it sets
    // the opacities itself as with flag true.
    void paintContent(QPainter &graphics, bool flag) override;
    // A new outline; what built the previous one is forgotten (the outline
    // becomes a general path).
    void setShape(const GeneralPath &shape) override;
    // A new outline together with what built it.
    void setShape(const GeneralPath &shape, const ShapeOrigin &origin);
    // What built the outline, kept until the outline is replaced.
    const ShapeOrigin &getShapeOrigin() const { return shapeOrigin; }
    // The base's, and what built the outline when target is a shape too.
    void copyAttributesTo(XComponent &target) const override;
    void setArrowStyles(const QList<ArrowStyle> &arrowStyles) override;
    GeneralPathD getTransformedShape() override;
    void setApplyTransformAll(bool applyTransformAll) override;
    GeneralPathD updateShape() override;
    QRect getHitBounds() override;
    void dispose() override;
    // The node list (page coordinates) of the outline.
    void updateNodes() override;
    void invalidateRendering() override;

    // 0 (even-odd) or 1 (non-zero); any other value throws
    // std::invalid_argument.
    void setWindingRule(int rule);
    // Refreshes the page outline, fits the arrowheads to the outline and
    // forgets both bounds.
    void refreshCaches();
    // Computes the hit bounds again.
    void refreshHitBounds();

    // Whether the outline is an open line (a freehand stroke) rather than
    // the edge of an area; a switch refreshes the caches. Off for a new
    // element; copies take it over; documents do not keep it.
    void setOpenOutline(bool open);
    bool isOpenOutline() const { return openOutline; }

    // True when transform neither scales (each scale within 0.0001 of 1)
    // nor shears (each shear below 0.00001).
    static bool isUnscaled(const QTransform &transform);

private:
    // The outline as painted: the own outline for an element whose
    // transform applies to all of it (graphics then carries the transform),
    // else the page outline.
    QPainterPath paintedOutline(QPainter &graphics) const;
    void paintOutline(QPainter &graphics, bool direct);
    void paintBackground(QPainter &graphics);
    // Fits the arrowheads to the painted outline (the own outline when the
    // transform applies to all of it, else the page outline); an unchanged
    // outline is not measured again.
    void placeArrowheads();
    void paintArrowheads(QPainter &graphics, StrokeControl control);
    // The page outline: the own outline itself under an identity transform.
    GeneralPathD pageOutline() const;

    // Null while the transform is the identity (the page outline is then
    // the own outline): most elements of a read carry none, and keeping a
    // second copy of their outline would double what they hold.
    std::unique_ptr<GeneralPathD> transformedShape;
    GeneralPath shape;
    ShapeOrigin shapeOrigin;
    std::optional<QRectF> outlineBounds;
    std::optional<QRect> hitBounds;
    bool openOutline = false;
};
