/*
 * Turns a press, drags and a release into a cutter line and passes it to cutWith. The press
 * prepares the cutter and draws the start handle, each drag changes the path and repaints the line
 * on the overlay, and the release either drops a plain click or cuts. The fields cutter, newStroke
 * and handleShown carry the state between these events, and resetAction brings them back to idle.
 */
#include "action/SimpleEraserTool.h"

#include "action/configurer/SimpleEraserEditorPanel.h"
#include "action/configurer/ToolEditorRegistry.h"
#include "config/UIResources.h"
#include "gui/CMouseEvent.h"
#include "gui/CanvasOverlay.h"
#include "gui/CanvasPanel.h"
#include "gui/LayerBrowser.h"
#include "paint/ColorPaintAgent.h"
#include "stroke/StrokeFactory.h"
#include "util/UnitFormatter.h"
#include "xcomponent/XGenerator.h"
#include "xcomponent/XShape.h"

#include <QColor>
#include <QCursor>
#include <QPixmap>
#include <QRectF>

#include <cmath>

namespace {

// The square around a click that is repainted when it cut nothing.
constexpr int CLICK_CLEARANCE = 5;

QColor cutterColour()
{
    return QColor(255, 160, 160);
}

const QCursor &eraserCursor()
{
    // Made on first use rather than at program start, because a QPixmap needs the GUI application
    // to exist. The hot spot is the image's pixel (9, 18).
    static const QCursor cursor(QPixmap(QStringLiteral(":/icons/eraserCursor.png")), 9, 18);
    return cursor;
}

} // namespace

QString SimpleEraserTool::key()
{
    return QStringLiteral("Eraser_Simple");
}

SimpleEraserTool::SimpleEraserTool()
{
    statusText.reserve(120);
}

QString SimpleEraserTool::getDescription() const
{
    return UIResources::getActionDescription(key()).value_or(QStringLiteral("Eraser"));
}

void SimpleEraserTool::activate(CanvasPanel *canvas, UndoManager *undoManager)
{
    // Only a key without an editor gets one, so activating the tool again keeps the registered
    // panel.
    if (!ToolEditorRegistry::getEditor(key()))
        ToolEditorRegistry::registerEditor(SimpleEraserEditorPanel::getInstance(), key());
    ActionAbstractEraser::activate(canvas, undoManager);
    if (CanvasPanel *current = getCanvas())
        current->setCursor(eraserCursor());
}

void SimpleEraserTool::deactivate()
{
    if (CanvasPanel *canvas = getCanvas())
        canvas->unsetCursor();
    ActionAbstractEraser::deactivate();
}

void SimpleEraserTool::eraseMarks()
{
    CanvasPanel *canvas = getCanvas();
    if (!canvas)
        return;
    if (cutter)
        canvas->getOverlay().removePainted(cutter);
    // A second drawHandle at the same point takes the handle off again. The flag keeps the calls
    // paired: an extra one with no handle shown must not happen, and startX and startY must still
    // hold the point where it was drawn.
    if (handleShown) {
        drawHandle(startX, startY, canvas->getViewGraphics());
        handleShown = false;
    }
}

void SimpleEraserTool::resetAction()
{
    // Has to come before the cutter is released, since the overlay needs the pointer to find the
    // painting to remove.
    eraseMarks();
    cutter.reset();
    cutterPath.reset();
    newStroke = true;
}

void SimpleEraserTool::mousePressed(const CMouseEvent &event)
{
    CanvasPanel *canvas = getCanvas();
    if (!canvas || !isFirstButton(event))
        return;
    // A press that arrives while a line is still in progress keeps its cutter and start point, and
    // only renews the paints and the stroke below.
    if (newStroke) {
        // Marks left from an earlier line go first, while startX and startY still tell where its
        // handle stands.
        eraseMarks();
        // The cast gives null when no generator is found or it is not an XShape; a plain new shape
        // then serves as the cutter.
        cutter = std::dynamic_pointer_cast<XShape>(XGenerator::findGenerator(XShape::typeName()));
        if (!cutter)
            cutter = std::make_shared<XShape>();
        newStroke = false;
        cutterPath.reset();
        // Path points are relative to the press point, and the translation below puts them in
        // place. After a press at (40, 30), dragging to (70, 70) adds the point (30, 40).
        cutterPath.moveTo(0.0, 0.0);
        startX = event.getX();
        startY = event.getY();
        cutter->translate(startX, startY);
        drawHandle(startX, startY, canvas->getViewGraphics());
        handleShown = true;
        cutter->setOpenOutline(true);
        cutter->setShape(cutterPath);
    }
    // Set on each first-button press, so the line takes the cutter stroke as it is at that moment.
    cutter->setFillPaint(std::make_shared<ColorPaintAgent>(cutterColour()));
    cutter->setStrokePaint(std::make_shared<ColorPaintAgent>(cutterColour()));
    cutter->setLineStyle(StrokeFactory::createStroke(getCutterStroke()));
}

void SimpleEraserTool::mouseDragged(const CMouseEvent &event)
{
    CanvasPanel *canvas = getCanvas();
    // Without a press there is no cutter, so a stray drag is ignored.
    if (!canvas || !cutter || !isFirstButton(event))
        return;
    const double dx = event.getX() - startX;
    const double dy = event.getY() - startY;
    if (cutterKind == 1) {
        // A straight line is rebuilt from its two end points at each step, so the pointer's
        // earlier positions leave no trace; the freehand branch keeps adding points instead.
        cutterPath.reset();
        cutterPath.moveTo(0.0, 0.0);
        cutterPath.lineTo(dx, dy);
        // atan2 also copes with a vertical line, where dx is 0. For dx = 30 and dy = 40 the tilt
        // is about 53.1 degrees.
        const double tilt = std::atan2(dy, dx);
        statusText = QStringLiteral("tilt angle: ") + UnitFormatter::getInstance().formatDegrees(tilt)
                     + QStringLiteral(" degree");
        LayerBrowser::showMessage(statusText);
    } else {
        cutterPath.lineTo(dx, dy);
    }
    cutter->setShape(cutterPath);
    // The whole line again: a straight line moves all along its length.
    canvas->getOverlay().removePainted(cutter);
    canvas->getOverlay().showPainted(cutter);
}

void SimpleEraserTool::mouseReleased(const CMouseEvent &event)
{
    CanvasPanel *canvas = getCanvas();
    if (!canvas || !cutter || !isFirstButton(event))
        return;
    if (event.getX() == startX && event.getY() == startY) {
        eraseMarks();
        cutterPath.reset();
        cutter->setShape(cutterPath);
        cutter.reset();
        newStroke = true;
        // For a click at (40, 30) this is the 10 x 10 square starting at (35, 25).
        canvas->repaintObject(QRectF(startX - CLICK_CLEARANCE, startY - CLICK_CLEARANCE, 2 * CLICK_CLEARANCE,
                                     2 * CLICK_CLEARANCE));
        return;
    }
    eraseMarks();
    // cutWith resets the tool, which lets go of the cutter.
    const std::shared_ptr<XShape> line = cutter;
    cutWith(*line);
    // Harmless after the reset inside cutWith: with no cutter and no handle shown, eraseMarks has
    // nothing to take off.
    resetAction();
}
