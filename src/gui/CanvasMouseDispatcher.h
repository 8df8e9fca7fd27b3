#pragma once

#include "gui/CMouseEvent.h"

#include <QList>
#include <QPointF>

#include <memory>

class CanvasPanel;
class CMouseListener;
class CMouseMotionListener;
class QEnterEvent;
class QEvent;
class QMouseEvent;

// The canvas's share of its mouse events: the two lists of canvas listeners
// and the turning of Qt's mouse events into canvas events in page
// coordinates, delivered to them.
//
// Qt's events become the classic ones: a click follows a release at the
// press position without a drag in between; a double-click event is a press
// with click count 2, and its release and click carry 2 as well; the mask of
// a press, release or click holds its button, that of a move or drag the
// buttons that are down. A move with a button down is a drag.
//
// Enter and exit alternate: an enter while the pointer is already over the
// canvas (or a leave while it is not) is not passed on.
//
// Listeners are held weakly, in registration order, without duplicates.
// Each event goes to the listeners registered when its dispatch began that
// are still registered when their turn comes, so a listener may remove
// itself (or others) on the way. What a listener throws is reported on the
// error stream and the event goes on to the next one; nothing leaves the
// event handler.
class CanvasMouseDispatcher
{
public:
    explicit CanvasMouseDispatcher(CanvasPanel &canvas);
    CanvasMouseDispatcher(const CanvasMouseDispatcher &) = delete;
    CanvasMouseDispatcher &operator=(const CanvasMouseDispatcher &) = delete;

    void addMouseListener(const std::shared_ptr<CMouseListener> &listener);
    void removeMouseListener(const CMouseListener *listener);
    void clearMouseListeners();
    bool hasMouseListener(const CMouseListener *listener) const;
    int countMouseListeners() const;

    void addMotionListener(const std::shared_ptr<CMouseMotionListener> &listener);
    void removeMotionListener(const CMouseMotionListener *listener);
    void clearMotionListeners();
    bool hasMotionListener(const CMouseMotionListener *listener) const;
    int countMotionListeners() const;

    // A pixel of the canvas in page coordinates: divided by the zoom, the
    // view offset taken off, then snapped to a guide within 3.1 units when
    // guide snapping is on, and (where no guide took it) to the grid when
    // grid snapping is on. Float arithmetic throughout.
    QPointF toCanvasPoint(const QPointF &pixel) const;
    CMouseEvent toCanvasEvent(CMouseEvent::Kind kind, const QPointF &pixel, qint64 when, int modifiers,
                              int clickCount, int button) const;
    // Qt's event as a canvas event of the kind: its button, and the mask of
    // that button for a press, release or click, of the buttons down for a
    // move or drag.
    CMouseEvent toCanvasEvent(const QMouseEvent &event, CMouseEvent::Kind kind, int clickCount) const;

    // The canvas's Qt mouse events.
    void pressed(const QMouseEvent &event);
    void doubleClicked(const QMouseEvent &event);
    void released(const QMouseEvent &event);
    void moved(const QMouseEvent &event);
    void entered(const QEnterEvent &event);
    void left(const QEvent &event);

private:
    void press(const QMouseEvent &event, int clickCount);
    void dispatch(const CMouseEvent &event);
    void dispatchMouse(const CMouseEvent &event);
    void dispatchMotion(const CMouseEvent &event);

    CanvasPanel &m_canvas;
    QList<std::weak_ptr<CMouseListener>> m_mouseListeners;
    QList<std::weak_ptr<CMouseMotionListener>> m_motionListeners;

    // The press that a release may turn into a click.
    Qt::MouseButton m_pressedButton = Qt::NoButton;
    QPointF m_pressPosition;
    bool m_dragged = false;
    int m_clickCount = 1;
    qint64 m_lastTimestamp = 0;
    // Whether the pointer is over the canvas: Qt may repeat an enter (after a
    // release, for one) without a leave in between.
    bool m_inside = false;
};
