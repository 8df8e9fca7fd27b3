#include "action/MergeTool.h"

#include "action/ReferenceSpace.h"
#include "config/UIResources.h"
#include "gui/CanvasOverlay.h"
#include "gui/CanvasPanel.h"
#include "gui/LayerBrowser.h"
#include "xcomponent/XComponent.h"
#include "xcomponent/XShape.h"
#include "xundo/UndoAtomSingleExchange.h"
#include "xundo/UndoManager.h"

#include <QList>
#include <QRectF>

const QString MergeTool::QUICK_TIP =
    QStringLiteral("Click and drag the mouse to define a region that include objects for merging.");

QString MergeTool::key()
{
    return QStringLiteral("MergeTool");
}

MergeTool::MergeTool() = default;

QString MergeTool::getDescription() const
{
    return UIResources::getActionDescription(key()).value_or(QStringLiteral("Merge"));
}

void MergeTool::activate(CanvasPanel *canvas, UndoManager *undoManager)
{
    AbstractSelectionAction::activate(canvas, undoManager);
    LayerBrowser::showMessage(UIResources::getActionQuickTip(key()).value_or(QUICK_TIP));
}

XComponentPtr MergeTool::buildMergedShape(bool connectPaths, const XComponentList &list)
{
    if (list.size() < 2 || !list.first())
        return nullptr;
    const XComponent &reference = *list.first();
    const GeneralPath own = reference.getShape();
    GeneralPath path(own.getWindingRule());
    path.append(own, false);
    for (qsizetype i = 1; i < list.size(); ++i) {
        if (const XComponentPtr &object = list.at(i))
            path.append(ReferenceSpace::shapeIn(*object, reference), connectPaths);
    }
    return ReferenceSpace::newShapeLike(reference, path);
}

XComponentPtr MergeTool::mergeObjects(bool connectPaths, DrawAction *tool, CanvasPanel *canvas,
                                      const XComponentList &list)
{
    const XComponentPtr merged = canvas ? buildMergedShape(connectPaths, list) : nullptr;
    if (!merged) {
        if (tool)
            tool->cancelAction();
        return nullptr;
    }
    canvas->removeObjects(list);
    canvas->addObject(merged, false);
    auto record = std::make_shared<UndoAtomSingleExchange>(canvas->getPage(), list, XComponentList{merged});
    record->setPresentationName(QStringLiteral("Merge"));
    if (UndoManager *undoManager = tool ? tool->getUndoManager() : nullptr)
        undoManager->addEdit(record);
    canvas->fireStateChanged(true);
    return merged;
}

void MergeTool::resetAction()
{
    showPreview(nullptr);
    AbstractSelectionAction::resetAction();
}

void MergeTool::selectionChanged()
{
    CanvasPanel *canvas = getCanvas();
    if (!canvas)
        return;
    // What the step changes on the screen: the previous preview, the
    // selection and the new preview.
    QRectF changed = preview ? QRectF(preview->getRepaintBounds()) : QRectF();
    showPreview(buildMergedShape(false, selection));
    if (preview)
        changed |= QRectF(preview->getRepaintBounds());
    QList<bool> shown;
    shown.reserve(selection.size());
    for (const XComponentPtr &object : std::as_const(selection)) {
        changed |= QRectF(object->getRepaintBounds());
        shown.append(object->isVisible());
        object->setVisible(false);
    }
    // Painted at once, the updates the preview asked for with it: the
    // screen shows the page without the selection, the preview over it.
    if (!changed.isEmpty())
        canvas->repaint(canvas->viewTransform().mapRect(changed).toAlignedRect().adjusted(-1, -1, 1, 1));
    for (qsizetype i = 0; i < selection.size(); ++i)
        selection.at(i)->setVisible(shown.at(i));
}

void MergeTool::showPreview(const XComponentPtr &shape)
{
    CanvasPanel *canvas = getCanvas();
    if (canvas && preview)
        canvas->getOverlay().removePainted(preview);
    preview = shape;
    if (canvas && preview)
        canvas->getOverlay().showPainted(preview);
}

void MergeTool::finishAction()
{
    CanvasPanel *canvas = getCanvas();
    if (!canvas)
        return;
    if (selection.size() <= 1 && !containsGroup) {
        resetAction();
        canvas->update();
        return;
    }
    const XComponentList chosen = selection;
    showPreview(nullptr);
    mergeObjects(false, this, canvas, chosen);
    for (const XComponentPtr &object : chosen)
        object->invalidateRendering();
    resetAction();
    canvas->update();
}
