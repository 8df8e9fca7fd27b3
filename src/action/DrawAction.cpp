/*
 * Holds the behaviour canvas tools share, with empty event handlers for a tool to override.
 * Activation stores the canvas and undo manager that the later methods rely on. By default
 * cancelling, finishing, deactivating and a page switch all lead to resetAction, so a tool that
 * overrides it covers these endings at once. Edits reach the undo list and the canvas's observers
 * through recordEdit, and context menus go from pickTopmost through showContextMenu to
 * popupOnCanvas.
 */
#include "action/DrawAction.h"

#include "action/DrawingConstraints.h"
#include "action/OrderPopupMenu.h"
#include "action/configurer/ToolEditorRegistry.h"
#include "config/UIResources.h"
#include "gui/CMouseEvent.h"
#include "gui/CanvasPanel.h"
#include "gui/LayerBrowser.h"
#include "util/MathUtil.h"
#include "xcomponent/XComponent.h"
#include "xcomponent/XorOverlay.h"
#include "xundo/UndoAtomOrder.h"
#include "xundo/UndoAtomSingleExchange.h"
#include "xundo/UndoManager.h"

#include <QPainterPath>
#include <QScreen>

#include <cstdlib>

namespace {

// Keep this even: handleSize / 2 is an integer division, so an odd size would give a line shorter
// than its pen is wide, and no longer a square.
constexpr int handleSize = 6;
// The menu opens this far right of and below the pointer, in page units.
constexpr int menuOffset = 2;
// A menu whose bottom would come closer than this to the bottom of the
// screen opens upwards.
constexpr int menuBottomClearance = 30;

QString editXmlName()
{
    return QStringLiteral("Edit XML");
}

} // namespace

bool DrawAction::autoEditMode = true;

DrawAction::DrawAction() : m_constraints(DrawingConstraints::getInstance()) {}

DrawAction::~DrawAction()
{
    // The menu deletes itself on closing, which clears the weak pointer, so this frees only a menu
    // that still exists; deleting null does nothing.
    delete m_contextMenu.data();
}

void DrawAction::cancelAction()
{
    resetAction();
}

void DrawAction::activate(CanvasPanel *canvas, UndoManager *undoManager)
{
    m_canvas = canvas;
    m_undoManager = undoManager;
    LayerBrowser::showMessage(QString());
    const QString key = getActionName();
    LayerBrowser::showMessage(key.isEmpty() ? QString() : UIResources::getActionQuickTip(key).value_or(QString()));
    ToolEditorRegistry::showEditorFor(getEditorOwner());
}

void DrawAction::updateObject(const XComponentPtr &, const GenericStrokePtr &, const QVariant &, const UndoAtomPtr &)
{
}

void DrawAction::showContextMenu(const XComponentPtr &element, const CMouseEvent &event)
{
    CanvasPanel *canvas = getCanvas();
    if (!canvas)
        return;
    // popup(), not exec(): the canvas holds the mouse grab while it handles
    // the press that asks for the menu.
    auto *menu = new OrderPopupMenu(canvas);
    // popup() returns while the menu is still open, so the menu lives on the heap and frees itself
    // when closed.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->prepare(this, element, canvas);
    popupOnCanvas(*menu, *canvas, event, menuOffset, menuOffset);
    m_contextMenu = menu;
}

bool DrawAction::isFirstButton(const CMouseEvent &event)
{
    return (event.getModifiers() & CMouseEvent::BUTTON1_MASK) != 0;
}

bool DrawAction::takeHoverPoint(int x, int y, int jitter, int &hoverX, int &hoverY)
{
    // A rejected point leaves the stored one as it was, so small moves add up until they pass the
    // limit. With jitter 2 and a stored (10, 10), (12, 9) is refused and (13, 10) is taken.
    if (std::abs(x - hoverX) <= jitter && std::abs(y - hoverY) <= jitter)
        return false;
    hoverX = x;
    hoverY = y;
    return true;
}

void DrawAction::popupOnCanvas(QMenu &menu, CanvasPanel &canvas, const CMouseEvent &event, int dx, int dy)
{
    const double zoom = canvas.getZoom();
    // The offsets are page units and are added before zooming: x 100, offset 10 and dx 2 at zoom 2
    // give view x 224.
    const QPoint viewPoint(MathUtil::toInt(double(event.getX() + canvas.getOffsetX() + dx) * zoom),
                           MathUtil::toInt(double(event.getY() + canvas.getOffsetY() + dy) * zoom));
    QPoint position = canvas.mapToGlobal(viewPoint);
    const QSize size = menu.sizeHint();
    if (const QScreen *screen = canvas.screen()) {
        const QRect available = screen->availableGeometry();
        // On a screen area from 0 to 1000, a menu 200 high at y 780 gives 780 + 200 + 30 = 1010,
        // so it moves up to 580.
        if (position.y() + size.height() + menuBottomClearance > available.y() + available.height())
            position.ry() -= size.height();
    }
    menu.popup(position);
}

UndoAtomPtr DrawAction::replaceObject(const XComponentPtr &oldElement, const XComponentList &replacements)
{
    CanvasPanel *canvas = getCanvas();
    if (replacements.isEmpty() || !oldElement || !canvas)
        return nullptr;
    // Read before the removal, because the replacements are inserted at this same position.
    const int index = canvas->indexOfObject(oldElement);
    if (index < 0)
        return nullptr;
    const SlideModelPtr page = canvas->getPage();
    oldElement->invalidateRendering();
    UndoAtomPtr record;
    // A single replacement is exchanged in place and needs only the pair of elements in its
    // record; several take the remove and insert route, recorded as two lists.
    if (replacements.size() == 1) {
        if (!canvas->replaceObject(oldElement, replacements.first()))
            return nullptr;
        record = std::make_shared<UndoAtomOrder>(page, oldElement, replacements.first());
    } else {
        canvas->removeObject(oldElement);
        canvas->insertObjects(index, replacements);
        record = std::make_shared<UndoAtomSingleExchange>(page, XComponentList{oldElement}, replacements);
    }
    record->setPresentationName(editXmlName());
    return record;
}

void DrawAction::resetAction() {}

void DrawAction::deactivate()
{
    // The operation ends first, while the tool still has its canvas and its option panel is still
    // up.
    resetAction();
    ToolEditorRegistry::removeEditor();
    LayerBrowser::showMessage(QString());
}

void DrawAction::finishAction()
{
    resetAction();
}

void DrawAction::mouseClicked(const CMouseEvent &) {}

void DrawAction::mouseDragged(const CMouseEvent &) {}

void DrawAction::mouseMoved(const CMouseEvent &) {}

void DrawAction::mousePressed(const CMouseEvent &) {}

void DrawAction::mouseReleased(const CMouseEvent &) {}

void DrawAction::mouseEntered(const CMouseEvent &) {}

void DrawAction::mouseExited(const CMouseEvent &) {}

void DrawAction::objectEdited(const XComponentPtr &element, const std::optional<QRectF> &area,
                              const UndoAtomPtr &record)
{
    if (CanvasPanel *canvas = getCanvas()) {
        std::optional<QRectF> dirty = area;
        if (element) {
            const QRectF bounds(element->getRepaintBounds());
            // The union also spans the gap between the two: an area from x 0 to 10 and bounds from
            // x 20 to 30 repaint x 0 to 30.
            dirty = dirty ? dirty->united(bounds) : bounds;
        }
        if (dirty)
            canvas->repaintObject(*dirty);
        else
            canvas->update();
    }
    // Without a canvas this has no effect, since getUndoManager then answers null as well.
    recordEdit(record);
}

std::shared_ptr<UndoObserver> DrawAction::getUndoAtomReceptor()
{
    return getCurrentPage();
}

void DrawAction::recordEdit(const UndoAtomPtr &undoAtom)
{
    if (!undoAtom)
        return;
    // Appends, drops the oldest beyond the limit, clears the redo list and
    // tells the undo listeners in order.
    if (UndoManager *undoManager = getUndoManager())
        undoManager->addEdit(undoAtom);
    // The observers are told after the record was added, so they find the undo list already up to
    // date.
    if (CanvasPanel *canvas = getCanvas()) {
        StateChangeNotifier &notifier = canvas->getNotifier();
        notifier.setChanged();
        notifier.notifyObservers(canvas);
    }
}

bool DrawAction::pickTopmost(const CMouseEvent &event, bool includeLocked, const XComponentPtr &element)
{
    // A given element is taken as it is, with neither the hit test nor the lock check applied.
    if (element) {
        showContextMenu(element, event);
        return true;
    }
    CanvasPanel *canvas = getCanvas();
    if (!canvas)
        return false;
    // A copy: the list may change while the menu opens.
    const XComponentList painted = canvas->getPaintList();
    // Later entries are painted over earlier ones, so the search runs backwards and the first hit
    // is the topmost. The index is signed, so an empty list starts at -1 and the loop is skipped.
    for (qsizetype i = painted.size() - 1; i >= 0; --i) {
        const XComponentPtr &candidate = painted.at(i);
        if (!candidate || (candidate->isLocked() && !includeLocked))
            continue;
        if (candidate->intersectsPoint(event.getX(), event.getY())) {
            showContextMenu(candidate, event);
            return true;
        }
    }
    return false;
}

QColor DrawAction::handleColor()
{
    return QColor(255, 0, 0);
}

void DrawAction::drawHandle(int x, int y, XorOverlay &graphics)
{
    // A line as wide as the square, without caps, covers exactly the square.
    QPainterPath square;
    // For (50, 20) the line runs from x 47 to 53 at y 20, and the pen of width 6 spreads it over y
    // 17 to 23.
    square.moveTo(x - handleSize / 2, y);
    square.lineTo(x + handleSize / 2, y);
    QPen pen(handleColor(), handleSize, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    pen.setMiterLimit(10.0);
    graphics.toggleShape(square, handleColor(), pen);
}

SlideModelPtr DrawAction::getCurrentPage() const
{
    CanvasPanel *canvas = getCanvas();
    return canvas ? canvas->getPage() : nullptr;
}

CanvasPanel *DrawAction::getCanvas() const
{
    return m_canvas.data();
}

UndoManager *DrawAction::getUndoManager() const
{
    // The manager belongs to the canvas's document window: once the canvas
    // is gone, so is the manager.
    return m_canvas ? m_undoManager : nullptr;
}

void DrawAction::forgetCanvas()
{
    // Both go together: the undo manager is a plain pointer that does not notice when its object
    // is destroyed, so it must not be kept without the canvas that vouches for it.
    m_canvas = nullptr;
    m_undoManager = nullptr;
}

OrderPopupMenu *DrawAction::getContextMenu() const
{
    return m_contextMenu.data();
}

void DrawAction::pageSwitched()
{
    resetAction();
}
