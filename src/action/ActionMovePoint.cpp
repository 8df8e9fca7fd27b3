/*
 * Edits the points of a shape's path. Hovering chooses the target, a left press clones it into
 * savedCopy and splits its path into nodes and segmentKinds, and drags replace one node and
 * rebuild the path from the two lists. finishAction() records the former and the new path,
 * cancelAction() restores the former, and both end in resetAction(), which drops the whole node
 * state. Nodes are kept in the shape's own coordinates, while marks and outline are drawn in page
 * coordinates. Marks are toggled, so m_marks has to match what was drawn.
 */
#include "action/ActionMovePoint.h"

#include "action/HoverPick.h"
#include "action/configurer/CancelableActionEditorPanel.h"
#include "action/configurer/ToolEditorRegistry.h"
#include "config/UIResources.h"
#include "gui/CMouseEvent.h"
#include "gui/CanvasOverlay.h"
#include "gui/CanvasPanel.h"
#include "gui/LayerBrowser.h"
#include "gui/Prompter.h"
#include "xcomponent/XShape.h"
#include "xcomponent/XorOverlay.h"
#include "xundo/UndoAtomEditPath.h"

#include <QLineF>
#include <QPainterPath>
#include <QPen>

namespace {

constexpr int markSide = 4;

QString editPathNodeName()
{
    return QStringLiteral("Edit Path Node");
}

// A line as wide as the square, without caps, covers exactly the square
// centred on (x, y).
QPainterPath markSquare(int x, int y)
{
    QPainterPath square;
    // For (10, 20) the line runs from (8, 20) to (12, 20), and the pen of width 4 fills y from 18
    // to 22.
    square.moveTo(x - markSide / 2, y);
    square.lineTo(x + markSide / 2, y);
    return square;
}

QPen markPen(const QColor &colour)
{
    // The flat cap matters: a square cap would add 2 units at both ends and make the mark 8 wide.
    return QPen(colour, markSide, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
}

// The point cut to whole units, as the marks stand.
QPoint cut(const QPointF &point)
{
    // The cast cuts towards zero: 7.9 becomes 7 and -7.9 becomes -7.
    return QPoint(int(point.x()), int(point.y()));
}

} // namespace

QString ActionMovePoint::key()
{
    return QStringLiteral("NodeEditTool");
}

QColor ActionMovePoint::nodeColor()
{
    return QColor(51, 51, 51);
}

QString ActionMovePoint::tooManyNodesMessage()
{
    return QStringLiteral("The selected object has too many path nodes.");
}

void ActionMovePoint::drawNodeMark(XorOverlay &graphics, const QColor &colour, int x, int y)
{
    graphics.toggleShape(markSquare(x, y), colour, markPen(colour));
}

ActionMovePoint::ActionMovePoint() = default;

ActionMovePoint::~ActionMovePoint() = default;

QString ActionMovePoint::getDescription() const
{
    return UIResources::getActionDescription(key()).value_or(QStringLiteral("Node Editing"));
}

void ActionMovePoint::activate(CanvasPanel *canvas, UndoManager *undoManager)
{
    if (!ToolEditorRegistry::getEditor(key()))
        ToolEditorRegistry::registerEditor(new CancelableActionEditorPanel, key());
    DrawAction::activate(canvas, undoManager);
    // Nothing is in progress: the finish and cancel buttons wait for node
    // mode.
    ToolEditorRegistry::suspendCurrentEditor();
}

void ActionMovePoint::mouseMoved(const CMouseEvent &event)
{
    CanvasPanel *canvas = getCanvas();
    // In node mode the target must not change under the pointer, because the nodes and savedCopy
    // belong to it.
    if (!canvas || nodeMode)
        return;
    if (!nodeGraphics)
        nodeGraphics = &canvas->getViewGraphics();
    if (!takeHoverPoint(event.getX(), event.getY(), HOVER_JITTER, hoverX, hoverY))
        return;
    const XComponentPtr hit =
        pickOverTarget(canvas->getPaintList(), target, event.getX(), event.getY(), [](const XComponentPtr &object) {
            // Accepting XShape objects alone is what makes the static cast of the hit below valid.
            return !object->isLocked() && std::dynamic_pointer_cast<XShape>(object) != nullptr;
        });
    // Over empty canvas the former target stays, so a press there can still enter node mode with
    // it.
    if (!hit)
        return;
    if (target)
        canvas->clearXor();
    target = std::static_pointer_cast<XShape>(hit);
    canvas->repaintObject(QRectF(target->getRepaintBounds()));
}

void ActionMovePoint::mousePressed(const CMouseEvent &event)
{
    if (!getCanvas())
        return;
    if (isFirstButton(event)) {
        // The press that enters node mode does not select a node; that takes a further press.
        if (nodeMode)
            pickNode(event.getX(), event.getY());
        else if (target)
            enterNodeMode();
        return;
    }
    if (!nodeMode)
        pickTopmost(event, true, target);
}

void ActionMovePoint::enterNodeMode()
{
    CanvasPanel *canvas = getCanvas();
    // Cloned before any node moves: finish and cancel both read the former path from this copy.
    savedCopy = std::static_pointer_cast<XShape>(target->clone());
    bool invertible = false;
    const QTransform inverse = savedCopy->getTransform().inverted(&invertible);
    // A transform without an inverse: nodes are picked and moved as the
    // pointer gives them.
    inverseTransform = invertible ? inverse : QTransform();
    nodeMode = true;
    canvas->clearXor();
    // On failure nodes and segmentKinds are untouched, and the reset leaves node mode and lets the
    // target go.
    if (!takePathApart()) {
        Prompter::get().inform(canvas, QStringLiteral("Message"), tooManyNodesMessage());
        resetAction();
        return;
    }
    showOutline();
    drawNodeMarks();
    if (ToolEditorRegistry::getCurrentTool() == this)
        ToolEditorRegistry::resumeCurrentEditor();
}

bool ActionMovePoint::takePathApart()
{
    const GeneralPath path = target->getShape();
    windingRule = path.getWindingRule();
    QList<int> kinds;
    QList<QPointF> points;
    for (const GeneralPath::Segment &segment : path) {
        // Tested before the append, so a path of exactly 500 segments passes and the 501st makes
        // it fail. The lists are local until the end, so a failure leaves no half-filled members.
        if (kinds.size() >= MAX_SEGMENTS)
            return false;
        kinds.append(segment.type);
        for (int k = 0; k < segment.pointCount; ++k)
            points.append(segment.points[std::size_t(k)]);
    }
    nodes = points;
    segmentKinds = kinds;
    return true;
}

GeneralPath ActionMovePoint::rebuildPath() const
{
    GeneralPath path(windingRule);
    // Index of the first point not yet used. A move, a cubic, a line and a close have 1 + 3 + 1 =
    // 5 nodes: the cubic reads 1 to 3 and the line reads 4.
    qsizetype next = 0;
    // The nodes were taken from the kinds: each kind finds its points.
    for (const int kind : segmentKinds) {
        switch (kind) {
        case GeneralPath::SEG_MOVETO:
            path.moveTo(nodes.at(next));
            next += 1;
            break;
        case GeneralPath::SEG_LINETO:
            path.lineTo(nodes.at(next));
            next += 1;
            break;
        case GeneralPath::SEG_QUADTO:
            path.quadTo(nodes.at(next), nodes.at(next + 1));
            next += 2;
            break;
        case GeneralPath::SEG_CUBICTO:
            path.curveTo(nodes.at(next), nodes.at(next + 1), nodes.at(next + 2));
            next += 3;
            break;
        default:
            // Closing uses no point, so next stays where it is.
            path.closePath();
            break;
        }
    }
    return path;
}

void ActionMovePoint::pickNode(int x, int y)
{
    const QPointF point = inverseTransform.map(QPointF(x, y));
    for (qsizetype i = 0; i < nodes.size(); ++i) {
        // The distance is measured in the shape's units: under a scale of 2 the reach of 6 covers
        // 12 page units. The first node in path order within reach is taken, and without one the
        // selection stays as it was.
        if (QLineF(nodes.at(i), point).length() < PICK_DISTANCE) {
            selectedNode = int(i);
            selectedPoint = nodes.at(i);
            // Mapped and cut in the same way as in drawNodeMarks(). The first drag toggles the
            // mark at this point, so a different rounding would add a second mark and leave the
            // old one standing.
            const QPoint mark = cut(savedCopy->getTransform().map(nodes.at(i)));
            markX = mark.x();
            markY = mark.y();
            return;
        }
    }
}

void ActionMovePoint::mouseDragged(const CMouseEvent &event)
{
    CanvasPanel *canvas = getCanvas();
    if (!canvas || !nodeMode || selectedNode < 0 || selectedNode >= nodes.size())
        return;
    // The old outline is erased before the shape changes, and showOutline() draws the new one
    // afterwards.
    canvas->eraseLastXorShape();
    if (!nodeGraphics)
        nodeGraphics = &canvas->getViewGraphics();
    // The first toggle removes the mark at its old place, the second sets it at the pointer.
    toggleMark(QPoint(markX, markY));
    markX = event.getX();
    markY = event.getY();
    toggleMark(QPoint(markX, markY));
    // For a shape moved by (100, 50), the pointer at (130, 70) is stored as node (30, 20).
    nodes[selectedNode] = inverseTransform.map(QPointF(event.getX(), event.getY()));
    selectedPoint = nodes.at(selectedNode);
    // Read before setShape(), since the area the old path covered has to be repainted too.
    const QRect before = target->getRepaintBounds();
    target->setShape(rebuildPath());
    showOutline();
    repaintTarget(before);
    // Without this, finishAction() records nothing and cancelAction() restores nothing.
    changed = true;
}

void ActionMovePoint::mouseReleased(const CMouseEvent &)
{
    // Ends the drag of one node; node mode, the marks and the edited path stay for the next press.
    selectedNode = -1;
    selectedPoint.reset();
}

void ActionMovePoint::mouseClicked(const CMouseEvent &event)
{
    if (isFirstButton(event) && event.getClickCount() == 2)
        finishAction();
}

void ActionMovePoint::finishAction()
{
    CanvasPanel *canvas = getCanvas();
    if (!nodeMode || !target)
        return;
    if (changed) {
        const QRect before = target->getRepaintBounds();
        target->setShape(rebuildPath());
        target->invalidateRendering();
        savedCopy->invalidateRendering();
        // Built before resetAction(), which releases both target and savedCopy. All drags since
        // node mode began end up in this one record.
        auto record =
            std::make_shared<UndoAtomEditPath>(getCurrentPage(), target, savedCopy->getShape(), target->getShape());
        record->setPresentationName(editPathNodeName());
        recordEdit(record);
        if (canvas)
            repaintTarget(before);
    }
    resetAction();
    if (canvas)
        canvas->update();
}

void ActionMovePoint::cancelAction()
{
    if (!nodeMode)
        return;
    if (changed && target && savedCopy) {
        const QRect before = target->getRepaintBounds();
        // The shape origin is put back together with the path.
        target->setShape(savedCopy->getShape(), savedCopy->getShapeOrigin());
        target->invalidateRendering();
        repaintTarget(before);
    }
    resetAction();
    if (CanvasPanel *canvas = getCanvas())
        canvas->update();
}

void ActionMovePoint::resetAction()
{
    // Also runs outside node mode, where the mark list is empty and nothing is toggled.
    removeMarks();
    if (CanvasPanel *canvas = getCanvas())
        canvas->clearXor();
    nodeMode = false;
    changed = false;
    target.reset();
    savedCopy.reset();
    nodes.clear();
    segmentKinds.clear();
    selectedPoint.reset();
    // Fetched again on next use, so a later activation on another canvas does not draw on the
    // former one's graphics.
    nodeGraphics = nullptr;
    selectedNode = -1;
    inverseTransform = QTransform();
    if (ToolEditorRegistry::getCurrentTool() == this)
        ToolEditorRegistry::suspendCurrentEditor();
}

void ActionMovePoint::deactivate()
{
    // Fetched first, so the final update does not depend on the canvas the base class leaves set.
    CanvasPanel *canvas = getCanvas();
    resetAction();
    DrawAction::deactivate();
    if (canvas)
        canvas->update();
}

void ActionMovePoint::drawNodeMarks()
{
    const QTransform &transform = target->getTransform();
    for (const QPointF &node : std::as_const(nodes))
        toggleMark(cut(transform.map(node)));
}

void ActionMovePoint::toggleMark(const QPoint &at)
{
    CanvasPanel *canvas = getCanvas();
    if (!canvas)
        return;
    if (!nodeGraphics)
        nodeGraphics = &canvas->getViewGraphics();
    drawNodeMark(*nodeGraphics, nodeColor(), at.x(), at.y());
    // Two marks at one point cancel out, as on the canvas.
    if (!m_marks.removeOne(at))
        m_marks.append(at);
}

void ActionMovePoint::removeMarks()
{
    // The list is emptied even when there is no canvas, so no stale marks carry over into the next
    // edit.
    const QList<QPoint> shown = std::exchange(m_marks, {});
    CanvasPanel *canvas = getCanvas();
    if (!canvas)
        return;
    // A change of the view has dropped the marks it showed before.
    CanvasOverlay &overlay = canvas->getOverlay();
    for (const QPoint &at : shown) {
        // Has to be built from the same square, colour and pen as in drawNodeMark(), or the
        // overlay would not find it.
        const OverlayItem mark = OverlayItem::shape(markSquare(at.x(), at.y()), nodeColor(), markPen(nodeColor()));
        // Toggling a mark that is no longer there would draw it instead of removing it.
        if (overlay.containsItem(mark))
            overlay.toggleItem(mark);
    }
}

void ActionMovePoint::showOutline()
{
    if (CanvasPanel *canvas = getCanvas(); canvas && target)
        canvas->drawXorShape(target->getTransformedShape().toPainterPath());
}

void ActionMovePoint::repaintTarget(const QRect &before)
{
    CanvasPanel *canvas = getCanvas();
    if (!canvas || !target)
        return;
    canvas->repaintObject(QRectF(before));
    canvas->repaintObject(QRectF(target->getRepaintBounds()));
}
