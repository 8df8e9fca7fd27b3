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
#include "util/MathUtil.h"
#include "util/TextEngine.h"
#include "util/TextMetrics.h"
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

ArrowheadPtr dimensionArrowhead()
{
    // Filled and outlined in the line's outline paint.
    static const ArrowheadPtr head =
        ArrowheadFactory::createArrowhead(QStringLiteral("triangle"), 4.0, 10.0, Arrowhead::PAINT_OUTLINE, QColor(),
                                          Arrowhead::PAINT_OUTLINE, QColor());
    return head;
}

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
    precision = step <= 0.0 ? 1.0 : step;
}

bool ActionDrawDimensionLine::isDrawnKind(int value)
{
    return value == HORIZONTAL || value == VERTICAL || value == DOMINANT;
}

// --- Measures and labels -----------------------------------------------------

double ActionDrawDimensionLine::angleFrom(double x, double y) const
{
    const double dx = x - p1.x();
    const double dy = y - p1.y();
    const double len = std::hypot(dx, dy);
    if (len == 0.0)
        return 0.0;
    const double angle = std::acos(std::clamp(dx / len, -1.0, 1.0)) * degreesPerRadian;
    return y < p1.y() ? -angle : angle;
}

double ActionDrawDimensionLine::measure(double x, double y) const
{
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

QString ActionDrawDimensionLine::labelText(const QPointF &, double value)
{
    QString text;
    if (!autoLabel && clickCount >= 2) {
        text = customLabel;
    } else {
        // The angle kind's label comes with its builder.
        const double rounded = double(MathUtil::roundToLong(scale * value / precision)) * precision;
        const QString number = numberFormat ? numberFormat->format(rounded) : NumberFormatter().format(rounded);
        text = number + suffix;
        if (labelLocation == LOCATION_CENTRE)
            text = QLatin1Char(' ') + text + QLatin1Char(' ');
    }
    setLabel(text);
    return text;
}

void ActionDrawDimensionLine::setLabel(const QString &text)
{
    if (!label)
        return;
    // The size of the text just set, never of the one before.
    label->setText(text);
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
    default:
        // The aligned, angle and leader kinds start no gesture yet, and the
        // dominant kind is resolved before this.
        break;
    }
}

void ActionDrawDimensionLine::buildHorizontal(const QPointF &m)
{
    labelText(m, std::abs(p2.x() - p1.x()));
    const int W = labelWidth;
    const int H = labelHeight + 1;
    const double h = lineHeight();
    const bool centre = labelLocation == LOCATION_CENTRE;
    const DimensionSpan span(m.x() - p1.x(), p2.x() - p1.x(), W, centre, labelGap);
    linePath = span.path(m.y() - p1.y(), p2.y() - p1.y(),
                         DimensionSpan::extensionEnd(m.y(), p1.y(), p1.y(), overshoot),
                         DimensionSpan::extensionEnd(m.y(), p2.y(), p1.y(), overshoot), false);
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
        dx = above ? m.x() + besideLine + own.top() + own.height() : m.x() - besideLine + own.top();
    } else {
        // (x, y) turns to (y, -x).
        dy = start + own.left() + own.width();
        dx = above ? m.x() - besideLine - (own.top() + own.height()) : m.x() + besideLine - own.top();
    }
    QTransform placement = QTransform::fromTranslate(dx, dy);
    placement.rotate(clockwise ? 90.0 : -90.0);
    label->setTransform(placement);
}

// --- Feedback ----------------------------------------------------------------

void ActionDrawDimensionLine::showGuides(float x, float y)
{
    CanvasPanel *canvas = getCanvas();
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
    preview.show(canvas, OverlayItem::shape(lineOutline(*line), canvas->getXorColor(), canvas->getXorStroke()));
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
    clickCount = 0;
    chosenKind = kind;
}

void ActionDrawDimensionLine::mousePressed(const CMouseEvent &event)
{
    if (!getCanvas())
        return;
    if (!isFirstButton(event)) {
        if (clickCount == 0 && !pickTopmost(event, true))
            resetAction();
        return;
    }
    // A step of 0.01 shows two decimals, 0.001 three, 10 none.
    if (numberFormat)
        numberFormat->setMaximumFractionDigits(int(MathUtil::roundToLong(-std::log(precision) * 0.4343)));
    if (ready) {
        if (!label || !isDrawnKind(kind))
            return;
        startGesture(event.getX(), event.getY());
    } else if (clickCount == 1) {
        p2 = event.getPoint();
        lastMouse = p2;
    } else if (clickCount == 2) {
        commit();
        return;
    }
    ++clickCount;
}

void ActionDrawDimensionLine::mouseReleased(const CMouseEvent &) {}

void ActionDrawDimensionLine::mouseClicked(const CMouseEvent &) {}

void ActionDrawDimensionLine::mouseMoved(const CMouseEvent &event)
{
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
    const XComponentPtr labelCopy = label->clone();
    const SlideModelPtr page = getCurrentPage();
    const QList<UndoAtomPtr> atoms{std::make_shared<UndoAtomCreate>(page, line),
                                   std::make_shared<UndoAtomCreate>(page, labelCopy)};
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
        canvas->repaintObject(QRectF(line->getRepaintBounds()));
        if (label)
            canvas->repaintObject(QRectF(label->getRepaintBounds()));
        canvas->repaintObject(QRectF(p1.x() - handleClearance, p1.y() - handleClearance, 2 * handleClearance,
                                     2 * handleClearance));
        canvas->unsetCursor();
    }
    status.clear();
    LayerBrowser::showMessage(status);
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
