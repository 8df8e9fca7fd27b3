/*
 * Runs an editing session in which a working copy takes the target's place on the page and is
 * warped to follow two draggable sides. The first press swaps in the copy and builds the lattice,
 * later presses pick a point, drags move it, and each release warps the copy again from its
 * unwarped clone. While editing is set, the target is off the page and snapshot is on it, so a
 * session has to end through finishAction or cancelAction, which either record the exchange or
 * undo it. The kind decides which of the two point lists is in use.
 */
#include "action/ActionStretch.h"

#include "action/DrawingConstraints.h"
#include "action/configurer/StretchEditorPanel.h"
#include "action/configurer/ToolEditorRegistry.h"
#include "config/UIResources.h"
#include "gui/CMouseEvent.h"
#include "gui/CanvasPanel.h"
#include "paint/PaintAgentFactory.h"
#include "util/EnvelopeWarp.h"
#include "xcomponent/ElementGraphics.h"
#include "xcomponent/XCompound.h"
#include "xcomponent/XImage.h"
#include "xcomponent/XShape.h"
#include "xcomponent/XText.h"
#include "xundo/UndoAtomCreate.h"
#include "xundo/UndoAtomOrder.h"
#include "xundo/UndoManager.h"

#include <QLineF>
#include <QRectF>

namespace {

// A filled shape on the page outline, in page coordinates, on the element's
// layer.
std::shared_ptr<XShape> filledShape(const XComponent &element, const GeneralPath &outline,
                                    const PaintAgentPtr &paint, float opacity)
{
    // The outline is already in page coordinates, so no transform is set on the new shape.
    auto shape = std::make_shared<XShape>();
    shape->setDepth(element.getDepth());
    shape->setVisible(element.isVisible());
    shape->setShape(outline);
    shape->setFillPaint(paint);
    shape->setFillOpacity(opacity);
    shape->setStrokePaint(nullptr);
    return shape;
}

// Gives every element of work the outline and transform of its counterpart
// in base.
void takeGeometry(XComponent &work, const XComponent &base)
{
    const XComponentList &members = work.getChildren();
    const XComponentList &baseMembers = base.getChildren();
    // Only leaves get geometry; groups are walked in step, child by child. The pairing is by
    // index, so both trees need the same structure, as a copy and its clone have.
    if (!members.isEmpty() || !baseMembers.isEmpty()) {
        for (qsizetype i = 0; i < members.size() && i < baseMembers.size(); ++i)
            takeGeometry(*members[i], *baseMembers[i]);
        return;
    }
    // Only transform and outline are taken over; paints and opacities of the working element stay
    // as they are.
    work.setTransform(base.getTransform());
    work.setShape(base.getShape());
}

} // namespace

QString ActionStretch::key()
{
    return QStringLiteral("StretchTool");
}

ActionStretch::ActionStretch() = default;

QString ActionStretch::getDescription() const
{
    return UIResources::getActionDescription(key()).value_or(key());
}

void ActionStretch::activate(CanvasPanel *canvas, UndoManager *undoManager)
{
    if (!ToolEditorRegistry::getEditor(key()))
        ToolEditorRegistry::registerEditor(new StretchEditorPanel, key());
    ActionToTransform::activate(canvas, undoManager);
}

void ActionStretch::deactivate()
{
    // Closed before the base runs, because closing needs the canvas, the target and the snapshot.
    if (editing)
        closeEdit();
    ActionToTransform::deactivate();
}

bool ActionStretch::skipsObject(const XComponentPtr &object) const
{
    return object && object->getTypeName() == XImage::typeName();
}

const QList<QPoint> &ActionStretch::getActivePoints() const
{
    // Both lists are built for every edit; the kind only selects the one that is shown, dragged
    // and used for the warp.
    return EnvelopeWarp::editsLeftAndRight(kind) ? columnPoints : rowPoints;
}

QList<QPoint> &ActionStretch::activePoints()
{
    return EnvelopeWarp::editsLeftAndRight(kind) ? columnPoints : rowPoints;
}

XComponentPtr ActionStretch::workingCopyOf(const XComponentPtr &element)
{
    if (!element)
        return nullptr;
    if (element->getTypeName() == XCompound::typeName())
        return element->clone();
    XComponentPtr source = element;
    if (dynamic_cast<const XText *>(element.get())) {
        // When no outline comes back, the text itself stays the source.
        if (XComponentPtr outline = XText::toShape(*element))
            source = outline;
    }
    std::shared_ptr<XShape> strokeShape;
    std::shared_ptr<XShape> fillShape;
    if (const PaintAgentPtr outlinePaint = source->getStrokePaint()) {
        // The stroke becomes an area of its own, so that the warp bends its edges as it does those
        // of the fill.
        const GeneralPath area = GeneralPath::fromPainterPath(ElementGraphics::getOutlineShape(*source));
        strokeShape = filledShape(*source, area, outlinePaint, source->getStrokeOpacity());
        strokeShape->setLineStyle(XComponent::defaultLineStyle());
    }
    if (const PaintAgentPtr fill = source->getFillPaint())
        fillShape = filledShape(*source, GeneralPath(source->getTransformedShape()), fill, source->getFillOpacity());
    if (strokeShape && fillShape) {
        auto group = std::make_shared<XCompound>();
        group->setDepth(source->getDepth());
        group->setChildren({fillShape, strokeShape});
        return group;
    }
    if (strokeShape)
        return strokeShape;
    if (fillShape)
        return fillShape;
    // An outline made from a text is already a new object. The element itself has to be cloned, so
    // that the caller never gets the original back and warps it.
    return source == element ? element->clone() : source;
}

void ActionStretch::buildLattice(const QRect &bounds)
{
    // At least 2, which setPointsPerSide ensures; a single point would make the divisor n - 1
    // zero.
    const int n = pointsPerSide;
    const int x = bounds.x();
    const int y = bounds.y();
    const int w = bounds.width();
    const int h = bounds.height();
    // In both lists the first side fills indices 0 to n - 1 and the opposite side n to 2n - 1, so
    // points i and n + i face each other. Dragging with a partner and addSides rely on this
    // layout.
    rowPoints.resize(2 * n);
    columnPoints.resize(2 * n);
    // A width of 100 with four points gives the offsets 0, 33, 66 and 100.
    for (int i = 0; i < n; ++i) {
        // In integers, so that the last point is the corner.
        const int along = w * i / (n - 1);
        const int down = h * i / (n - 1);
        rowPoints[i] = QPoint(x + along, y);
        rowPoints[n + i] = QPoint(x + along, y + h);
        columnPoints[i] = QPoint(x, y + down);
        columnPoints[n + i] = QPoint(x + w, y + down);
    }
    // The corners keep the box as it was before any drag; the warp is measured from them while the
    // points move.
    upperLeft = QPoint(x, y);
    lowerRight = QPoint(x + w, y + h);
    lowerLeft = QPoint(x, y + h);
    upperRight = QPoint(x + w, y);
}

void ActionStretch::addSides(QPainterPath &path, bool closed) const
{
    const QList<QPoint> &points = getActivePoints();
    const qsizetype n = points.size() / 2;
    if (n < 2)
        return;
    // The cubic branches use fixed indices up to 7, so they need exactly four points on a side.
    const bool cubic = EnvelopeWarp::isCubic(kind) && n == 4;
    if (closed) {
        path.moveTo(points[0]);
        if (cubic)
            path.cubicTo(points[1], points[2], points[3]);
        else
            for (qsizetype i = 1; i < n; ++i)
                path.lineTo(points[i]);
        // Joins the end of the first side to the end of the second, which is then walked
        // backwards. Walking it forwards would make the connecting lines cross.
        path.lineTo(points[2 * n - 1]);
        // Point 7 is where the path stands now, so 6 and 5 are the control points and 4 is the
        // end.
        if (cubic)
            path.cubicTo(points[6], points[5], points[4]);
        else
            for (qsizetype i = 2 * n - 2; i >= n; --i)
                path.lineTo(points[i]);
        path.closeSubpath();
        return;
    }
    // Left open, the two sides are separate subpaths with no line between them.
    for (qsizetype side = 0; side < 2; ++side) {
        const qsizetype first = side * n;
        path.moveTo(points[first]);
        if (cubic)
            path.cubicTo(points[first + 1], points[first + 2], points[first + 3]);
        else
            for (qsizetype i = 1; i < n; ++i)
                path.lineTo(points[first + i]);
    }
}

QPainterPath ActionStretch::latticeOutline() const
{
    QPainterPath outline;
    addSides(outline, true);
    return outline;
}

void ActionStretch::drawLattice()
{
    CanvasPanel *canvas = getCanvas();
    if (!canvas)
        return;
    canvas->clearXor();
    const QList<QPoint> &points = getActivePoints();
    QPainterPath lattice;
    constexpr double half = POINT_SIDE / 2.0;
    for (const QPoint &point : points)
        lattice.addRect(QRectF(point.x() - half, point.y() - half, POINT_SIDE, POINT_SIDE));
    if (EnvelopeWarp::isCubic(kind)) {
        // Links each end point to the control point beside it: for eight points the pairs are 0-1,
        // 2-3, 4-5 and 6-7.
        for (qsizetype i = 0; i + 1 < points.size(); i += 2) {
            lattice.moveTo(points[i + 1]);
            lattice.lineTo(points[i]);
        }
    }
    // The box's original corners stay marked, however far the points have moved.
    for (const QPoint &corner : {upperLeft, upperRight, lowerLeft, lowerRight})
        lattice.addRect(QRectF(corner.x(), corner.y(), CORNER_SIDE, CORNER_SIDE));
    addSides(lattice, false);
    canvas->drawXorShape(lattice);
}

QRect ActionStretch::activeBox() const
{
    const QList<QPoint> &points = getActivePoints();
    if (points.isEmpty())
        return {};
    int left = points[0].x();
    int top = points[0].y();
    int right = left;
    int bottom = top;
    for (const QPoint &point : points) {
        left = std::min(left, point.x());
        top = std::min(top, point.y());
        right = std::max(right, point.x());
        bottom = std::max(bottom, point.y());
    }
    // A QRect made from two points includes both: points from x 0 to x 100 give a width of 101, so
    // the outermost points lie inside the box.
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

void ActionStretch::mouseMoved(const CMouseEvent &event)
{
    // The base's hover handling is left out during an edit, as target has to stay the object that
    // was taken off the page.
    if (!editing)
        ActionToTransform::mouseMoved(event);
}

void ActionStretch::mousePressed(const CMouseEvent &event)
{
    CanvasPanel *canvas = getCanvas();
    if (!canvas)
        return;
    if (!isFirstButton(event)) {
        if (!editing)
            showObjectMenu(event);
        return;
    }
    const int x = event.getX();
    const int y = event.getY();
    pressX = lastX = x;
    pressY = lastY = y;
    draggedPoint.reset();
    partnerPoint.reset();
    // With an edit in progress, a press either picks a point or ends the edit; it never starts
    // another one.
    if (editing) {
        const QList<QPoint> &points = getActivePoints();
        const qsizetype n = points.size() / 2;
        for (qsizetype i = 0; i < points.size(); ++i) {
            // The first point within reach wins, so where points coincide the one with the lower
            // index is dragged.
            if (QLineF(points[i], QPoint(x, y)).length() < HIT_DISTANCE) {
                draggedPoint = i;
                // With n = 4, point 1 has partner 5 and point 6 has partner 2.
                partnerPoint = i < n ? i + n : i - n;
                break;
            }
        }
        if (!draggedPoint) {
            if (changed)
                finishAction();
            else
                cancelAction();
            return;
        }
        // The area before this drag, which the release has to repaint together with the new one.
        latticeBox = activeBox();
        return;
    }
    if (!target)
        return;
    // Made before the page is touched, so that a failure here leaves the target in place.
    XComponentPtr copy = workingCopyOf(target);
    if (!copy)
        return;
    // The index is kept so that the copy goes in at the target's place in the stacking order.
    const int index = canvas->removeObject(target);
    if (index < 0) {
        resetAction();
        return;
    }
    snapshot = copy;
    // A second clone, because the first one is the object that gets warped on the page.
    unwarped = copy->clone();
    setConstraintActive(getConstraints().isEnabled());
    editing = true;
    changed = false;
    canvas->clearXor();
    canvas->setXorColor(latticeColour);
    buildLattice(copy->getHitBounds());
    drawLattice();
    latticeBox = activeBox();
    canvas->addObjectAt(copy, index);
}

void ActionStretch::mouseDragged(const CMouseEvent &event)
{
    if (!editing || !draggedPoint || !getCanvas())
        return;
    QList<QPoint> &points = activePoints();
    const QPoint pointer(event.getX(), event.getY());
    // The partner moves by the same offset as the dragged point: from (10, 0) to (10, 5) both
    // shift by (0, 5). This has to come before the dragged point is overwritten, as its old
    // position is needed.
    if (movePartner && partnerPoint)
        points[*partnerPoint] = points[*partnerPoint] - points[*draggedPoint] + pointer;
    points[*draggedPoint] = pointer;
    // Only the lattice follows the pointer; the object is warped on release.
    drawLattice();
    changed = true;
}

void ActionStretch::mouseReleased(const CMouseEvent &event)
{
    CanvasPanel *canvas = getCanvas();
    if (!canvas || !editing)
        return;
    // Releasing another button ends the edit, whether or not a point is held.
    if (!isFirstButton(event)) {
        closeEdit();
        return;
    }
    if (!draggedPoint || !snapshot)
        return;
    // Read before the warp, so that the area the copy leaves is repainted too.
    const QRect before = snapshot->getRepaintBounds();
    // Without this step each release would warp the result of the previous one and the bends would
    // add up.
    if (unwarped)
        takeGeometry(*snapshot, *unwarped);
    XComponent::stretch(snapshot, getActivePoints(), upperLeft, lowerRight, kind);
    snapshot->invalidateRendering();
    const QRect box = activeBox();
    // Covers the copy and the lattice, each as it was before and as it is now.
    const QRect area = before.united(latticeBox).united(box).united(snapshot->getRepaintBounds());
    latticeBox = box;
    draggedPoint.reset();
    partnerPoint.reset();
    repaintBounds(area);
}

void ActionStretch::closeEdit()
{
    // Without an edit changed is false, so the setters can call this at any time; a target that is
    // merely picked is then dropped.
    if (changed)
        finishAction();
    else if (target)
        cancelAction();
}

void ActionStretch::cancelAction()
{
    CanvasPanel *canvas = getCanvas();
    if (canvas && target && snapshot) {
        const int index = canvas->removeObject(snapshot);
        // A negative index means that the copy was not on the page, so the target is not inserted
        // either.
        if (index >= 0)
            canvas->addObjectAt(target, index);
    }
    resetAction();
}

void ActionStretch::finishAction()
{
    CanvasPanel *canvas = getCanvas();
    if (!canvas || !snapshot || !target)
        return;
    UndoManager *undoManager = getUndoManager();
    // Has to be built before resetAction, which lets go of the edit's objects.
    auto record = std::make_shared<UndoAtomOrder>(getCurrentPage(), target, snapshot);
    record->setPresentationName(getDescription());
    if (undoManager)
        undoManager->addEdit(record);
    canvas->fireStateChanged(true);
    if (keepOutline) {
        auto outline = std::make_shared<XShape>();
        outline->setShape(GeneralPath::fromPainterPath(latticeOutline()));
        outline->setFillPaint(nullptr);
        outline->setStrokePaint(PaintAgentFactory::createDefaultPaintAgent(outlineColour()));
        if (canvas->addObject(outline)) {
            // A record separate from the exchange, so the outline can be undone while the stretch
            // stays.
            auto created = std::make_shared<UndoAtomCreate>(getCurrentPage(), outline);
            created->setPresentationName(QStringLiteral("Stretch Outline"));
            if (undoManager)
                undoManager->addEdit(created);
            canvas->fireStateChanged(true);
        }
    }
    canvas->clearXor();
    resetAction();
}

void ActionStretch::resetAction()
{
    CanvasPanel *canvas = getCanvas();
    if (!canvas)
        return;
    ActionToTransform::resetAction();
    unwarped.reset();
    // The point lists are not emptied; the next press that starts an edit fills them anew.
    upperLeft = lowerRight = lowerLeft = upperRight = QPoint();
    draggedPoint.reset();
    partnerPoint.reset();
    editing = false;
    changed = false;
    canvas->resetXorStyle();
    canvas->update();
}

void ActionStretch::setKind(int value)
{
    // Closed under the old kind, because the commit may still draw the outline from the list which
    // that kind selects.
    closeEdit();
    kind = value;
    if (kind != EnvelopeWarp::POLYLINE_LEFT_RIGHT && kind != EnvelopeWarp::POLYLINE_TOP_BOTTOM)
        pointsPerSide = 4;
}

int ActionStretch::setPointsPerSide(int value)
{
    closeEdit();
    if (kind == EnvelopeWarp::POLYLINE_LEFT_RIGHT || kind == EnvelopeWarp::POLYLINE_TOP_BOTTOM)
        pointsPerSide = std::max(value, 2);
    else
        pointsPerSide = 4;
    return kind;
}
