/*
 * Places texts on the page and edits them through a modal dialog that runs from the event loop,
 * not from the mouse handler. A press places a copy of the current element or picks the existing
 * text, and scheduleDialog notes the request in m_pending. runPendingDialog shows the dialog, and
 * decide then keeps, restores or removes the text and records the change. While editMode is on,
 * the monitor handles moves and handle drags. The element serves both as the text being edited and
 * as the template for the next one, so resetAction replaces it with a copy.
 */
#include "action/ActionDrawText.h"

#include "action/configurer/ObjectConfigurerRegistry.h"
#include "action/configurer/ToolEditorRegistry.h"
#include "config/UIResources.h"
#include "gui/CMouseEvent.h"
#include "gui/CanvasPanel.h"
#include "gui/LayerBrowser.h"
#include "gui/Prompter.h"
#include "xcomponent/XGenerator.h"
#include "xcomponent/XText.h"
#include "xundo/UndoAtomCreate.h"
#include "xundo/UndoAtomDelete.h"
#include "xundo/UndoAtomEditText.h"

#include <QPointer>
#include <QTransform>

namespace {

// The result of a cancelled or closed text dialog.
constexpr int dialogCancelled = -1;

// The cast gives null when the generator for the key is not an XText; the tool then has no element
// and mousePressed does nothing.
std::shared_ptr<XText> makeTemplate(const QString &typeKey)
{
    return std::dynamic_pointer_cast<XText>(XGenerator::findGenerator(typeKey));
}

} // namespace

QString ActionDrawText::key()
{
    return QStringLiteral("TextTool");
}

ActionDrawText::ActionDrawText() : ActionDrawText(QStringLiteral("Text")) {}

ActionDrawText::ActionDrawText(const QString &elementTypeKey)
    : element(makeTemplate(elementTypeKey)),
      monitor(*this),
      deleteName(QStringLiteral("Delete Text")),
      editHint(QStringLiteral("Now you can edit or transform the object. Right click to finish editing."))
{
}

ActionDrawText::~ActionDrawText() = default;

QString ActionDrawText::getDescription() const
{
    return UIResources::getActionDescription(key()).value_or(key());
}

QString ActionDrawText::getElementTypeKey() const
{
    return QStringLiteral("Text");
}

bool ActionDrawText::isFirstButton(const CMouseEvent &event)
{
    return (event.getModifiers() & CMouseEvent::BUTTON1_MASK) != 0;
}

void ActionDrawText::activate(CanvasPanel *canvas, UndoManager *undoManager)
{
    DrawAction::activate(canvas, undoManager);
    ObjectConfigurerRegistry::hide();
    ObjectConfigurerRegistry::showIdle(getElementTypeKey());
}

void ActionDrawText::mousePressed(const CMouseEvent &event)
{
    CanvasPanel *canvas = getCanvas();
    // Each press clears the flag first, so one left over from an earlier press cannot swallow the
    // release of this one.
    m_ignoreRelease = false;
    // The dialog asked for by an earlier press has not run yet.
    if (!canvas || !element || m_pending)
        return;
    if (!isFirstButton(event)) {
        // Another button ends the edit; outside an edit it resets the tool only when it picks
        // nothing.
        if (editMode || !pickTopmost(event, true))
            resetAction();
        return;
    }
    pressX = event.getX();
    pressY = event.getY();
    if (editMode) {
        // The order of the tests matters: a double click inside opens the dialog before the
        // monitor can take the press as a handle operation. A press that is neither on a handle
        // nor inside the text ends the edit and goes on to place a new text.
        const bool inside = element->getHitBounds().contains(pressX, pressY);
        if (inside && event.getClickCount() > 1) {
            monitor.eraseFrame();
            scheduleDialog(Entry::ExistingText, true);
            return;
        }
        if (monitor.press(pressX, pressY, element))
            return;
        // The first press of a double click on the text keeps the edit.
        if (inside)
            return;
        resetAction();
    }
    placeNewText(pressX, pressY);
    scheduleDialog(Entry::NewText, true);
}

void ActionDrawText::placeNewText(int x, int y)
{
    CanvasPanel *canvas = getCanvas();
    auto copy = std::dynamic_pointer_cast<XText>(element->clone());
    if (!canvas || !copy)
        return;
    element = copy;
    // The current style may bring an outline paint. A text that had none before is to stay without
    // one, so the paint is cleared again.
    const bool hadOutline = element->getStrokePaint() != nullptr;
    ObjectConfigurerRegistry::applyCurrentStyle(element);
    if (!hadOutline)
        element->setStrokePaint(nullptr);
    // This replaces the whole transform, so a move or rotation copied from the previous text does
    // not carry over.
    element->setTransform(QTransform::fromTranslate(x, y));
    if (!canvas->containsObject(element))
        canvas->addObject(element);
    monitor.showFrame(element);
}

void ActionDrawText::scheduleDialog(Entry entry, bool ignoreRelease)
{
    m_pending = entry;
    m_ignoreRelease = ignoreRelease;
    // Not under the mouse handler: a modal loop there would run under the
    // canvas's mouse grab.
    QMetaObject::invokeMethod(this, &ActionDrawText::runPendingDialog, Qt::QueuedConnection);
}

void ActionDrawText::runPendingDialog()
{
    // resetAction may have withdrawn the request between the queueing and this call.
    if (!m_pending)
        return;
    const Entry entry = *m_pending;
    m_pending.reset();
    // The dialog runs its own event loop, in which the canvas may be destroyed; the QPointer then
    // turns null and is tested again afterwards.
    QPointer<CanvasPanel> canvas = getCanvas();
    if (!canvas || !element)
        return;
    // This reference keeps the text alive during the dialog and shows afterwards whether the tool
    // has moved on to another element.
    const std::shared_ptr<XText> edited = element;
    // Filters are shared definitions: the very object goes back afterwards.
    const FilterDefinitionPtr filter = edited->getFilter();
    edited->setFilter(nullptr);
    edited->invalidateRendering();
    ObjectConfigurerRegistry::configure(edited, this);
    canvas->repaintObject(QRectF(edited->getRepaintBounds()));
    // The dialog changes the element while the user types, so the old state must be read before it
    // opens.
    const QString oldText = edited->getText();
    const bool oldSyntax = edited->isSyntax();

    const int result = Prompter::get().runTextInputDialog(canvas->window(), edited->getPointFont(), this, edited);
    // The filter goes back before the early return, so the text regains it even when the tool has
    // moved on.
    edited->setFilter(filter);
    if (!canvas || element != edited)
        return;
    decide(entry, result, oldText, oldSyntax);
    canvas->repaintObject(QRectF(edited->getRepaintBounds()));
}

void ActionDrawText::decide(Entry entry, int result, const QString &oldText, bool oldSyntax)
{
    CanvasPanel *canvas = getCanvas();
    const bool cancelled = result == dialogCancelled;
    // Only a confirmed text with content is kept. It is recorded as an edit or a creation, and the
    // tool then stays in edit mode on it.
    if (!cancelled && !element->isEmpty()) {
        UndoAtomPtr record;
        if (entry == Entry::ExistingText) {
            record = std::make_shared<UndoAtomEditText>(getCurrentPage(), element, element->getText(), oldText,
                                                        element->isSyntax(), oldSyntax);
        } else {
            record = std::make_shared<UndoAtomCreate>(getCurrentPage(), element);
            record->setPresentationName(getDescription());
        }
        recordEdit(record);
        editMode = true;
        monitor.showFrame(element);
        LayerBrowser::showMessage(editHint);
        return;
    }
    const QRectF area(element->getRepaintBounds());
    // A new text gets its creation record only on success, so a cancelled or empty one is removed
    // without any record.
    if (entry == Entry::NewText) {
        canvas->removeObject(element);
        canvas->repaintObject(area);
        resetAction();
        return;
    }
    if (cancelled) {
        // The dialog applied the text as it was typed: the old one comes back.
        restoreText(oldText, oldSyntax);
        canvas->repaintObject(area);
        monitor.showFrame(element);
        return;
    }
    // An existing text confirmed as empty counts as a deletion. Its index must be read before the
    // removal, since the delete record needs the position it had.
    const int index = canvas->indexOfObject(element);
    canvas->removeObject(element);
    canvas->repaintObject(area);
    // The old content returns before the record is made, so the deleted element holds its former
    // text and not the empty one.
    restoreText(oldText, oldSyntax);
    auto record = std::make_shared<UndoAtomDelete>(index, getCurrentPage(), element);
    record->setPresentationName(deleteName);
    recordEdit(record);
    resetAction();
}

void ActionDrawText::restoreText(const QString &text, bool syntax)
{
    element->setSyntax(syntax);
    element->setText(text);
    // The layout is updated last, when both the syntax flag and the text are in place.
    element->updateLayout();
}

void ActionDrawText::mouseDragged(const CMouseEvent &event)
{
    if (editMode && isFirstButton(event))
        monitor.drag(event);
}

void ActionDrawText::mouseReleased(const CMouseEvent &event)
{
    if (!isFirstButton(event))
        return;
    // This release belongs to the press that asked for the dialog, so it must not count as a click
    // on the text.
    if (m_ignoreRelease) {
        m_ignoreRelease = false;
        return;
    }
    if (!editMode || !element || m_pending)
        return;
    // The drag state is read before release() ends the operation. Without this check, a double
    // click that ended in a drag would open the dialog too.
    const bool dragged = monitor.isDragged();
    monitor.release();
    // Where the platform delivers the second press of a double click as a
    // plain press, only its release tells the double click.
    if (!dragged && event.getClickCount() > 1 && element->getHitBounds().contains(event.getX(), event.getY())) {
        monitor.eraseFrame();
        // The release is already being handled here, so there is none left to ignore.
        scheduleDialog(Entry::ExistingText, false);
    }
}

void ActionDrawText::mouseMoved(const CMouseEvent &event)
{
    if (editMode)
        monitor.hover(event, element);
}

void ActionDrawText::resetAction()
{
    // An empty m_pending never equals NewText, so texts whose dialog has already started are not
    // removed here.
    CanvasPanel *canvas = getCanvas();
    // A new text whose dialog has not run yet goes again.
    if (m_pending == Entry::NewText && canvas && element)
        canvas->removeObject(element);
    m_pending.reset();
    m_ignoreRelease = false;
    monitor.end();
    if (!element)
        return;
    const QRectF oldArea(element->getRepaintBounds());
    // The next placement starts from a clean copy, never from the element
    // just placed.
    if (auto copy = std::dynamic_pointer_cast<XText>(element->clone())) {
        copy->setFilter(nullptr);
        copy->setFlagReserved(false);
        copy->invalidateRendering();
        element = copy;
    }
    if (canvas)
        canvas->repaintObject(oldArea);
    ObjectConfigurerRegistry::release(QStringLiteral("Text"));
    editMode = false;
}

void ActionDrawText::deactivate()
{
    resetAction();
    ToolEditorRegistry::removeEditor();
    LayerBrowser::showMessage(QString());
    resetAction();
    // The canvas is forgotten last, because resetAction needs it to remove a pending text and to
    // repaint.
    forgetCanvas();
}

void ActionDrawText::finishAction()
{
    resetAction();
}

void ActionDrawText::updateObject(const XComponentPtr &changed, const GenericStrokePtr &stroke, const QVariant &,
                                  const UndoAtomPtr &undoAtom)
{
    if (auto text = std::dynamic_pointer_cast<XText>(changed))
        text->updateLayout();
    // The layout is brought up to date before the monitor hears of the change. Outside edit mode
    // it gets null, as there is no text being edited.
    monitor.elementUpdated(changed, stroke, editMode ? element : nullptr);
    if (undoAtom)
        recordEdit(undoAtom);
}
