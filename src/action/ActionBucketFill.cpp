/*
 * Fills the region under a click, either by repainting an existing element or by adding a new
 * shape without an outline. A press collects the elements containing the point, topmost first; one
 * hit goes to fillSingle, several to intersectSections. Both subtract the surrounding elements and
 * end in refillElement or placeSection, which record the edit. Which one is chosen depends on
 * pointer identity: subtractNeighbours hands back the very element it was given when nothing
 * bounds it. Sections made here carry the lazy area mark, by which later clicks recognise them and
 * neighbour searches leave them out.
 */
#include "action/ActionBucketFill.h"

#include "action/ReferenceSpace.h"
#include "action/configurer/BucketFillEditor.h"
#include "action/configurer/ObjectConfigurerRegistry.h"
#include "action/configurer/ToolEditorRegistry.h"
#include "config/UIResources.h"
#include "gui/CMouseEvent.h"
#include "gui/CanvasPanel.h"
#include "stroke/BasicStrokeParam.h"
#include "stroke/GenericStroke.h"
#include "util/AreaPath.h"
#include "util/AreaUtil.h"
#include "xcomponent/XComponent.h"
#include "xcomponent/XCompound.h"
#include "xcomponent/XShape.h"
#include "xundo/UndoAtomCreate.h"
#include "xundo/UndoAtomDelete.h"
#include "xundo/UndoAtomFillPaint.h"

#include <QPainterPath>
#include <QPixmap>
#include <QRectF>
#include <QTransform>

#include <algorithm>
#include <functional>

namespace {

// Outlines narrower than this are cut out with mitre joins of this limit,
// so that thin bands close at their corners.
constexpr float narrowWidth = 2.0f;
constexpr float narrowMiterLimit = 3.0f;
// Regions that differ by less than this (or by this share of their area,
// when that is more) are the same region.
constexpr double sameRegionTolerance = 0.01;
constexpr double sameRegionShare = 1e-6;

QString textType()
{
    return QStringLiteral("Text");
}

bool isGroup(const XComponent &element)
{
    return element.getTypeName() == XCompound::typeName();
}

bool isFilled(const XComponent &element)
{
    return element.getFillPaint() || element.hasBackgroundFill();
}

bool isTiny(const QRectF &bounds)
{
    return bounds.width() <= 1.0 && bounds.height() <= 1.0;
}

// The page rectangle in which elements meet the element: its hit bounds,
// widened for the half unit by which a working copy may stand apart.
QRect reachOf(XComponent &element)
{
    // The rectangle holds whole numbers, so half a unit needs a full unit on each side: bounds
    // from x 10 with width 20 become x 9 with width 22.
    return element.getHitBounds().adjusted(-1, -1, 1, 1);
}

// The element as its region and band are taken: itself when it strokes
// precisely; otherwise a copy moved onto the pixel centres and stroked
// precisely, where it is painted. The element itself is never changed.
XComponentPtr workingCopy(const XComponentPtr &element)
{
    // The result can be the element itself, so callers may only read from it or clone it, never
    // change it.
    if (element->getStrokeControl() == XComponent::STROKE_PRECISE)
        return element;
    XComponentPtr work = element->clone();
    work->translate(0.5, 0.5);
    work->setStrokeControl(XComponent::STROKE_PRECISE);
    return work;
}

QPainterPath regionOf(XComponent &work)
{
    return work.getTransformedShape().toPainterPath();
}

// The band the element's outline covers, without dashes; for a narrow
// outline, with mitre joins of a small limit when `narrowMitre`.
QPainterPath bandOf(XComponent &work, bool narrowMitre)
{
    const GenericStrokePtr &own = work.getLineStyle() ? work.getLineStyle() : XComponent::defaultLineStyle();
    const float width = own->getLineWidth();
    // A width of 1.5 gets mitre joins with limit 3 here, while a width of 2 keeps the element's
    // own join and limit.
    const bool narrow = narrowMitre && width < narrowWidth;
    const GenericStroke stroke(BasicStrokeParam(width, own->getEndCap(),
                                                narrow ? GenericStroke::JOIN_MITER : own->getLineJoin(),
                                                narrow ? narrowMiterLimit : own->getMiterLimit()));
    // With the flag set, the stroke is made in the element's own space and then transformed, so a
    // width of 4 under a scale of 2 covers 8 page units. Otherwise the outline is transformed
    // first and the band stays 4 wide.
    if (work.isApplyTransformAll())
        return work.getTransform().map(stroke.createStrokedShape(work.getShape().toPainterPath()));
    return stroke.createStrokedShape(regionOf(work));
}

// The region less the outline band, when the element draws an outline.
QPainterPath reducedRegionOf(XComponent &work, bool narrowMitre)
{
    const QPainterPath region = regionOf(work);
    if (!work.getStrokePaint())
        return region;
    // A stroke centred on the outline covers it to both sides, so a 100 by 100 square with an
    // outline of width 4 keeps an interior of 96 by 96.
    return AreaUtil::subtract(region, bandOf(work, narrowMitre));
}

// The region with the outline band, when the element draws an outline.
QPainterPath coverOf(XComponent &work)
{
    const QPainterPath region = regionOf(work);
    if (!work.getStrokePaint())
        return region;
    // The outer half of the band counts too, so that a fill next to this element stops at the
    // outside edge of its outline.
    return AreaUtil::unite(region, bandOf(work, false));
}

// A new element for the page region, in the coordinates of `work`: a copy of
// a text element, otherwise a shape with its style and no outline. Null when
// the region cannot be expressed there.
XComponentPtr sectionLike(const XComponentPtr &work, const QPainterPath &region)
{
    bool invertible = false;
    const QTransform inverse = work->getTransform().inverted(&invertible);
    // A transform that flattens the element, such as a scale of 0 in x, cannot be undone, so no
    // outline in its coordinates exists.
    if (!invertible)
        return nullptr;
    // The region is in page coordinates, but the new element applies the transform again. Mapping
    // back first cancels that: under a scale of 2, page x 20 is stored as 10 and drawn at 20.
    const GeneralPath outline = AreaPath::toGeneralPath(inverse.map(region), GeneralPath::WIND_NON_ZERO);
    if (work->getTypeName() == textType()) {
        XComponentPtr copy = work->clone();
        copy->setShape(outline);
        copy->setDepth(work->getDepth());
        return copy;
    }
    std::shared_ptr<XShape> shape = ReferenceSpace::newShapeLike(*work, outline);
    if (shape)
        shape->setStrokePaint(nullptr);
    return shape;
}

// Visits the elements from the topmost down, members of groups (whose hit
// bounds meet `reach`) in place of the groups, until `visit` answers false;
// locked ones are passed over unless they are among `hits` (a locked member
// of a group may be hit). False when the visit was ended.
bool scanDown(const XComponentList &list, const QRect &reach, const XComponentList &hits,
              const std::function<bool(const XComponentPtr &)> &visit)
{
    for (qsizetype i = list.size() - 1; i >= 0; --i) {
        const XComponentPtr &element = list.at(i);
        if (!element || (element->isLocked() && !hits.contains(element)))
            continue;
        if (isGroup(*element)) {
            // A false answer from a nested scan is passed up through each enclosing group, so it
            // ends the whole visit and not just the group's part.
            if (element->getHitBounds().intersects(reach) && !scanDown(element->getChildren(), reach, hits, visit))
                return false;
        } else if (!visit(element)) {
            return false;
        }
    }
    return true;
}

} // namespace

QString ActionBucketFill::key()
{
    return QStringLiteral("BucketFill");
}

QString ActionBucketFill::cursorName()
{
    return QStringLiteral("Section Fill");
}

QString ActionBucketFill::editName()
{
    return QStringLiteral("Section Fill");
}

QPoint ActionBucketFill::cursorHotSpot()
{
    return {27, 24};
}

ActionBucketFill::ActionBucketFill()
    : sectionCursor(QPixmap(QStringLiteral(":/icons/sectionFillCursor.png")), cursorHotSpot().x(),
                    cursorHotSpot().y())
{
}

QString ActionBucketFill::getDescription() const
{
    return UIResources::getActionDescription(key()).value_or(key());
}

void ActionBucketFill::setAlpha(float alpha)
{
    sectionAlpha = alpha;
}

void ActionBucketFill::setPaintAgent(const PaintAgentPtr &paint)
{
    sectionPaint = paint;
}

void ActionBucketFill::activate(CanvasPanel *canvas, UndoManager *undoManager)
{
    if (!ToolEditorRegistry::getEditor(key()))
        ToolEditorRegistry::registerEditor(BucketFillEditor::getInstance(), key());
    AbstractPaintAction::activate(canvas, undoManager);
    ObjectConfigurerRegistry::hide();
    if (canvas)
        canvas->setCursor(sectionCursor);
}

void ActionBucketFill::deactivate()
{
    // The cursor is reset before the base deactivation, so this does not depend on whether the
    // base still keeps the canvas afterwards.
    if (CanvasPanel *canvas = getCanvas())
        canvas->unsetCursor();
    AbstractPaintAction::deactivate();
}

// The press does the whole job, so the release is overridden to do nothing.
void ActionBucketFill::mouseReleased(const CMouseEvent &) {}

void ActionBucketFill::mousePressed(const CMouseEvent &event)
{
    CanvasPanel *canvas = getCanvas();
    if (!canvas)
        return;
    if (!isFirstButton(event)) {
        pickTopmost(event, true);
        return;
    }
    const QPointF point(event.getX(), event.getY());
    // A copy: a deleted section leaves the list while it is scanned.
    const XComponentList objects = canvas->getPaintList();
    XComponentList hits;
    // Walking from the end puts the topmost hit first and the lowest last in the list.
    // intersectSections and collectNeighbours rely on that order.
    for (qsizetype i = objects.size() - 1; i >= 0; --i) {
        const XComponentPtr &element = objects.at(i);
        if (!element || element->isLocked())
            continue;
        const int result = collectHit(point, hits, element);
        // A filled element hides what lies below it, so nothing further down can shape the
        // section. It has already been added and becomes the last hit. With an unfilled circle
        // over a filled square over another square, the hits are the circle and the first square.
        if (result == 0)
            break;
        if (result == 1)
            return;
    }
    if (hits.size() == 1)
        fillSingle(hits.first());
    else if (hits.size() > 1)
        intersectSections(hits);
}

int ActionBucketFill::collectHit(const QPointF &point, XComponentList &hits, const XComponentPtr &element)
{
    if (!element)
        return -1;
    if (isGroup(*element)) {
        const XComponentList children = element->getChildren();
        for (qsizetype i = children.size() - 1; i >= 0; --i) {
            const int result = collectHit(point, hits, children.at(i));
            if (result == 0 || result == 1)
                return result;
        }
        return -1;
    }
    // The bounds are tested first, so the transformed shape is only asked for when the point lies
    // within them.
    if (!QRectF(element->getHitBounds()).contains(point) || !element->getTransformedShape().contains(point))
        return -1;
    // The element is added before its fill is looked at, because a filled one ends the scan but
    // still takes part in the section.
    hits.append(element);
    if (isFilled(*element))
        return 0;
    if (!element->isLazyArea())
        return -1;
    if (!sectionPaint)
        return deleteSection(element);
    refillElement(element);
    if (CanvasPanel *canvas = getCanvas())
        canvas->repaintObject(QRectF(element->getRepaintBounds()));
    return 1;
}

int ActionBucketFill::deleteSection(const XComponentPtr &element)
{
    CanvasPanel *canvas = getCanvas();
    if (!canvas)
        return -1;
    element->invalidateRendering();
    // The area is read before the removal and repainted after it, so the place the section leaves
    // is drawn again without it.
    const QRectF area(element->getRepaintBounds());
    const int index = canvas->removeObject(element);
    if (index < 0)
        return -1;
    auto record = std::make_shared<UndoAtomDelete>(index, getCurrentPage(), element);
    record->setPresentationName(QStringLiteral("Delete"));
    recordEdit(record);
    canvas->repaintObject(area);
    return 1;
}

XComponentList ActionBucketFill::collectNeighboursOfOne(const XComponentPtr &element) const
{
    XComponentList neighbours;
    CanvasPanel *canvas = getCanvas();
    if (!canvas || !element)
        return neighbours;
    const QRect reach = reachOf(*element);
    // The element is passed as a hit so that the scan reaches it even when it is a locked member
    // of a group; otherwise the test that ends the scan at it would never run.
    scanDown(canvas->getPaintList(), reach, {element}, [&](const XComponentPtr &other) {
        // A filled element hides what is below, so the scan ends there. Through an unfilled one
        // the lower elements show, and they bound the section as well.
        if (other == element)
            return !isFilled(*element);
        // Sections made earlier are no boundaries; counting them would cut their areas out of the
        // new fill.
        if (!other->isLazyArea() && other->getHitBounds().intersects(reach))
            neighbours.append(other);
        return true;
    });
    return neighbours;
}

XComponentList ActionBucketFill::collectNeighbours(const XComponentPtr &section, const XComponentList &hits) const
{
    XComponentList neighbours;
    CanvasPanel *canvas = getCanvas();
    if (!canvas || !section || hits.isEmpty())
        return neighbours;
    const XComponentPtr &lowest = hits.last();
    const QRect reach = reachOf(*section);
    scanDown(canvas->getPaintList(), reach, hits, [&](const XComponentPtr &other) {
        // This matches only when the topmost hit itself serves as the section. A newly made
        // section is not on the page yet, so the scan never meets it.
        if (other == section)
            return !isFilled(*other) && other != lowest;
        if (other->isLazyArea())
            return other != lowest;
        // The hits are left out because the section lies inside all of them: subtracting one would
        // leave nothing.
        if (!hits.contains(other) && other->getHitBounds().intersects(reach))
            neighbours.append(other);
        return true;
    });
    return neighbours;
}

XComponentPtr ActionBucketFill::subtractNeighbours(const XComponentList &neighbours,
                                                   const XComponentPtr &element) const
{
    // Returning the same pointer is a signal: both callers compare it with the element they hold
    // and then refill that element instead of adding a shape.
    if (!element || neighbours.isEmpty())
        return element;
    QList<QPainterPath> covers;
    covers.reserve(neighbours.size());
    for (const XComponentPtr &neighbour : neighbours)
        covers.append(coverOf(*workingCopy(neighbour)));
    const XComponentPtr work = workingCopy(element);
    const QPainterPath region = AreaUtil::subtract(reducedRegionOf(*work, true), AreaPath::uniteAll(covers));
    if (AreaUtil::isEmptyArea(region))
        return nullptr;
    return sectionLike(work, region);
}

void ActionBucketFill::fillSingle(const XComponentPtr &element)
{
    const XComponentPtr section = subtractNeighbours(collectNeighboursOfOne(element), element);
    // Nothing overlaps the element, so its whole interior is the section and it takes the paint
    // itself. Any other result is a separate element that still has to be put on the page.
    if (section == element) {
        refillElement(element);
        if (CanvasPanel *canvas = getCanvas())
            canvas->repaintObject(QRectF(element->getRepaintBounds()));
        return;
    }
    if (!section || (!sectionPaint && !element->getFillPaint()))
        return;
    placeSection(section, element->getDepth());
}

void ActionBucketFill::intersectSections(const XComponentList &hits)
{
    if (hits.size() < 2)
        return;
    XComponentList works;
    works.reserve(hits.size());
    for (const XComponentPtr &hit : hits)
        works.append(workingCopy(hit));

    QPainterPath running;
    QPainterPath topRegion;
    // The walk goes from the lowest hit up, so the topmost region comes last and is kept for the
    // comparison below. Squares spanning 0 to 100 and 50 to 150 on both axes, without outlines,
    // leave 50 to 100.
    for (qsizetype i = works.size() - 1; i >= 0; --i) {
        const QPainterPath region = reducedRegionOf(*works.at(i), false);
        running = i == works.size() - 1 ? region : AreaUtil::intersect(running, region);
        const QRectF bounds = running.boundingRect();
        // Both sides must be below 1 to give up, so a strip of 0.5 by 40 is still filled.
        if (bounds.width() < 1.0 && bounds.height() < 1.0)
            return;
        if (i == 0)
            topRegion = region;
    }

    const XComponentPtr &topmost = hits.first();
    // The share takes over above an area of 10000: an area of 40000 allows a difference of 0.04,
    // while one of 1000 would give 0.001 and so gets the fixed 0.01.
    const double tolerance = std::max(sameRegionTolerance, sameRegionShare * AreaUtil::area(topRegion));
    XComponentPtr section;
    // When the topmost hit lies within all the others, as a small circle inside a square, the
    // intersection is its own interior. It is then used directly, and no copy is stacked on it.
    if (AreaUtil::sameRegion(running, topRegion, tolerance)) {
        section = topmost;
    } else {
        // The new section takes its style and coordinates from the lowest hit.
        section = sectionLike(works.last(), running);
        if (!section)
            return;
        int layer = 0;
        for (const XComponentPtr &hit : hits)
            layer = std::max(layer, hit->getDepth());
        section->setDepth(layer);
    }

    const XComponentPtr result = subtractNeighbours(collectNeighbours(section, hits), section);
    if (result == topmost) {
        refillElement(topmost);
        if (CanvasPanel *canvas = getCanvas())
            canvas->repaintObject(QRectF(topmost->getRepaintBounds()));
        return;
    }
    if (result)
        placeSection(result, topmost->getDepth());
}

void ActionBucketFill::placeSection(const XComponentPtr &section, int layer)
{
    CanvasPanel *canvas = getCanvas();
    if (!canvas || isTiny(section->getBounds2D()))
        return;
    // The region was already worked out at the place where it is painted. With precise strokes,
    // workingCopy will not move the section by another half unit on later clicks.
    section->setStrokeControl(XComponent::STROKE_PRECISE);
    section->setDepth(layer);
    section->setFillPaint(sectionPaint);
    section->setFillOpacity(sectionAlpha);
    // A section made from a text element is a full copy and may still have its outline, which is
    // dropped here.
    section->setStrokePaint(nullptr);
    if (sectionPaint)
        section->setApplyTransformAll(sectionPaint->isFlag());
    // The mark lets collectHit refill or delete the section once it has no fill.
    section->setLazyArea(true);
    // When the page does not take the section, no edit is recorded, so the history holds no
    // creation that never happened.
    if (!canvas->addObject(section, true))
        return;
    auto record = std::make_shared<UndoAtomCreate>(getCurrentPage(), section);
    record->setPresentationName(editName());
    recordEdit(record);
    canvas->repaintObject(QRectF(section->getRepaintBounds()));
}

// Repainting is left to the callers, which do it right after this returns.
void ActionBucketFill::refillElement(const XComponentPtr &element)
{
    const bool oldFlag = element->isApplyTransformAll();
    // The flag can be switched on here but never off: an element that has it keeps it even when
    // the new paint does not ask for it.
    const bool newFlag = oldFlag || (sectionPaint && sectionPaint->isFlag());
    // No paint onto no paint changes nothing and records nothing.
    if (!sectionPaint && !element->getFillPaint())
        return;
    // The record reads the old paint and opacity from the element, so it has to be built before
    // the setters below run.
    auto record = std::make_shared<UndoAtomFillPaint>(element, element->getFillPaint(), element->getFillOpacity(),
                                                      oldFlag, sectionPaint, sectionAlpha, newFlag,
                                                      getCurrentPage());
    record->setPresentationName(editName());
    element->setFillPaint(sectionPaint);
    element->setFillOpacity(sectionAlpha);
    element->setApplyTransformAll(newFlag);
    element->invalidateRendering();
    recordEdit(record);
}
