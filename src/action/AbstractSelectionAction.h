#pragma once

#include "action/DrawAction.h"
#include "xcomponent/XComponentPtr.h"

#include <QPainterPath>
#include <QRect>

#include <optional>

// The base of the tools that work on a rectangular region of the page: a
// left press and a drag pull a rubber band, and while it is dragged every
// unlocked object whose page outline meets the band (by area, not by
// containment) is in the tool's selection, in paint order. The band is drawn
// with a vertical and a horizontal line through its centre, and the message
// line tells the count and the region. What a release does with the
// selection is the subclass's; this base keeps the selection after a left
// release (and finishes on a double click) and gives the object's context
// menu to another button's release over an empty selection.
//
// The selection is rebuilt from scratch at each drag step from the objects
// painted when the press came. GUI thread only.
class AbstractSelectionAction : public DrawAction
{
    Q_OBJECT

public:
    // The band figure of a region: its outline and the lines through its
    // centre, one path (so that it is toggled as one item).
    static QPainterPath bandFigure(const QRect &region);

    // The base's activation, then the object property panel is hidden.
    void activate(CanvasPanel *canvas, UndoManager *undoManager) override;
    // The idle state: no band, no selection, an empty message line, the
    // option panel shown again.
    void resetAction() override;
    // Takes the start point and the objects painted now.
    void mousePressed(const CMouseEvent &event) override;
    // One step of the band (first button only, after a press).
    void mouseDragged(const CMouseEvent &event) override;
    void mouseReleased(const CMouseEvent &event) override;

    // Called after a drag step that changed the selection. Default: nothing.
    virtual void selectionChanged();

    // The objects the band selects, in paint order.
    const XComponentList &getSelection() const { return selection; }
    // The band of the gesture; none while no band is dragged.
    const std::optional<QRect> &getBand() const { return band; }
    bool hasGroupSelected() const { return containsGroup; }

protected:
    AbstractSelectionAction();

    // Takes the press point and the objects painted now as the candidates.
    void startRegion(const CMouseEvent &event);
    // Removes the frames of the unlocked objects of the previous selection.
    void eraseSelectionFrames();
    // Scrolls the view when the page point nears the edge of the view while
    // the drag moves outwards.
    void autoScroll(float x, float y);
    // Not locked, and its page outline (with its own winding rule) meets the
    // band by area.
    bool isSelectable(XComponent &element) const;
    void drawBand();
    void eraseBand();
    // The rectangle from the start point to (x, y).
    QRect makeBand(int x, int y) const;

    bool selectionChangedFlag = false;
    bool containsGroup = false;
    XComponentList selection;
    // The objects painted at the press; none before the first press and
    // after a reset.
    std::optional<XComponentList> candidates;
    int startX = 0;
    int startY = 0;
    std::optional<QRect> band;
    XComponentList previousSelection;
    float lastScrollX = 0.0f;
    float lastScrollY = 0.0f;

private:
    // Rebuilds the selection from the candidates for the band; true when it
    // differs from the previous step's.
    bool rebuildSelection();
    void showRegionMessage();
};
