/*
 * Turns three presses into an arc, chord, pie, ellipse or rectangle and shows the result while the
 * pointer moves. mousePressed takes clickPhase from 0 to 2 and commits on the third press, while
 * moves and drags feed updatePreview, which rebuilds the shape through buildShape. Shapes are
 * built in a local frame with P0 at the origin and the baseline along +x; updatePreview then turns
 * and moves them into place. The anchor mark and the baseline are toggled drawings, so their flags
 * must match what the overlay holds. In edit mode drags, moves and releases go to the base class.
 */
#include "action/ActionDraw3PArc.h"

#include "action/AutoScroll.h"
#include "action/DrawingConstraints.h"
#include "action/configurer/Arc3PEditorPanel.h"
#include "action/configurer/ObjectConfigurerRegistry.h"
#include "action/configurer/ToolEditorRegistry.h"
#include "config/UIResources.h"
#include "gui/CMouseEvent.h"
#include "gui/CanvasPanel.h"
#include "gui/LayerBrowser.h"
#include "util/SweepContinuity.h"
#include "util/TransformUtil.h"
#include "util/UnitFormatter.h"
#include "xcomponent/XShape.h"
#include "xcomponent/XorOverlay.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double degreesPerRadian = 180.0 / std::numbers::pi;
// The anchor mark: a 4 x 4 square centred on P0.
constexpr int markSize = 4;

QString number(double value)
{
    // A horizontal baseline has the angle -0, which reads as 0.
    return UnitFormatter::getInstance().formatNumber(value == 0.0 ? 0.0 : value);
}

QString length(double value)
{
    return UnitFormatter::getInstance().formatLength(value);
}

} // namespace

QString ActionDraw3PArc::key()
{
    return QStringLiteral("3PArcTool");
}

QString ActionDraw3PArc::getDescription() const
{
    return UIResources::getActionDescription(key()).value_or(QStringLiteral("Three-Point Arc"));
}

ActionEditor *ActionDraw3PArc::createEditor()
{
    return new Arc3PEditorPanel;
}

// The sizes are stored as given; buildRectangle checks them, so a zero or negative size draws
// square corners.
void ActionDraw3PArc::setCornerArc(float width, float height)
{
    cornerArcWidth = width;
    cornerArcHeight = height;
}

// The y axis grows downwards, so a point below P0 gets a negative angle: from P0 (0, 0), the point
// (0, 10) gives -90 and (0, -10) gives 90. The clamp keeps a quotient rounded just past 1 from
// turning acos into NaN.
double ActionDraw3PArc::angleFrom(double x, double y) const
{
    const double dx = x - p0x;
    const double dy = y - p0y;
    const double len = std::hypot(dx, dy);
    if (len == 0.0)
        return 0.0;
    const double angle = std::acos(std::clamp(dx / len, -1.0, 1.0)) * degreesPerRadian;
    return y >= p0y ? -angle : angle;
}

// Reads lastExtent without changing it; buildArc stores the result, so that the next call
// continues from there.
float ActionDraw3PArc::unwrapExtent(float sweep, double baseline) const
{
    return float(SweepContinuity::unwrap(sweep, baseline, lastExtent));
}

ActionToDrawNew::DragStep ActionDraw3PArc::buildShape(float x, float y)
{
    const double baseline = angleFrom(p1x, p1y);
    const double sweep = angleFrom(x, y) - baseline;
    const double radius = std::hypot(double(p1x - p0x), double(p1y - p0y));
    const double distance = std::hypot(double(x) - p0x, double(y) - p0y);
    // The signed distance of the pointer from the baseline, positive on its counter-clockwise
    // side. With P0 (0, 0), P1 (100, 0) and the pointer at (50, -30) the sweep is about 31
    // degrees, the distance about 58.3 and the offset 30.
    const double offset = distance * std::sin(sweep / degreesPerRadian);
    switch (shapeKind) {
    case OPEN_ARC:
    case CHORD:
    case PIE:
        return buildArc(baseline, sweep, radius, distance);
    case ELLIPSE:
        return buildEllipse(baseline, radius, offset);
    case ROUND_RECTANGLE:
        return buildRectangle(baseline, radius, offset, true);
    default:
        return buildRectangle(baseline, radius, offset, false);
    }
}

ActionToDrawNew::DragStep ActionDraw3PArc::buildArc(double baseline, double sweep, double radius, double distance)
{
    // The raw sweep is the difference of two angles in [-180, 180] and jumps where the pointer
    // crosses the level left of P0. Unwrapping it against the last extent keeps the arc from
    // flipping to the other side there.
    const float extent = unwrapExtent(float(sweep), baseline);
    lastExtent = extent;
    const float a = float(radius);
    const float b = circular ? a : float(distance);
    const ShapeOrigin origin = ShapeOrigin::arc(0.0f, 0.0f, a, b, 0.0f, extent, shapeKind);
    return {origin.buildOutline(), origin,
            QStringLiteral("start angle:") + number(-baseline) + QStringLiteral(", extent:") + number(-extent)
                + QStringLiteral("; half width: ") + length(a) + QStringLiteral(", half height: ") + length(b)};
}

ActionToDrawNew::DragStep ActionDraw3PArc::buildRectangle(double baseline, double radius, double offset,
                                                         bool rounded)
{
    const float width = float(std::abs(offset));
    // Local y grows downwards too, so offset 30 spans y from -30 to 0 and offset -30 spans 0 to
    // 30.
    const float top = offset >= 0.0 ? -width : 0.0f;
    // Corner arcs without size leave a plain rectangle.
    rounded = rounded && cornerArcWidth > 0.0f && cornerArcHeight > 0.0f;
    // The corner fields hold diameters, so the default of 15 goes in as a radius of 7.5.
    const ShapeOrigin origin =
        rounded ? ShapeOrigin::roundRectangle(0.0f, top, float(radius), width, cornerArcWidth / 2.0f,
                                              cornerArcHeight / 2.0f)
                : ShapeOrigin::rectangle(0.0f, top, float(radius), width);
    return {origin.buildOutline(), origin,
            QStringLiteral("tilt angle: ") + number(-baseline) + QStringLiteral("; length : ") + length(radius)
                + QStringLiteral("; width: ") + length(width)};
}

ActionToDrawNew::DragStep ActionDraw3PArc::buildEllipse(double baseline, double radius, double offset)
{
    const float height = float(std::abs(offset));
    // Moves the centre off P0 by half the height, so that the ellipse touches the baseline there.
    // Offset 30 on a baseline of 100 gives the centre (0, -15) and the radii 100 and 15.
    const float centreY = offset >= 0.0 ? -height / 2.0f : height / 2.0f;
    const ShapeOrigin origin = ShapeOrigin::ellipse(0.0f, centreY, float(radius), height / 2.0f);
    return {origin.buildOutline(), origin,
            QStringLiteral("start angle:") + number(-baseline) + QStringLiteral("; radius a: ") + length(radius)
                + QStringLiteral("; radius b: ") + length(height / 2.0)};
}

void ActionDraw3PArc::updatePreview(float x, float y)
{
    if (!element || editMode || clickPhase == 0)
        return;
    // The outline alone is shown; the element keeps its own fill.
    const PaintAgentPtr fill = element->getFillPaint();
    // The fill is put back near the end of this method; a return added in between would leave the
    // element without it.
    element->setFillPaint(nullptr);
    const bool scrolled = autoScroll(x, y);
    if (scrolled) {
        // The view change dropped the guides with the preview.
        m_anchorShown = false;
        m_baselineShown = false;
        // Toggling from cleared flags draws the guides anew and leaves the flags true. P1 is fixed
        // only in the second phase, so the baseline waits for it.
        toggleAnchorMark();
        if (clickPhase == 2)
            toggleBaseline();
    }
    const QTransform toAnchor = QTransform::fromTranslate(p0x, p0y);
    if (clickPhase == 1) {
        GeneralPath line;
        line.moveTo(0.0, 0.0);
        line.lineTo(double(x) - p0x, double(y) - p0y);
        showShape(line, ShapeOrigin(), toAnchor, x, y, scrolled);
        statusText = QStringLiteral("start angle:") + number(-angleFrom(x, y)) + QStringLiteral("; length: ")
                     + length(std::hypot(double(x) - p0x, double(y) - p0y));
    } else {
        const DragStep step = buildShape(x, y);
        rotation = TransformUtil::rotation(-angleFrom(p1x, p1y) / degreesPerRadian);
        // The turn has to come before the move: the shape is built about the origin, and turning
        // it after the translation would swing P0 away from its place.
        QTransform placement = rotation;
        TransformUtil::preConcatenate(placement, toAnchor);
        showShape(step.shape, step.origin, placement, x, y, scrolled);
        rotation = QTransform();
        statusText = step.message;
    }
    element->setFillPaint(fill);
    LayerBrowser::showMessage(statusText);
}

void ActionDraw3PArc::startGesture(int x, int y)
{
    CanvasPanel *canvas = getCanvas();
    p0x = x;
    p0y = y;
    pressX = x;
    pressY = y;
    lastX = float(x);
    lastY = float(y);
    lastViewX = AutoScroll::viewX(*canvas, float(x));
    lastViewY = AutoScroll::viewY(*canvas, float(y));
    setConstraintActive(getConstraints().isEnabled());

    element = std::make_shared<XShape>();
    ObjectConfigurerRegistry::applyCurrentStyle(element);
    ready = false;
    element->setShape(GeneralPath());
    element->setTransform(QTransform::fromTranslate(x, y));
    toggleAnchorMark();
    ToolEditorRegistry::resumeCurrentEditor();
}

void ActionDraw3PArc::mousePressed(const CMouseEvent &event)
{
    if (!getCanvas())
        return;
    // Another button leaves edit mode, or resets an idle tool when nothing is picked under it;
    // between the clicks of a gesture it is ignored.
    if (!isFirstButton(event)) {
        if (editMode)
            resetAction();
        else if (clickPhase == 0 && !pickTopmost(event, true, nullptr))
            resetAction();
        return;
    }
    if (editMode) {
        if (startHandleDrag(event))
            return;
        resetAction();
    }
    switch (clickPhase) {
    case 0:
        if (!ready)
            return;
        startGesture(event.getX(), event.getY());
        clickPhase = 1;
        break;
    case 1:
        // P1 has to be stored before the baseline is toggled, because the drawing reads it.
        p1x = event.getX();
        p1y = event.getY();
        lastX = float(p1x);
        lastY = float(p1y);
        toggleBaseline();
        clickPhase = 2;
        break;
    default:
        // The position of this press is not used: what is committed is the shape that the last
        // move or drag showed.
        commitObject();
        break;
    }
}

void ActionDraw3PArc::mouseReleased(const CMouseEvent &event)
{
    // Clicks drive the gesture; only a handle drag ends on a release.
    if (editMode)
        ActionToDrawNew::mouseReleased(event);
}

void ActionDraw3PArc::mouseClicked(const CMouseEvent &) {}

void ActionDraw3PArc::mouseDragged(const CMouseEvent &event)
{
    if (editMode)
        ActionToDrawNew::mouseDragged(event);
    else if (isFirstButton(event))
        updatePreview(event.getCanvasX(), event.getCanvasY());
}

void ActionDraw3PArc::mouseMoved(const CMouseEvent &event)
{
    if (editMode)
        ActionToDrawNew::mouseMoved(event);
    else
        updatePreview(event.getCanvasX(), event.getCanvasY());
}

void ActionDraw3PArc::commitObject()
{
    if (!element)
        return;
    removeGuides();
    if (ribbonMode)
        showShape(ribbonOutline(element->getShape()), ShapeOrigin(), lastX, lastY, false);
    ActionToDrawNew::commitObject();
    clickPhase = 0;
    // Without this the next arc would be unwrapped against the extent of the finished one.
    lastExtent = 0.0f;
}

void ActionDraw3PArc::resetAction()
{
    // Guides are removed by drawing them again in the same place, so they have to go before a new
    // gesture changes P0 or P1.
    removeGuides();
    ActionToDrawNew::resetAction();
    lastExtent = 0.0f;
    clickPhase = 0;
    rotation = QTransform();
}

void ActionDraw3PArc::toggleAnchorMark()
{
    if (CanvasPanel *canvas = getCanvas()) {
        canvas->getViewGraphics().toggleRect(QRectF(p0x - markSize / 2, p0y - markSize / 2, markSize, markSize),
                                             canvas->getXorColor(), canvas->getXorStroke());
        m_anchorShown = !m_anchorShown;
    }
}

void ActionDraw3PArc::toggleBaseline()
{
    CanvasPanel *canvas = getCanvas();
    if (!canvas)
        return;
    // Dashed, so that it stays apart from the outline of the line drawn
    // to P1 in the first phase.
    QPen pen = canvas->getXorStroke();
    pen.setStyle(Qt::DashLine);
    QPainterPath segment;
    segment.moveTo(p0x, p0y);
    segment.lineTo(p1x, p1y);
    canvas->getViewGraphics().toggleShape(segment, canvas->getXorColor(), pen);
    m_baselineShown = !m_baselineShown;
}

void ActionDraw3PArc::removeGuides()
{
    if (m_baselineShown)
        toggleBaseline();
    if (m_anchorShown)
        toggleAnchorMark();
}
