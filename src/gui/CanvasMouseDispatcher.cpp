/*
 * Turns Qt's mouse events into canvas events in page coordinates and hands them to two lists of
 * listeners. The Qt handlers update the press or enter state first, then convert the event and
 * pass it to dispatch(), which picks the motion list or the mouse list. The record that press()
 * writes (button, position, drag flag, click count) decides in released() whether a click follows,
 * so the handlers depend on Qt's order of press, move and release. Both lists go through the same
 * template helpers, which cope with listeners that die or are removed while an event is being
 * delivered.
 */
#include "gui/CanvasMouseDispatcher.h"

#include "gui/CMouseListener.h"
#include "gui/CMouseMotionListener.h"
#include "gui/CanvasPanel.h"
#include "page/GuideLineSet.h"
#include "page/SlideModel.h"
#include "util/MathUtil.h"

#include <QCursor>
#include <QEnterEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QtGlobal>

#include <algorithm>
#include <exception>

namespace {

// Guides catch coordinates closer than this.
constexpr double kGuideReach = 3.1;

// The first guide within reach of the coordinate, in list order.
bool snapToGuide(const GuideLineSetPtr &guides, float &coordinate)
{
    if (!guides)
        return false;
    const QList<int> positions = guides->getPositions();
    // The first match wins, not the nearest: with guides 100 and 102, a coordinate of 101.5
    // becomes 100.
    for (const int guide : positions) {
        const float g = float(guide);
        // Two one-sided tests stand in for an absolute difference. Guide 100 takes 103 (3 is below
        // the reach) but not 103.5.
        if (double(g - coordinate) < kGuideReach && double(coordinate - g) < kGuideReach) {
            coordinate = g;
            return true;
        }
    }
    return false;
}

// Rounds to the nearest multiple of the grid size, which must not be zero: 47 on a grid of 10 is
// 4.7 steps, rounded to 5, giving 50.
float snapToGrid(float coordinate, int gridSize)
{
    const float size = float(gridSize);
    return float(MathUtil::roundToInt(coordinate / size)) * size;
}

// Compares addresses. An expired entry locks to null, so a null listener would match it; callers
// have to rule out null first.
template <typename Listener>
bool contains(const QList<std::weak_ptr<Listener>> &list, const Listener *listener)
{
    return std::any_of(list.cbegin(), list.cend(), [listener](const std::weak_ptr<Listener> &entry) {
        return entry.lock().get() == listener;
    });
}

// Drops expired entries even when the listener itself is null or already listed. A listener added
// twice keeps its first place in the order.
template <typename Listener>
void add(QList<std::weak_ptr<Listener>> &list, const std::shared_ptr<Listener> &listener)
{
    list.removeIf([](const std::weak_ptr<Listener> &entry) { return entry.expired(); });
    if (listener && !contains(list, listener.get()))
        list.append(listener);
}

// Expired entries go along with the named one, so a null listener only tidies the list.
template <typename Listener>
void remove(QList<std::weak_ptr<Listener>> &list, const Listener *listener)
{
    list.removeIf([listener](const std::weak_ptr<Listener> &entry) {
        const std::shared_ptr<Listener> live = entry.lock();
        return !live || live.get() == listener;
    });
}

// Expired entries stay in the list until the next add, remove or clear, so the list's own size may
// be larger than this count.
template <typename Listener>
int countLive(const QList<std::weak_ptr<Listener>> &list)
{
    return int(std::count_if(list.cbegin(), list.cend(),
                             [](const std::weak_ptr<Listener> &entry) { return !entry.expired(); }));
}

// Hands the event to every listener of the round that is still registered.
template <typename Listener, typename Call>
void deliver(const QList<std::weak_ptr<Listener>> &list, Call call)
{
    // A listener may change the member list while it is called. Looping over a copy keeps the
    // iteration valid, and listeners added meanwhile wait for the next event.
    const QList<std::weak_ptr<Listener>> round = list;
    for (const std::weak_ptr<Listener> &entry : round) {
        // The strong reference keeps the listener alive through its own call, even if that call
        // drops its last other owner. The second test looks in the current list, so a listener
        // removed earlier in this round is skipped.
        const std::shared_ptr<Listener> listener = entry.lock();
        if (!listener || !contains(list, listener.get()))
            continue;
        // The try block sits inside the loop, so an exception ends one listener's call and not the
        // round.
        try {
            call(*listener);
        } catch (const std::exception &error) {
            qWarning("Canvas listener failed: %s", error.what());
        } catch (...) {
            qWarning("Canvas listener failed");
        }
    }
}

} // namespace

// Keeps a reference to the canvas, which must therefore outlive the dispatcher.
CanvasMouseDispatcher::CanvasMouseDispatcher(CanvasPanel &canvas)
    : m_canvas(canvas)
{
}

// --- Listener lists ------------------------------------------------------------------

void CanvasMouseDispatcher::addMouseListener(const std::shared_ptr<CMouseListener> &listener)
{
    add(m_mouseListeners, listener);
}

void CanvasMouseDispatcher::removeMouseListener(const CMouseListener *listener)
{
    remove(m_mouseListeners, listener);
}

void CanvasMouseDispatcher::clearMouseListeners()
{
    m_mouseListeners.clear();
}

// The null test comes first because contains() would take an expired entry for a null listener.
bool CanvasMouseDispatcher::hasMouseListener(const CMouseListener *listener) const
{
    return listener != nullptr && contains(m_mouseListeners, listener);
}

int CanvasMouseDispatcher::countMouseListeners() const
{
    return countLive(m_mouseListeners);
}

void CanvasMouseDispatcher::addMotionListener(const std::shared_ptr<CMouseMotionListener> &listener)
{
    add(m_motionListeners, listener);
}

void CanvasMouseDispatcher::removeMotionListener(const CMouseMotionListener *listener)
{
    remove(m_motionListeners, listener);
}

void CanvasMouseDispatcher::clearMotionListeners()
{
    m_motionListeners.clear();
}

bool CanvasMouseDispatcher::hasMotionListener(const CMouseMotionListener *listener) const
{
    return listener != nullptr && contains(m_motionListeners, listener);
}

int CanvasMouseDispatcher::countMotionListeners() const
{
    return countLive(m_motionListeners);
}

// --- Conversion ------------------------------------------------------------------------

QPointF CanvasMouseDispatcher::toCanvasPoint(const QPointF &pixel) const
{
    // The zoom is divided out before the offset is taken off, since the offset is in page units.
    // At zoom 2 with offset 10, pixel 226 becomes 113 and then 103.
    const float zoom = float(m_canvas.getZoom());
    float u = float(pixel.x()) / zoom;
    float v = float(pixel.y()) / zoom;
    if (m_canvas.isOffsetOn()) {
        u -= float(m_canvas.getOffsetX());
        v -= float(m_canvas.getOffsetY());
    }
    // Each axis keeps its own flag, so a point can follow a guide in one direction and the grid in
    // the other. A u of 103 near guide 100 becomes 100 and skips the grid, which at size 8 would
    // have made it 104.
    bool snappedU = false;
    bool snappedV = false;
    if (m_canvas.isSnapToGuides()) {
        const SlideModelPtr &page = m_canvas.getPage();
        if (page) {
            snappedU = snapToGuide(page->getXGuides(), u);
            snappedV = snapToGuide(page->getYGuides(), v);
        }
    }
    if (m_canvas.isSnapToGrid()) {
        const int gridSize = m_canvas.getGridSize();
        if (!snappedU)
            u = snapToGrid(u, gridSize);
        if (!snappedV)
            v = snapToGrid(v, gridSize);
    }
    return QPointF(double(u), double(v));
}

// Uses the zoom, offset and snapping in force at the time of the call, so the same pixel can give
// another point once a listener has changed the view.
CMouseEvent CanvasMouseDispatcher::toCanvasEvent(CMouseEvent::Kind kind, const QPointF &pixel, qint64 when,
                                                 int modifiers, int clickCount, int button) const
{
    const QPointF point = toCanvasPoint(pixel);
    return CMouseEvent(&m_canvas, kind, when, modifiers, float(point.x()), float(point.y()), clickCount, false,
                       button);
}

CMouseEvent CanvasMouseDispatcher::toCanvasEvent(const QMouseEvent &event, CMouseEvent::Kind kind,
                                                 int clickCount) const
{
    // Qt reports no single button for a move, so the mask of a move or drag has to come from the
    // set of buttons held down.
    const bool motion = kind == CMouseEvent::Kind::Moved || kind == CMouseEvent::Kind::Dragged;
    const int mask = motion ? CMouseEvent::modifiersFrom(event.modifiers(), event.buttons())
                            : CMouseEvent::modifiersFrom(event.modifiers(), event.button());
    return toCanvasEvent(kind, event.position(), qint64(event.timestamp()), mask, clickCount,
                         CMouseEvent::buttonFrom(event.button()));
}

// --- Qt's events --------------------------------------------------------------------------

void CanvasMouseDispatcher::pressed(const QMouseEvent &event)
{
    press(event, 1);
}

// After press and release, m_pressedButton is NoButton, so a double click arriving then counts as
// a new press with count 2. If the second press has already come through pressed(), the button and
// position still match and no further press is sent.
void CanvasMouseDispatcher::doubleClicked(const QMouseEvent &event)
{
    // Where the platform delivered the second press itself, the double click
    // only raises the count of its release and click.
    if (m_pressedButton == event.button() && event.position() == m_pressPosition) {
        m_clickCount = 2;
        return;
    }
    press(event, 2);
}

// Starts a new press record before listeners hear of it. A second button pressed while the first
// is held replaces the record, so the first button's release then carries count 1 and makes no
// click.
void CanvasMouseDispatcher::press(const QMouseEvent &event, int clickCount)
{
    m_lastTimestamp = qint64(event.timestamp());
    m_pressedButton = event.button();
    m_pressPosition = event.position();
    m_dragged = false;
    m_clickCount = clickCount;
    dispatch(toCanvasEvent(event, CMouseEvent::Kind::Pressed, clickCount));
}

void CanvasMouseDispatcher::released(const QMouseEvent &event)
{
    m_lastTimestamp = qint64(event.timestamp());
    // Both results are worked out before the button is cleared, and kept in locals because
    // listeners of the release may cause further events that change the members.
    const bool click = event.button() == m_pressedButton && !m_dragged && event.position() == m_pressPosition;
    const int clickCount = event.button() == m_pressedButton ? m_clickCount : 1;
    if (event.button() == m_pressedButton)
        m_pressedButton = Qt::NoButton;
    dispatch(toCanvasEvent(event, CMouseEvent::Kind::Released, clickCount));
    // The event is converted again for the click, after the release listeners have run. The click
    // goes to the list as it is by then.
    if (click)
        dispatch(toCanvasEvent(event, CMouseEvent::Kind::Clicked, clickCount));
}

void CanvasMouseDispatcher::moved(const QMouseEvent &event)
{
    m_lastTimestamp = qint64(event.timestamp());
    // The drag flag stays set until the next press, so returning to the press position before the
    // release does not bring the click back.
    const bool drag = event.buttons() != Qt::NoButton;
    // A move Qt makes up without motion (after a layout change, say) does
    // not spoil the click.
    if (drag && event.position() != m_pressPosition)
        m_dragged = true;
    dispatch(toCanvasEvent(event, drag ? CMouseEvent::Kind::Dragged : CMouseEvent::Kind::Moved, 0));
}

void CanvasMouseDispatcher::entered(const QEnterEvent &event)
{
    // The timestamp is stored even for a repeated enter that goes no further, since left() uses
    // the latest one.
    m_lastTimestamp = qint64(event.timestamp());
    if (m_inside)
        return;
    // Set before dispatching, so an enter that arrives while listeners run is already seen as a
    // repeat.
    m_inside = true;
    const int mask = CMouseEvent::modifiersFrom(QGuiApplication::keyboardModifiers(), QGuiApplication::mouseButtons());
    dispatch(toCanvasEvent(CMouseEvent::Kind::Entered, event.position(), m_lastTimestamp, mask, 0,
                           CMouseEvent::NOBUTTON));
}

// A plain QEvent has neither position nor timestamp. The position is read from the global cursor
// and mapped to the canvas, and the time is that of the last event handled here.
void CanvasMouseDispatcher::left(const QEvent &event)
{
    Q_UNUSED(event);
    if (!m_inside)
        return;
    m_inside = false;
    const QPointF position = m_canvas.mapFromGlobal(QCursor::pos());
    const int mask = CMouseEvent::modifiersFrom(QGuiApplication::keyboardModifiers(), QGuiApplication::mouseButtons());
    dispatch(toCanvasEvent(CMouseEvent::Kind::Exited, position, m_lastTimestamp, mask, 0, CMouseEvent::NOBUTTON));
}

// --- Delivery ----------------------------------------------------------------------------

void CanvasMouseDispatcher::dispatch(const CMouseEvent &event)
{
    switch (event.getKind()) {
    case CMouseEvent::Kind::Moved:
    case CMouseEvent::Kind::Dragged:
        dispatchMotion(event);
        break;
    // Press, release, click, enter and exit all take this way.
    default:
        dispatchMouse(event);
        break;
    }
}

void CanvasMouseDispatcher::dispatchMouse(const CMouseEvent &event)
{
    deliver(m_mouseListeners, [&event](CMouseListener &listener) {
        switch (event.getKind()) {
        case CMouseEvent::Kind::Pressed:
            listener.mousePressed(event);
            break;
        case CMouseEvent::Kind::Released:
            listener.mouseReleased(event);
            break;
        case CMouseEvent::Kind::Clicked:
            listener.mouseClicked(event);
            break;
        case CMouseEvent::Kind::Entered:
            listener.mouseEntered(event);
            break;
        case CMouseEvent::Kind::Exited:
            listener.mouseExited(event);
            break;
        // Moves and drags do not get here, as dispatch() sends them to dispatchMotion().
        default:
            break;
        }
    });
}

void CanvasMouseDispatcher::dispatchMotion(const CMouseEvent &event)
{
    deliver(m_motionListeners, [&event](CMouseMotionListener &listener) {
        if (event.getKind() == CMouseEvent::Kind::Dragged)
            listener.mouseDragged(event);
        else
            listener.mouseMoved(event);
    });
}
