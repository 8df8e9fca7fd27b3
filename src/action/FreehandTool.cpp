#include "action/FreehandTool.h"

#include "action/configurer/FreehandEditorPanel.h"
#include "config/UIResources.h"
#include "gui/CMouseEvent.h"
#include "gui/CanvasOverlay.h"
#include "gui/CanvasPanel.h"
#include "stroke/BasicStrokeParam.h"
#include "stroke/MyBasicStroke.h"
#include "stroke/StrokeFactory.h"
#include "util/GraphicUtilities.h"
#include "xcomponent/XComponent.h"
#include "xcomponent/XShape.h"

#include <algorithm>

namespace {

// Samples at a squared distance up to this from the last one are dropped.
constexpr qint64 minSampleDistance2 = 3;
// The repaint around the press point that clears a start handle.
constexpr int handleClearance = 5;

} // namespace

QString FreehandTool::key()
{
    return QStringLiteral("FreehandTool");
}

FreehandTool::FreehandTool() = default;

QString FreehandTool::getDescription() const
{
    return UIResources::getActionDescription(key()).value_or(QStringLiteral("Freehand"));
}

ActionEditor *FreehandTool::createEditor()
{
    return FreehandEditorPanel::getInstance();
}

QRectF FreehandTool::segmentArea(const QPointF &from, const QPointF &to) const
{
    const GenericStrokePtr &style = element->getLineStyle();
    const double width = style ? double(style->getLineWidth()) : 1.0;
    const double miter = style && style->getLineJoin() == GenericStroke::JOIN_MITER ? double(style->getMiterLimit())
                                                                                     : 1.0;
    // A miter at the segment's start may reach miterLimit x width / 2.
    const double margin = 2.0 + width * std::max(1.0, miter) / 2.0;
    return QRectF(from, to).normalized().translated(pressX, pressY).adjusted(-margin, -margin, margin, margin);
}

void FreehandTool::mouseDragged(const CMouseEvent &event)
{
    if (!isFirstButton(event) || !element)
        return;
    if (editMode) {
        dragMonitor(event);
        return;
    }
    CanvasPanel *canvas = getCanvas();
    if (ready || !canvas)
        return;
    const int x = event.getX();
    const int y = event.getY();
    const qint64 dx = qint64(x) - lastSampleX;
    const qint64 dy = qint64(y) - lastSampleY;
    if (dx * dx + dy * dy <= minSampleDistance2)
        return;
    // A scroll repaints the view and drops the overlay's items: the preview
    // is shown again as a whole.
    const bool scrolled = autoScroll(event.getCanvasX(), event.getCanvasY());
    const QPointF from = tracePath.getCurrentPoint().value_or(QPointF());
    const QPointF to(x - pressX, y - pressY);
    tracePath.lineTo(to);
    element->setShape(tracePath);
    CanvasOverlay &overlay = canvas->getOverlay();
    // An arrowhead moves with the end of the line: the whole line then.
    const bool whole = scrolled || !element->getArrowStyles().isEmpty();
    overlay.showPainted(element, whole ? QRectF() : segmentArea(from, to));
    lastSampleX = x;
    lastSampleY = y;
    lastX = event.getCanvasX();
    lastY = event.getCanvasY();
}

void FreehandTool::removePreview()
{
    if (CanvasPanel *canvas = getCanvas())
        canvas->getOverlay().removePainted(element);
}

void FreehandTool::mouseReleased(const CMouseEvent &event)
{
    if (!isFirstButton(event) || ready || !element)
        return;
    if (editMode) {
        // The handle operation's end, as every creation tool has it.
        ActionToDrawNew::mouseReleased(event);
        return;
    }
    CanvasPanel *canvas = getCanvas();
    if (!canvas)
        return;
    // A line needs two points: a click, or a drag whose samples all fell
    // on the last one, makes nothing.
    if (tracePath.segmentCount() < 2) {
        resetAction();
        canvas->repaintObject(QRectF(pressX - handleClearance, pressY - handleClearance, 2 * handleClearance,
                                     2 * handleClearance));
        return;
    }
    // Taking the preview down repaints the area it covered.
    removePreview();
    element->setOpenOutline(true);
    if (ribbonMode)
        makeRibbon();
    else if (pointReduction)
        element->setShape(GraphicUtilities::reducePoints(tracePath));
    commitObject();
}

void FreehandTool::makeRibbon()
{
    const GeneralPath reduced = GraphicUtilities::reducePoints(tracePath);
    if (dynamic_cast<const MyBasicStroke *>(ribbonStroke.get())) {
        // Round joins: a jagged line would otherwise sprout miter spikes.
        setRibbonStroke(StrokeFactory::createStroke(BasicStrokeParam(
            ribbonStroke->getLineWidth(), ribbonStroke->getEndCap(), GenericStroke::JOIN_ROUND,
            ribbonStroke->getMiterLimit())));
    }
    element->setShape(ribbonOutline(reduced));
    element->setOpenOutline(false);
    element->setStrokeControl(XComponent::STROKE_PRECISE);
}

void FreehandTool::resetAction()
{
    removePreview();
    ActionToDrawNew::resetAction();
}
