/*
 * Builds a polygon over several clicks, with the element on the page from the first press. Presses
 * and drags preview the pointer as a provisional corner, releases fix it in vertices, and a double
 * click or finishAction ends the drawing. The vertices are offsets from the press point;
 * polygonPath is rebuilt from them at each step, and tracePath is the outline given to the element
 * until the finish. A polygon is in progress while there is an element and both ready and editMode
 * are false, which the handlers test before they act.
 */
#include "action/ActionDrawPolygon.h"

#include "action/DrawingConstraints.h"
#include "action/configurer/ObjectConfigurerRegistry.h"
#include "action/configurer/PolygonEditor.h"
#include "action/configurer/ToolEditorRegistry.h"
#include "config/UIResources.h"
#include "gui/CMouseEvent.h"
#include "gui/CanvasOverlay.h"
#include "gui/CanvasPanel.h"
#include "gui/LayerBrowser.h"
#include "xcomponent/XShape.h"
#include "xundo/UndoAtomCreate.h"
#include "xundo/UndoManager.h"

QString ActionDrawPolygon::key()
{
    return QStringLiteral("PolygonTool");
}

ActionDrawPolygon::ActionDrawPolygon()
    : finishHint(QStringLiteral("Double click to finish; right click to undo last point.")),
      cancelName(QStringLiteral("Cancel polygon"))
{
}

QString ActionDrawPolygon::getDescription() const
{
    return UIResources::getActionDescription(key()).value_or(QStringLiteral("Polygon"));
}

ActionEditor *ActionDrawPolygon::createEditor()
{
    return new PolygonEditor;
}

void ActionDrawPolygon::activate(CanvasPanel *canvas, UndoManager *undoManager)
{
    ActionToDrawNew::activate(canvas, undoManager);
    ToolEditorRegistry::suspendCurrentEditor();
}

// --- Mouse --------------------------------------------------------------------------

void ActionDrawPolygon::mousePressed(const CMouseEvent &event)
{
    if (!getCanvas())
        return;
    // While a polygon is in progress another button does nothing here; mouseClicked takes the
    // vertex back. In edit mode the press ends the edit, and when idle it resets the tool if it
    // picks no object.
    if (!isFirstButton(event)) {
        if (editMode || (ready && !pickTopmost(event, true, nullptr)))
            resetAction();
        return;
    }
    if (ready || editMode) {
        // The base takes a handle operation, or ends the edit, and starts
        // the element of a new polygon.
        const bool editing = editMode;
        ActionToDrawNew::mousePressed(event);
        // Still in edit mode after the base's turn means that the press went to a handle, so no
        // new polygon may start.
        if (editing && editMode)
            return;
        // The base started no element, so there is nothing to put on the page.
        if (ready || !element)
            return;
        startPolygon();
    }
    updateRubberBand(event);
    LayerBrowser::showMessage(finishHint);
}

void ActionDrawPolygon::startPolygon()
{
    CanvasPanel *canvas = getCanvas();
    vertices.clear();
    polygonPath = tracePath;
    lastVertexX = pressX;
    lastVertexY = pressY;
    rubberShown = false;
    m_rubberLines.clear();
    ObjectConfigurerRegistry::configure(element, this);
    canvas->addObject(element);
    auto record = std::make_shared<UndoAtomCreate>(getCurrentPage(), element);
    record->setPresentationName(getDescription());
    // dropUnfinished later compares this very pointer with the end of the undo list to tell
    // whether the creation is still the latest record.
    m_createRecord = record;
    recordEdit(record);
}

void ActionDrawPolygon::mouseDragged(const CMouseEvent &event)
{
    if (!isFirstButton(event) || !element)
        return;
    if (editMode) {
        dragMonitor(event);
        return;
    }
    if (!ready)
        updateRubberBand(event);
}

void ActionDrawPolygon::mouseReleased(const CMouseEvent &event)
{
    if (!isFirstButton(event) || ready || !element)
        return;
    if (editMode) {
        // The handle operation's end, as every creation tool has it.
        ActionToDrawNew::mouseReleased(event);
        return;
    }
    lastVertexX = event.getX();
    lastVertexY = event.getY();
    // With the press point at (100, 50), a release at (130, 90) stores (30, 40). A first click
    // without a drag stores (0, 0).
    const QPoint vertex(lastVertexX - pressX, lastVertexY - pressY);
    vertices.append(vertex);
    // Rebuilding without a pointer drops the provisional corner of the preview, as the point is
    // now a vertex.
    rebuildPolygon();
    traceAndShow(vertex.x(), vertex.y());
}

void ActionDrawPolygon::mouseClicked(const CMouseEvent &event)
{
    if (isFirstButton(event)) {
        if (event.getClickCount() > 1)
            finishAction();
        return;
    }
    if (ready || editMode || !element)
        return;
    // Another button takes the last vertex back.
    eraseRubberLines();
    if (!vertices.isEmpty())
        vertices.removeLast();
    // Taking back the only vertex cancels the whole polygon. The return matters, since
    // vertices.last() below needs a vertex that is left.
    if (vertices.isEmpty()) {
        cancelAction();
        return;
    }
    // The vertices are relative, so the press point is added to get back the position from which
    // the next rubber line starts.
    lastVertexX = pressX + vertices.last().x();
    lastVertexY = pressY + vertices.last().y();
    rebuildPolygon();
    // The trail keeps the copies it has accepted. Offering the shortened polygon to the tracer
    // could add one more, so the trail is only shown again.
    if (getConstraints().isEnabled())
        reshape(tracePath);
    else
        traceAndShow(vertices.last().x(), vertices.last().y());
}

// --- The rubber band ------------------------------------------------------------------

void ActionDrawPolygon::updateRubberBand(const CMouseEvent &event)
{
    // A scroll repainted the view and dropped the lines with it.
    if (autoScroll(event.getCanvasX(), event.getCanvasY()))
        m_rubberLines.clear();
    else
        eraseRubberLines();
    const QPoint pointer = event.getPoint();
    const QPoint offset = pointer - QPoint(pressX, pressY);
    rebuildPolygon(offset);
    traceAndShow(offset.x(), offset.y());
    const QPoint lastVertex(lastVertexX, lastVertexY);
    showRubberLine(lastVertex, pointer);
    // When the last vertex is the press point, both lines would be the same, and toggling the
    // second would remove the first. Without a vertex there is also just one line to show.
    if (!vertices.isEmpty() && lastVertex != QPoint(pressX, pressY))
        showRubberLine(QPoint(pressX, pressY), pointer);
    rubberShown = true;
    lastX = event.getCanvasX();
    lastY = event.getCanvasY();
}

// The press point is itself a corner, (0, 0), and is not counted in vertices. So (30, 0) and (30,
// 40) already close a triangle, while a single vertex with the pointer stays an open line.
void ActionDrawPolygon::rebuildPolygon(const std::optional<QPoint> &pointer)
{
    polygonPath = GeneralPath();
    polygonPath.moveTo(0.0, 0.0);
    for (const QPoint &vertex : std::as_const(vertices))
        polygonPath.lineTo(vertex);
    if (pointer)
        polygonPath.lineTo(*pointer);
    if (vertices.size() > 1)
        polygonPath.closePath();
}

void ActionDrawPolygon::traceAndShow(int dx, int dy)
{
    DrawingConstraints &constraints = getConstraints();
    if (constraints.isEnabled()) {
        // A refused shape leaves the trail as it was. An accepted one is appended unconnected, so
        // no line joins it to the copy before.
        if (constraints.acceptShape(&polygonPath, float(dx), float(dy)))
            tracePath.append(polygonPath, false);
    } else {
        tracePath = polygonPath;
    }
    reshape(tracePath);
}

void ActionDrawPolygon::reshape(const GeneralPath &shape)
{
    // The old bounds must be read before the shape changes; otherwise parts of the old outline
    // outside the new one would not be repainted. The element must exist, which the callers check.
    const QRect before = element->getRepaintBounds();
    element->setShape(shape);
    if (CanvasPanel *canvas = getCanvas())
        canvas->repaintObject(QRectF(before.united(element->getRepaintBounds())));
}

void ActionDrawPolygon::showRubberLine(const QPoint &from, const QPoint &to)
{
    CanvasPanel *canvas = getCanvas();
    if (!canvas)
        return;
    QPainterPath line(from);
    line.lineTo(to);
    const OverlayItem item = OverlayItem::shape(line, canvas->getXorColor(), canvas->getXorStroke());
    canvas->getOverlay().toggleItem(item);
    // The item is kept because erasing means toggling the same one again.
    m_rubberLines.append(item);
}

void ActionDrawPolygon::eraseRubberLines()
{
    CanvasPanel *canvas = getCanvas();
    // Toggling a line that is no longer in the overlay would draw it anew, so each one is looked
    // up first.
    for (const OverlayItem &item : std::as_const(m_rubberLines)) {
        // A change of the view may have dropped the line already.
        if (canvas && canvas->getOverlay().containsItem(item))
            canvas->getOverlay().toggleItem(item);
    }
    m_rubberLines.clear();
    rubberShown = false;
}

// --- Ending -----------------------------------------------------------------------------

void ActionDrawPolygon::cancelAction()
{
    // In edit mode the polygon is already finished, so it stays and only the edit ends.
    if (element && !ready && !editMode)
        takeElementOffPage(cancelName);
    resetAction();
}

void ActionDrawPolygon::dropUnfinished()
{
    UndoManager *undoManager = getUndoManager();
    QList<UndoAtomPtr> *undoList = undoManager ? &undoManager->getUndoList() : nullptr;
    // Nothing records while a polygon is drawn, so its record is the last
    // one; should another have come after it, the removal is recorded.
    if (!undoList || undoList->isEmpty() || undoList->last() != m_createRecord) {
        takeElementOffPage(cancelName);
        return;
    }
    CanvasPanel *canvas = getCanvas();
    if (canvas) {
        // The area is taken while the element is still on the page and is repainted once it is
        // gone.
        const QRectF area(element->getRepaintBounds());
        canvas->removeObject(element);
        canvas->repaintObject(area);
    }
    // The record is dropped from the list rather than undone, so the abandoned polygon leaves no
    // step in the undo history. The manager is then told, as the list was changed directly.
    undoList->removeLast();
    undoManager->fireUndoAtomChanged();
}

void ActionDrawPolygon::finishAction()
{
    CanvasPanel *canvas = getCanvas();
    // With nothing in progress this amounts to a reset, which is how finishing ends an edit.
    if (!element || ready || editMode || !canvas) {
        resetAction();
        return;
    }
    // Fewer than two vertices, together with the press point, make at most a line.
    if (vertices.size() < 2) {
        dropUnfinished();
        resetAction();
        return;
    }
    const GeneralPath &outline = getConstraints().isEnabled() ? tracePath : polygonPath;
    // The ribbon is applied only now; during the drawing the element shows the plain outline.
    reshape(ribbonIfOn(outline));
    eraseRubberLines();
    removeStartHandle();
    // With autoEditMode off the tool is reset at once; otherwise the finished polygon gets its
    // frame and can be transformed.
    editMode = autoEditMode;
    if (!editMode) {
        resetAction();
        return;
    }
    ToolEditorRegistry::suspendCurrentEditor();
    ObjectConfigurerRegistry::configure(element, this);
    showFrame();
    canvas->repaintObject(element->getTransformedShape().toPainterPath());
    LayerBrowser::showMessage(editHint);
}

// The rubber lines go first, while m_rubberLines still tells which ones are shown. The element is
// not taken off the page here; callers that want it gone remove it before the reset.
void ActionDrawPolygon::resetAction()
{
    eraseRubberLines();
    ActionToDrawNew::resetAction();
    vertices.clear();
    m_createRecord.reset();
    // Only the active tool's panel is this tool's.
    if (ToolEditorRegistry::getCurrentTool() == this)
        ToolEditorRegistry::suspendCurrentEditor();
}
