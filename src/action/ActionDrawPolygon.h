#pragma once

#include "action/ActionToDrawNew.h"
#include "gui/OverlayItem.h"
#include "xundo/UndoAtom.h"

#include <QList>
#include <QPoint>
#include <QString>

#include <optional>

// The polygon tool: a closed polygon built vertex by vertex. The first
// press puts the element on the page at once, recorded as "Polygon"; each
// release adds its point as a vertex, a right click takes the last vertex
// back (the last one cancels the polygon), and a double click (or the
// panel's finish button) finishes it. While the button is down two XOR
// rubber lines join the pointer to the last vertex and to the press point.
//
// The element stays on the page whatever ends the gesture (another tool,
// another page, a reset): only a cancel takes it off, recorded as "Cancel
// polygon", and finishing with fewer than two vertices takes it off with
// its "Polygon" record. The option panel's finish and cancel buttons are
// usable exactly while a polygon is in progress.
class ActionDrawPolygon : public ActionToDrawNew
{
    Q_OBJECT

public:
    static QString key();

    ActionDrawPolygon();

    QString getActionName() const override { return key(); }
    DrawAction *getEditorOwner() override { return this; }
    QString getDescription() const override;
    // Only while no polygon is in progress.
    bool isContextMenuAllowed() const override { return ready; }

    // The base's, then the panel's in-progress controls are disabled.
    void activate(CanvasPanel *canvas, UndoManager *undoManager) override;
    // A polygon in progress leaves the page ("Cancel polygon"); in edit
    // mode the edit ends and the polygon stays.
    void cancelAction() override;
    // Commits the polygon in progress; with fewer than two vertices it is
    // taken off the page with its record. In edit mode the edit ends.
    void finishAction() override;
    // Ends the gesture or the edit; the element stays where it is.
    void resetAction() override;

    void mouseClicked(const CMouseEvent &event) override;
    void mouseDragged(const CMouseEvent &event) override;
    void mousePressed(const CMouseEvent &event) override;
    void mouseReleased(const CMouseEvent &event) override;

    // Relative to the press point.
    const QList<QPoint> &getVertices() const { return vertices; }
    const GeneralPath &getPolygonPath() const { return polygonPath; }
    QPoint getLastVertex() const { return QPoint(lastVertexX, lastVertexY); }
    bool isRubberShown() const { return rubberShown; }
    const QString &getFinishHint() const { return finishHint; }

protected:
    ActionEditor *createEditor() override;

private:
    // Puts the new element on the page with its creation record.
    void startPolygon();
    // The rubber band for the pointer at (x, y).
    void updateRubberBand(const CMouseEvent &event);
    // polygonPath through the vertices and, when given, the pointer's
    // offset; closed from two vertices on.
    void rebuildPolygon(const std::optional<QPoint> &pointer = std::nullopt);
    // With the tracer on, offers polygonPath at the offset to the trail;
    // else the trail is polygonPath. The element's outline becomes the
    // trail.
    void traceAndShow(int dx, int dy);
    // A new outline for the element on the page, with its old and new area
    // repainted.
    void reshape(const GeneralPath &shape);
    void showRubberLine(const QPoint &from, const QPoint &to);
    void eraseRubberLines();
    // Takes the element of an unfinished polygon off the page together
    // with its creation record.
    void dropUnfinished();

    GeneralPath polygonPath;
    QList<QPoint> vertices;
    int lastVertexX = 0;
    int lastVertexY = 0;
    bool rubberShown = false;
    QString finishHint;
    QString cancelName;
    // The XOR lines of the rubber band as shown.
    QList<OverlayItem> m_rubberLines;
    // The "Polygon" record of the polygon in progress.
    UndoAtomPtr m_createRecord;
};
