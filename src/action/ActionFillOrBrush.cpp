/*
 * A hover searches the page for an element, highlights it and remembers it; a left press then
 * paints that remembered element, not one searched for anew. The click point decides between
 * outline and fill, and the old values go into an undo record before the new ones are set.
 * hoveredElement is what a press paints, while lastFoundElement steers the next search, so the two
 * are set and dropped together. After a press the hover is forgotten, and another search has to
 * find an element before the next click paints.
 */
#include "action/ActionFillOrBrush.h"

#include "action/configurer/BucketFillEditor.h"
#include "action/configurer/ObjectConfigurerRegistry.h"
#include "action/configurer/ToolEditorRegistry.h"
#include "config/UIResources.h"
#include "gui/CMouseEvent.h"
#include "gui/CanvasPanel.h"
#include "gui/LayerBrowser.h"
#include "paint/ColorPaintAgent.h"
#include "paint/PaintAgentFactory.h"
#include "stroke/BasicStrokeParam.h"
#include "xcomponent/XComponent.h"
#include "xcomponent/XCompound.h"
#include "xundo/UndoAtomBrushPaint.h"
#include "xundo/UndoAtomFillPaint.h"

#include <QPainterPath>
#include <QPixmap>
#include <QRectF>

namespace {

// The pointer must move by more than this across (or down) before a hover
// searches again.
constexpr int hoverJitter = 1;
// The highlight is this much wider than the element's own outline.
constexpr float highlightWidening = 3.5f;
constexpr float outlineMiterLimit = 10.0f;
const QPoint cursorHotSpot(29, 26);

bool isGroup(const XComponent &element)
{
    return dynamic_cast<const XCompound *>(&element) != nullptr;
}

float lineWidthOf(const XComponent &element)
{
    const GenericStrokePtr &stroke = element.getLineStyle();
    // An element without a line style counts as one unit wide, which gives its highlight int(1 +
    // 3.5) = 4.
    return stroke ? stroke->getLineWidth() : 1.0f;
}

GenericStrokePtr squareStroke(float width)
{
    return std::make_shared<GenericStroke>(
        BasicStrokeParam(width, GenericStroke::CAP_SQUARE, GenericStroke::JOIN_MITER, outlineMiterLimit));
}

// A paint object of the same value as `paint` but of its own, so that what it
// paints next is not the same paint as what it painted before.
PaintAgentPtr freshCopyOf(const PaintAgentPtr &paint)
{
    if (const auto *color = dynamic_cast<const ColorPaintAgent *>(paint.get())) {
        PaintAgentPtr copy = PaintAgentFactory::createDefaultPaintAgent(color->getColor());
        // The new paint is made from the colour alone, so the flag has to be carried over by hand;
        // applyPaint reads it when it fills.
        if (copy)
            copy->setFlag(paint->isFlag());
        return copy ? copy : paint->clone();
    }
    return paint->clone();
}

} // namespace

QString ActionFillOrBrush::key()
{
    return QStringLiteral("ObjectPaint");
}

QString ActionFillOrBrush::cursorName()
{
    return QStringLiteral("Paint Object");
}

QString ActionFillOrBrush::brushEditName()
{
    return QStringLiteral("Brush Object");
}

QString ActionFillOrBrush::fillEditName()
{
    return QStringLiteral("Fill Object");
}

ActionFillOrBrush::ActionFillOrBrush()
    : paintCursor(QPixmap(QStringLiteral(":/icons/objectFillCursor.png")), cursorHotSpot.x(), cursorHotSpot.y())
{
}

QString ActionFillOrBrush::getDescription() const
{
    return UIResources::getActionDescription(key()).value_or(key());
}

void ActionFillOrBrush::activate(CanvasPanel *canvas, UndoManager *undoManager)
{
    // The panel is registered before the base activation so that it is there to be bound. A later
    // activation finds it and skips this.
    if (!ToolEditorRegistry::getEditor(key()))
        ToolEditorRegistry::registerEditor(BucketFillEditor::getInstance(), key());
    AbstractPaintAction::activate(canvas, undoManager);
    ObjectConfigurerRegistry::hide();
    if (canvas)
        canvas->setCursor(paintCursor);
}

void ActionFillOrBrush::deactivate()
{
    // The cursor and the highlight are taken off while the canvas is still at hand, before the
    // base deactivates.
    if (CanvasPanel *canvas = getCanvas())
        canvas->unsetCursor();
    clearHover();
    AbstractPaintAction::deactivate();
}

void ActionFillOrBrush::finishAction()
{
    clearHover();
}

void ActionFillOrBrush::resetAction()
{
    clearHover();
}

void ActionFillOrBrush::clearHover()
{
    CanvasPanel *canvas = getCanvas();
    if (canvas) {
        if (hoveredElement)
            canvas->repaintObject(hoveredElement->getTransformedShape().toPainterPath());
        canvas->clearXor();
    }
    // The references are dropped even without a canvas, so a later press cannot paint an element
    // left over from before.
    forgetHover();
}

void ActionFillOrBrush::forgetHover()
{
    hoveredElement.reset();
    lastFoundElement.reset();
    hoveredGroup.reset();
}

XComponentPtr ActionFillOrBrush::findTarget(const XComponentList &list, int x, int y, bool includeLocked)
{
    // The list is walked from its end, where the topmost element lies. A locked group is skipped
    // whole, members included, unless locked elements are asked for.
    for (qsizetype i = list.size() - 1; i >= 0; --i) {
        const XComponentPtr &element = list.at(i);
        if (!element || (element->isLocked() && !includeLocked))
            continue;
        const bool group = isGroup(*element);
        if (group) {
            // A group is tested by its repaint bounds alone; whether something in it is really hit
            // is left to the search through its members.
            if (!element->getRepaintBounds().contains(x, y))
                continue;
        } else if (element == lastFoundElement || !element->intersectsPoint(x, y)) {
            // The element found last is passed over, so a hover can reach what lies under it. The
            // search may thus answer null with the pointer still on that element, which mouseMoved
            // allows for.
            continue;
        }
        XComponentPtr candidate = element;
        if (group) {
            candidate = findTarget(element->getChildren(), x, y, includeLocked);
            // With nested groups the inner call assigns first and the outer one last, so the
            // outermost group is the one that stays.
            if (candidate)
                hoveredGroup = element;
        }
        // With no earlier find the first hit wins. A group that holds the point but yields no
        // member ends the search here with null.
        if (!lastFoundElement || !candidate)
            return candidate;
        const QRect lastBounds = lastFoundElement->getHitBounds();
        // Say the last element spans 0 to 100 both ways and the pointer is at (50, 50). A
        // candidate spanning 20 to 60 lies inside and takes over; one spanning 40 to 160 does not,
        // and the walk goes on below it. At (120, 120) the pointer has left the old bounds, so
        // that second one is accepted.
        if (!lastBounds.contains(x, y) || lastBounds.contains(candidate->getHitBounds()))
            return candidate;
    }
    return nullptr;
}

GenericStrokePtr ActionFillOrBrush::highlightStroke(float lineWidth)
{
    // The sum is cut to a whole number, which is also the cache slot: line width 2 gives 5.5 and
    // so slot 5. Width 9 gives 12, which is past the last slot, so that stroke is made anew on
    // each call.
    const int width = int(lineWidth + highlightWidening);
    const bool cached = width >= 0 && width < STROKE_CACHE_SIZE;
    if (cached && outlineStrokeCache[std::size_t(width)])
        return outlineStrokeCache[std::size_t(width)];
    GenericStrokePtr stroke = squareStroke(float(std::max(width, 0)));
    if (cached)
        outlineStrokeCache[std::size_t(width)] = stroke;
    return stroke;
}

// The caller must have checked that there is a canvas. The stroke is turned into a shape of its
// own, so what is drawn is the border of a band around the outline.
void ActionFillOrBrush::highlight(const XComponentPtr &element)
{
    CanvasPanel *canvas = getCanvas();
    hoveredElement = element;
    lastFoundElement = element;
    canvas->clearXor();
    const GenericStrokePtr stroke = highlightStroke(lineWidthOf(*element));
    canvas->drawXorShape(stroke->createStrokedShape(element->getTransformedShape().toPainterPath()));
    LayerBrowser::showMessage(element->getTooltip());
}

void ActionFillOrBrush::mouseMoved(const CMouseEvent &event)
{
    CanvasPanel *canvas = getCanvas();
    if (!canvas)
        return;
    const int x = event.getX();
    const int y = event.getY();
    if (!takeHoverPoint(x, y, hoverJitter, lastX, lastY))
        return;
    if (const XComponentPtr found = findTarget(canvas->getPaintList(), x, y, false)) {
        highlight(found);
        return;
    }
    // A null search is not enough to drop the hover, since the search passes over the hovered
    // element itself. It goes once the point no longer meets it.
    if (hoveredElement && !hoveredElement->intersectsPoint(x, y))
        clearHover();
}

void ActionFillOrBrush::mousePressed(const CMouseEvent &event)
{
    CanvasPanel *canvas = getCanvas();
    if (!canvas)
        return;
    if (!isFirstButton(event)) {
        // Locked elements are included here, unlike in the hover search, so they can be picked
        // although they cannot be painted.
        pickTopmost(event, true);
    } else if (const XComponentPtr element = hoveredElement) {
        const UndoAtomPtr atom = applyPaint(QPoint(event.getX(), event.getY()), element);
        element->invalidateRendering();
        recordEdit(atom);
        canvas->repaintObject(QRectF(element->getRepaintBounds()));
    }
    // The highlight and the hover go after each press. A second click without moving the pointer
    // paints nothing, because it takes a new hover to set an element.
    canvas->clearXor();
    forgetHover();
}

void ActionFillOrBrush::mouseReleased(const CMouseEvent &event)
{
    if (!isFirstButton(event))
        clearHover();
}

bool ActionFillOrBrush::isOnOutline(const QPoint &point, XComponent &element)
{
    const GenericStrokePtr &own = element.getLineStyle();
    // A drawn outline 10 wide is hit up to 5 from its centre line. The same outline without a
    // stroke paint, or one 1 wide, is tested with the 4 wide stroke and hit up to 2 away.
    const GenericStrokePtr stroke = own && own->getLineWidth() >= OUTLINE_TEST_WIDTH && element.getStrokePaint()
                                        ? own
                                        : squareStroke(OUTLINE_TEST_WIDTH);
    return stroke->createStrokedShape(element.getTransformedShape().toPainterPath()).contains(QPointF(point));
}

UndoAtomPtr ActionFillOrBrush::applyPaint(const QPoint &point, const XComponentPtr &element)
{
    UndoAtomPtr atom;
    // The outline is tested first because its band also covers a strip of the inside; a click in
    // that strip brushes and does not fill.
    if (isOnOutline(point, *element)) {
        // The record reads the element's present paint and opacity, so it has to be made before
        // the setters below overwrite them.
        atom = std::make_shared<UndoAtomBrushPaint>(element, element->getStrokePaint(), element->getStrokeOpacity(),
                                                    paint, alpha, getCurrentPage());
        atom->setPresentationName(brushEditName());
        element->setStrokePaint(paint);
        element->setStrokeOpacity(alpha);
    } else if (element->getTransformedShape().contains(QPointF(point))) {
        const bool oldFlag = element->isApplyTransformAll();
        // The flag can be switched on by a paint but not off: an element that already has it keeps
        // it when the new paint has none. The old and the new value both go into the record, so
        // undo can restore it.
        const bool newFlag = oldFlag || (paint && paint->isFlag());
        atom = std::make_shared<UndoAtomFillPaint>(element, element->getFillPaint(), element->getFillOpacity(),
                                                   oldFlag, paint, alpha, newFlag, getCurrentPage());
        atom->setPresentationName(fillEditName());
        element->setFillPaint(paint);
        element->setFillOpacity(alpha);
        element->setApplyTransformAll(newFlag);
    } else {
        if (paint)
            paint = freshCopyOf(paint);
        return nullptr;
    }
    element->invalidateRendering();
    return atom;
}
