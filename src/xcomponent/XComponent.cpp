/*
 * Implements what page elements have in common: attributes, an outline under an affine transform,
 * painting, cutting and stretching. Geometry operations build a matrix, apply it after the current
 * transform and call updateShape to bring the page outline up to date. Painting goes through
 * paintElement, which sets the clip and then draws either the content or a cached filter rendering
 * that is made on demand and dropped when a change clears it. Cutting works on clones and new
 * pieces, or hands the element itself back where the cut does not apply; stretching and warping
 * change the element in place.
 */
#include "xcomponent/XComponent.h"

#include "xcomponent/XGenerator.h"
#include "paint/PaintAgentFactory.h"
#include "paint/XPatternPaintAgent.h"
#include "stroke/StrokeFactory.h"
#include "util/AreaUtil.h"
#include "util/EnvelopeWarp.h"
#include "util/IdGenerator.h"
#include "util/TransformUtil.h"
#include "xcomponent/XorOverlay.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPen>
#include <QThread>
#include <QtDebug>

#include <algorithm>
#include <array>
#include <cmath>
#include <exception>
#include <functional>

namespace {

// These names are both the keys handed to XGenerator and the values compared with getTypeName, so
// a renamed type has to be changed here too.
const QString GROUP_TYPE = QStringLiteral("Group");
const QString SHAPE_TYPE = QStringLiteral("GeomShape");
const QString IMAGE_TYPE = QStringLiteral("Image");
const QString TEXT_TYPE = QStringLiteral("Text");
const QString TEXT_ART_TYPE = QStringLiteral("TextArt");

// Areas whose bounds are not wider and higher than this count as empty.
constexpr double EMPTY_EXTENT = 0.0001;

// Renderings below this size in both directions are drawn with smooth
// image transformation.
constexpr int SMOOTH_RENDERING_LIMIT = 400;

float clampOpacity(float value)
{
    if (value > 1.0f)
        return 1.0f;
    if (value > 0.0f)
        return value;
    return 0.0f; // below 0 and NaN
}

// Two overloads under one name let the cutting code treat own outlines (GeneralPath) and page
// outlines (GeneralPathD) alike.
QPainterPath toPainterPath(const GeneralPath &path)
{
    return path.toPainterPath();
}

QPainterPath toPainterPath(const GeneralPathD &path)
{
    return path.toPainterPath();
}

// Areas come from AreaUtil with their holes wound against their outer
// contours, so they keep the non-zero rule of the model's outlines.
GeneralPath areaToGeneralPath(const QPainterPath &area)
{
    return GeneralPath::fromPainterPath(area);
}

QPainterPath areaMinus(const QPainterPath &a, const QPainterPath &b)
{
    return AreaUtil::subtract(a, b, Qt::WindingFill);
}

QPainterPath areaWithin(const QPainterPath &a, const QPainterPath &b)
{
    return AreaUtil::intersect(a, b, Qt::WindingFill);
}

// Drops the slivers that area arithmetic can leave along a cut. Both extents must exceed the
// limit, so a remainder of 50 x 0.00005 is empty; the negated test counts NaN bounds as empty too.
bool isEmptyArea(const QPainterPath &area)
{
    const QRectF bounds = area.boundingRect();
    return !(bounds.width() > EMPTY_EXTENT && bounds.height() > EMPTY_EXTENT);
}

// R = translate(p) . op . translate(-p): op about the point p.
QTransform aboutPoint(const QTransform &op, double px, double py)
{
    // The point itself stays fixed. Scaling by 2 about x = 10 takes 15 to 20: 15 - 10 = 5, doubled
    // 10, moved back 20.
    QTransform r = QTransform::fromTranslate(px, py);
    TransformUtil::concatenate(r, op);
    TransformUtil::concatenate(r, QTransform::fromTranslate(-px, -py));
    return r;
}

// A drawing position within a millionth of a pixel of a whole number is that
// number: a rendering moved with its element by whole pixels stays on the
// pixel grid despite the rounding of its offset.
double nearWhole(double v)
{
    // 12.0000004 becomes 12, while 12.3 stays as it is and is drawn between pixels.
    const double whole = std::floor(v + 0.5);
    return std::abs(v - whole) < 1e-6 ? whole : v;
}

void restoreRenderHints(QPainter &graphics, QPainter::RenderHints saved)
{
    // setRenderHints touches just the hints it is given, so those switched on since the save are
    // turned off first, then the saved ones are turned on again.
    graphics.setRenderHints(graphics.renderHints() & ~saved, false);
    graphics.setRenderHints(saved, true);
}

// Whether a cut by cutter applies to element at all: the cutter meets its
// hit bounds and its page outline meets the cutter's bounds.
bool cutterTouches(XComponent &element, const QPainterPath &cutter)
{
    // A cheap test before the area arithmetic. It works partly on bounds, so a true answer does
    // not promise that the cut removes something.
    if (!cutter.intersects(QRectF(element.getHitBounds())))
        return false;
    return toPainterPath(element.getTransformedShape()).intersects(cutter.boundingRect());
}

// A new shape of source's attributes with area (source's own coordinates)
// as its outline, without arrowheads; it keeps source's clip.
XComponentPtr makeCutPiece(const XComponent &source, const QPainterPath &area)
{
    XComponentPtr piece = XGenerator::findGenerator(SHAPE_TYPE);
    if (!piece)
        return {};
    // The attributes come first because they include the source's outline and arrowheads, which
    // the lines below replace. The clip is not among the attributes copied by
    // XComponent::copyAttributesTo, so it is set separately.
    source.copyAttributesTo(*piece);
    piece->setShape(areaToGeneralPath(area));
    piece->setArrowStyles({});
    piece->setClip(source.getClip());
    return piece;
}

void giveRemovedLook(XComponent &piece, const PaintAgentPtr &fillPaint, bool setOpacity,
                     float opacity)
{
    // A null paint keeps the piece's own fill. Opacity has a flag of its own because each value
    // from 0 to 1 is a legitimate setting.
    if (fillPaint)
        piece.setFillPaint(fillPaint);
    if (setOpacity)
        piece.setFillOpacity(opacity);
}

// A filled piece of a shape cut part by part: area in page coordinates,
// filled with paint at opacity, no outline paint, no arrowheads, the default
// line style; the other attributes are the element's.
XComponentPtr makeDeepPiece(XComponent &element, const QPainterPath &area,
                            const PaintAgentPtr &paint, float opacity)
{
    XComponentPtr piece = XGenerator::findGenerator(SHAPE_TYPE);
    if (!piece)
        return {};
    element.copyAttributesTo(*piece);
    // The area is already in page coordinates; the transform copied with the attributes would map
    // it a second time.
    piece->setTransform(QTransform());
    piece->setShape(areaToGeneralPath(area));
    piece->setArrowStyles({});
    piece->setStrokePaint(PaintAgentPtr());
    // XComponent::setLineStyle ignores null, so the copied style is replaced by the default rather
    // than removed.
    piece->setLineStyle(XComponent::defaultLineStyle());
    piece->setFillPaint(paint);
    piece->setFillOpacity(opacity);
    // The clip lies in the element's coordinates while the piece has the identity transform, so
    // the clip is mapped to the page.
    if (element.getClip())
        piece->setClip(GeneralPath::transformedFrom(*element.getClip(), element.getTransform()));
    return piece;
}

// The outline as it is painted, turned into an area in page coordinates.
QPainterPath strokedOutlineArea(XComponent &element)
{
    const GenericStrokePtr &style = element.getLineStyle();
    if (!style)
        return {};
    // Stroking before mapping scales the line with the element: width 2 under a scale of 3 covers
    // 6 on the page. In the other case the page outline is stroked and the width stays 2.
    if (element.isApplyTransformAll()) {
        const QPainterPath own = style->createStrokedShape(toPainterPath(element.getShape()));
        return element.getTransform().map(own);
    }
    return style->createStrokedShape(toPainterPath(element.getTransformedShape()));
}

using ChildCut = std::function<XComponentPtr(const XComponentPtr &)>;

// Cuts a group member by member; the remaining members form a new group
// with the group's attributes, null when none remains.
XComponentPtr cutGroup(const XComponentPtr &group, const ChildCut &cutChild)
{
    // Without a group generator the pieces could not be gathered, so the group comes back whole
    // before a member is cut.
    if (!XGenerator::getGenerator(GROUP_TYPE))
        return group;
    XComponentList remaining;
    // A list of its own keeps the loop steady should the group's members change while they are
    // cut.
    const XComponentList members = group->getChildren();
    for (const XComponentPtr &child : members) {
        if (XComponentPtr piece = cutChild(child))
            remaining.append(piece);
    }
    if (remaining.isEmpty())
        return {};
    XComponentPtr result = XGenerator::findGenerator(GROUP_TYPE);
    group->copyAttributesTo(*result);
    result->setChildren(remaining);
    return result;
}

} // namespace

// --- Construction ---------------------------------------------------------------

XComponent::XComponent()
    : id(QStringLiteral("")), strokePaint(defaultStrokePaint()), lineStyle(defaultLineStyle())
{
    // copyAttributesTo does not carry the id over, so an element filled through it keeps its own.
    id = IdGenerator::newId();
}

XComponent::~XComponent() = default;

// --- Shared values ----------------------------------------------------------------

QColor XComponent::highlightColor()
{
    return QColor(255, 102, 102);
}

const PaintAgentPtr &XComponent::highlightPaint()
{
    static const PaintAgentPtr paint = PaintAgentFactory::createDefaultPaintAgent(highlightColor());
    return paint;
}

const PaintAgentPtr &XComponent::markPaint()
{
    static const PaintAgentPtr paint = PaintAgentFactory::createDefaultPaintAgent(QColor(Qt::lightGray));
    return paint;
}

// Made once and shared: elements that keep the default outline paint point to the same object, so
// it must not be altered on behalf of one of them.
const PaintAgentPtr &XComponent::defaultStrokePaint()
{
    static const PaintAgentPtr paint = PaintAgentFactory::createDefaultPaintAgent(QColor(Qt::black));
    return paint;
}

// Returned by reference to a static pointer, so callers may dereference it directly, as the arrow
// previews do.
const GenericStrokePtr &XComponent::defaultLineStyle()
{
    static const GenericStrokePtr style = StrokeFactory::createDefaultStroke();
    return style;
}

const QTransform &XComponent::identityTransform()
{
    static const QTransform identity;
    return identity;
}

// --- Virtual operations -------------------------------------------------------------

bool XComponent::intersectsPoint(double x, double y)
{
    // Tests a 4 x 4 square about the point against the hit bounds, not against the outline. A
    // point at (10, 10) covers 8 to 12 both ways, so near misses still count.
    return QRectF(getHitBounds()).intersects(QRectF(x - 2.0, y - 2.0, 4.0, 4.0));
}

// The fixed point is where the element's own origin lands on the page, the translation part of the
// transform. rotate and scale use the same point.
void XComponent::shear(double shx, double shy)
{
    shearAbout(shx, shy, transform.dx(), transform.dy());
}

// The products pass through the clamping setters, so what exceeds 1 is lost: 0.8 times 1.5 is
// stored as 1, and dividing by 1.5 later gives about 0.67.
void XComponent::multiplyOpacity(float factor)
{
    setFillOpacity(factor * fillOpacity);
    setStrokeOpacity(factor * strokeOpacity);
}

void XComponent::paint(QPainter &graphics)
{
    paintElement(*this, graphics, false);
}

void XComponent::setLocked(bool value)
{
    locked = value;
}

// Replaces the cached rendering. Success stores the image and its offset; failure stores the
// status with the inputs that led to it, which lets filterFailureHolds spare the next repaint the
// same attempt.
void XComponent::updateFilterResult()
{
    if (!filter)
        return;
    FilterCache &cache = filterCache();
    cache.image.reset();
    if (filter->isEmpty())
        return;
    // The canvas paints on the GUI thread; exports and previews evaluate on
    // workers (deep copies) with the longer deadline.
    const QCoreApplication *application = QCoreApplication::instance();
    const bool onGuiThread = application && QThread::currentThread() == application->thread();
    const FilterRendering rendering = filter->renderFilteredObject(
        *this, onGuiThread ? FilterContext::canvasDeadlineMs : FilterContext::exportDeadlineMs);
    if (rendering.isRendered()) {
        // The byte size goes along because cached renderings count against a budget and may be
        // dropped under it.
        cache.image.set(std::make_shared<const QImage>(rendering.image),
                        static_cast<qint64>(rendering.image.sizeInBytes()));
        // Kept relative to the filter region, so the image follows a moved element without being
        // rendered again. Origin (98, 49) with a region at (100, 50) gives (-2, -1); once the
        // region is at (130, 50), the image is drawn at (128, 49).
        cache.imageOffset = QPointF(rendering.origin) - getPaintedFilterRegion().topLeft();
        // Rendered doubles as the mark for no failure, which filterFailureHolds looks for.
        cache.failure = FilterRendering::Status::Rendered;
        return;
    }
    cache.failure = rendering.status;
    cache.failureInputs = std::make_unique<FilterInputs>(currentFilterInputs());
    if (rendering.status == FilterRendering::Status::Refused)
        qWarning("The filter of element %s is not rendered: %s; the element is painted without it.",
                 qUtf8Printable(id), qUtf8Printable(rendering.problem));
    else if (rendering.status == FilterRendering::Status::Invalid)
        qWarning("The filter of element %s is not rendered: %s; the element is not painted.", qUtf8Printable(id),
                 qUtf8Printable(rendering.problem));
}

// Collects what a failed rendering is judged by. Two equal results mean that another attempt would
// start from the same values.
XComponent::FilterInputs XComponent::currentFilterInputs()
{
    // The translation is left out, and the region counts by size alone, so merely moving an
    // element does not bring on a new attempt.
    const QTransform linear(transform.m11(), transform.m12(), transform.m21(), transform.m22(), 0.0, 0.0);
    return {filter,        fillPaint,           strokePaint,
            lineStyle,     fillOpacity,         strokeOpacity,
            getLocalBounds2D(), getPaintedFilterRegion().size(), linear};
}

XComponent::FilterCache &XComponent::filterCache()
{
    // Created on first need; an element that was never filtered carries just a null pointer.
    if (!filterState)
        filterState = std::make_unique<FilterCache>();
    return *filterState;
}

// Tells painting whether to skip another attempt. Without it a filter that cannot be rendered
// would be evaluated again at each repaint.
bool XComponent::filterFailureHolds()
{
    if (!filterState || filterState->failure == FilterRendering::Status::Rendered)
        return false;
    // The failure stands while the inputs are equal to the recorded ones.
    if (filterState->failureInputs && *filterState->failureInputs == currentFilterInputs())
        return true;
    // Something has changed since, so the failure is forgotten and the caller may render again.
    filterState->failure = FilterRendering::Status::Rendered;
    filterState->failureInputs.reset();
    return false;
}

QRectF XComponent::getFilterImageBounds()
{
    const std::shared_ptr<const QImage> rendering = getFilterResult();
    if (!rendering || rendering->isNull())
        return {};
    // The position is worked out from the present region, as in paintWithFilter, so both agree
    // after a move.
    return QRectF(getPaintedFilterRegion().topLeft() + filterState->imageOffset, QSizeF(rendering->size()));
}

// Shares the source's finished image instead of rendering anew. Nothing here compares the two
// elements, so the caller must see to it that they look alike; a recorded failure is not taken
// over.
void XComponent::takeOverRendering(const XComponent &source)
{
    if (&source == this || !source.filterState)
        return;
    const std::shared_ptr<const QImage> rendering = source.filterState->image.peek();
    if (!rendering)
        return;
    FilterCache &cache = filterCache();
    cache.image.set(rendering, static_cast<qint64>(rendering->sizeInBytes()));
    cache.imageOffset = source.filterState->imageOffset;
}

// The returned QImage shares its pixels with the cached one until either is modified, so the call
// itself copies no pixels.
QImage XComponent::getFilterImage() const
{
    const std::shared_ptr<const QImage> rendering = getFilterResult();
    return rendering ? *rendering : QImage();
}

int XComponent::getStrokeControl() const
{
    return strokeControl;
}

bool XComponent::isPatternDirty()
{
    // An object pattern goes stale when its content changes after its tile
    // was rendered.
    const auto *pattern = dynamic_cast<const XPatternPaintAgent *>(fillPaint.get());
    // A missing fill or one of another kind makes the cast null and the answer false.
    return pattern && pattern->isPatternDirty();
}

void XComponent::scaleAbout(double sx, double sy, double px, double py)
{
    // A zero factor would flatten the element for good: the transform could no longer be inverted,
    // which cutting and stretching need. Negative factors pass and mirror it.
    if (sx == 0.0 || sy == 0.0)
        return;
    applyAfterTransform(aboutPoint(QTransform::fromScale(sx, sy), px, py));
}

void XComponent::rotateAbout(double angle, double px, double py)
{
    applyAfterTransform(aboutPoint(TransformUtil::rotation(angle), px, py));
}

// The step is in page units whatever the element's scale: at scale 2, a dx of 5 moves it by 5, not
// 10.
void XComponent::translate(double dx, double dy)
{
    applyAfterTransform(QTransform::fromTranslate(dx, dy));
}

void XComponent::rotate(double angle)
{
    rotateAbout(angle, transform.dx(), transform.dy());
}

// Mirrors at the vertical line through px: x becomes 2 px - x, so with px = 50 a point at 30 goes
// to 70. py cancels out.
void XComponent::flipHorizontal(float px, float py)
{
    applyAfterTransform(aboutPoint(QTransform::fromScale(-1.0, 1.0), px, py));
}

void XComponent::setFillOpacity(float value)
{
    fillOpacity = clampOpacity(value);
}

void XComponent::setStrokeControl(int value)
{
    strokeControl = value;
    updateShape();
}

void XComponent::setFillPaint(const PaintAgentPtr &paint)
{
    fillPaint = paint;
}

// Null is ignored, so an element keeps a line style until dispose clears it. Code that may meet a
// disposed element still has to test for null.
void XComponent::setLineStyle(const GenericStrokePtr &style)
{
    if (style)
        lineStyle = style;
}

// Copies the look, not the identity: id, clip, nodes, reserved text, change listeners and the
// cached rendering stay behind. Some values go through setters so that the target's overrides run,
// others straight into its fields.
void XComponent::copyAttributesTo(XComponent &target) const
{
    target.depth = depth;
    target.backgroundFill = backgroundFill;
    target.setLocked(locked);
    target.lazyArea = lazyArea;
    target.setApplyTransformAll(applyTransformAll);
    target.setLineStyle(lineStyle);
    target.setStrokePaint(strokePaint);
    // Between elements of one type the stored paint is copied; for another type the virtual getter
    // decides which paint the source presents.
    target.fillPaint = getTypeName() == target.getTypeName() ? fillPaint : getFillPaint();
    target.setTransform(QTransform(transform));
    target.setShape(getShape());
    target.antiAliasing = antiAliasing;
    target.setLink(getLink(), getLinkTarget());
    target.setTooltip(getTooltip());
    target.opacity = opacity;
    target.fillOpacity = fillOpacity;
    target.strokeOpacity = strokeOpacity;
    target.strokeControl = strokeControl;
    // Comes after the transform, the outline and the apply-transform flag, since setArrowStyles
    // uses them to place the heads. An empty list is not passed on, so a target's own arrowheads
    // remain.
    if (!arrowStyles.isEmpty())
        target.setArrowStyles(arrowStyles);
    if (filter)
        target.setFilter(filter);
    target.flagReserved = flagReserved;
    // A copy of a hidden element stays hidden.
    target.visible = visible;
}

void XComponent::drawClipOutline(QPainter &graphics, const QColor &color)
{
    if (!getClip())
        return;
    graphics.save();
    QPen pen = graphics.pen();
    pen.setColor(color);
    graphics.setPen(pen);
    graphics.setBrush(Qt::NoBrush);
    // The clip is stored in the element's coordinates and has to be mapped before it is drawn on
    // the page.
    graphics.drawPath(transform.map(toPainterPath(*getClip())));
    graphics.restore();
}

// Goes past paintElement, so neither the clip nor the filter of the element takes part.
void XComponent::paintPlain(QPainter &graphics)
{
    paintContent(graphics, false);
}

void XComponent::setTransformValues(const QTransform &values)
{
    // Takes over just the six affine values, so a projective part of the given matrix is dropped.
    transform = QTransform(values.m11(), values.m12(), values.m21(), values.m22(), values.dx(),
                           values.dy());
    updateShape();
}

void XComponent::setAntiAliasing(bool value)
{
    antiAliasing = value;
}

void XComponent::setArrowStyles(const QList<ArrowStyle> &styles)
{
    arrowStyles.clear();
    if (styles.isEmpty())
        return;
    arrowStyles.reserve(styles.size());
    // Placing changes a style, so the element owns copies and the caller's list stays as it was.
    for (const ArrowStyle &style : styles)
        arrowStyles.append(style.copy());
    // The heads must lie in the coordinates in which the outline is stroked: the element's own
    // when the transform applies to everything, the page otherwise.
    if (applyTransformAll) {
        const GeneralPath outline = getShape();
        for (ArrowStyle &style : arrowStyles)
            style.placeOn(outline);
    } else {
        const GeneralPathD outline = getTransformedShape();
        for (ArrowStyle &style : arrowStyles)
            style.placeOn(outline);
    }
}

// True just when a tile was renewed, so a caller can tell whether the element looks different now.
bool XComponent::refreshPattern()
{
    const auto *pattern = dynamic_cast<const XPatternPaintAgent *>(fillPaint.get());
    if (!pattern || !pattern->refreshPattern())
        return false;
    // A filtered rendering was made from the old tile.
    clearFilterResult();
    return true;
}

bool XComponent::isAntiAliasing() const
{
    return antiAliasing;
}

GeneralPathD XComponent::getTransformedShape()
{
    return updateShape();
}

PaintAgentPtr XComponent::getStrokePaint() const
{
    return strokePaint;
}

void XComponent::shearAbout(double shx, double shy, double px, double py)
{
    // x' = x + shx * y, y' = shy * x + y
    applyAfterTransform(aboutPoint(QTransform(1.0, shy, shx, 1.0, 0.0, 0.0), px, py));
}

void XComponent::scale(double sx, double sy)
{
    scaleAbout(sx, sy, transform.dx(), transform.dy());
}

void XComponent::flipVertical(float px, float py)
{
    applyAfterTransform(aboutPoint(QTransform::fromScale(1.0, -1.0), px, py));
}

void XComponent::setStrokeOpacity(float value)
{
    strokeOpacity = clampOpacity(value);
}

void XComponent::setStrokePaint(const PaintAgentPtr &paint)
{
    strokePaint = paint;
}

// fireChanged calls this on each live listener; it has no effect unless a type overrides it.
void XComponent::elementChanged(const XComponentPtr &element)
{
    Q_UNUSED(element);
}

void XComponent::setClip(const std::optional<GeneralPath> &newClip)
{
    storeClip(newClip);
    clearFilterResult();
}

// No value stands for the identity transform.
void XComponent::setTransform(const std::optional<QTransform> &newTransform)
{
    transform = newTransform ? *newTransform : QTransform();
    updateShape();
}

void XComponent::setApplyTransformAll(bool value)
{
    applyTransformAll = value;
}

// Tight bounds in the element's own coordinates: a curve counts by where it runs, not by its
// control points.
QRectF XComponent::getLocalBounds2D() const
{
    return getShape().getTightBounds();
}

bool XComponent::isApplyTransformAll() const
{
    return applyTransformAll;
}

bool XComponent::hasFillPaint() const
{
    return fillPaint != nullptr;
}

// Widened to at least 4 each way so that thin elements can be hit. A level line at y = 20 has
// height 0 and gets the box from y = 18 to y = 22.
QRect XComponent::getHitBounds()
{
    QRect bounds = getTransformedShape().getTightBounds().toAlignedRect();
    if (bounds.width() < 4)
        bounds = QRect(bounds.x() - 2, bounds.y(), 4, bounds.height());
    if (bounds.height() < 4)
        bounds = QRect(bounds.x(), bounds.y() - 2, bounds.width(), 4);
    return bounds;
}

QRect XComponent::getRepaintBounds()
{
    if (hasFilterEffect()) {
        // The region and, when it reaches beyond it, the drawn rendering.
        const QRectF drawn = getFilterImageBounds();
        const QRectF region = getPaintedFilterRegion();
        // The rendering may reach past the region, and repainting the region alone would leave its
        // edges behind. When no rendering is held, its bounds are empty and the region stands
        // alone.
        return (drawn.isEmpty() ? region : region.united(drawn)).toAlignedRect().adjusted(-10, -10, 10, 10);
    }
    // Hit bounds (10, 10, 20, 4) grow to (5, 5, 30, 14).
    return getHitBounds().adjusted(-5, -5, 5, 5);
}

PaintAgentPtr XComponent::getFillPaint() const
{
    return fillPaint;
}

void XComponent::dispose()
{
    // From here on paintElement and paintWithFilter return at once, so the missing paints and line
    // style are not reached through them.
    disposed = true;
    transform = QTransform();
    arrowStyles.clear();
    filter.reset();
    hasFilter = false;
    strokePaint.reset();
    fillPaint.reset();
    lineStyle.reset();
    // The qualified name runs this class's version even where a derived type overrides
    // clearFilterResult.
    XComponent::clearFilterResult();
}

// Drops the image, its offset and a remembered failure together, so the next paint evaluates the
// filter afresh.
void XComponent::clearFilterResult()
{
    filterState.reset();
}

void XComponent::updateNodes()
{
}

void XComponent::invalidateRendering()
{
    clearFilterResult();
    updateShape();
}

void XComponent::prepareForPaint(QPainter &graphics)
{
    Q_UNUSED(graphics);
}

bool XComponent::hasSeparateTransform() const
{
    return false;
}

// The shared empty list lets callers loop over the members of an element without asking whether it
// is a group. The reference must not be used to add members.
const XComponentList &XComponent::getChildren() const
{
    static const XComponentList none;
    return none;
}

void XComponent::setChildren(const XComponentList &children)
{
    Q_UNUSED(children);
}

// --- Plain operations -----------------------------------------------------------------

void XComponent::setId(const QString &newId)
{
    // An empty id is ignored, so the element keeps the one it has.
    if (!newId.isEmpty())
        id = newId;
}

namespace {

const QString &noText()
{
    static const QString none;
    return none;
}

} // namespace

// Allocates the record with the first text that needs it; until then the getters answer with
// defaults.
XComponent::RareTexts &XComponent::rareTexts()
{
    if (!texts)
        texts = std::make_unique<RareTexts>();
    return *texts;
}

const QString &XComponent::getTooltip() const
{
    return texts ? texts->tooltip : noText();
}

void XComponent::setTooltip(const QString &text)
{
    // Empty text does not create a record, but is written into an existing one to erase what was
    // there. setReservedText follows the same rule.
    if (texts || !text.isEmpty())
        rareTexts().tooltip = text;
}

const QString &XComponent::getLink() const
{
    return texts ? texts->link : noText();
}

QString XComponent::getLinkTarget() const
{
    // A null target reads as "new", while an empty but non-null one is returned as it is.
    return !texts || texts->linkTarget.isNull() ? QStringLiteral("new") : texts->linkTarget;
}

void XComponent::setLink(const QString &address, const QString &target)
{
    // These values are what the getters answer without a record, so none is made. With a record
    // they are written, which is how an old link is removed.
    if (!texts && address.isEmpty() && target == QLatin1String("new"))
        return;
    rareTexts().link = address;
    rareTexts().linkTarget = target;
}

const QString &XComponent::getReservedText() const
{
    return texts ? texts->reservedText : noText();
}

void XComponent::setReservedText(const QString &text)
{
    if (texts || !text.isEmpty())
        rareTexts().reservedText = text;
}

const QList<QPointF> &XComponent::getNodePoints() const
{
    static const QList<QPointF> none;
    return nodes ? nodes->points : none;
}

const QList<int> &XComponent::getNodeKinds() const
{
    static const QList<int> none;
    return nodes ? nodes->kinds : none;
}

void XComponent::setNodes(const QList<QPointF> &points, const QList<int> &kinds)
{
    // Two empty lists free the record. Otherwise both are stored as given, without comparing their
    // lengths, so callers must pass one kind for each point.
    if (points.isEmpty() && kinds.isEmpty()) {
        nodes.reset();
        return;
    }
    if (!nodes)
        nodes = std::make_unique<Nodes>();
    nodes->points = points;
    nodes->kinds = kinds;
}

// The reference points into the stored clip and ends with the next storeClip or setClip; take a
// copy to keep the clip longer.
const std::optional<GeneralPath> &XComponent::getClip() const
{
    static const std::optional<GeneralPath> none;
    return clip ? *clip : none;
}

void XComponent::storeClip(const std::optional<GeneralPath> &newClip)
{
    // The copy is made before the old clip goes: newClip may be it.
    clip = newClip ? std::make_unique<const std::optional<GeneralPath>>(newClip) : nullptr;
}

// hasFilter says that a filter object is present, even an empty one, while hasFilterEffect also
// asks for content. Painting goes by the latter.
void XComponent::setFilter(const FilterDefinitionPtr &newFilter)
{
    filter = newFilter;
    hasFilter = filter != nullptr;
    clearFilterResult();
}

bool XComponent::hasFilterEffect() const
{
    return filter && !filter->isEmpty();
}

// The outline to exclude is given in the element's own coordinates. Without a clip the whole shape
// is the starting area, and repeated calls take away more each time.
void XComponent::excludeFromClip(const QPainterPath &outline)
{
    const QPainterPath current = getClip() ? toPainterPath(*getClip()) : toPainterPath(getShape());
    setClip(areaToGeneralPath(areaMinus(current, outline)));
}

// Null works differently for the arguments: a null paint removes the paint, a null line style
// leaves the present one in place.
void XComponent::applyStyle(const PaintAgentPtr &newStrokePaint, const PaintAgentPtr &newFillPaint,
                            const GenericStrokePtr &newLineStyle)
{
    setStrokePaint(newStrokePaint);
    setFillPaint(newFillPaint);
    setLineStyle(newLineStyle);
}

void XComponent::addFilterPrimitive(const FilterParamPtr &primitive)
{
    if (!primitive)
        return;
    // copyAttributesTo hands the same filter object to other elements, so the change is made on a
    // copy and theirs stays as it is.
    FilterDefinitionPtr next = filter ? filter->copy() : std::make_shared<FilterDefinition>();
    next->getPrimitives().append(primitive);
    filter = next;
    hasFilter = true;
    clearFilterResult();
}

void XComponent::removeFilterPrimitive(const FilterParamPtr &primitive)
{
    if (filter) {
        // Changed on a copy for the same reason as in addFilterPrimitive. When the last primitive
        // goes, the filter goes too, so hasFilter turns false.
        FilterDefinitionPtr next = filter->copy();
        next->getPrimitives().removeOne(primitive);
        filter = next;
        if (next->isEmpty()) {
            filterState.reset();
            filter.reset();
            hasFilter = false;
        }
    }
    clearFilterResult();
}

QRectF XComponent::getPaintedFilterRegion()
{
    if (!filter)
        return {};
    // Here the region is computed in own coordinates and mapped. mapRect gives the upright box
    // around the result, so a 10 x 10 region turned by 45 degrees becomes about 14.1 x 14.1.
    if (applyTransformAll)
        return transform.mapRect(filter->getFilterRegion(true, *this));
    return filter->getFilterRegion(false, *this);
}

// Puts r after the current transform, so r works in page coordinates and successive operations
// take effect in the order of the calls. TransformUtil::preConcatenate changes transform in place.
void XComponent::applyAfterTransform(const QTransform &r)
{
    TransformUtil::preConcatenate(transform, r);
    updateShape();
}

// --- Change notification ------------------------------------------------------------

void XComponent::addChangeListener(const XComponentPtr &listener)
{
    // Held weakly, so listening does not keep an element alive. Adding one twice makes two entries
    // and two calls.
    if (listener)
        changeListeners.push_back(listener);
}

void XComponent::removeChangeListener(const XComponentPtr &listener)
{
    // Takes out each entry of the listener and, on the way, those whose element is gone.
    std::erase_if(changeListeners, [&](const std::weak_ptr<XComponent> &held) {
        const XComponentPtr live = held.lock();
        return !live || live == listener;
    });
}

bool XComponent::hasChangeListeners() const
{
    return std::any_of(changeListeners.begin(), changeListeners.end(),
                       [](const std::weak_ptr<XComponent> &held) { return !held.expired(); });
}

// Tells the live listeners, the last added first. One that is removed during the round is still
// told if it is alive, because the round runs over a copy.
void XComponent::fireChanged()
{
    if (changeListeners.empty())
        return;
    // Null when no shared_ptr owns this element, for example while it is being constructed; the
    // listeners then receive null.
    const XComponentPtr self = weak_from_this().lock();
    // The listeners as they stand now: one may change the list while it is told.
    const std::vector<std::weak_ptr<XComponent>> listeners = changeListeners;
    for (auto it = listeners.rbegin(); it != listeners.rend(); ++it) {
        if (const XComponentPtr listener = it->lock())
            listener->elementChanged(self);
    }
    std::erase_if(changeListeners, [](const std::weak_ptr<XComponent> &held) { return held.expired(); });
}

// --- Painting ----------------------------------------------------------------------

void XComponent::paintElement(XComponent &element, QPainter &graphics, bool flag)
{
    if (element.disposed)
        return;
    // Remembered before painting, so save and restore stay paired even if painting changes the
    // clip.
    const bool clipped = element.getClip().has_value();
    if (clipped) {
        graphics.save();
        // Intersecting keeps a clip already set on the painter in force; replacing it would let
        // the element paint outside.
        graphics.setClipPath(element.transform.map(toPainterPath(*element.getClip())),
                             Qt::IntersectClip);
    }
    // Exceptions end here, so one failing element does not stop the rest of the page and the
    // restore below is reached.
    try {
        if (element.hasFilterEffect())
            paintWithFilter(element, graphics);
        else
            element.paintContent(graphics, flag);
    } catch (const std::exception &e) {
        qWarning("Painting element %s failed: %s", qUtf8Printable(element.id), e.what());
    } catch (...) {
        qWarning("Painting element %s failed.", qUtf8Printable(element.id));
    }
    if (clipped)
        graphics.restore();
}

void XComponent::paintWithFilter(XComponent &element, QPainter &graphics)
{
    if (element.disposed)
        return;
    const QPainter::RenderHints savedHints = graphics.renderHints();
    try {
        // Refreshing comes before the cache is read, because a renewed tile clears the rendering
        // made from the old one.
        if (element.isPatternDirty())
            element.refreshPattern();
        // Held here while it is drawn: the budget may drop it meanwhile.
        std::shared_ptr<const QImage> rendering =
            element.filterState ? element.filterState->image.get() : nullptr;
        // A rendering is made when none is held, be it never made, cleared or dropped for the
        // budget, unless the last attempt failed on the same inputs.
        if (!rendering && !element.filterFailureHolds()) {
            element.updateFilterResult();
            rendering = element.filterState ? element.filterState->image.get() : nullptr;
        }
        if (rendering) {
            // Both sides must be below the limit: 300 x 399 is smoothed, 300 x 400 keeps the
            // painter's own setting.
            if (rendering->width() < SMOOTH_RENDERING_LIMIT
                && rendering->height() < SMOOTH_RENDERING_LIMIT)
                graphics.setRenderHint(QPainter::SmoothPixmapTransform, true);
            const QPointF at = element.getPaintedFilterRegion().topLeft() + element.filterState->imageOffset;
            graphics.drawImage(QPointF(nearWhole(at.x()), nearWhole(at.y())), *rendering);
        } else if (element.filterState && element.filterState->failure == FilterRendering::Status::Refused) {
            // A refused filter falls back to the plain content; after another failure nothing is
            // drawn.
            element.paintContent(graphics, false);
        }
    } catch (const std::exception &e) {
        qWarning("Painting element %s failed: %s", qUtf8Printable(element.id), e.what());
    } catch (...) {
        qWarning("Painting element %s failed.", qUtf8Printable(element.id));
    }
    // Reached after an exception as well, so smoothing switched on for this image does not leak
    // into the next element.
    restoreRenderHints(graphics, savedHints);
}

// --- Cutting and stretching ------------------------------------------------------------

XComponentPtr XComponent::splitByClip(const XComponentPtr &element, const QPainterPath &cutter,
                                      XComponentList *collector, const PaintAgentPtr &fillPaint,
                                      bool setOpacity, float opacity)
{
    // Cuts by clipping instead of reshaping: the clones keep their full content and just their
    // clips differ. With the right 30 of a 100 wide image cut off, the result shows 70 and the
    // collected piece 30.
    if (!element)
        return {};
    bool invertible = false;
    // Clips are kept in own coordinates, so the page areas must be mapped back. Without an inverse
    // the answer is null and nothing is collected.
    const QTransform inverse = element->getTransform().inverted(&invertible);
    if (!invertible)
        return {};
    // Starting from an existing clip makes repeated cuts add up.
    const QPainterPath outline = element->getClip()
        ? element->getTransform().map(toPainterPath(*element->getClip()))
        : toPainterPath(element->getTransformedShape());

    XComponentPtr result;
    const QPainterPath remaining = areaMinus(outline, cutter);
    // When nothing remains the result stays null, which cutGroup takes as a member to leave out.
    if (!isEmptyArea(remaining)) {
        result = element->clone();
        result->setClip(areaToGeneralPath(inverse.map(remaining)));
    }
    if (collector) {
        const QPainterPath removed = areaWithin(outline, cutter);
        if (!isEmptyArea(removed)) {
            XComponentPtr piece = element->clone();
            piece->setClip(areaToGeneralPath(inverse.map(removed)));
            giveRemovedLook(*piece, fillPaint, setOpacity, opacity);
            collector->append(piece);
        }
    }
    return result;
}

XComponentPtr XComponent::cutElement(const XComponentPtr &element, const QPainterPath &cutter,
                                     XComponentList *collector, const PaintAgentPtr &fillPaint,
                                     bool setOpacity, float opacity, bool force)
{
    if (!element)
        return {};
    const QString type = element->getTypeName();
    const bool image = type == IMAGE_TYPE;
    // Locked elements come back untouched, except images and forced ones. Group members are cut
    // with force false below, so a locked member of a forced group stays whole unless it is an
    // image.
    if (element->isLocked() && !image && !force)
        return element;
    if (!cutterTouches(*element, cutter))
        return element;
    if (type == GROUP_TYPE) {
        return cutGroup(element, [&](const XComponentPtr &child) {
            return cutElement(child, cutter, collector, fillPaint, setOpacity, opacity, false);
        });
    }
    if (image)
        return splitByClip(element, cutter, collector, fillPaint, setOpacity, opacity);
    if (!XGenerator::getGenerator(SHAPE_TYPE))
        return element;

    // The shift and the changed stroke control go to a clone, as the element may still come back
    // unchanged.
    XComponentPtr work = element->clone();
    if (work->getStrokeControl() != STROKE_PRECISE) {
        // Normalised strokes are drawn on pixel centres; the pieces are
        // stroked precisely and moved there, so they paint where it did.
        work->translate(0.5, 0.5);
        work->setStrokeControl(STROKE_PRECISE);
    }
    bool invertible = false;
    const QTransform inverse = work->getTransform().inverted(&invertible);
    if (!invertible)
        return element;
    // The cutter is brought into own coordinates, so the pieces can keep the transform and, with
    // it, the way their stroke is scaled.
    const QPainterPath localCutter = inverse.map(cutter);
    const QPainterPath outline = toPainterPath(work->getShape());

    XComponentPtr result;
    const QPainterPath remaining = areaMinus(outline, localCutter);
    if (!isEmptyArea(remaining))
        result = makeCutPiece(*work, remaining);
    // Without a collector the removed part is not worked out at all.
    if (collector) {
        const QPainterPath removed = areaWithin(outline, localCutter);
        if (!isEmptyArea(removed)) {
            if (XComponentPtr piece = makeCutPiece(*work, removed)) {
                giveRemovedLook(*piece, fillPaint, setOpacity, opacity);
                collector->append(piece);
            }
        }
    }
    return result;
}

XComponentPtr XComponent::cutElementDeep(const XComponentPtr &element, const QPainterPath &cutter,
                                         XComponentList *collector, const PaintAgentPtr &fillPaint,
                                         bool setOpacity, float opacity, bool cutFill,
                                         bool cutOutline, const PaintAgentPtr &outlinePaint)
{
    // Takes a shape apart into its fill and its stroked outline, each of which may be cut or kept,
    // and answers with the parts that remain. Images, texts and groups take the other paths first.
    if (!element)
        return {};
    const QString type = element->getTypeName();
    const bool image = type == IMAGE_TYPE;
    if (element->isLocked() && !image)
        return element;
    if (!cutterTouches(*element, cutter))
        return element;
    if (type == GROUP_TYPE) {
        return cutGroup(element, [&](const XComponentPtr &child) {
            return cutElementDeep(child, cutter, collector, fillPaint, setOpacity, opacity,
                                  cutFill, cutOutline, outlinePaint);
        });
    }
    if (image)
        return splitByClip(element, cutter, collector, fillPaint, setOpacity, opacity);
    if (type == TEXT_TYPE || type == TEXT_ART_TYPE)
        return cutElement(element, cutter, collector, fillPaint, setOpacity, opacity, false);

    const PaintAgentPtr ownFill = element->getFillPaint();
    // Without a line style there is no outline to paint, so its paint does not count.
    const PaintAgentPtr ownOutline = element->getLineStyle() ? element->getStrokePaint()
                                                             : PaintAgentPtr();
    if ((!ownFill && !ownOutline) || !XGenerator::getGenerator(SHAPE_TYPE))
        return element;

    XComponentList remaining;
    auto cutPart = [&](const QPainterPath &area, bool cut, const PaintAgentPtr &paint,
                       float partOpacity, const PaintAgentPtr &removedPaint) {
        // A part that is not to be cut still becomes a piece, because the answer replaces the
        // whole element.
        if (!cut) {
            if (!isEmptyArea(area)) {
                if (XComponentPtr piece = makeDeepPiece(*element, area, paint, partOpacity))
                    remaining.append(piece);
            }
            return;
        }
        const QPainterPath rest = areaMinus(area, cutter);
        if (!isEmptyArea(rest)) {
            if (XComponentPtr piece = makeDeepPiece(*element, rest, paint, partOpacity))
                remaining.append(piece);
        }
        if (!collector)
            return;
        const QPainterPath removed = areaWithin(area, cutter);
        if (!isEmptyArea(removed)) {
            if (XComponentPtr piece = makeDeepPiece(*element, removed, paint, partOpacity)) {
                giveRemovedLook(*piece, removedPaint, setOpacity, opacity);
                collector->append(piece);
            }
        }
    };
    // The fill goes first, so it precedes the outline in the list that becomes the group.
    if (ownFill)
        cutPart(toPainterPath(element->getTransformedShape()), cutFill, ownFill,
                element->getFillOpacity(), fillPaint);
    if (ownOutline)
        cutPart(strokedOutlineArea(*element), cutOutline, ownOutline,
                element->getStrokeOpacity(), outlinePaint ? outlinePaint : fillPaint);

    if (remaining.isEmpty())
        return {};
    // A lone piece needs no group around it.
    if (remaining.size() == 1)
        return remaining.first();
    XComponentPtr group = XGenerator::findGenerator(GROUP_TYPE);
    if (!group)
        return remaining.first();
    // The pieces took the other attributes from the element in makeDeepPiece, so the group gets
    // just depth, visibility and members.
    group->setDepth(element->getDepth());
    group->setVisible(element->isVisible());
    group->setChildren(remaining);
    return group;
}

void XComponent::stretchElement(const XComponentPtr &element, const QRectF &fromBounds,
                                const QRectF &toBounds)
{
    if (!element)
        return;
    // Just the sizes are compared, and both must differ by less than 1: going from 100 x 50 to
    // 100.5 x 50.9 does nothing, nor does a pure move.
    if (std::abs(fromBounds.width() - toBounds.width()) < 1.0
        && std::abs(fromBounds.height() - toBounds.height()) < 1.0)
        return;
    const QString type = element->getTypeName();
    if (type == GROUP_TYPE) {
        // Members are stretched with the group's rectangles, not their own, so they keep their
        // places relative to one another.
        const XComponentList members = element->getChildren();
        for (const XComponentPtr &child : members)
            stretchElement(child, fromBounds, toBounds);
        return;
    }
    if (type != SHAPE_TYPE)
        return;
    bool invertible = false;
    const QTransform inverse = element->getTransform().inverted(&invertible);
    if (!invertible)
        return;
    // Page points map from the old bounds to the new: x' = to.x + (x - from.x) * sx.
    const double sx = fromBounds.width() > 0.0 ? toBounds.width() / fromBounds.width() : 1.0;
    // A flat source has no height to scale, so the factor 1 just moves it and avoids a division by
    // zero. The width is handled the same way.
    const double sy = fromBounds.height() > 0.0 ? toBounds.height() / fromBounds.height() : 1.0;
    // From x = 10, width 100 to x = 20, width 200: sx is 2 and the offset 20 - 10 * 2 = 0, so 10
    // goes to 20 and 110 to 220.
    QTransform stretch(sx, 0.0, 0.0, sy, toBounds.x() - fromBounds.x() * sx,
                       toBounds.y() - fromBounds.y() * sy);
    // Then back into the element's own coordinates.
    TransformUtil::preConcatenate(stretch, inverse);
    // The page outline is stretched and mapped back, while the transform stays the same. The
    // stretch therefore changes the geometry but not the scale of the stroke.
    element->setShape(GeneralPath::transformedFrom(element->getTransformedShape(), stretch));
}

namespace {

void warpElement(const XComponentPtr &element, const EnvelopeWarp &warp)
{
    if (!element)
        return;
    const QString type = element->getTypeName();
    if (type == GROUP_TYPE) {
        const XComponentList members = element->getChildren();
        for (const XComponentPtr &child : members)
            warpElement(child, warp);
        // The members have changed, so a filter rendering of the group as a whole is out of date.
        element->invalidateRendering();
        return;
    }
    if (type != SHAPE_TYPE)
        return;
    const GeneralPathD page = element->getTransformedShape();
    GeneralPathD warped(page.getWindingRule());
    // Just end and control points are mapped and the segment types stay, so a straight line
    // remains straight between its moved ends.
    for (const GeneralPathD::Segment &segment : page) {
        std::array<QPointF, 3> p{};
        for (int k = 0; k < segment.pointCount; ++k)
            p[std::size_t(k)] = warp.map(segment.points[std::size_t(k)]);
        switch (segment.type) {
        case GeneralPathD::SEG_MOVETO: warped.moveTo(p[0]); break;
        case GeneralPathD::SEG_LINETO: warped.lineTo(p[0]); break;
        case GeneralPathD::SEG_QUADTO: warped.quadTo(p[0], p[1]); break;
        case GeneralPathD::SEG_CUBICTO: warped.curveTo(p[0], p[1], p[2]); break;
        case GeneralPathD::SEG_CLOSE: warped.closePath(); break;
        default: break;
        }
    }
    bool invertible = false;
    const QTransform inverse = element->getTransform().inverted(&invertible);
    // With an inverse the result returns to own coordinates and the transform is kept. Otherwise
    // the page outline itself becomes the shape under an identity transform.
    if (invertible) {
        element->setShape(GeneralPath::transformedFrom(warped, inverse));
    } else {
        element->setTransform(std::nullopt);
        element->setShape(GeneralPath(warped));
    }
    element->invalidateRendering();
}

} // namespace

void XComponent::stretch(const XComponentPtr &element, const QList<QPoint> &points, const QPoint &upperLeft,
                         const QPoint &lowerRight, int kind)
{
    // Built once for the element and its nested members, so they bend in the same envelope;
    // invalid input leaves the element as it is.
    const EnvelopeWarp warp(points, upperLeft, lowerRight, kind);
    if (warp.isValid())
        warpElement(element, warp);
}

// --- Feedback -------------------------------------------------------------------

void XComponent::drawOutlineXor(XorOverlay &overlay, XComponent &element)
{
    const QColor colour = overlay.getXorColor();
    // The line style can be null after dispose, hence the plain pen of width 1.
    QPen pen = element.lineStyle ? element.lineStyle->createPen(colour)
                                 : QPen(QBrush(colour), 1.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    // QPen starts with a miter limit of 2, which would cut off sharp corners much earlier.
    if (!element.lineStyle)
        pen.setMiterLimit(10.0);
    overlay.toggleShape(element.getTransformedShape().toPainterPath(), colour, pen);
}
