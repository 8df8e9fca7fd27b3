#pragma once

#include "action/ActionToDrawNew.h"
#include "action/OverlayFeedback.h"
#include "util/GeneralPath.h"

#include <QColor>
#include <QList>
#include <QPoint>
#include <QString>

#include <memory>
#include <optional>

class CurveSegmentMode;

// The curve tool: one path element built segment by segment. Each left
// press, drag and release adds one segment in the current segment mode
// (cubic, quadratic, polyline or axis-parallel line); CTRL with a left
// press starts a disconnected piece, a right click takes the last segment
// back. The element is on the page, recorded as "Curve Tool", from the
// first press; the option panel finishes, closes or cancels it.
//
// All points are whole units relative to the curve's origin O (the first
// press point); the element is translated to O. The points of every
// segment are kept in order (one per move and line, two per quadratic,
// three per cubic) with one type per segment (0 move, 1 line, 2 quadratic,
// 3 cubic), and the element's path is built from them.
//
// In cubic mode a press close to a point of the last cubic (control 1,
// control 2 or its end) grabs that point, and the drag moves it.
class CurveTool : public ActionToDrawNew
{
    Q_OBJECT

public:
    // The segment modes; GRAB while a point of the last cubic is moved.
    static constexpr int CUBIC = 0;
    static constexpr int QUADRATIC = 1;
    static constexpr int POLYLINE = 2;
    static constexpr int ORTHOGONAL = 3;
    static constexpr int GRAB = -1;
    // A press nearer than this (page units) to a point of the last cubic
    // grabs the point.
    static constexpr double GRAB_DISTANCE = 4.3;

    static QString key();
    // The message line's text at each press.
    static QString statusMessage();

    CurveTool();
    ~CurveTool() override;

    QString getActionName() const override { return key(); }
    DrawAction *getEditorOwner() override { return this; }
    QString getDescription() const override;
    // Only while no curve is in progress.
    bool isContextMenuAllowed() const override { return ready; }

    // The base's, then the panel's in-progress controls are disabled.
    void activate(CanvasPanel *canvas, UndoManager *undoManager) override;
    // A curve in progress leaves the page, recorded as "Cancel Curve"; in
    // edit mode the edit ends and the curve stays.
    void cancelAction() override;
    // commit.
    void finishAction() override;
    // Ends the gesture or the edit. The curve stays on the page as built
    // so far, unless it has only its first point: then it leaves the page
    // as a cancel does.
    void resetAction() override;
    // A curve in progress keeps its path (its ribbon in ribbon mode), then
    // as the base.
    void deactivate() override;

    void mouseClicked(const CMouseEvent &event) override;
    void mouseDragged(const CMouseEvent &event) override;
    void mousePressed(const CMouseEvent &event) override;
    void mouseReleased(const CMouseEvent &event) override;

    // Finishes the curve in progress: with fewer than two points it is
    // cancelled; else the element takes the path (its ribbon in ribbon
    // mode) and, with auto-edit on, stays in edit mode.
    void commit();
    // The mode's closure of the path, then commit.
    void closeAndCommit();
    // Takes the last segment back; a curve left with one point is
    // cancelled. Only while a curve is in progress.
    void undoLastSegment();
    // 0 cubic, 1 quadratic, 2 polyline, 3 axis-parallel; any other value
    // gives cubic.
    void setSegmentMode(int mode);
    int getSegmentMode() const { return segmentMode; }
    int getPreviousMode() const { return previousMode; }
    // The next press starts a disconnected piece.
    void armDiscreteSegment() { discreteNext = true; }
    // Scrolls the view when the page point (x, y) is at its edge; answers
    // how far the view moved, in view pixels ((0, 0) when it did not).
    QPoint autoscroll(int x, int y);

    const QList<QPoint> &getPoints() const { return points; }
    const QList<int> &getSegmentTypes() const { return segmentTypes; }
    const GeneralPath &getPath() const { return path; }
    const GeneralPath &getPreviewPath() const { return previewPath; }
    QPoint getOrigin() const { return QPoint(pressX, pressY); }
    QPoint getPressPoint() const { return pressPoint; }
    QPoint getLastDrag() const { return lastDrag; }
    // The anchor and tangent point of the last segment, relative to O.
    std::optional<QPoint> getTangentAnchor() const { return tangentAnchor; }
    std::optional<QPoint> getTangentPoint() const { return tangentPoint; }
    const QColor &getHandleColor() const { return handleColor; }
    float getTangentScale() const { return tangentScale; }
    bool isDiscreteNext() const { return discreteNext; }
    bool isHandleShown() const { return handleShown; }

    // --- For the segment modes (points relative to O) ---------------------------

    // The curve's last point; (0, 0) before the first.
    QPoint lastPoint() const;
    bool hasTangent() const { return tangentPoint.has_value(); }
    // Control 1 of a smooth start from the last point L: the reflection of
    // the point before it, or the tangent point where L starts a piece.
    QPoint smoothStartControl() const;
    // The index of the first point of the last piece.
    int pieceStart() const;
    void addLine(QPoint end);
    void addQuad(QPoint control, QPoint end);
    void addCubic(QPoint control1, QPoint control2, QPoint end);
    // The path, for a closure that the point lists do not keep.
    GeneralPath &closablePath() { return path; }
    // Moves one point of the lists.
    void setPoint(int index, QPoint point);
    // The path built anew from the point lists, and the element's shape.
    void rebuildPath();
    // The preview of the segment in progress: the old one goes, `preview`
    // is shown in XOR (nothing for an empty path).
    void showPreview(const GeneralPath &preview);
    // The drag handle of press point p and drag point d: a line from
    // 2p - d to d, 4 x 4 squares at p and d, a 6 x 6 square at 2p - d.
    void showDragHandle(QPoint p, QPoint d);
    void eraseDragHandle();

protected:
    ActionEditor *createEditor() override;

private:
    // Puts the element of the base's press on the page with its record.
    void startCurve();
    // In cubic mode: the point of the last cubic near `at`, if any, is
    // grabbed. True when one was.
    bool grabLastCubic(QPoint at);
    // The mode the grab replaced comes back.
    void endGrab();
    // The tangent handle of the last segment: a line from anchor A to
    // T' = A + tangentScale (T - A), a 4 x 4 square at A and 6 x 6 at T'.
    void showTangentHandle();
    // The control handles of the last cubic.
    void showCubicHandles();
    void showMark(QPoint point);
    // Takes down what the gesture in progress shows.
    void eraseGestureFeedback();
    // A new outline for the element, its old and new areas repainted.
    void reshape(const GeneralPath &shape);
    QPointF absolute(QPoint relative) const;

    QList<QPoint> points;
    QList<int> segmentTypes;
    GeneralPath path;
    GeneralPath previewPath;
    int segmentMode = CUBIC;
    int previousMode = CUBIC;
    std::unique_ptr<CurveSegmentMode> mode;
    std::optional<QPoint> tangentAnchor;
    std::optional<QPoint> tangentPoint;
    QPoint pressPoint;
    QPoint lastDrag;
    QColor handleColor;
    float tangentScale = 1.0f;
    bool discreteNext = false;
    bool handleShown = false;
    QString cancelName;

    OverlayFeedback m_marks;
    OverlayFeedback m_preview;
    OverlayFeedback m_dragHandle;
    OverlayFeedback m_tangentHandle;
    OverlayFeedback m_cubicHandles;
};
