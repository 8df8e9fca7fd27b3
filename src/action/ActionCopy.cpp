/*
 * Duplicates an object by dragging. The press puts the duplicate on the page at once, the drags
 * move that same object, and a release away from the press point records it as a creation. The
 * pressed flag tells the reset whether the gesture is unfinished: it is cleared once the duplicate
 * is recorded, and while it is still set the duplicate is taken away.
 */
#include "action/ActionCopy.h"

#include "action/TranslateTransformMonitor.h"
#include "action/configurer/CopyActionEditorPanel.h"
#include "action/configurer/ToolEditorRegistry.h"
#include "config/UIResources.h"
#include "xcomponent/XGenerator.h"
#include "gui/CMouseEvent.h"
#include "gui/CanvasPanel.h"
#include "paint/PaintAgentFactory.h"
#include "stroke/BasicStrokeParam.h"
#include "stroke/StrokeFactory.h"
#include "xcomponent/XShape.h"
#include "xundo/UndoAtomCreate.h"

#include <QColor>
#include <QList>

namespace {

// Dash, gap, dot, gap, in page units at width 1.
const QList<float> &outlineDashes()
{
    // One round of the pattern is 14 units long.
    static const QList<float> dashes{7.0f, 3.0f, 1.0f, 3.0f};
    return dashes;
}

} // namespace

QString ActionCopy::key()
{
    return QStringLiteral("DuplicateTool");
}

ActionCopy::ActionCopy() = default;

QString ActionCopy::getDescription() const
{
    return UIResources::getActionDescription(key()).value_or(QStringLiteral("Duplicate"));
}

void ActionCopy::activate(CanvasPanel *canvas, UndoManager *undoManager)
{
    // The check by key keeps later activations from creating another panel.
    if (!ToolEditorRegistry::getEditor(key()))
        ToolEditorRegistry::registerEditor(new CopyActionEditorPanel, key());
    ActionToTransform::activate(canvas, undoManager);
}

void ActionCopy::resetAction()
{
    ActionToTransform::resetAction();
    totalDx = 0.0f;
    totalDy = 0.0f;
    previewShown = false;
}

XComponentPtr ActionCopy::outlineOf(XComponent &element)
{
    XComponentPtr outline = XGenerator::findGenerator(XShape::typeName());
    if (!outline)
        outline = std::make_shared<XShape>();
    outline->setTransform(QTransform(element.getTransform()));
    // Shape and transform are taken over separately, so the outline lies exactly on the element.
    // The missing fill keeps the original visible through it.
    outline->setShape(element.getShape());
    outline->setStrokePaint(PaintAgentFactory::createDefaultPaintAgent(QColor(Qt::black)));
    outline->setFillPaint(nullptr);
    // The stroke turns the dashes into the pen's units itself.
    outline->setLineStyle(StrokeFactory::createStroke(BasicStrokeParam(outlineDashes())));
    return outline;
}

XComponentPtr ActionCopy::duplicateOf(const XComponentPtr &element)
{
    XComponentPtr duplicate = element->clone();
    // An existing rendering can be reused only if moving the element does not alter it; otherwise
    // the duplicate must be rendered afresh.
    if (TranslateTransformMonitor::renderingChangesWithMove(*element))
        duplicate->invalidateRendering();
    else
        duplicate->takeOverRendering(*element);
    return duplicate;
}

void ActionCopy::mousePressed(const CMouseEvent &event)
{
    CanvasPanel *canvas = getCanvas();
    if (!canvas)
        return;
    if (!isFirstButton(event)) {
        showObjectMenu(event);
        return;
    }
    // A press can arrive while an earlier gesture is still open. That one is reset first, before
    // its snapshot is replaced.
    if (pressed)
        resetAction();
    storePressPoint(event);
    if (!target)
        return;
    // The object made here is also the one the release records, so with outlineOnly the dashed
    // outline itself is the lasting result.
    XComponentPtr duplicate = outlineOnly ? outlineOf(*target) : duplicateOf(target);
    duplicate->setDepth(target->getDepth());
    const int index = canvas->indexOfObject(target);
    // The duplicate goes directly above its original: a target at index 3 puts it at 4.
    canvas->addObjectAt(duplicate, index + 1);
    snapshot = duplicate;
    pressed = true;
}

void ActionCopy::mouseDragged(const CMouseEvent &event)
{
    if (!pressed || !snapshot || !getCanvas())
        return;
    const int x = event.getX();
    const int y = event.getY();
    autoScroll(event.getCanvasX(), event.getCanvasY());
    // The totals are measured from the press point and not added up: after a press at x 100,
    // dragging to 130 and back to 120 gives 20.
    totalDx = float(x - pressX);
    totalDy = float(y - pressY);
    // The flag is set only after this call, so the first step of a gesture passes false and the
    // later ones true.
    translateStep(*snapshot, x, y, previewShown);
    previewShown = true;
}

void ActionCopy::mouseReleased(const CMouseEvent &event)
{
    if (!isFirstButton(event))
        return;
    // Only the end point counts: dragging away and returning exactly to the press point drops the
    // duplicate.
    if (event.getX() != pressX || event.getY() != pressY) {
        if (!pressed || !snapshot || !getCanvas())
            return;
        auto atom = std::make_shared<UndoAtomCreate>(getCurrentPage(), snapshot);
        atom->setPresentationName(getDescription());
        recordEdit(atom);
        repaintBounds(snapshot->getRepaintBounds());
        // Recorded: the duplicate stays.
        pressed = false;
    }
    // At the press point the reset takes the duplicate away again.
    resetAction();
}

void ActionCopy::abandonGesture()
{
    CanvasPanel *canvas = getCanvas();
    if (!canvas || !snapshot)
        return;
    // A negative index means the duplicate was not on the page, so there is nothing to repaint.
    if (canvas->removeObject(snapshot) >= 0)
        repaintBounds(snapshot->getRepaintBounds());
}
