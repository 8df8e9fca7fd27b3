/*
 * Measures between clicked points and draws the result as a dimension line, leader or angle with a
 * text label. Presses advance clickCount, and each move runs updatePreview, which hands the
 * pointer to the builder of the current kind; the builder fills linePath relative to the first
 * point and places the shared label in page coordinates. commit adds what the last preview built,
 * together with a copy of the label, as one undo step. resetAction then clears the gesture and
 * makes the tool ready again. The feedback has to be erased before the first point changes,
 * because the handle is removed by drawing it again there.
 */
#include "action/ActionDrawDimensionLine.h"

#include "action/AutoScroll.h"
#include "action/DimensionSpan.h"
#include "action/DrawingConstraints.h"
#include "action/configurer/DimensionLineEditorPanel.h"
#include "action/configurer/ObjectConfigurerRegistry.h"
#include "action/configurer/ToolEditorRegistry.h"
#include "config/UIResources.h"
#include "gui/CMouseEvent.h"
#include "gui/CanvasPanel.h"
#include "gui/LayerBrowser.h"
#include "paint/ColorPaintAgent.h"
#include "util/MathUtil.h"
#include "util/ShapeBuilder.h"
#include "util/SweepContinuity.h"
#include "util/TextEngine.h"
#include "util/TextMetrics.h"
#include "util/TransformUtil.h"
#include "xcomponent/ArrowheadFactory.h"
#include "xcomponent/XGenerator.h"
#include "xcomponent/XShape.h"
#include "xcomponent/XText.h"
#include "xcomponent/XorOverlay.h"
#include "xundo/UndoAtomCompound.h"
#include "xundo/UndoAtomCreate.h"

#include <QPainterPath>
#include <QTransform>

#include <cmath>
#include <numbers>

namespace {

constexpr double degreesPerRadian = 180.0 / std::numbers::pi;
// The repaint around the first point that clears its handle square.
constexpr int handleClearance = 4;
// The room between a label beside a vertical line and the line.
constexpr double besideLine = 2.0;
// The repaint around the first point when a second click on it ends the
// gesture.
constexpr int pointClearance = 5;
// How far the ends of an aligned dimension may stray from the pointer's
// place on the line and still count as inside or beyond the first end.
constexpr double alignedTolerance = 2.0;
// The outline of the angle kind's rays.
const QColor rayColour(0, 96, 192);

ArrowheadPtr dimensionArrowhead()
{
    // Filled and outlined in the line's outline paint.
    static const ArrowheadPtr head =
        ArrowheadFactory::createArrowhead(QStringLiteral("triangle"), 4.0, 10.0, Arrowhead::PAINT_OUTLINE, QColor(),
                                          Arrowhead::PAINT_OUTLINE, QColor());
    return head;
}

// The heads sit at the start and the end of the path, and the half turn makes the first one face
// the other way. The builders therefore have to begin linePath at the first measured end and
// finish it at the second, with all other strokes in between.
QList<ArrowStyle> markersFor(int kind)
{
    const ArrowStyle start(0.0f, float(std::numbers::pi), dimensionArrowhead());
    const ArrowStyle end(1.0f, 0.0f, dimensionArrowhead());
    if (kind == ActionDrawDimensionLine::LEADER_START)
        return {start};
    if (kind == ActionDrawDimensionLine::LEADER_END)
        return {end};
    return {start, end};
}

// The outline a tool shows for the element: its transformed shape with the
// arrowheads placed on it.
QPainterPath lineOutline(XShape &line)
{
    QPainterPath outline = line.getTransformedShape().toPainterPath();
    const GeneralPath shape = line.getShape();
    for (const ArrowStyle &style : line.getArrowStyles()) {
        // Works on a copy, so that placing the head for the preview leaves the element's own style
        // as it is. The head is placed in the element's coordinates and needs the same transform
        // as the shape.
        ArrowStyle placed = style.copy();
        placed.placeOn(shape);
        outline.addPath(line.getTransform().map(placed.getPlacedPath()));
    }
    return outline;
}

} // namespace

QString ActionDrawDimensionLine::key()
{
    return QStringLiteral("DimensionTool");
}

ActionDrawDimensionLine::ActionDrawDimensionLine() : markers(markersFor(ALIGNED))
{
    status.reserve(STATUS_CAPACITY);
    ensureLabel();
}

ActionDrawDimensionLine::~ActionDrawDimensionLine() = default;

QString ActionDrawDimensionLine::getDescription() const
{
    return UIResources::getActionDescription(key()).value_or(key());
}

// The label can stay null when no generator of this name yields an XText. activate tries again,
// and mousePressed starts no gesture without a label.
void ActionDrawDimensionLine::ensureLabel()
{
    if (!label)
        label = std::dynamic_pointer_cast<XText>(XGenerator::findGenerator(QStringLiteral("Text")));
}

void ActionDrawDimensionLine::activate(CanvasPanel *canvas, UndoManager *undoManager)
{
    if (!ToolEditorRegistry::getEditor(key()))
        ToolEditorRegistry::registerEditor(DimensionLineEditorPanel::getInstance(), key());
    ensureLabel();
    // The format lives only while the tool is active; number() falls back to a default formatter
    // after deactivate has dropped it.
    numberFormat.emplace(QLocale());
    numberFormat->setGroupingUsed(true);
    DrawAction::activate(canvas, undoManager);
}

void ActionDrawDimensionLine::deactivate()
{
    DrawAction::deactivate();
    numberFormat.reset();
}

void ActionDrawDimensionLine::finishAction()
{
    commit();
}

// --- Options -----------------------------------------------------------------

void ActionDrawDimensionLine::setKind(int value)
{
    // kind may change during a gesture, when DOMINANT turns into HORIZONTAL or VERTICAL.
    // chosenKind keeps the user's choice, and commit and resetAction restore it from there.
    kind = value;
    chosenKind = value;
    markers = markersFor(value);
}

void ActionDrawDimensionLine::setLabelLocation(int location)
{
    labelLocation = location == LOCATION_ABOVE || location == LOCATION_BELOW ? location : LOCATION_CENTRE;
}

void ActionDrawDimensionLine::setPrecision(double step)
{
    // The step has to stay above zero: labelText divides by it and mousePressed takes its
    // logarithm.
    precision = step <= 0.0 ? 1.0 : step;
}

bool ActionDrawDimensionLine::isAlignedKind(int value)
{
    // A value that is none of the named kinds counts as aligned, which agrees with the default
    // branch of buildForKind.
    return value != HORIZONTAL && value != VERTICAL && value != ANGLE && value != DOMINANT && value != LEADER_START
        && value != LEADER_END;
}

// --- Measures and labels -----------------------------------------------------

double ActionDrawDimensionLine::directionOf(double dx, double dy)
{
    // The angle is in radians and grows clockwise on screen, as y grows downwards: (0, 10) gives
    // pi/2 and (0, -10) gives -pi/2. Two equal points have no direction and yield 0.
    const double len = std::hypot(dx, dy);
    if (len == 0.0)
        return 0.0;
    const double angle = std::acos(std::clamp(dx / len, -1.0, 1.0));
    return dy < 0.0 ? -angle : angle;
}

double ActionDrawDimensionLine::angleFrom(double x, double y) const
{
    return directionOf(x - p1.x(), y - p1.y()) * degreesPerRadian;
}

double ActionDrawDimensionLine::measure(double x, double y) const
{
    // Used while the second point is still being chosen. For offsets of 30 and 40 HORIZONTAL gives
    // 30, VERTICAL and DOMINANT give 40, and the remaining kinds give the distance 50.
    const double dx = std::abs(x - p1.x());
    const double dy = std::abs(y - p1.y());
    switch (kind) {
    case HORIZONTAL:
        return dx;
    case VERTICAL:
        return dy;
    case DOMINANT:
        return std::max(dx, dy);
    default:
        return std::hypot(dx, dy);
    }
}

QString ActionDrawDimensionLine::number(double value) const
{
    return numberFormat ? numberFormat->format(value) : NumberFormatter().format(value);
}

QString ActionDrawDimensionLine::labelText(const QPointF &m, double value)
{
    QString text;
    // A custom text replaces the measure only from the second click on; until then the user still
    // sees the measured value.
    if (!autoLabel && clickCount >= 2) {
        text = customLabel;
    } else if (kind == ANGLE) {
        // Reached before the second point is set. p2 still equals p1 then and has the angle 0, so
        // the label shows the pointer's own direction from the first point.
        const double angle = std::abs(angleFrom(p2.x(), p2.y()) - angleFrom(m.x(), m.y()));
        text = number(angleInRadians ? angle / degreesPerRadian : angle) + suffix;
    } else {
        // Rounds the scaled value to a multiple of the step: 123.4 at scale 1 and step 0.5 becomes
        // 246.8, then 247, and reads 123.5.
        const double rounded = double(MathUtil::roundToLong(scale * value / precision)) * precision;
        text = number(rounded) + suffix;
        if (labelLocation == LOCATION_CENTRE)
            text = QLatin1Char(' ') + text + QLatin1Char(' ');
    }
    setLabel(text);
    return text;
}

QString ActionDrawDimensionLine::angleLabel(double value) const
{
    // Angles are kept in degrees throughout and converted only for the text. The precision step
    // does not round them; only the formatter's limit on decimals applies.
    return QLatin1Char(' ') + number(angleInRadians ? value / degreesPerRadian : value) + suffix + QLatin1Char(' ');
}

void ActionDrawDimensionLine::setLabel(const QString &text)
{
    if (!label)
        return;
    // The size of the text just set, never of the one before.
    label->setText(text);
    // The builders take their gaps and offsets from these two sizes, so each has to set its text
    // before it reads them.
    const QRect bounds = label->getBounds();
    labelWidth = bounds.width();
    labelHeight = bounds.height();
}

double ActionDrawDimensionLine::lineHeight() const
{
    if (!label)
        return 0.0;
    const TextMetrics metrics = TextEngine::lineMetrics(label->getPixelFont());
    return metrics.ascent + metrics.descent;
}

// --- The builders ------------------------------------------------------------

void ActionDrawDimensionLine::buildForKind(const QPointF &m)
{
    switch (kind) {
    case HORIZONTAL:
        buildHorizontal(m);
        break;
    case VERTICAL:
        buildVertical(m);
        break;
    case ANGLE:
        buildAngle(m);
        break;
    case LEADER_START:
    case LEADER_END:
        buildLeader(m);
        break;
    default:
        // The dominant kind is resolved before this.
        buildAligned(m);
        break;
    }
}

void ActionDrawDimensionLine::placeLabel(double x, double y, double theta)
{
    if (theta == 0.0) {
        label->setTransform(QTransform::fromTranslate(x, y));
        return;
    }
    // Turns the label about its own origin first and then moves it; the other order would swing it
    // away from (x, y).
    QTransform placement = TransformUtil::rotation(theta);
    TransformUtil::preConcatenate(placement, TransformUtil::translation(x, y));
    label->setTransform(placement);
}

void ActionDrawDimensionLine::buildHorizontal(const QPointF &m)
{
    // Setting the text comes first, as the width it measures decides the gap in the line.
    labelText(m, std::abs(p2.x() - p1.x()));
    const int W = labelWidth;
    const int H = labelHeight + 1;
    const double h = lineHeight();
    const bool centre = labelLocation == LOCATION_CENTRE;
    // Positions are relative to the first point because the line's transform already moves the
    // shape there. The label has its own transform, so p1 is added back when it is placed.
    const DimensionSpan span(m.x() - p1.x(), p2.x() - p1.x(), W, centre, labelGap);
    linePath = span.path(m.y() - p1.y(), p2.y() - p1.y(),
                         DimensionSpan::extensionEnd(m.y(), p1.y(), p1.y(), overshoot),
                         DimensionSpan::extensionEnd(m.y(), p2.y(), p1.y(), overshoot), false);
    // The text's baseline for each location. With the pointer at y 100, a label height of 16 (so H
    // is 17) and a line height of 14, the centre gives 105, above gives 86 and below gives 106.5.
    double baseline = m.y() + H / 3;
    if (labelLocation == LOCATION_ABOVE)
        baseline = m.y() - h;
    else if (labelLocation == LOCATION_BELOW)
        baseline = m.y() + H - 0.75 * h;
    label->setTransform(QTransform::fromTranslate(p1.x() + span.labelStart(), baseline));
}

void ActionDrawDimensionLine::buildVertical(const QPointF &m)
{
    labelText(m, std::abs(p2.y() - p1.y()));
    const double h = lineHeight();
    const bool centre = labelLocation == LOCATION_CENTRE;
    // On the line the label stays level and takes the room of two lines.
    const double along = centre ? labelHeight + h + 2.0 : double(labelWidth);
    // The same span as for the horizontal kind with x and y exchanged, which the last argument of
    // path() tells it.
    const DimensionSpan span(m.y() - p1.y(), p2.y() - p1.y(), along, centre, labelGap);
    linePath = span.path(m.x() - p1.x(), p2.x() - p1.x(),
                         DimensionSpan::extensionEnd(m.x(), p1.x(), p1.x(), overshoot),
                         DimensionSpan::extensionEnd(m.x(), p2.x(), p1.x(), overshoot), true);
    if (centre) {
        label->setTransform(
            QTransform::fromTranslate(m.x() - labelWidth / 2.0, p1.y() + span.labelEnd() - 1.25 * h - 1.0));
        return;
    }
    // Beside the line the label reads along it, the tops of its letters
    // turned away from the measured points: a quarter turn clockwise (read
    // downwards) when the line stands right of the first point, counter-
    // clockwise (read upwards) when left of it. "Above" is the side the
    // letters' tops face, "below" the other.
    const QRect own = label->getBounds();
    const bool clockwise = m.x() >= p1.x();
    const bool above = labelLocation == LOCATION_ABOVE;
    const double start = p1.y() + span.labelStart();
    double dx = 0.0;
    double dy = 0.0;
    if (clockwise) {
        // (x, y) turns to (-y, x).
        dy = start - own.left();
        // The offset puts the turned box next to the line. With the pointer at x 200 and a box
        // from -12 to 4 in y, "above" gives 206, so the turned text covers x from 202 to 218 and
        // stays 2 clear of the line.
        dx = above ? m.x() + besideLine + own.top() + own.height() : m.x() - besideLine + own.top();
    } else {
        // (x, y) turns to (y, -x).
        dy = start + own.left() + own.width();
        dx = above ? m.x() - besideLine - (own.top() + own.height()) : m.x() + besideLine - own.top();
    }
    QTransform placement = QTransform::fromTranslate(dx, dy);
    // QTransform applies the later rotate to the points first, so the label turns about its own
    // origin before dx and dy move it.
    placement.rotate(clockwise ? 90.0 : -90.0);
    label->setTransform(placement);
}

void ActionDrawDimensionLine::buildAligned(const QPointF &m)
{
    const QPointF span = QPointF(p2 - p1);
    const QPointF mouse = m - QPointF(p1);
    const double theta = directionOf(span.x(), span.y());
    const double phi = directionOf(mouse.x(), mouse.y());
    // The signed distance of the pointer from the line through both points, measured along n. For
    // points (0, 0) and (100, 0) and the pointer at (40, -30), d is 30 and n is (0, -1), so the
    // dimension line runs from (0, -30) to (100, -30).
    const double d = std::hypot(mouse.x(), mouse.y()) * std::sin(theta - phi);
    // Adds the overshoot away from the measured points on either side, so that the extension lines
    // always pass the dimension line.
    const double e = d >= 0.0 ? d + overshoot : d - overshoot;
    const double sinTheta = std::sin(theta);
    const double cosTheta = std::cos(theta);
    const QPointF u(cosTheta, sinTheta);
    const QPointF n(sinTheta, -cosTheta);
    const QPointF D1 = d * n;
    const QPointF D2 = span + d * n;
    const QPointF E1 = e * n;
    const QPointF E2 = span + e * n;

    labelText(m, QLineF(D1, D2).length());
    // The distances from the pointer to both ends tell where it stands. With L at 100, 40 and 60
    // add up to L and mean inside, 20 and 120 mean beyond the first end, and what remains counts
    // as beyond the second.
    const double q1 = QLineF(mouse, D1).length();
    const double q2 = QLineF(mouse, D2).length();
    const double L = QLineF(D1, D2).length();
    const double h = lineHeight();
    const bool inside = std::abs(L - q1 - q2) < alignedTolerance;
    // This changes the height that setLabel measured. It does not build up from move to move,
    // because labelText measures the text afresh each time.
    if (inside)
        labelHeight = int(labelHeight + 2 + std::abs(h * sinTheta));
    else
        labelHeight += 2;
    const double W = labelWidth;
    const double H = labelHeight;

    const bool centre = labelLocation == LOCATION_CENTRE;
    double k = 0.0;
    if (centre && W * W + H * H > 0.0) {
        // A label with no size leaves no gap.
        const double alpha = std::acos(W / std::sqrt(W * W + H * H));
        // k is the length that the slanted line would run through the label's box. A line steeper
        // than the box's diagonal leaves through top and bottom, a flatter one through the sides:
        // for a box of 60 by 20 a slope of 30 degrees gives 20 / 0.5 = 40, and a level line gives
        // 60.
        if (alpha != 0.0 && alpha != std::numbers::pi / 2.0)
            k = std::abs(std::sin(alpha)) <= std::abs(sinTheta) ? std::abs(H / sinTheta) : std::abs(W / cosTheta);
    }
    if (!centre && std::abs(sinTheta) > 0.01 && std::abs(cosTheta) > 0.01)
        label->setAntiAliasing(true);

    const bool beyondFirst = !inside && std::abs(q2 - L - q1) <= alignedTolerance;
    // Without a gap both ends meet at the pointer and the line is unbroken. Inside, the gap ends
    // at the pointer; outside, one piece reaches from its end to the pointer and the other is a
    // short tail of labelGap past the opposite end.
    QPointF G1 = mouse;
    QPointF G2 = mouse;
    if (inside)
        G1 = mouse - k * u;
    else if (beyondFirst)
        G2 = D2 + labelGap * u;
    else
        G1 = D1 - labelGap * u;
    // The extension lines go between the two pieces of the dimension line, so that the path starts
    // at D1 and ends at D2, where the arrowheads belong.
    linePath = GeneralPath();
    linePath.moveTo(D1);
    linePath.lineTo(G1);
    linePath.moveTo(0.0, 0.0);
    linePath.lineTo(E1);
    linePath.moveTo(span);
    linePath.lineTo(E2);
    linePath.moveTo(G2);
    linePath.lineTo(D2);

    const bool beyondSecond = !inside && !beyondFirst;
    if (centre) {
        // The gap lies between the pointer and a point k before it, or k after it beyond the
        // second end. Half of k therefore moves the label to the middle of that room.
        const double kx = k * cosTheta;
        const double ky = k * sinTheta;
        if (beyondSecond)
            placeLabel(m.x() - (W - kx) / 2.0, m.y() + (H + ky) / 2.0 - h);
        else
            placeLabel(m.x() - (W + kx) / 2.0, m.y() + (H - ky) / 2.0 - h - (inside ? 1.0 : 0.0));
        return;
    }
    QPointF at;
    if (labelLocation == LOCATION_ABOVE) {
        at = m + (h + std::abs(sinTheta)) * n;
    } else {
        // Takes back the slant that was added to labelHeight for the inside case. For a level line
        // with a measured height of 16 and a line height of 14, H is 18 and g is 6.5.
        const double g = inside ? H - std::abs(h * sinTheta) - 0.75 * h - 1.0 : H - 0.75 * h - 2.0;
        at = m - g * n;
    }
    // A label beside the line starts at the pointer and runs along u. Beyond the second end it is
    // drawn back by its width, so that it ends at the pointer and lies over the line.
    if (beyondSecond)
        at -= W * u;
    placeLabel(at.x(), at.y(), theta);
}

GeneralPath ActionDrawDimensionLine::angleArc(double radius, double start, double extent, const GeneralPath &rays)
{
    // The framing box counts its degrees the other way round.
    const double half = -extent / 2.0;
    const double size = 2.0 * radius;
    // Each call draws half of the arc, with the rays in between. For start 30 and extent 60 half
    // is -30: the first piece goes from -30 to -60 and the second from -60 to -90, so the path
    // ends where the arc ends.
    GeneralPath arc = ShapeBuilder::arc(-radius, -radius, size, size, -start, half, ShapeBuilder::ARC_OPEN);
    arc.append(rays, false);
    arc.append(ShapeBuilder::arc(-radius, -radius, size, size, -start + half, half, ShapeBuilder::ARC_OPEN), false);
    return arc;
}

void ActionDrawDimensionLine::buildAngle(const QPointF &m)
{
    const QPointF mouse = m - QPointF(p1);
    const double radius = std::hypot(mouse.x(), mouse.y());
    const auto ray = [](double degrees, double length) {
        const double theta = degrees / degreesPerRadian;
        return QPointF(length * std::cos(theta), length * std::sin(theta));
    };
    // The rays go between the arc's halves, so that the arrowheads sit on
    // the arc's ends.
    GeneralPath rays;
    QString text;
    if (clickCount < 3) {
        const double first = angleFrom(p2.x(), p2.y());
        // Continues from the sweep of the last move, so the arc does not flip when the pointer's
        // angle wraps from 180 to -180.
        sweep = SweepContinuity::unwrap(angleFrom(m.x(), m.y()) - first, first, sweep);
        rays.moveTo(0.0, 0.0);
        rays.lineTo(ray(first, radius + overshoot));
        rays.moveTo(0.0, 0.0);
        rays.lineTo(mouse);
        linePath = angleArc(radius, first, sweep, rays);
        text = angleLabel(sweep);
    } else {
        // The rays themselves are the other element; where they stop short
        // of the arc, their extensions carry them beyond it.
        const double reach = radius + overshoot;
        const std::pair<double, double> fixed[] = {{firstRayAngle, QLineF(p1, p2).length()},
                                                   {secondRayAngle, QLineF(p1, p3).length()}};
        for (const auto &[rayAngle, rayLength] : fixed) {
            // A ray that already reaches past the arc needs no extension. At radius 80 with an
            // overshoot of 5, a ray of length 60 is extended from 60 to 85, and one of length 90
            // is left alone.
            if (reach <= rayLength)
                continue;
            rays.moveTo(ray(rayAngle, rayLength));
            rays.lineTo(ray(rayAngle, reach));
        }
        // Both angles are fixed by now, so the pointer only sets the arc's radius and the place of
        // the label.
        linePath = angleArc(radius, firstRayAngle, keptSweep, rays);
        text = angleLabel(keptSweep);
    }
    setLabel(!autoLabel ? customLabel : text);
    placeLabel(m.x() - labelWidth / 2.0, m.y() + labelHeight / 3.0);
}

void ActionDrawDimensionLine::buildLeader(const QPointF &m)
{
    labelText(m, QLineF(p1, p2).length());
    const QPointF span = QPointF(p2 - p1);
    const QPointF mouse = m - QPointF(p1);
    const QPointF middle = span / 2.0;
    const double low = std::min(0.0, span.y());
    const double high = std::max(0.0, span.y());
    const bool between = mouse.y() > low && mouse.y() < high;
    // Beyond the second point on its side of the first; level points have
    // no such side.
    const bool beyondSecond = (span.y() > 0.0 && mouse.y() >= span.y()) || (span.y() < 0.0 && mouse.y() <= span.y());
    // The shoulder leaves from the second point when the pointer's height is level with the line
    // or past that point, and from the first point otherwise.
    const QPointF start = between || beyondSecond ? span : QPointF(0.0, 0.0);
    QPointF bend = start;
    if (between)
        bend = span;
    else if (span.y() != 0.0)
        bend = QPointF(mouse.y() * span.x() / span.y(), mouse.y());
    // The line between the points is split at its middle, with the shoulder drawn between the
    // halves. That keeps the first point at the start of the path and the second at its end for
    // the arrowheads.
    linePath = GeneralPath();
    linePath.moveTo(0.0, 0.0);
    linePath.lineTo(middle);
    linePath.moveTo(start);
    linePath.lineTo(bend);
    linePath.lineTo(mouse);
    linePath.moveTo(middle);
    linePath.lineTo(span);

    const double W = labelWidth;
    const double H = labelHeight + 1;
    const double h = lineHeight();
    const bool bendLeft = bend.x() < mouse.x();
    if (labelLocation == LOCATION_CENTRE) {
        // The label continues the shoulder.
        placeLabel(bendLeft ? m.x() : m.x() - W, m.y() + H / 3.0);
        return;
    }
    // Over or under the shoulder.
    const double baseline = labelLocation == LOCATION_ABOVE ? m.y() - h : m.y() + H - 0.75 * h;
    placeLabel(bendLeft ? m.x() - W : m.x(), baseline);
}

// --- Feedback ----------------------------------------------------------------

void ActionDrawDimensionLine::showGuides(float x, float y)
{
    CanvasPanel *canvas = getCanvas();
    // The old cross goes first, so that a pointer leaving the page leaves no guide behind.
    guides.erase();
    if (!canvas)
        return;
    const QSize page = canvas->getPageSize();
    if (!(x > 0.0f && x < float(page.width()) && y > 0.0f && y < float(page.height())))
        return;
    QPainterPath cross(QPointF(x, 0.0));
    cross.lineTo(x, page.height());
    cross.moveTo(0.0, y);
    cross.lineTo(page.width(), y);
    guides.show(canvas, OverlayItem::shape(cross, canvas->getXorColor(), canvas->getXorStroke()));
}

void ActionDrawDimensionLine::showPreview()
{
    CanvasPanel *canvas = getCanvas();
    if (!canvas || !line)
        return;
    // The feedback is made of outlines of the real elements, so it shows the same geometry that
    // commit will add.
    preview.show(canvas, OverlayItem::shape(lineOutline(*line), canvas->getXorColor(), canvas->getXorStroke()));
    if (arcElement)
        preview.show(canvas, OverlayItem::shape(lineOutline(*arcElement), canvas->getXorColor(),
                                                canvas->getXorStroke()));
    if (label && !label->getText().isEmpty()) {
        // The text's outline, so that a turned label shows turned.
        const GeneralPath glyphs = TextEngine::glyphOutline(label->getPixelFont(), label->getText(), QPointF());
        preview.show(canvas, OverlayItem::shape(label->getTransform().map(glyphs.toPainterPath()),
                                                canvas->getXorColor(), canvas->getXorStroke()));
    }
}

void ActionDrawDimensionLine::toggleHandle()
{
    if (CanvasPanel *canvas = getCanvas()) {
        // Drawing the handle a second time at the same p1 removes it; handleShown records which of
        // the two states holds.
        drawHandle(p1.x(), p1.y(), canvas->getViewGraphics());
        handleShown = !handleShown;
    }
}

void ActionDrawDimensionLine::eraseFeedback()
{
    guides.erase();
    preview.erase();
    if (handleShown)
        toggleHandle();
}

void ActionDrawDimensionLine::updatePreview(float x, float y)
{
    CanvasPanel *canvas = getCanvas();
    if (!line || !canvas)
        return;
    if (AutoScroll::scroll(*canvas, x, y, lastViewX, lastViewY)) {
        // The view change dropped every transient item; the first point's
        // handle comes back.
        handleShown = false;
        toggleHandle();
        AutoScroll::layOutAgain(*canvas);
    }
    preview.erase();
    const QPointF m(x, y);
    if (clickCount == 1) {
        const double dx = m.x() - p1.x();
        const double dy = m.y() - p1.y();
        const QString text = labelText(m, measure(x, y));
        // The dominant kind tells which way it would measure.
        if (kind == DOMINANT)
            setLabel(text + (std::abs(dy) <= std::abs(dx) ? QStringLiteral(" ==") : QStringLiteral(" ||")));
        label->setTransform(QTransform::fromTranslate(x, y));
        linePath = GeneralPath();
        linePath.moveTo(0.0, 0.0);
        linePath.lineTo(dx, dy);
    } else if (clickCount >= 2) {
        // Settles the direction at the first move after the second click. kind is no longer
        // DOMINANT afterwards, so later moves cannot switch it within the gesture.
        if (kind == DOMINANT)
            kind = std::abs(m.y() - p1.y()) <= std::abs(m.x() - p1.x()) ? HORIZONTAL : VERTICAL;
        buildForKind(m);
    }
    line->setShape(linePath);
    showPreview();
    status = label ? label->getText().trimmed() : QString();
    LayerBrowser::showMessage(status);
    lastMouse = m;
}

// --- The gesture -------------------------------------------------------------

void ActionDrawDimensionLine::startGesture(int x, int y)
{
    CanvasPanel *canvas = getCanvas();
    p1 = QPoint(x, y);
    p2 = p1;
    lastMouse = p1;
    lastViewX = AutoScroll::viewX(*canvas, float(x));
    lastViewY = AutoScroll::viewY(*canvas, float(y));
    setConstraintActive(getConstraints().isEnabled());
    line = std::make_shared<XShape>();
    // The markers are those of the kind chosen last; setKind has to run before the gesture for the
    // arrowheads to match.
    line->setArrowStyles(markers);
    ObjectConfigurerRegistry::applyCurrentStyle(line);
    ObjectConfigurerRegistry::applyCurrentStyle(label);
    ready = false;
    linePath = GeneralPath();
    linePath.moveTo(0.0, 0.0);
    line->setTransform(QTransform::fromTranslate(x, y));
    handleShown = false;
    toggleHandle();
    line->setShape(linePath);
    // mousePressed adds one after this call, so the first point leaves the count at 1.
    clickCount = 0;
    chosenKind = kind;
    if (kind == ANGLE) {
        // The rays' outline, in a colour of its own.
        arcElement = std::make_shared<XShape>();
        ObjectConfigurerRegistry::applyCurrentStyle(arcElement);
        arcElement->setTransform(QTransform::fromTranslate(x, y));
        arcElement->setStrokePaint(std::make_shared<ColorPaintAgent>(rayColour));
        arcElement->setShape(linePath);
    }
}

void ActionDrawDimensionLine::mousePressed(const CMouseEvent &event)
{
    if (!getCanvas())
        return;
    if (!isFirstButton(event)) {
        // During a gesture another button does nothing; on an idle tool it picks an object, or
        // resets when there is none.
        if (clickCount == 0 && !pickTopmost(event, true))
            resetAction();
        return;
    }
    // A step of 0.01 shows two decimals, 0.001 three, 10 none.
    if (numberFormat)
        numberFormat->setMaximumFractionDigits(int(MathUtil::roundToLong(-std::log(precision) * 0.4343)));
    if (ready) {
        if (!label)
            return;
        startGesture(event.getX(), event.getY());
    } else if (clickCount == 1) {
        p2 = event.getPoint();
        lastMouse = p2;
        if (p2 == p1 && isAlignedKind(kind)) {
            // Nothing to align to: the gesture ends.
            const QPoint at = p1;
            resetAction();
            // Uses the copied position, as resetAction has set p1 back to (0, 0).
            getCanvas()->repaintObject(QRectF(at.x() - pointClearance, at.y() - pointClearance,
                                              2 * pointClearance, 2 * pointClearance));
            return;
        }
    } else if (clickCount == 2) {
        if (kind != ANGLE) {
            commit();
            return;
        }
        // The rays are fixed; the next click places the arc.
        keptSweep = sweep;
        firstRayAngle = angleFrom(p2.x(), p2.y());
        // The sweep kept above comes from the last move, not from this press, because only the
        // running value knows about turns past 180 degrees.
        p3 = event.getPoint();
        secondRayAngle = angleFrom(p3.x(), p3.y());
        GeneralPath rays;
        rays.moveTo(QPointF(p2 - p1));
        rays.lineTo(0.0, 0.0);
        rays.lineTo(QPointF(p3 - p1));
        if (arcElement)
            arcElement->setShape(rays);
        // Sets the count itself and returns, so that the increment at the end is not applied on
        // top.
        clickCount = 3;
        return;
    } else if (clickCount == 3) {
        commit();
        return;
    }
    ++clickCount;
}

void ActionDrawDimensionLine::mouseReleased(const CMouseEvent &) {}

void ActionDrawDimensionLine::mouseClicked(const CMouseEvent &) {}

void ActionDrawDimensionLine::mouseMoved(const CMouseEvent &event)
{
    // Without a gesture this returns at once, and the guide cross below still follows the pointer
    // to help place the first point.
    updatePreview(event.getCanvasX(), event.getCanvasY());
    if (kind != ANGLE)
        showGuides(event.getCanvasX(), event.getCanvasY());
}

void ActionDrawDimensionLine::mouseDragged(const CMouseEvent &event)
{
    if (!isFirstButton(event))
        return;
    mouseMoved(event);
}

void ActionDrawDimensionLine::commit()
{
    kind = chosenKind;
    CanvasPanel *canvas = getCanvas();
    if (!line || !label || !canvas)
        return;
    eraseFeedback();
    canvas->addObject(line);
    // The label is reused by the next gesture and resetAction empties its text, so the page gets a
    // clone of its own.
    const XComponentPtr labelCopy = label->clone();
    const SlideModelPtr page = getCurrentPage();
    QList<UndoAtomPtr> atoms{std::make_shared<UndoAtomCreate>(page, line)};
    if (kind == ANGLE && arcElement) {
        canvas->addObject(arcElement);
        atoms.append(std::make_shared<UndoAtomCreate>(page, arcElement));
    }
    atoms.append(std::make_shared<UndoAtomCreate>(page, labelCopy));
    // Bundles the creations, so that one undo takes away the line, the label and, for an angle,
    // the rays.
    auto record = std::make_shared<UndoAtomCompound>(atoms);
    record->setPresentationName(QStringLiteral("Dimension Line"));
    recordEdit(record);
    canvas->addObject(labelCopy);
    resetAction();
}

void ActionDrawDimensionLine::resetAction()
{
    kind = chosenKind;
    eraseFeedback();
    if (!line)
        return;
    if (CanvasPanel *canvas = getCanvas()) {
        // The areas are read from the elements before they are released and before the label loses
        // its text, since their bounds would be gone afterwards.
        canvas->repaintObject(QRectF(line->getRepaintBounds()));
        if (arcElement)
            canvas->repaintObject(QRectF(arcElement->getRepaintBounds()));
        if (label)
            canvas->repaintObject(QRectF(label->getRepaintBounds()));
        canvas->repaintObject(QRectF(p1.x() - handleClearance, p1.y() - handleClearance, 2 * handleClearance,
                                     2 * handleClearance));
        canvas->unsetCursor();
    }
    status.clear();
    LayerBrowser::showMessage(status);
    // Lets the next press start a gesture; startGesture clears it again.
    ready = true;
    p1 = QPoint();
    p2 = QPoint();
    p3 = QPoint();
    sweep = 0.0;
    keptSweep = 0.0;
    firstRayAngle = 0.0;
    secondRayAngle = 0.0;
    line.reset();
    arcElement.reset();
    clickCount = 0;
    if (label) {
        label->setText(QString());
        label->setTransform(QTransform());
    }
}
