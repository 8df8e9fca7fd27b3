/*
 * Builds a curve segment by segment. A press sets the press point, the current mode previews the
 * segment on each drag step, and on release it calls back addLine(), addQuad() or addCubic(),
 * which extend the point list, the type list and the path together; reshape() then puts the path
 * on the element. A curve is under way while there is an element and neither ready nor editMode is
 * set, and most methods check this first. The lists are the source for undoing a segment and for
 * rebuilding the path, so they have to stay in step with it.
 */
#include "action/CurveTool.h"

#include "action/AutoScroll.h"
#include "action/CubicSegmentMode.h"
#include "action/CurvePathBuilder.h"
#include "action/OrthogonalSegmentMode.h"
#include "action/PolylineSegmentMode.h"
#include "action/QuadSegmentMode.h"
#include "action/configurer/CurveActionEditorPanel.h"
#include "action/configurer/ObjectConfigurerRegistry.h"
#include "action/configurer/ToolEditorRegistry.h"
#include "config/UIResources.h"
#include "gui/CMouseEvent.h"
#include "gui/CanvasPanel.h"
#include "gui/LayerBrowser.h"
#include "util/GraphicUtilities.h"
#include "xcomponent/XShape.h"
#include "xundo/UndoAtomCreate.h"
#include "xundo/UndoManager.h"

#include <QPainterPath>

#include <cmath>

namespace {

constexpr int markSize = 4;
constexpr int endHandleSize = 6;

// Points taken off the lists with a segment of each type.
int pointsOf(int segmentType)
{
    // The default covers a move (0) and a line (1), which have one point each. The counts have to
    // match what the add methods append: types 0, 3, 1 stand for 1 + 3 + 1 = 5 points.
    switch (segmentType) {
    case 2: return 2;
    case 3: return 3;
    default: return 1;
    }
}

} // namespace

QString CurveTool::key()
{
    return QStringLiteral("CurveTool");
}

QString CurveTool::statusMessage()
{
    return QStringLiteral("Right click to undo last curve segment. Hold down key CTRL and left click to start a "
                          "discrete segment.");
}

CurveTool::CurveTool()
    : mode(std::make_unique<CubicSegmentMode>(*this)), handleColor(153, 153, 255),
      cancelName(QStringLiteral("Cancel Curve"))
{
}

CurveTool::~CurveTool() = default;

QString CurveTool::getDescription() const
{
    return UIResources::getActionDescription(key()).value_or(QStringLiteral("Curve Tool"));
}

ActionEditor *CurveTool::createEditor()
{
    return new CurveActionEditorPanel;
}

void CurveTool::activate(CanvasPanel *canvas, UndoManager *undoManager)
{
    ActionToDrawNew::activate(canvas, undoManager);
    ToolEditorRegistry::suspendCurrentEditor();
}

void CurveTool::setSegmentMode(int newMode)
{
    previousMode = segmentMode;
    // Replacing the mode in the middle of a grab destroys the CurvePathBuilder, whose destructor
    // erases its outlines, along with the mode it was keeping.
    switch (newMode) {
    case QUADRATIC: mode = std::make_unique<QuadSegmentMode>(*this); break;
    case POLYLINE: mode = std::make_unique<PolylineSegmentMode>(*this); break;
    case ORTHOGONAL: mode = std::make_unique<OrthogonalSegmentMode>(*this); break;
    default:
        // An unknown number is rewritten too, so that segmentMode agrees with the mode object
        // created.
        newMode = CUBIC;
        mode = std::make_unique<CubicSegmentMode>(*this);
        break;
    }
    segmentMode = newMode;
    // The handles of the old mode go with it.
    eraseGestureFeedback();
    if (CanvasPanel *canvas = getCanvas())
        canvas->update();
}

QPoint CurveTool::autoscroll(int x, int y)
{
    CanvasPanel *canvas = getCanvas();
    if (!canvas)
        return QPoint();
    // The same page point is measured before and after the scroll, so the result is how far the
    // view moved under it, in view pixels: 390 before and 376 after give 14. It is (0, 0) when
    // nothing scrolled.
    const QPointF before(AutoScroll::viewX(*canvas, float(x)), AutoScroll::viewY(*canvas, float(y)));
    if (!autoScroll(float(x), float(y)))
        return QPoint();
    const QPointF after(AutoScroll::viewX(*canvas, float(x)), AutoScroll::viewY(*canvas, float(y)));
    return (before - after).toPoint();
}

// --- Mouse --------------------------------------------------------------------------

void CurveTool::mousePressed(const CMouseEvent &event)
{
    CanvasPanel *canvas = getCanvas();
    if (!canvas)
        return;
    if (!isFirstButton(event)) {
        // During a curve the click that follows takes a segment back.
        if (editMode || (ready && !pickTopmost(event, true, nullptr)))
            resetAction();
        return;
    }
    m_cubicHandles.erase();
    if (ready || editMode) {
        // The base takes a handle operation, or ends the edit, and starts
        // the element of a new curve.
        const bool editing = editMode;
        ActionToDrawNew::mousePressed(event);
        if (editing && editMode)
            return;
        if (ready || !element)
            return;
        startCurve();
    } else {
        // Right after a move there is no segment yet, so a second move is not asked for; it would
        // leave an empty piece in the lists.
        if (event.isControlDown() && !segmentTypes.isEmpty() && segmentTypes.last() != 0)
            discreteNext = true;
        // A grab returns before pressPoint is stored, and its release leaves the tangent alone, so
        // the last segment's tangent outlives it.
        if (segmentMode == CUBIC && grabLastCubic(event.getPoint() - getOrigin()))
            return;
    }

    pressPoint = event.getPoint() - getOrigin();
    lastViewX = AutoScroll::viewX(*canvas, float(event.getX()));
    lastViewY = AutoScroll::viewY(*canvas, float(event.getY()));
    statusText = statusMessage();
    LayerBrowser::showMessage(statusText);

    // A new piece enters the path and both lists as a move of type 0 and draws no preview at the
    // press.
    if (discreteNext) {
        path.moveTo(QPointF(pressPoint));
        previewPath = GeneralPath();
        previewPath.moveTo(QPointF(pressPoint));
        segmentTypes.append(0);
        points.append(pressPoint);
        showMark(pressPoint);
        discreteNext = false;
        // After a move smoothStartControl() falls back on tangentPoint, so a leftover value would
        // bend the new piece by the old one's tangent. The release of this same gesture sets both
        // again.
        tangentAnchor.reset();
        tangentPoint.reset();
        return;
    }
    if (hasTangent() && mode->showsTangent())
        showTangentHandle();
    // The press counts as a drag step of no length, so the mode can show its preview before the
    // pointer moves.
    mode->drag(pressPoint, false);
    handleShown = false;
}

// Puts the base's new element on the page at once with a path of one point. Later segments only
// reshape this object.
void CurveTool::startCurve()
{
    CanvasPanel *canvas = getCanvas();
    // The base's start handle gives way to the curve's mark.
    removeStartHandle();
    // Points are relative to the curve's origin, hence the first one is (0, 0). It is entered in
    // the lists and in the path alike.
    points = {QPoint(0, 0)};
    segmentTypes = {0};
    path = GeneralPath();
    path.moveTo(0.0, 0.0);
    previewPath = path;
    element->setShape(path);
    ObjectConfigurerRegistry::configure(element, this);
    canvas->addObject(element);
    auto record = std::make_shared<UndoAtomCreate>(getCurrentPage(), element);
    record->setPresentationName(getDescription());
    // The creation is recorded once, here. Segments added later make no records of their own;
    // undoLastSegment() takes them back through the lists.
    recordEdit(record);
    showMark(QPoint(0, 0));
}

bool CurveTool::grabLastCubic(QPoint at)
{
    const int count = int(points.size());
    if (segmentTypes.isEmpty() || segmentTypes.last() != 3 || count < 4)
        return false;
    // Tries control 1, control 2 and the end, in this order, so the earlier one wins where they
    // overlap. With 4 points these are the indices 1, 2 and 3; the start is left out because it
    // belongs to the previous segment.
    for (int index = count - 3; index < count; ++index) {
        const QPoint delta = points.at(index) - at;
        if (std::hypot(double(delta.x()), double(delta.y())) >= GRAB_DISTANCE)
            continue;
        const std::array<QPoint, 4> cubic{points.at(count - 4), points.at(count - 3), points.at(count - 2),
                                          points.at(count - 1)};
        previousMode = segmentMode;
        // The current mode moves into the builder before the assignment, so it survives the grab
        // and endGrab() can put it back.
        mode = std::make_unique<CurvePathBuilder>(*this, std::move(mode), index, cubic);
        segmentMode = GRAB;
        return true;
    }
    return false;
}

void CurveTool::endGrab()
{
    auto *builder = dynamic_cast<CurvePathBuilder *>(mode.get());
    if (!builder)
        return;
    // Taken out first, because assigning to mode destroys the builder and would destroy the kept
    // mode with it.
    std::unique_ptr<CurveSegmentMode> replaced = builder->takeReplacedMode();
    mode = replaced ? std::move(replaced) : std::make_unique<CubicSegmentMode>(*this);
    // A grab starts only from the cubic mode, so this is the mode to return to.
    segmentMode = CUBIC;
}

void CurveTool::mouseDragged(const CMouseEvent &event)
{
    if (!isFirstButton(event) || !element)
        return;
    if (editMode) {
        dragMonitor(event);
        return;
    }
    if (ready)
        return;
    const QPoint point = event.getPoint() - getOrigin();
    mode->drag(point, true);
    lastDrag = point;
}

void CurveTool::mouseReleased(const CMouseEvent &event)
{
    if (!isFirstButton(event) || ready || !element)
        return;
    if (editMode) {
        // The handle operation's end, as every creation tool has it.
        ActionToDrawNew::mouseReleased(event);
        return;
    }
    // Read before the release, since endGrab() sets segmentMode back to CUBIC and the test further
    // down would miss the grab.
    const bool grabbed = segmentMode == GRAB;
    m_tangentHandle.erase();
    const QPoint point = event.getPoint() - getOrigin();
    mode->release(point);
    // The builder's own release() has to return before endGrab() destroys it.
    if (grabbed)
        endGrab();
    eraseDragHandle();
    m_preview.erase();
    // The squares mark the points that grabLastCubic() accepts at the next press, so they appear
    // under the same conditions: cubic mode with a cubic as the last segment.
    if (segmentMode == CUBIC && !segmentTypes.isEmpty() && segmentTypes.last() == 3)
        showCubicHandles();
    // The add methods change only the tool's path; the element gets the new segment here.
    reshape(path);
    if (!grabbed) {
        // The gesture from press to release becomes the tangent for the next one. A first gesture
        // that added no segment has its effect through this alone.
        tangentAnchor = pressPoint;
        tangentPoint = point;
        previewPath = GeneralPath();
    }
}

void CurveTool::mouseClicked(const CMouseEvent &event)
{
    if (!isFirstButton(event))
        undoLastSegment();
}

// --- The point lists --------------------------------------------------------------------

QPoint CurveTool::lastPoint() const
{
    return points.isEmpty() ? QPoint() : points.last();
}

// Continues the last segment's direction, stretched by tangentScale: last (10, 0) after (6, -2)
// gives (14, 2) at scale 1 and (12, 1) at 0.5.
QPoint CurveTool::smoothStartControl() const
{
    const QPoint last = lastPoint();
    // After a move the point before the last belongs to another piece, so the tangent is used
    // instead; without one the control falls on the last point itself.
    if (points.size() < 2 || segmentTypes.isEmpty() || segmentTypes.last() == 0)
        return tangentPoint.value_or(last);
    const QPoint before = points.at(points.size() - 2);
    return (QPointF(last) + double(tangentScale) * QPointF(last - before)).toPoint();
}

// Walks back over the types to the latest move. Types 0, 1, 0, 3 have 6 points: 6 - 3 - 1 = 2 is
// the index of the second move's point.
int CurveTool::pieceStart() const
{
    int start = int(points.size());
    for (qsizetype i = segmentTypes.size() - 1; i >= 0; --i) {
        start -= pointsOf(segmentTypes.at(i));
        if (segmentTypes.at(i) == 0)
            break;
    }
    return std::max(start, 0);
}

void CurveTool::addLine(QPoint end)
{
    points.append(end);
    segmentTypes.append(1);
    path.lineTo(QPointF(end));
}

void CurveTool::addQuad(QPoint control, QPoint end)
{
    points << control << end;
    segmentTypes.append(2);
    path.quadTo(QPointF(control), QPointF(end));
}

void CurveTool::addCubic(QPoint control1, QPoint control2, QPoint end)
{
    // The last control stands directly before the end. smoothStartControl(), closePath() and the
    // grab rely on this order.
    points << control1 << control2 << end;
    segmentTypes.append(3);
    path.curveTo(QPointF(control1), QPointF(control2), QPointF(end));
}

// Changes the list only; the path keeps the old point until rebuildPath(). An index outside the
// list is ignored.
void CurveTool::setPoint(int index, QPoint point)
{
    if (index >= 0 && index < points.size())
        points[index] = point;
}

// Whatever is in the path but not in the lists, such as a closure, is lost here.
void CurveTool::rebuildPath()
{
    QList<QPointF> nodes;
    nodes.reserve(points.size());
    for (const QPoint &point : std::as_const(points))
        nodes.append(QPointF(point));
    path = GraphicUtilities::buildPath(segmentTypes, nodes);
    if (element)
        reshape(path);
}

// --- Feedback --------------------------------------------------------------------------

QPointF CurveTool::absolute(QPoint relative) const
{
    return QPointF(relative + getOrigin());
}

void CurveTool::showPreview(const GeneralPath &preview)
{
    m_preview.erase();
    // Kept even when nothing is drawn below: a path with a move alone has no line to show, and an
    // empty one serves to clear the preview.
    previewPath = preview;
    CanvasPanel *canvas = getCanvas();
    if (!canvas || preview.segmentCount() < 2)
        return;
    const QPainterPath shown = preview.toPainterPath().translated(QPointF(getOrigin()));
    m_preview.show(canvas, OverlayItem::shape(shown, canvas->getXorColor(), canvas->getXorStroke()));
}

void CurveTool::showDragHandle(QPoint p, QPoint d)
{
    eraseDragHandle();
    CanvasPanel *canvas = getCanvas();
    if (!canvas)
        return;
    // P (10, 10) and D (14, 12) give (6, 8), which is also the cubic mode's second control. The
    // larger square marks this end.
    const QPointF reflected = absolute(2 * p - d);
    m_dragHandle.show(canvas, OverlayFeedback::line(*canvas, reflected, absolute(d), handleColor));
    m_dragHandle.show(canvas, OverlayFeedback::square(absolute(p), markSize, handleColor));
    m_dragHandle.show(canvas, OverlayFeedback::square(absolute(d), markSize, handleColor));
    m_dragHandle.show(canvas, OverlayFeedback::square(reflected, endHandleSize, handleColor));
    handleShown = true;
}

void CurveTool::eraseDragHandle()
{
    m_dragHandle.erase();
    handleShown = false;
}

void CurveTool::showTangentHandle()
{
    m_tangentHandle.erase();
    CanvasPanel *canvas = getCanvas();
    if (!canvas || !tangentAnchor || !tangentPoint)
        return;
    const QPointF anchor = absolute(*tangentAnchor);
    const QPointF point = absolute(*tangentPoint);
    // Anchor (0, 0) and point (10, 4) give (5, 2) at scale 0.5, so the handle shows the length the
    // next curve will use.
    const QPointF scaled = anchor + double(tangentScale) * (point - anchor);
    m_tangentHandle.show(canvas, OverlayFeedback::line(*canvas, anchor, scaled, handleColor));
    m_tangentHandle.show(canvas, OverlayFeedback::square(anchor, markSize, handleColor));
    m_tangentHandle.show(canvas, OverlayFeedback::square(scaled, endHandleSize, handleColor));
    // At scale 1 the released point and the scaled end coincide, so the extra mark is needed only
    // otherwise.
    if (tangentScale != 1.0f)
        m_tangentHandle.show(canvas, OverlayFeedback::square(point, markSize, canvas->getXorColor()));
}

void CurveTool::showCubicHandles()
{
    m_cubicHandles.erase();
    CanvasPanel *canvas = getCanvas();
    const qsizetype count = points.size();
    // Only the number of points is tested; that the last four form a cubic is for the caller to
    // check.
    if (!canvas || count < 4)
        return;
    const QPointF start = absolute(points.at(count - 4));
    const QPointF control1 = absolute(points.at(count - 3));
    const QPointF control2 = absolute(points.at(count - 2));
    const QPointF end = absolute(points.at(count - 1));
    for (const QPointF &point : {control1, control2, end})
        m_cubicHandles.show(canvas, OverlayFeedback::square(point, markSize, handleColor));
    m_cubicHandles.show(canvas, OverlayFeedback::line(*canvas, start, control1, handleColor));
    m_cubicHandles.show(canvas, OverlayFeedback::line(*canvas, end, control2, handleColor));
}

void CurveTool::showMark(QPoint point)
{
    if (CanvasPanel *canvas = getCanvas())
        m_marks.show(canvas, OverlayFeedback::square(absolute(point), markSize, canvas->getXorColor()));
}

void CurveTool::eraseGestureFeedback()
{
    m_preview.erase();
    eraseDragHandle();
    m_tangentHandle.erase();
    m_cubicHandles.erase();
}

void CurveTool::reshape(const GeneralPath &shape)
{
    if (!element)
        return;
    // Taken before setShape(): when a segment is taken back the element shrinks, and the area it
    // leaves has to be repainted as well.
    const QRect before = element->getRepaintBounds();
    element->setShape(shape);
    if (CanvasPanel *canvas = getCanvas())
        canvas->repaintObject(QRectF(before.united(element->getRepaintBounds())));
}

// --- Taking back and ending -------------------------------------------------------------

void CurveTool::undoLastSegment()
{
    if (ready || editMode || !element || segmentTypes.isEmpty())
        return;
    // The grab ends first, so the ordinary mode is back in place before the cubic it was moving
    // disappears.
    if (segmentMode == GRAB)
        endGrab();
    eraseGestureFeedback();
    previewPath = path;
    const int type = segmentTypes.takeLast();
    QPoint removed;
    // Points come off from the end, so for a move `removed` is the move's own point, whose mark is
    // then found by building an equal square.
    for (int i = pointsOf(type); i > 0 && !points.isEmpty(); --i)
        removed = points.takeLast();
    CanvasPanel *canvas = getCanvas();
    if (type == 0 && canvas)
        m_marks.eraseItem(OverlayFeedback::square(absolute(removed), markSize, canvas->getXorColor()));
    // A lone start point draws nothing, so taking back the first segment cancels the whole curve:
    // types 0, 3 go from 4 points to 1.
    if (points.size() < 2) {
        cancelAction();
        return;
    }
    rebuildPath();
    const QPoint last = points.last();
    // The point before the last is mirrored about the last, so (8, -1) and (10, 0) give (12, 1),
    // and the next tangent handle carries on from what remains.
    const QPoint reflected = 2 * last - points.at(points.size() - 2);
    tangentAnchor = last;
    tangentPoint = reflected;
    lastDrag = reflected;
}

void CurveTool::finishAction()
{
    commit();
}

void CurveTool::commit()
{
    CanvasPanel *canvas = getCanvas();
    if (!element || ready)
        return;
    // In edit mode the curve is finished already, so committing only ends the edit.
    if (editMode || !canvas) {
        resetAction();
        return;
    }
    if (points.size() < 2) {
        cancelAction();
        return;
    }
    if (segmentMode == GRAB)
        endGrab();
    eraseGestureFeedback();
    m_marks.erase();
    // The ribbon goes to the element alone; `path` stays the plain curve that matches the lists.
    reshape(ribbonIfOn(path));
    // Decides what follows: without automatic editing the tool resets and the curve stays on the
    // page, otherwise the element is kept and framed for its handles.
    editMode = autoEditMode;
    if (!editMode) {
        resetAction();
        return;
    }
    ToolEditorRegistry::suspendCurrentEditor();
    ObjectConfigurerRegistry::configure(element, this);
    showFrame();
    canvas->repaintObject(element->getTransformedShape().toPainterPath());
    LayerBrowser::showMessage(getEditHint());
}

void CurveTool::closeAndCommit()
{
    if (ready || editMode || !element)
        return;
    // The closure exists only in the path, so the commit follows at once, with no rebuildPath()
    // between them.
    mode->closePath();
    commit();
}

void CurveTool::cancelAction()
{
    // resetAction() by itself removes only a curve with fewer than two points, so a longer one has
    // to leave the page here first.
    if (element && !ready && !editMode)
        takeElementOffPage(cancelName);
    resetAction();
}

void CurveTool::resetAction()
{
    // A curve of its first point alone would stay on the page unseen.
    if (element && !ready && !editMode && points.size() < 2)
        takeElementOffPage(cancelName);
    if (segmentMode == GRAB)
        endGrab();
    eraseGestureFeedback();
    m_marks.erase();
    ActionToDrawNew::resetAction();
    // Cleared only now, because the check at the top counts the points to decide whether the
    // element stays.
    points.clear();
    segmentTypes.clear();
    path = GeneralPath();
    previewPath = GeneralPath();
    tangentAnchor.reset();
    tangentPoint.reset();
    lastDrag = QPoint();
    // A request left standing would make the next curve begin with a second move right after its
    // first.
    discreteNext = false;
    LayerBrowser::showMessage(QString());
    // Only the active tool's panel is this tool's.
    if (ToolEditorRegistry::getCurrentTool() == this)
        ToolEditorRegistry::suspendCurrentEditor();
}

void CurveTool::deactivate()
{
    // Changing tools keeps a curve under way: it gets its final shape as in commit(), but without
    // entering edit mode, and before the base lets go of the tool's state.
    if (element && !ready && !editMode && points.size() >= 2)
        reshape(ribbonIfOn(path));
    ActionToDrawNew::deactivate();
}
