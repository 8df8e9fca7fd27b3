/*
 * Hovering chooses the target, a left press on it starts the edit, and each later press may make a
 * monitor that turns drags into a transform and its release into an undo record. A double click on
 * a text goes to the text dialog instead, whose answer becomes an edit record, a deletion or
 * nothing. All of these paths share the target, the editing flag and the monitor, and resetAction
 * is the common way out: it takes back an unfinished gesture and clears that state. When the
 * target sits in a group, parentGroup sends deletion and replacement to the group rather than to
 * the page.
 */
#include "action/ActionEdit.h"

#include "action/FreeTransformMonitor.h"
#include "action/HoverPick.h"
#include "action/OrderPopupMenu.h"
#include "action/ToolCursors.h"
#include "action/configurer/ObjectConfigurerRegistry.h"
#include "config/UIResources.h"
#include "gui/CMouseEvent.h"
#include "gui/CanvasPanel.h"
#include "gui/LayerBrowser.h"
#include "gui/Prompter.h"
#include "xcomponent/XCompound.h"
#include "xcomponent/XGenerator.h"
#include "xcomponent/XText.h"
#include "xundo/UndoAtomBounds.h"
#include "xundo/UndoAtomDelete.h"
#include "xundo/UndoAtomEditText.h"

#include <QAction>
#include <QMenu>
#include <QPainterPath>
#include <QTimer>

namespace {

// The pointer has to move further than this, in either axis, before a hover
// picks again.
constexpr int hoverJitter = 4;
// How far above the pointer the group hint stands.
constexpr int hintRise = 20;

QString deleteTextName()
{
    return QStringLiteral("Delete Text");
}

QString editXmlName()
{
    return QStringLiteral("Edit XML");
}

} // namespace

QString ActionEdit::key()
{
    return QStringLiteral("EditTool");
}

QString ActionEdit::longGroupHint()
{
    return QStringLiteral("This is a group object. Use sub-edit or ungroup tools to access members. ");
}

QString ActionEdit::shortGroupHint()
{
    return QStringLiteral("This is a group object.");
}

QString ActionEdit::editingMessage()
{
    return QStringLiteral("Now you can edit or transform the object. Right click to finish editing.");
}

const QStringList &ActionEdit::memberDisabledEntries()
{
    // What acts on the member as an object of the page: its place in the
    // page's stacking order and its copies and mirrors on other pages.
    static const QStringList entries{
        OrderPopupMenu::BRING_FORWARD, OrderPopupMenu::SEND_BACKWARD, OrderPopupMenu::MIRROR_TO_PAGE,
        OrderPopupMenu::COPY_TO_PAGE,  OrderPopupMenu::MIRROR_TO_ALL, OrderPopupMenu::COPY_TO_ALL,
    };
    return entries;
}

ActionEdit::ActionEdit() = default;

ActionEdit::~ActionEdit() = default;

QString ActionEdit::getDescription() const
{
    return UIResources::getActionDescription(getActionName()).value_or(QStringLiteral("Edit"));
}

void ActionEdit::activate(CanvasPanel *canvas, UndoManager *undoManager)
{
    DrawAction::activate(canvas, undoManager);
    ObjectConfigurerRegistry::hide();
}

XComponentPtr ActionEdit::findObjectAt(bool includeLocked, int x, int y, const XComponentList &list)
{
    return pickOverTarget(list, target, x, y,
                          [includeLocked](const XComponentPtr &object) { return includeLocked || !object->isLocked(); });
}

void ActionEdit::mouseMoved(const CMouseEvent &event)
{
    CanvasPanel *canvas = getCanvas();
    // A hover under an open menu would swap the target while the user is still choosing an entry,
    // so moves are ignored until the menu closes.
    if (!canvas || (contextMenu && contextMenu->isVisible()))
        return;
    const int x = event.getX();
    const int y = event.getY();
    // During an edit the target is fixed; moves change nothing but the cursor until resetAction
    // ends the edit.
    if (editing) {
        showCursorAt(x, y);
        return;
    }
    if (!takeHoverPoint(x, y, hoverJitter, hoverX, hoverY))
        return;
    const XComponentPtr hit = findObjectAt(false, x, y, canvas->getPaintList());
    // Finding nothing keeps the old target, because the search also passes over the current target
    // and so answers null while the pointer is still on it. A press on empty canvas can therefore
    // still find a target set; mousePressed sorts that out with its last test.
    if (!hit)
        return;
    target = hit;
    canvas->clearXor();
    repaintTarget();
    if (target->getTypeName() == XCompound::typeName()) {
        canvas->setTextMarker(TextMarker{showLongGroupHint ? longGroupHint() : shortGroupHint(), double(x),
                                         double(y - hintRise)});
        // resetAction leaves this flag alone, so the long hint does not come back with the next
        // edit.
        showLongGroupHint = false;
    } else {
        // The hint of a group hovered before goes with it.
        canvas->setTextMarker(std::nullopt);
    }
    LayerBrowser::showMessage(target->getTooltip());
}

void ActionEdit::mousePressed(const CMouseEvent &event)
{
    CanvasPanel *canvas = getCanvas();
    if (!canvas)
        return;
    viewGraphics = &canvas->getViewGraphics();
    const int x = event.getX();
    const int y = event.getY();
    if (!isFirstButton(event)) {
        // Outside an edit another button first tries to pick the object under the pointer. When
        // that fails, or when an edit is running, the press ends in a reset.
        if (!editing && pickTopmost(event, true, target))
            return;
        resetAction();
        return;
    }
    if (!target)
        return;
    ++pressCount;
    // Later presses of the same edit skip this block, so the property editor is opened once per
    // edit. The editing flag has to be set before showHandles, which draws nothing without it.
    if (!editing) {
        ObjectConfigurerRegistry::configure(target, this);
        canvas->clearXor();
        repaintTarget();
        LayerBrowser::showMessage(editingMessage());
        editing = true;
        showHandles();
        showCursorAt(x, y);
    }
    // The return comes before a monitor is made, so the release of this press finds none and
    // leaves the text untransformed.
    if (event.getClickCount() > 1) {
        if (auto text = std::dynamic_pointer_cast<XText>(target); text && outlineContains(x, y)) {
            scheduleTextEdit(text);
            return;
        }
    }
    pressX = x;
    pressY = y;
    // No monitor means that the press hit no handle. Inside the outline the edit then stays open
    // without a gesture; a handle may also lie outside the outline, so either condition keeps the
    // edit. With neither, the press was away from the target and ends it, even if this same press
    // had just begun it.
    monitor = FreeTransformMonitor::createMonitor(x, y, target);
    m_monitorDragged = false;
    if (outlineContains(x, y) || monitor)
        return;
    resetAction();
}

void ActionEdit::mouseDragged(const CMouseEvent &event)
{
    CanvasPanel *canvas = getCanvas();
    if (!canvas || !isFirstButton(event) || !editing || !target)
        return;
    // The bounds are read before the drag step changes the target. Both the old and the new area
    // are repainted below; without the old one the object would leave a trail.
    const QRect before = target->getRepaintBounds();
    canvas->eraseLastXorShape();
    if (monitor) {
        monitor->drag(event);
        m_monitorDragged = true;
    }
    canvas->drawXorShape(target->getTransformedShape().toPainterPath());
    canvas->repaintObject(QRectF(before));
    repaintTarget();
}

void ActionEdit::mouseReleased(const CMouseEvent &event)
{
    CanvasPanel *canvas = getCanvas();
    if (!canvas || !isFirstButton(event) || !editing || !target || !monitor)
        return;
    // The member is emptied first, so a reset reached from the calls below finds no gesture to
    // undo a second time.
    const std::shared_ptr<FreeTransformMonitor> finished = std::exchange(monitor, nullptr);
    // The end point decides, not the path: a press at (50, 50) dragged to (80, 50) and released
    // back at (50, 50) counts as no edit. The undo record is made here just to run its undo and is
    // then dropped.
    if (event.getX() == pressX && event.getY() == pressY) {
        // Nothing is recorded: what the steps changed on the way is taken
        // back.
        if (m_monitorDragged) {
            if (const UndoAtomPtr record = finished->createUndoAtom(getCurrentPage()))
                record->undo();
            canvas->clearXor();
            showHandles();
            repaintTarget();
        }
        finished->finish(target);
        return;
    }
    // The record first: finishing lets go of the copy it is made from.
    recordEdit(finished->createUndoAtom(getCurrentPage()));
    // The target has left the place where the gesture began, so that area is repainted here and
    // its present area by repaintTarget.
    canvas->repaintObject(QRectF(finished->getStartBounds()));
    finished->finish(target);
    canvas->clearXor();
    showHandles();
    repaintTarget();
}

void ActionEdit::scheduleTextEdit(const std::shared_ptr<XText> &text)
{
    // The dialog is modal: it opens once the press that asked for it has
    // been handled, so that the canvas is not left pressed under it.
    std::weak_ptr<XText> weakText = text;
    // The weak pointer does not keep the text alive while the call waits. If the text is gone by
    // then, or a reset or another pick has changed the target, no dialog opens; with this tool as
    // context, the call is also dropped when the tool is destroyed.
    QTimer::singleShot(0, this, [this, weakText] {
        if (const std::shared_ptr<XText> text = weakText.lock(); text && text == target)
            editText(text);
    });
}

// The dialog writes into the text object itself, so the old text and syntax flag are saved first
// and the outcome is judged by comparing them with what the object holds afterwards. Result 0 is a
// confirmation: with text left it is an edit, with none a deletion. Another result is a cancel.
void ActionEdit::editText(const std::shared_ptr<XText> &text)
{
    CanvasPanel *canvas = getCanvas();
    if (!canvas)
        return;
    canvas->clearXor();
    const QString oldText = text->getText();
    const bool oldSyntax = text->isSyntax();
    const FilterDefinitionPtr filter = text->getFilter();
    // The filter is off just while the dialog runs. It is put back before the outcome is handled,
    // so every branch below sees the text with its filter, and each switch needs the rendering
    // invalidated.
    text->setFilter(nullptr);
    text->invalidateRendering();
    const int result = Prompter::get().runTextInputDialog(canvas, text->getPointFont(), this, text);
    text->setFilter(filter);
    text->invalidateRendering();

    const QString newText = text->getText();
    const bool newSyntax = text->isSyntax();
    if (result == 0 && !newText.isEmpty()) {
        // A changed syntax flag counts as an edit even when the characters are the same;
        // confirming without a change records nothing.
        if (newText != oldText || newSyntax != oldSyntax)
            recordEdit(std::make_shared<UndoAtomEditText>(getCurrentPage(), text, newText, oldText, newSyntax,
                                                          oldSyntax));
        canvas->repaintObject(QRectF(text->getRepaintBounds()));
        showHandles();
        return;
    }
    // The area of the text as the dialog left it is taken before the old text returns, since the
    // two can differ in size and both need repainting.
    const QRect shownBounds = text->getRepaintBounds();
    text->setText(oldText);
    text->setSyntax(oldSyntax);
    text->invalidateRendering();
    canvas->repaintObject(QRectF(shownBounds));
    canvas->repaintObject(QRectF(text->getRepaintBounds()));
    // The old text is already back at this point, so undoing the deletion brings back a text with
    // its former content and not an empty one.
    if (result == 0) {
        deleteText(text);
        return;
    }
    showHandles();
}

void ActionEdit::deleteText(const std::shared_ptr<XText> &text)
{
    CanvasPanel *canvas = getCanvas();
    if (!canvas)
        return;
    const QRect area = text->getRepaintBounds();
    UndoAtomPtr record;
    if (const std::shared_ptr<XCompound> group = parentGroup.lock()) {
        // A negative index means that the text was not in the group; nothing has changed then, so
        // nothing is recorded. The page branch keeps the same rule.
        const int index = int(group->removeChild(text));
        if (index < 0)
            return;
        group->invalidateRendering();
        // The null stands where replaceObject passes the new group: the member leaves without a
        // successor.
        record = std::make_shared<UndoAtomBounds>(getCurrentPage(), index, index, nullptr, text, group);
    } else {
        const int index = canvas->removeObject(text);
        if (index < 0)
            return;
        record = std::make_shared<UndoAtomDelete>(index, getCurrentPage(), text);
    }
    record->setPresentationName(deleteTextName());
    // The reset drops the target and the parent group, so it has to come after the removal that
    // needs them. It comes before the record is handed over, so the tool no longer holds a deleted
    // text as its target.
    resetAction();
    canvas->repaintObject(QRectF(area));
    recordEdit(record);
}

void ActionEdit::updateObject(const XComponentPtr &element, const GenericStrokePtr &, const QVariant &,
                              const UndoAtomPtr &undoAtom)
{
    CanvasPanel *canvas = getCanvas();
    if (!element || !canvas)
        return;
    canvas->clearXor();
    canvas->repaintObject(QRectF(element->getRepaintBounds()));
    // clearXor has just wiped the frame, so it is drawn again when the changed element is the one
    // under edit. Its bounds may have changed with the edit, and the frame follows them.
    if (editing && element == target)
        showHandles();
    if (undoAtom)
        recordEdit(undoAtom);
}

OrderPopupMenu *ActionEdit::getShownContextMenu() const
{
    return qobject_cast<OrderPopupMenu *>(contextMenu.data());
}

void ActionEdit::showContextMenu(const XComponentPtr &element, const CMouseEvent &event)
{
    DrawAction::showContextMenu(element, event);
    OrderPopupMenu *menu = getContextMenu();
    contextMenu = menu;
    // With no living parent group the target belongs to the page and the menu stays as the base
    // made it.
    if (!menu || parentGroup.expired())
        return;
    if (QMenu *sendTo = menu->getSendToMenu())
        sendTo->menuAction()->setEnabled(false);
    for (const QString &entry : memberDisabledEntries()) {
        if (QAction *action = menu->findEntry(entry))
            action->setEnabled(false);
    }
}

UndoAtomPtr ActionEdit::replaceObject(const XComponentPtr &original, const XComponentList &replacements)
{
    if (replacements.isEmpty() || !original)
        return nullptr;
    const std::shared_ptr<XCompound> group = parentGroup.lock();
    if (!group)
        return DrawAction::replaceObject(original, replacements);
    const int index = int(group->indexOfChild(original));
    const auto replacement = std::dynamic_pointer_cast<XCompound>(XGenerator::findGenerator(XCompound::typeName()));
    // Both failures are caught before the group is touched, so a null answer leaves it as it was.
    if (index < 0 || !replacement)
        return nullptr;
    original->invalidateRendering();
    // The group's bounds can change with its members, so they are read before and after the
    // exchange and both areas are repainted.
    const QRect before = group->getRepaintBounds();
    replacement->setChildren(replacements);
    if (group->replaceChild(original, replacement) < 0)
        return nullptr;
    group->invalidateRendering();
    // The edit goes on with the new group; otherwise the tool would keep working on an object that
    // is no longer in the tree.
    if (target == original)
        target = replacement;
    // The index is given twice because the replacement takes the very place of the original. The
    // record is returned, not recorded here.
    auto record = std::make_shared<UndoAtomBounds>(getCurrentPage(), index, index, replacement, original, group);
    record->setPresentationName(editXmlName());
    if (CanvasPanel *canvas = getCanvas()) {
        canvas->repaintObject(QRectF(before));
        canvas->repaintObject(QRectF(group->getRepaintBounds()));
    }
    return record;
}

void ActionEdit::resetAction()
{
    pressCount = 0;
    // This has to run while the monitor and the target are still set, and before the repaint
    // below, which then shows the restored object. A press without a drag step has nothing to take
    // back.
    if (monitor && m_monitorDragged && target) {
        // A gesture cut short changes nothing.
        if (const UndoAtomPtr record = monitor->createUndoAtom(getCurrentPage()))
            record->undo();
    }
    if (CanvasPanel *canvas = getCanvas()) {
        canvas->clearXor();
        canvas->setTextMarker(std::nullopt);
        if (target) {
            repaintTarget();
            // The release goes by the target's type name, so the target is dropped after this
            // block.
            ObjectConfigurerRegistry::release(target->getTypeName());
        }
        ObjectConfigurerRegistry::hide();
        canvas->unsetCursor();
    }
    editing = false;
    parentGroup.reset();
    monitor.reset();
    m_monitorDragged = false;
    target.reset();
    contextMenu = nullptr;
    // This matches unsetCursor above. With the old value kept, showCursorAt would take the next
    // equal cursor for one already shown and skip setting it.
    m_cursorShown = ToolCursor::Arrow;
    LayerBrowser::showMessage(QString());
}

void ActionEdit::deactivate()
{
    // The reset needs the canvas for its cleanup, so it runs before the base deactivates.
    resetAction();
    viewGraphics = nullptr;
    contextMenu = nullptr;
    DrawAction::deactivate();
}

void ActionEdit::showCursorAt(int x, int y)
{
    CanvasPanel *canvas = getCanvas();
    if (!canvas || !target)
        return;
    const ToolCursor cursor = FreeTransformMonitor::cursorFor(target->getHitBounds(), x, y);
    if (cursor != m_cursorShown) {
        canvas->setCursor(ToolCursors::cursor(cursor));
        m_cursorShown = cursor;
    }
}

void ActionEdit::showHandles()
{
    CanvasPanel *canvas = getCanvas();
    if (canvas && editing && target)
        canvas->drawXorFrame(target->getHitBounds());
}

void ActionEdit::repaintTarget()
{
    CanvasPanel *canvas = getCanvas();
    if (canvas && target)
        canvas->repaintObject(QRectF(target->getRepaintBounds()));
}

bool ActionEdit::outlineContains(int x, int y) const
{
    // The hit bounds are tested as well, so the empty corner of an L-shaped object counts as
    // inside, and so does a thin line whose path encloses no area.
    return target && (target->getTransformedShape().toPainterPath().contains(QPointF(x, y))
                      || target->getHitBounds().contains(x, y));
}
