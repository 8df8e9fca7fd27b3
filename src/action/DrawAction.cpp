#include "action/DrawAction.h"

#include "action/DrawingConstraints.h"
#include "action/configurer/ToolEditorRegistry.h"
#include "config/UIResources.h"
#include "gui/CanvasPanel.h"
#include "xcomponent/XComponent.h"
#include "xcomponent/XorOverlay.h"
#include "xundo/UndoAtomOrder.h"
#include "xundo/UndoAtomSingleExchange.h"
#include "xundo/UndoManager.h"

#include <QLineF>
#include <QPainterPath>

namespace {

constexpr int handleSize = 6;
const QString editXmlName = QStringLiteral("Edit XML");

} // namespace

bool DrawAction::autoEditMode = true;

DrawAction::DrawAction() : m_constraints(DrawingConstraints::getInstance()) {}

void DrawAction::cancelAction()
{
    resetAction();
}

void DrawAction::activate(CanvasPanel *canvas, UndoManager *undoManager)
{
    attach(canvas, undoManager);
    showMessage(QString());
    const QString key = getActionName();
    showMessage(key.isEmpty() ? QString() : UIResources::getActionQuickTip(key).value_or(QString()));
    ToolEditorRegistry::showEditorFor(getEditorOwner());
}

void DrawAction::deactivate()
{
    resetAction();
    ToolEditorRegistry::removeEditor();
    showMessage(QString());
}

void DrawAction::updateObject(const XComponentPtr &, const GenericStrokePtr &, const QVariant &, const UndoAtomPtr &)
{
}

UndoAtomPtr DrawAction::replaceObject(const XComponentPtr &oldElement, const XComponentList &replacements)
{
    CanvasPanel *canvas = getCanvas();
    if (replacements.isEmpty() || !oldElement || !canvas)
        return nullptr;
    const int index = canvas->indexOfObject(oldElement);
    if (index < 0)
        return nullptr;
    const SlideModelPtr page = canvas->getPage();
    oldElement->invalidateRendering();
    UndoAtomPtr record;
    if (replacements.size() == 1) {
        if (!canvas->replaceObject(oldElement, replacements.first()))
            return nullptr;
        record = std::make_shared<UndoAtomOrder>(page, oldElement, replacements.first());
    } else {
        canvas->removeObject(oldElement);
        canvas->insertObjects(index, replacements);
        record = std::make_shared<UndoAtomSingleExchange>(page, XComponentList{oldElement}, replacements);
    }
    record->setPresentationName(editXmlName);
    return record;
}

void DrawAction::resetAction() {}

void DrawAction::finishAction()
{
    resetAction();
}

void DrawAction::recordEdit(const UndoAtomPtr &undoAtom)
{
    if (!undoAtom)
        return;
    if (UndoManager *undoManager = getUndoManager())
        undoManager->addEdit(undoAtom);
    if (CanvasPanel *canvas = getCanvas()) {
        StateChangeNotifier &notifier = canvas->getNotifier();
        notifier.setChanged();
        notifier.notifyObservers(canvas);
    }
}

QColor DrawAction::handleColor()
{
    return QColor(255, 0, 0);
}

void DrawAction::drawHandle(int x, int y, XorOverlay &graphics)
{
    // A line as wide as the square, without caps, covers exactly the square.
    QPainterPath square;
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

void DrawAction::pageSwitched()
{
    resetAction();
}

void DrawAction::showMessage(const QString &)
{
}

void DrawAction::attach(CanvasPanel *canvas, UndoManager *undoManager)
{
    m_canvas = canvas;
    m_undoManager = undoManager;
}
