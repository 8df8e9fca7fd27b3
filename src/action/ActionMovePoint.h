#pragma once

#include "action/DrawAction.h"
#include "util/GeneralPath.h"
#include "xcomponent/XComponentPtr.h"

#include <QColor>
#include <QList>
#include <QPoint>
#include <QPointF>
#include <QString>
#include <QTransform>

#include <memory>
#include <optional>

class XShape;
class XorOverlay;

// The node edit tool: the shape under the pointer is picked; a left press
// locks it into node mode, where every end point and control point of its
// path is a node, marked on the canvas. Dragging a node moves it (in the
// shape's own coordinates, so that it follows the pointer whatever the
// shape's transform); a double click commits the edit as one undo record,
// the option panel's cancel puts the former path back.
class ActionMovePoint : public DrawAction
{
    Q_OBJECT

public:
    // Paths with more segments are not taken into node mode.
    static constexpr int MAX_SEGMENTS = 500;
    // A press selects a node nearer than this, in the shape's own units.
    static constexpr double PICK_DISTANCE = 6.0;
    // The pointer has to move further than this, in either axis, before a
    // hover picks again.
    static constexpr int HOVER_JITTER = 3;

    static QString key();
    static QColor nodeColor();
    static QString tooManyNodesMessage();
    // Toggles the 4 x 4 square centred on (x, y), filled in XOR: the second
    // call at the same point removes it.
    static void drawNodeMark(XorOverlay &graphics, const QColor &colour, int x, int y);

    ActionMovePoint();
    ~ActionMovePoint() override;

    QString getActionName() const override { return key(); }
    DrawAction *getEditorOwner() override { return this; }
    QString getDescription() const override;
    // Registers the option panel on the first activation; the panel stays
    // on the bar, its buttons usable only in node mode.
    void activate(CanvasPanel *canvas, UndoManager *undoManager) override;
    // Puts the path back as it was when node mode began.
    void cancelAction() override;
    // Records the moves of node mode as one "Edit Path Node".
    void finishAction() override;
    void resetAction() override;
    void deactivate() override;
    void mouseClicked(const CMouseEvent &event) override;
    void mouseDragged(const CMouseEvent &event) override;
    void mouseMoved(const CMouseEvent &event) override;
    void mousePressed(const CMouseEvent &event) override;
    void mouseReleased(const CMouseEvent &event) override;

    bool isNodeMode() const { return nodeMode; }
    bool isChanged() const { return changed; }
    const std::shared_ptr<XShape> &getTarget() const { return target; }
    const QList<QPointF> &getNodes() const { return nodes; }
    const QList<int> &getSegmentKinds() const { return segmentKinds; }
    int getSelectedNode() const { return selectedNode; }
    // The node marks on the canvas, in page coordinates.
    const QList<QPoint> &getShownMarks() const { return m_marks; }

private:
    void enterNodeMode();
    // Splits the target's path into segmentKinds and nodes; false beyond
    // MAX_SEGMENTS.
    bool takePathApart();
    // The path of segmentKinds and nodes, with the winding rule.
    GeneralPath rebuildPath() const;
    void pickNode(int x, int y);
    void drawNodeMarks();
    void toggleMark(const QPoint &at);
    void removeMarks();
    void showOutline();
    void repaintTarget(const QRect &before);

    bool nodeMode = false;
    bool changed = false;
    std::shared_ptr<XShape> target;
    std::shared_ptr<XShape> savedCopy;
    int hoverX = 0;
    int hoverY = 0;
    int markX = 0;
    int markY = 0;
    QList<QPointF> nodes;
    QList<int> segmentKinds;
    int selectedNode = -1;
    QTransform inverseTransform;
    int windingRule = GeneralPath::WIND_NON_ZERO;
    std::optional<QPointF> selectedPoint;
    XorOverlay *nodeGraphics = nullptr;

    QList<QPoint> m_marks;
};
