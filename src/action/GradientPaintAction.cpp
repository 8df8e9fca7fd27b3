/*
 * Lets the user drag out a gradient and paints it onto one element or group. A left press fixes
 * the start point, each drag step moves the end point and redraws the guide, and the release turns
 * the two points into a region that selects the target. The target's elements are painted one by
 * one, and their undo records are gathered into a single compound edit. The dragging flag ties the
 * steps together: without a left press that set it, drags and releases paint nothing.
 */
#include "action/GradientPaintAction.h"

#include "action/AutoScroll.h"
#include "action/configurer/GradientPaintActionEditor.h"
#include "action/configurer/ObjectConfigurerRegistry.h"
#include "action/configurer/ToolEditorRegistry.h"
#include "config/UIResources.h"
#include "gui/CMouseEvent.h"
#include "gui/CanvasPanel.h"
#include "gui/LayerBrowser.h"
#include "gui/Prompter.h"
#include "paint/LinearGradientPaintParam.h"
#include "paint/PaintAgentFactory.h"
#include "paint/RadialGradientPaintParam.h"
#include "util/UnitFormatter.h"
#include "xcomponent/XComponent.h"
#include "xcomponent/XCompound.h"
#include "xundo/UndoAtomBindPaint.h"
#include "xundo/UndoAtomBrushPaint.h"
#include "xundo/UndoAtomCompound.h"
#include "xundo/UndoAtomFillPaint.h"

#include <QTransform>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// A drag straight along an axis spans a region this wide across it.
constexpr int thinRegion = 2;
// The region repainted after a release is this much wider on every side.
constexpr int guideClearance = 2;
constexpr int statusCapacity = 120;

} // namespace

QString GradientPaintAction::key()
{
    return QStringLiteral("GradientPaintTool");
}

QString GradientPaintAction::tooFewColorsMessage()
{
    return QStringLiteral("At least two colors are required for a gradient paint.");
}

QColor GradientPaintAction::guideColor()
{
    return QColor(150, 182, 226);
}

// The starting stops run from white at 0 to black at 1. Colors and fractions are parallel lists,
// so a change to one needs a matching change to the other before makePaint gives a paint again.
GradientPaintAction::GradientPaintAction()
    : gradientColors{Qt::white, Qt::black},
      gradientFractions{0.0f, 1.0f},
      region(0, 0, thinRegion, thinRegion),
      distanceText(QStringLiteral("distance")),
      tiltText(QStringLiteral("tilt angle")),
      degreeText(QStringLiteral("degree"))
{
    statusText.reserve(statusCapacity);
}

QString GradientPaintAction::getDescription() const
{
    return UIResources::getActionDescription(key()).value_or(QStringLiteral("Gradient Paint"));
}

void GradientPaintAction::activate(CanvasPanel *canvas, UndoManager *undoManager)
{
    if (!ToolEditorRegistry::getEditor(key()))
        ToolEditorRegistry::registerEditor(new GradientPaintActionEditor, key());
    DrawAction::activate(canvas, undoManager);
    ObjectConfigurerRegistry::hide();
}

// Clearing the flag makes a later release of the button paint nothing.
void GradientPaintAction::finishAction()
{
    guide.erase();
    dragging = false;
}

void GradientPaintAction::resetAction() {}

void GradientPaintAction::deactivate()
{
    finishAction();
    DrawAction::deactivate();
}

void GradientPaintAction::mousePressed(const CMouseEvent &event)
{
    CanvasPanel *canvas = getCanvas();
    if (!canvas)
        return;
    if (!isFirstButton(event)) {
        pickTopmost(event, true);
        return;
    }
    // Checked at the press, so that the user gets the message before drawing a line that could
    // give no paint.
    if (gradientColors.size() < 2) {
        Prompter::get().inform(canvas, QStringLiteral("Message"), tooFewColorsMessage());
        return;
    }
    guide.erase();
    start = QPoint(event.getX(), event.getY());
    end = start;
    // The press point in view coordinates is the first reference position for the scrolling in
    // mouseDragged.
    lastViewX = AutoScroll::viewX(*canvas, float(start.x()));
    lastViewY = AutoScroll::viewY(*canvas, float(start.y()));
    dragging = true;
}

void GradientPaintAction::mouseDragged(const CMouseEvent &event)
{
    CanvasPanel *canvas = getCanvas();
    if (!canvas || !dragging || !isFirstButton(event))
        return;
    // A scroll has dropped the old line with the view; otherwise it comes
    // off here.
    AutoScroll::scroll(*canvas, event.getCanvasX(), event.getCanvasY(), lastViewX, lastViewY);
    guide.erase();
    end = QPoint(event.getX(), event.getY());
    guide.show(canvas, OverlayFeedback::line(*canvas, QPointF(start), QPointF(end), guideColor()));
    showStatus();
}

void GradientPaintAction::showStatus()
{
    const double dx = end.x() - start.x();
    const double dy = end.y() - start.y();
    const double distance = std::sqrt(dx * dx + dy * dy);
    // The points have whole coordinates, so only equal points get here with a distance below 1.
    // Returning keeps the division below away from zero and leaves the earlier message in place.
    if (distance < 1.0)
        return;
    // Rounding can push the quotient slightly past 1, where acos gives no number; the clamp
    // prevents that. acos covers only 0 to 180 degrees, so the sign of dy supplies the other half:
    // a drag from (0, 0) to (0, -10) gives 90 degrees, then -90.
    double angle = std::acos(std::clamp(dx / distance, -1.0, 1.0));
    if (dy < 0)
        angle = -angle;
    const UnitFormatter &units = UnitFormatter::getInstance();
    statusText = distanceText + QStringLiteral(": ") + units.formatNumber(distance) + QStringLiteral(", ") + tiltText
                 + QStringLiteral(": ") + units.formatDegrees(angle) + QLatin1Char(' ') + degreeText
                 + QLatin1Char(' ');
    LayerBrowser::showMessage(statusText);
}

void GradientPaintAction::mouseReleased(const CMouseEvent &event)
{
    // The guide comes off before the button is checked. When another button is released during a
    // left drag, the line disappears, but the drag goes on and its next step draws the line again.
    guide.erase();
    if (!isFirstButton(event) || !dragging)
        return;
    dragging = false;
    end = QPoint(event.getX(), event.getY());
    // A click without movement has no gradient axis and changes nothing.
    if (end == start)
        return;
    computeRegion();
    applyGradient();
}

void GradientPaintAction::computeRegion()
{
    const int width = std::abs(end.x() - start.x());
    const int height = std::abs(end.y() - start.y());
    // The corner is the smaller coordinate on each axis, so the drag's direction does not matter
    // here. A drag from (30, 40) to (10, 40) gives a region at (10, 40), 20 wide and 2 high; with
    // a height of 0 the rectangle would be empty and could not intersect an element.
    region = QRect(std::min(start.x(), end.x()), std::min(start.y(), end.y()), width == 0 ? thinRegion : width,
                   height == 0 ? thinRegion : height);
}

void GradientPaintAction::applyGradient()
{
    CanvasPanel *canvas = getCanvas();
    if (!canvas)
        return;
    const QRectF widened(region.adjusted(-guideClearance, -guideClearance, guideClearance, guideClearance));
    if (!applyToFill && !applyToBrush) {
        canvas->repaintObject(widened);
        return;
    }
    const XComponentList &objects = canvas->getPaintList();
    XComponentPtr target;
    // The search runs from the end of the paint list, where the topmost object is. A locked object
    // is passed over, so one beneath it can become the target.
    for (qsizetype i = objects.size() - 1; i >= 0; --i) {
        const XComponentPtr &element = objects.at(i);
        if (element && !element->isLocked() && element->getTransformedShape().intersects(QRectF(region))) {
            target = element;
            break;
        }
    }
    QList<UndoAtomPtr> atoms;
    if (target)
        paintElement(target, atoms);
    // The list is empty when there is no target, or when none of its elements could be painted;
    // then no edit is recorded. A non-empty list implies a target, which the lines below rely on.
    if (!atoms.isEmpty()) {
        auto compound = std::make_shared<UndoAtomCompound>(atoms);
        compound->setPresentationName(getDescription());
        recordEdit(compound);
        target->invalidateRendering();
        canvas->repaintObject(QRectF(target->getRepaintBounds()));
    }
    // The clearance reaches 2 units past the region on every side, and this repaint also runs when
    // nothing was painted.
    canvas->repaintObject(widened);
}

void GradientPaintAction::paintElement(const XComponentPtr &element, QList<UndoAtomPtr> &atoms)
{
    if (!element)
        return;
    // A group takes no paint itself. Its members are visited recursively, nested groups included,
    // and all add to the same list, so one undo covers them all.
    if (dynamic_cast<const XCompound *>(element.get())) {
        for (const XComponentPtr &child : element->getChildren())
            paintElement(child, atoms);
        return;
    }
    // The gradient lies in the element's own coordinates: without an inverse
    // of its transform there are none for it.
    bool invertible = false;
    const QTransform toElement = element->getTransform().inverted(&invertible);
    if (!invertible)
        return;
    // Start and end are page points, and the inverse transform carries them into the element. With
    // an element scaled by 2, the page point (100, 50) becomes (50, 25). Each member of a group
    // gets its own pair, so the gradient spans the same page points in all of them.
    const PaintAgentPtr paint = makePaint(toElement.map(QPointF(start)), toElement.map(QPointF(end)));
    if (!paint)
        return;
    const SlideModelPtr page = getCurrentPage();
    // Each record is made before its setter runs, because it reads the old value from the element.
    // In the other order, undo would bring back the new value.
    atoms.append(std::make_shared<UndoAtomBindPaint>(page, true, element->isApplyTransformAll(), element));
    element->setApplyTransformAll(true);
    if (applyToFill) {
        // The same opacity goes in as old and new value, since only the paint changes.
        const float opacity = element->getFillOpacity();
        atoms.append(
            std::make_shared<UndoAtomFillPaint>(element, element->getFillPaint(), opacity, paint, opacity, page));
        element->setFillPaint(paint);
    }
    if (applyToBrush) {
        const float opacity = element->getStrokeOpacity();
        atoms.append(
            std::make_shared<UndoAtomBrushPaint>(element, element->getStrokePaint(), opacity, paint, opacity, page));
        element->setStrokePaint(paint);
    }
    element->invalidateRendering();
}

PaintAgentPtr GradientPaintAction::makePaint(const QPointF &from, const QPointF &to) const
{
    // Each color needs its fraction, so lists of different lengths give no paint, and the caller
    // leaves the element as it was.
    if (gradientColors.size() < 2 || gradientColors.size() != gradientFractions.size())
        return nullptr;
    if (gradientType == LINEAR) {
        LinearGradientPaintParam param(float(from.x()), float(from.y()), float(to.x()), float(to.y()),
                                       gradientColors, gradientFractions, cycleMethod);
        param.setSRGB(useSRGB);
        return PaintAgentFactory::createPaintAgent(param);
    }
    // The focus lies on the axis, at the factor's share of the way from the
    // centre to the end point.
    std::optional<QPointF> focusPoint;
    // With a focus of 0 no point is passed on. Otherwise, from (0, 0) to (100, 0) with a focus of
    // 0.5, the focus point is (50, 0).
    if (focus != 0.0f)
        focusPoint = from + double(focus) * (to - from);
    RadialGradientPaintParam param(float(from.x()), float(from.y()), float(to.x()), float(to.y()), focusPoint,
                                   gradientColors, gradientFractions, cycleMethod);
    param.setSRGB(useSRGB);
    return PaintAgentFactory::createPaintAgent(param);
}
