/*
 * Turns a left press and release on the target into one undoable removal. The press only sets a
 * flag; the release deletes when the flag is set and then resets the tool.
 */
#include "action/DeleteTool.h"

#include "config/UIResources.h"
#include "gui/CMouseEvent.h"
#include "gui/CanvasPanel.h"
#include "xcomponent/XComponent.h"
#include "xundo/UndoAtomDelete.h"
#include "xundo/UndoManager.h"

QString DeleteTool::key()
{
    return QStringLiteral("DeleteTool");
}

DeleteTool::DeleteTool() = default;

QString DeleteTool::getDescription() const
{
    return UIResources::getActionDescription(key()).value_or(key());
}

void DeleteTool::mousePressed(const CMouseEvent &event)
{
    if (!getCanvas())
        return;
    if (!isFirstButton(event)) {
        showObjectMenu(event);
        return;
    }
    if (target)
        pressed = true;
}

void DeleteTool::mouseReleased(const CMouseEvent &event)
{
    // A left release without a marked target leaves before the reset, while another button's
    // release skips the deletion but still resets.
    if (isFirstButton(event) && !pressed)
        return;
    if (isFirstButton(event))
        deleteTarget();
    resetAction();
}

void DeleteTool::deleteTarget()
{
    CanvasPanel *canvas = getCanvas();
    // Nothing of the gesture is to be taken back.
    pressed = false;
    if (!canvas || !target)
        return;
    const XComponentPtr object = target;
    object->invalidateRendering();
    const int index = canvas->removeObject(object);
    // A negative index means nothing was removed, so no record is made and no change is announced;
    // the repaint below still runs.
    if (index >= 0) {
        canvas->fireStateChanged(true);
        auto record = std::make_shared<UndoAtomDelete>(index, canvas->getPage(), object);
        record->setPresentationName(QStringLiteral("Delete"));
        if (UndoManager *undoManager = getUndoManager())
            undoManager->addEdit(record);
        canvas->fireStateChanged(true);
    }
    repaintBounds(object->getRepaintBounds());
    object->invalidateRendering();
}
