/*
 * Paints a geometric outline with fill, line and arrowheads, and caches what is derived from it:
 * the page outline, two kinds of bounds and the arrowhead positions. Setters that affect these
 * store their value first and then call refreshCaches(), which rebuilds the page outline and drops
 * the bounds until they are next asked for. paint() handles clip and filter, while paintContent()
 * draws the bare element; both end in paintOutline().
 */
#include "xcomponent/XShape.h"

#include "util/GraphicUtilities.h"
#include "util/TransformUtil.h"
#include "xcomponent/ElementGraphics.h"

#include <QPainter>

#include <cmath>
#include <exception>
#include <stdexcept>

namespace {

// Within these a transform counts as unscaled.
constexpr double kScaleTolerance = 0.0001;
constexpr double kShearTolerance = 0.00001;

StrokeControl strokeControlOf(int value)
{
    return value == XComponent::STROKE_PRECISE ? StrokeControl::Pure : StrokeControl::Normalize;
}

} // namespace

QString XShape::typeName()
{
    return QStringLiteral("GeomShape");
}

XShape::XShape() = default;

XComponentPtr XShape::clone() const
{
    auto copy = std::make_shared<XShape>();
    copyAttributesTo(*copy);
    copy->setClip(getClip());
    copy->clearFilterResult();
    return copy;
}

QRectF XShape::getBounds2D()
{
    // Computed on first request and kept until refreshCaches(), so a change that affects the
    // bounds has to go through there.
    if (!outlineBounds)
        outlineBounds = ElementGraphics::getOutlineShapeBounds(*this);
    return *outlineBounds;
}

GeneralPath XShape::getShape() const
{
    return shape;
}

void XShape::paint(QPainter &graphics)
{
    if (disposed)
        return;
    graphics.save();
    try {
        // Mapped by hand, since the painter does not carry the element transform at this point.
        if (getClip())
            graphics.setClipPath(transform.map(getClip()->toPainterPath()), Qt::IntersectClip);
        // With a filter, background and outline are left to paintWithFilter().
        if (hasFilterEffect()) {
            paintWithFilter(*this, graphics);
        } else {
            paintBackground(graphics);
            paintOutline(graphics, false);
        }
    } catch (const std::exception &e) {
        qWarning("Painting element %s failed: %s", qUtf8Printable(id), e.what());
    } catch (...) {
        qWarning("Painting element %s failed.", qUtf8Printable(id));
    }
    graphics.restore();
}

QString XShape::getTypeName() const
{
    return typeName();
}

void XShape::setLineStyle(const GenericStrokePtr &style)
{
    XComponent::setLineStyle(style);
    refreshCaches();
}

void XShape::paintContent(QPainter &graphics, bool flag)
{
    if (disposed)
        return;
    graphics.save();
    graphics.setRenderHint(QPainter::Antialiasing, antiAliasing);
    paintBackground(graphics);
    // Direct drawing is used on request or when the painter neither scales, rotates nor shears.
    paintOutline(graphics, flag || isUnscaled(graphics.transform()));
    graphics.restore();
}

void XShape::setShape(const GeneralPath &newShape)
{
    setShape(newShape, ShapeOrigin());
}

void XShape::setShape(const GeneralPath &newShape, const ShapeOrigin &origin)
{
    shape = newShape;
    shapeOrigin = origin;
    // Must follow the assignments, because the page outline and the arrowheads are made from the
    // new shape.
    refreshCaches();
}

void XShape::copyAttributesTo(XComponent &target) const
{
    XComponent::copyAttributesTo(target);
    // Targets of other kinds get the base attributes alone.
    if (auto *shapeTarget = dynamic_cast<XShape *>(&target)) {
        shapeTarget->shapeOrigin = shapeOrigin;
        shapeTarget->openOutline = openOutline;
    }
}

void XShape::setOpenOutline(bool open)
{
    if (open == openOutline)
        return;
    openOutline = open;
    refreshCaches();
}

void XShape::setArrowStyles(const QList<ArrowStyle> &styles)
{
    XComponent::setArrowStyles(styles);
    refreshCaches();
}

GeneralPathD XShape::getTransformedShape()
{
    return pageOutline();
}

GeneralPathD XShape::pageOutline() const
{
    // No stored page outline means an identity transform, so the own outline is already the page
    // outline and is only converted.
    return transformedShape ? *transformedShape : GeneralPathD::transformedFrom(shape, QTransform());
}

void XShape::setApplyTransformAll(bool value)
{
    XComponent::setApplyTransformAll(value);
    // The flag decides whether arrowheads are placed on the own or the page outline, so they are
    // placed anew.
    refreshCaches();
}

GeneralPathD XShape::updateShape()
{
    // Rebuilds in any case, whereas getTransformedShape() answers from the cache.
    refreshCaches();
    return pageOutline();
}

QRect XShape::getHitBounds()
{
    if (!hitBounds)
        refreshHitBounds();
    return *hitBounds;
}

void XShape::dispose()
{
    XComponent::dispose();
    shape = GeneralPath();
    shapeOrigin = ShapeOrigin();
    transformedShape.reset();
    outlineBounds.reset();
    hitBounds.reset();
}

void XShape::updateNodes()
{
    QList<QPointF> points;
    // Nodes come from the page outline, so they are in page coordinates.
    const QList<int> kinds = GraphicUtilities::collectPathPoints(&points, pageOutline());
    setNodes(points, kinds);
}

void XShape::invalidateRendering()
{
    refreshCaches();
    clearFilterResult();
}

void XShape::setWindingRule(int rule)
{
    // The rule moves no points, so the page outline is adjusted in place and the cached bounds
    // stay.
    shape.setWindingRule(rule);
    if (transformedShape)
        transformedShape->setWindingRule(rule);
}

void XShape::refreshCaches()
{
    outlineBounds.reset();
    // Has to come before placeArrowheads(), which may read the page outline. Under the identity
    // none is stored.
    if (transform.isIdentity())
        transformedShape.reset();
    else
        transformedShape =
            std::make_unique<GeneralPathD>(TransformUtil::createTransformedShape(transform, shape));
    placeArrowheads();
    hitBounds.reset();
}

void XShape::refreshHitBounds()
{
    hitBounds = ElementGraphics::getOutlineBoundsOf(*this);
}

bool XShape::isUnscaled(const QTransform &t)
{
    // Translation is not looked at. A scale of 1.00005 passes and 1.001 does not; a mirrored axis
    // (-1) or a quarter turn (0) fails as well.
    return std::fabs(t.m11() - 1.0) < kScaleTolerance && std::fabs(t.m22() - 1.0) < kScaleTolerance
        && std::fabs(t.m21()) < kShearTolerance && std::fabs(t.m12()) < kShearTolerance;
}

QPainterPath XShape::paintedOutline(QPainter &graphics) const
{
    // Changes the painter as a side effect, so the caller must save and restore it. The outline is
    // then in own coordinates and the transform acts on the line too: under a doubling, a width of
    // 3 covers 6. Otherwise the painter is left alone and the outline is in page coordinates.
    if (applyTransformAll) {
        graphics.setTransform(transform, true);
        return shape.toPainterPath();
    }
    return transformedShape ? transformedShape->toPainterPath() : shape.toPainterPath();
}

void XShape::paintBackground(QPainter &graphics)
{
    // Fills the whole box, not the outline, before paintOutline() can put the element transform on
    // the painter.
    if (hasBackgroundFill())
        graphics.fillRect(getHitBounds(), backgroundFill);
}

void XShape::paintOutline(QPainter &graphics, bool direct)
{
    // Covers the transform that paintedOutline() may set and the opacities set below.
    graphics.save();
    const QPainterPath outline = paintedOutline(graphics);
    const StrokeControl control = strokeControlOf(strokeControl);
    // The fill goes first so that the line lies over its edge. Direct drawing takes the brush and
    // sets the opacity on the painter; otherwise the paint object does both.
    if (fillPaint && fillOpacity > 0.0f) {
        if (direct) {
            const QBrush brush = fillPaint->getPaint();
            if (brush.style() != Qt::NoBrush) {
                graphics.setOpacity(PaintAgent::effectiveOpacity(fillOpacity));
                graphics.fillPath(outline, brush);
            }
        } else {
            fillPaint->fill(graphics, outline, fillOpacity);
        }
    }
    if (strokePaint && lineStyle && strokeOpacity > 0.0f) {
        if (direct) {
            const QBrush brush = strokePaint->getPaint();
            if (brush.style() != Qt::NoBrush) {
                graphics.setOpacity(PaintAgent::effectiveOpacity(strokeOpacity));
                lineStyle->draw(graphics, outline, brush, control);
            }
        } else {
            strokePaint->draw(graphics, outline, strokeOpacity, *lineStyle, control);
        }
    }
    // Depends on the stroke opacity alone, and comes last so that the heads cover the line's ends.
    if (strokeOpacity > 0.0f)
        paintArrowheads(graphics, control);
    graphics.restore();
}

void XShape::placeArrowheads()
{
    for (ArrowStyle &arrow : arrowStyles) {
        // Matches paintedOutline(): own coordinates when the painter carries the transform, page
        // coordinates when it does not.
        if (applyTransformAll)
            arrow.placeOn(shape);
        else
            arrow.placeOn(pageOutline());
    }
}

void XShape::paintArrowheads(QPainter &graphics, StrokeControl control)
{
    if (arrowStyles.isEmpty())
        return;
    // paintOutline restores the painter after this.
    graphics.setOpacity(PaintAgent::effectiveOpacity(strokeOpacity));
    // Placed again so that the heads fit the outline as it is now, whatever happened since the
    // last refresh.
    placeArrowheads();
    for (const ArrowStyle &arrow : arrowStyles)
        arrow.paintOn(graphics, strokePaint, fillPaint, lineStyle.get(), control);
}
