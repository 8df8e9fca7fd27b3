/*
 * Moves the element by the difference between successive pointer positions and scrolls the canvas
 * along the way. Each drag step scrolls first, then translates the element and shows the total
 * move since the start. finish() then drops the cached rendering if the move made it stale, and
 * lays the window out again if a step had scrolled.
 */
#include "action/TranslateTransformMonitor.h"

#include "action/AutoScroll.h"
#include "filter/FilterDefinition.h"
#include "gui/CMouseEvent.h"
#include "gui/CanvasPanel.h"
#include "paint/ColorPaintAgent.h"
#include "util/UnitFormatter.h"
#include "xcomponent/XComponent.h"

namespace {

// A paint that the element's move would shift against the page: anything but
// no paint or a plain colour.
bool isPatterned(const PaintAgentPtr &paint)
{
    // A null paint paints nothing and a plain colour looks the same everywhere, so neither depends
    // on the element's position.
    return paint && !dynamic_cast<const ColorPaintAgent *>(paint.get());
}

} // namespace

TranslateTransformMonitor::TranslateTransformMonitor(int x, int y, const XComponentPtr &element)
    : FreeTransformMonitor(x, y, element)
{
}

void TranslateTransformMonitor::drag(const CMouseEvent &event)
{
    if (!object)
        return;
    if (CanvasPanel *source = event.getSource()) {
        // The view position is worked out from the last page position at the first step, and again
        // when the events come from another canvas, where the old one would mean nothing.
        if (!screenPositionKnown || source != canvas) {
            // The press was on this canvas, at the offsets it still has.
            lastScreenX = AutoScroll::viewX(*source, float(lastX));
            lastScreenY = AutoScroll::viewY(*source, float(lastY));
            screenPositionKnown = true;
            canvas = source;
        }
        // The flag is only ever set, never cleared by a later step that does not scroll, so
        // finish() learns of a scroll at any point of the drag.
        if (AutoScroll::scroll(*source, event.getCanvasX(), event.getCanvasY(), lastScreenX, lastScreenY))
            scrolled = true;
    }
    const int x = event.getX();
    const int y = event.getY();
    // The element moves by the step, the text below tells the total. From a start at (10, 10),
    // going to (15, 10) and then (22, 14) translates by (5, 0) and (7, 4), and the text reports 12
    // and 4.
    object->translate(x - lastX, y - lastY);
    lastX = x;
    lastY = y;
    status = translationText(x - startX, y - startY);
    showStatus(status);
}

QString TranslateTransformMonitor::translationText(double dx, double dy)
{
    const UnitFormatter &units = UnitFormatter::getInstance();
    return QStringLiteral("object translated by delta x: ") + units.formatLength(dx)
           + QStringLiteral(", delta y: ") + units.formatLength(dy);
}

bool TranslateTransformMonitor::renderingChangesWithMove(XComponent &element)
{
    const FilterDefinitionPtr &filter = element.getFilter();
    if (filter && element.hasFilterEffect() && !filter->isTranslationInvariant())
        return true;
    // When the transform applies to all, the paints move along with the element and its rendering
    // stays valid, whatever the paints are.
    return !element.isApplyTransformAll()
        && (isPatterned(element.getFillPaint()) || isPatterned(element.getStrokePaint()));
}

void TranslateTransformMonitor::finish(const XComponentPtr &element)
{
    if (element && renderingChangesWithMove(*element))
        element->invalidateRendering();
    // Independent of the element, which may be null. The QPointer turns null if the canvas is
    // destroyed during the drag, hence the second test.
    if (scrolled && canvas)
        AutoScroll::layOutAgain(*canvas);
}
