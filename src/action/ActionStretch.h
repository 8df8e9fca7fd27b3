#pragma once

#include "action/ActionToTransform.h"

#include <QColor>
#include <QList>
#include <QPainterPath>
#include <QPoint>
#include <QRect>
#include <QString>

#include <optional>

// The stretch tool bends an object's outline with an envelope. A left press
// on an object puts a working copy of it in its place (the snapshot: its
// fill and its stroked outline as filled shapes) and shows a lattice of
// control points along two opposite sides of the copy's bounds. Dragging a
// point reshapes its side; each release warps the copy so that the sides of
// its box follow the edited sides. A press away from the points commits the
// edit as one undo record, or restores the object when no point moved.
// While editing, the canvas's XOR colour is the lattice colour.
class ActionStretch : public ActionToTransform
{
    Q_OBJECT

public:
    // A press nearer to a control point than this drags it.
    static constexpr int HIT_DISTANCE = 5;
    static constexpr int POINT_SIDE = 6;
    static constexpr int CORNER_SIDE = 4;

    static QString key();
    static QColor defaultLatticeColour() { return QColor(59, 116, 207); }
    // The outline paint's colour of a kept lattice outline.
    static QColor outlineColour() { return QColor(Qt::blue); }

    ActionStretch();

    QString getActionName() const override { return key(); }
    DrawAction *getEditorOwner() override { return this; }
    // Registers the option panel on first use, then activates.
    void activate(CanvasPanel *canvas, UndoManager *undoManager) override;
    // An edit in progress is committed (or, unchanged, taken back) first.
    void deactivate() override;
    QString getDescription() const override;
    // Images are never picked.
    bool skipsObject(const XComponentPtr &object) const override;

    // The working copy leaves the page and the target comes back at its
    // index; then resetAction.
    void cancelAction() override;
    // The commit: the exchange of the target for the working copy recorded,
    // with keepOutline the lattice outline added as an object of its own.
    void finishAction() override;
    // The base's reset, the lattice and the edit forgotten, and the canvas's
    // XOR colour and stroke back to their defaults.
    void resetAction() override;

    // Each closes an edit in progress first (committed when changed, else
    // taken back). The polyline kinds keep the number of points (at least
    // 2); the cubic ones always have 4.
    void setKind(int value);
    // Answers the kind.
    int setPointsPerSide(int value);
    void setMovePartner(bool value) { movePartner = value; }
    void setKeepOutline(bool value) { keepOutline = value; }

    void mouseMoved(const CMouseEvent &event) override;
    void mousePressed(const CMouseEvent &event) override;
    void mouseDragged(const CMouseEvent &event) override;
    void mouseReleased(const CMouseEvent &event) override;

    int getKind() const { return kind; }
    int getPointsPerSide() const { return pointsPerSide; }
    bool isMovePartner() const { return movePartner; }
    bool isKeepOutline() const { return keepOutline; }
    bool isEditing() const { return editing; }
    bool isChanged() const { return changed; }
    const QList<QPoint> &getColumnPoints() const { return columnPoints; }
    const QList<QPoint> &getRowPoints() const { return rowPoints; }
    const QList<QPoint> &getActivePoints() const;
    const QRect &getLatticeBox() const { return latticeBox; }
    QPoint getUpperLeft() const { return upperLeft; }
    QPoint getLowerRight() const { return lowerRight; }
    const QColor &getLatticeColour() const { return latticeColour; }

    // The copy that stands in for the element while it is stretched: a text
    // as its outline shape; then a stroked element's stroked area filled
    // with its outline paint, a filled one's outline filled with its fill
    // paint (both: a group of the fill then the stroke), neither a clone;
    // a group a deep clone.
    static XComponentPtr workingCopyOf(const XComponentPtr &element);
    // The closed outline of the lattice's two sides.
    QPainterPath latticeOutline() const;

private:
    QList<QPoint> &activePoints();
    // Commit when changed, else the target back in place.
    void closeEdit();
    // The points and corners from the working copy's bounds.
    void buildLattice(const QRect &bounds);
    // The lattice as one XOR shape, after the canvas's outlines are cleared.
    void drawLattice();
    QRect activeBox() const;
    // The two sides: cubics or polylines, the second one reversed when
    // closed is asked.
    void addSides(QPainterPath &path, bool closed) const;

    int kind = 2;
    int pointsPerSide = 4;
    QList<QPoint> columnPoints;
    QList<QPoint> rowPoints;
    QPoint upperLeft;
    QPoint lowerRight;
    QPoint lowerLeft;
    QPoint upperRight;
    std::optional<qsizetype> draggedPoint;
    std::optional<qsizetype> partnerPoint;
    QRect latticeBox;
    bool editing = false;
    bool changed = false;
    bool movePartner = false;
    bool keepOutline = false;
    QColor latticeColour = defaultLatticeColour();
    // The working copy as made, before any warp: every release warps the
    // copy afresh from it, so that the copy's sides follow the lattice as it
    // stands.
    XComponentPtr unwarped;
};
