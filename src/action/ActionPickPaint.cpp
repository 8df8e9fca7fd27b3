/*
 * Carries a paint from one element to another in a single press, drag and release. The press
 * searches the elements from the end of the paint list and stores colour, opacity and source
 * through takePick(), which also passes them to the option panels. Drags move a marker in the
 * picked colour, and the release puts the paint on the outline or the fill of the first other
 * element it hits, as one undo step. The pick lives in the tool from press to release, and
 * forgetPick() clears it.
 */
#include "action/ActionPickPaint.h"

#include "action/configurer/BucketFillEditor.h"
#include "action/configurer/ObjectConfigurerRegistry.h"
#include "action/configurer/PickPaintActionEditor.h"
#include "action/configurer/ToolEditorRegistry.h"
#include "config/UIResources.h"
#include "gui/CMouseEvent.h"
#include "gui/CanvasPanel.h"
#include "paint/ColorPaintAgent.h"
#include "paint/PaintAgentFactory.h"
#include "stroke/BasicStrokeParam.h"
#include "stroke/GenericStroke.h"
#include "xcomponent/XComponent.h"
#include "xcomponent/XCompound.h"
#include "xcomponent/XImage.h"
#include "xundo/UndoAtomBrushPaint.h"
#include "xundo/UndoAtomFillPaint.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QRectF>

#include <algorithm>
#include <cmath>

namespace {

const QPoint cursorHotSpot(6, 23);
// A probe of an outline at least this much wider than 2 x 2 grows to it.
constexpr int probeGrowthLimit = 2;
constexpr float outlineMiterLimit = 10.0f;
// The squares repainted around the drag's last point and the release point.
constexpr int repaintSquare = 12;
// Paints are sampled into a 2 x 2 image whose pixel (1, 1) is the sample.
constexpr int sampleSize = 2;

bool isGroup(const XComponent &element)
{
    return dynamic_cast<const XCompound *>(&element) != nullptr;
}

int halfLineWidth(const XComponent &element)
{
    const GenericStrokePtr &stroke = element.getLineStyle();
    return stroke ? int(stroke->getLineWidth() / 2.0f) : 0;
}

QRectF squareAround(const QPoint &centre)
{
    return QRectF(centre.x() - repaintSquare / 2, centre.y() - repaintSquare / 2, repaintSquare, repaintSquare);
}

PaintAgentPtr colourPaint(const QColor &colour)
{
    PaintAgentPtr paint = PaintAgentFactory::createDefaultPaintAgent(colour);
    return paint ? paint : std::make_shared<ColorPaintAgent>(colour);
}

} // namespace

QString ActionPickPaint::key()
{
    return QStringLiteral("PickPaint");
}

QString ActionPickPaint::cursorName()
{
    return QStringLiteral("Paint picker");
}

QString ActionPickPaint::editName()
{
    return QStringLiteral("Pick Paint");
}

ActionPickPaint::ActionPickPaint()
    : pickerCursor(QPixmap(QStringLiteral(":/icons/paintPickerCursor.png")), cursorHotSpot.x(), cursorHotSpot.y())
{
}

QString ActionPickPaint::getDescription() const
{
    return UIResources::getActionDescription(key()).value_or(editName());
}

void ActionPickPaint::activate(CanvasPanel *canvas, UndoManager *undoManager)
{
    if (!ToolEditorRegistry::getEditor(key()))
        ToolEditorRegistry::registerEditor(new PickPaintActionEditor, key());
    DrawAction::activate(canvas, undoManager);
    ObjectConfigurerRegistry::hide();
    if (canvas)
        canvas->setCursor(pickerCursor);
}

void ActionPickPaint::deactivate()
{
    // A QPointer turns null if the canvas is destroyed during the reset or the base's
    // deactivation, so the check below stays valid.
    const QPointer<CanvasPanel> canvas = getCanvas();
    resetAction();
    DrawAction::deactivate();
    if (canvas)
        canvas->unsetCursor();
}

void ActionPickPaint::finishAction()
{
    // Nothing is recorded here, because mouseReleased() has already recorded any drop.
    forgetPick();
}

void ActionPickPaint::resetAction()
{
    forgetPick();
}

void ActionPickPaint::setEditor(PickPaintActionEditor *panel)
{
    editor = panel;
}

void ActionPickPaint::forgetPick()
{
    marker.erase();
    pickedPaint.reset();
    pickedOpacity = 1.0f;
    source.reset();
}

void ActionPickPaint::showMarker(const QPoint &at)
{
    const QColor colour = pickedPaint ? pickedPaint->getPaint().color() : QColor(Qt::black);
    marker.show(getCanvas(), OverlayFeedback::square(QPointF(at), MARKER_SIZE, colour));
}

void ActionPickPaint::mousePressed(const CMouseEvent &event)
{
    CanvasPanel *canvas = getCanvas();
    if (!canvas)
        return;
    if (!isFirstButton(event)) {
        pickTopmost(event, true);
        return;
    }
    // Clears the last pick first, so a press that hits nothing leaves no old paint to drag.
    forgetPick();
    const QPoint point = event.getPoint();
    // Three units wide and high around the pointer: a press at (10, 10) covers 9 to 11 on both
    // axes.
    const QRect probe(point.x() - 1, point.y() - 1, 3, 3);
    const XComponentList &list = canvas->getPaintList();
    for (qsizetype i = list.size() - 1; i >= 0; --i) {
        const XComponentPtr &element = list.at(i);
        // The search ends at the first element that yields a paint; one that yields none lets it
        // go on to the next.
        if (element && pickFrom(probe, element))
            break;
    }
    pressPoint = point;
    lastPoint = point;
    if (pickedPaint)
        showMarker(point);
}

void ActionPickPaint::mouseDragged(const CMouseEvent &event)
{
    if (!getCanvas() || !pickedPaint || !isFirstButton(event))
        return;
    marker.erase();
    lastPoint = event.getPoint();
    showMarker(lastPoint);
}

void ActionPickPaint::mouseReleased(const CMouseEvent &event)
{
    CanvasPanel *canvas = getCanvas();
    if (!canvas || !isFirstButton(event))
        return;
    const QPoint point = event.getPoint();
    // A release at the press point is a plain pick. The panels were already given the paint by
    // report(), so dropping it here does not take it from them.
    if (!pickedPaint || !source || point == pressPoint) {
        resetAction();
        return;
    }
    // Covers the last marker and the release point; the changed element's bounds are added below.
    QRectF repaint = squareAround(lastPoint).united(squareAround(point));
    // A copy of the list, so the walk does not depend on what recording the edit does to the
    // canvas's own.
    const XComponentList list = canvas->getPaintList();
    for (qsizetype i = list.size() - 1; i >= 0; --i) {
        const XComponentPtr &element = list.at(i);
        // The source never takes its own paint; the search passes on to the elements behind it.
        if (!element || element == source)
            continue;
        if (const UndoAtomPtr atom = dropPaint(point, element)) {
            recordEdit(atom);
            repaint = repaint.united(QRectF(element->getRepaintBounds()));
            break;
        }
    }
    resetAction();
    canvas->repaintObject(repaint);
}

bool ActionPickPaint::pickFrom(const QRect &probe, const XComponentPtr &element)
{
    // Groups are searched child by child, last child first, so the source is always a single
    // element and not a group.
    if (isGroup(*element)) {
        const XComponentList &children = element->getChildren();
        for (qsizetype i = children.size() - 1; i >= 0; --i) {
            if (children.at(i) && pickFrom(probe, children.at(i)))
                return true;
        }
        return false;
    }
    const int grow = halfLineWidth(*element);
    QRect area = probe;
    if (grow > probeGrowthLimit)
        area = QRect(probe.x() - grow, probe.y() - grow, 2 * grow, 2 * grow);
    const GeneralPathD shape = element->getTransformedShape();
    if (!shape.intersects(QRectF(area)))
        return false;
    // Shown pixels come before paints, and the pickFill and pickBrush switches are not consulted
    // for them.
    if (pickFromRendering(area, grow, element))
        return true;

    // The whole area has to lie within the shape to count as fill, so a press close to the edge
    // picks the outline's paint.
    const bool inside = shape.contains(QRectF(area)) || element->isFillPick();
    // When that kind of pick is switched off, the element yields nothing and the search goes on.
    if (inside ? !pickFill : !pickBrush)
        return false;
    const PaintAgentPtr candidate = inside ? element->getFillPaint() : element->getStrokePaint();
    if (!candidate)
        return false;
    // Set before samplePaint(), because takePick() reads the binding flag from the source.
    source = element;
    // A paint bound to the element is sampled through the element's transform, any other without
    // it.
    const QTransform &transform = element->isApplyTransformAll() ? element->getTransform() : identity;
    samplePaint(transform, area, candidate, inside ? element->getFillOpacity() : element->getStrokeOpacity());
    return true;
}

bool ActionPickPaint::pickFromRendering(const QRect &probe, int grow, const XComponentPtr &element)
{
    // The pixel is read at the centre of the page pixel the probe names.
    const QPointF at = QPointF(probe.topLeft() + QPoint(grow, grow)) + QPointF(0.5, 0.5);
    QPointF pixel;
    // A filter's image takes precedence, even when the element is itself an image.
    QImage picture = element->getFilterImage();
    if (!picture.isNull()) {
        // With the image's corner at (4, 8), the page point (10.5, 20.5) falls on pixel (6, 12)
        // after the floor below.
        pixel = at - element->getFilterImageBounds().topLeft();
    } else if (auto *image = dynamic_cast<XImage *>(element.get())) {
        const XImage::ImageHandle shown = image->getImage();
        bool invertible = false;
        const QTransform toImage = element->getTransform().inverted(&invertible);
        if (!shown || shown->isNull() || !invertible)
            return false;
        picture = *shown;
        // An image has its own pixel grid, so the page point goes back through the inverse
        // transform.
        pixel = toImage.map(at);
    } else {
        return false;
    }
    const QColor colour = pickPixel(picture, QPoint(int(std::floor(pixel.x())), int(std::floor(pixel.y()))));
    source = element;
    takePick(colourPaint(colour), 1.0f);
    return true;
}

QColor ActionPickPaint::pickPixel(const QImage &picture, QPoint pixel)
{
    // Also keeps the clamps below valid: an empty picture would give them an upper limit of -1,
    // under the lower one.
    if (picture.isNull())
        return {};
    // A point just outside the picture reads the nearest edge pixel.
    pixel.setX(std::clamp(pixel.x(), 0, picture.width() - 1));
    pixel.setY(std::clamp(pixel.y(), 0, picture.height() - 1));
    return picture.pixelColor(pixel);
}

void ActionPickPaint::samplePaint(const QTransform &transform, const QRect &probe, const PaintAgentPtr &paint,
                                  float opacity)
{
    // A plain colour is the same everywhere, so it is taken directly without painting a sample.
    if (const auto *solid = dynamic_cast<const ColorPaintAgent *>(paint.get())) {
        takePick(colourPaint(solid->getColor()), opacity);
        return;
    }
    // Pixel (1, 1) of the sample, centred on (1.5, 1.5), lies at the probe's
    // centre.
    const QPointF centre = QRectF(probe).center();
    // The element's transform applies first, then the shift. For a probe centred on (50, 40) the
    // shift is (-48.5, -38.5), which brings that page point to (1.5, 1.5).
    const QTransform toSample =
        transform * QTransform::fromTranslate(1.5 - centre.x(), 1.5 - centre.y());
    bool invertible = false;
    const QTransform fromSample = toSample.inverted(&invertible);
    QImage sample(sampleSize, sampleSize, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels. Without an inverse nothing is painted, and the pick is
    // then a transparent colour.
    sample.fill(Qt::transparent);
    if (invertible) {
        QPainter painter(&sample);
        painter.setTransform(toSample);
        QPainterPath cover;
        cover.addRect(QRectF(0, 0, sampleSize, sampleSize));
        // The sample's square is mapped back into the paint's coordinates, so that the painter's
        // transform brings it exactly onto the image.
        paint->fill(painter, fromSample.map(cover), 1.0);
    }
    takePick(colourPaint(sample.pixelColor(1, 1)), opacity);
}

void ActionPickPaint::takePick(const PaintAgentPtr &paint, float opacity)
{
    // Expects a paint made for this pick, since its flag is changed below, and a source that is
    // already set.
    pickedPaint = paint;
    pickedOpacity = opacity;
    // The pick is a paint object of its own: the source's paint, shared with
    // whatever else uses it, is never changed.
    pickedPaint->setFlag(source && source->isApplyTransformAll());
    report();
}

void ActionPickPaint::report()
{
    // The picker's panel is optional, whereas the shared bucket fill editor is updated on every
    // pick.
    if (editor)
        editor->showPickedPaint(pickedOpacity, pickedPaint);
    BucketFillEditor *shared = BucketFillEditor::getInstance();
    shared->setPaint(pickedPaint);
    shared->setOpacity(pickedOpacity);
}

bool ActionPickPaint::isOnOutline(const QPoint &point, XComponent &element)
{
    // The band has a fixed width in page units, whatever the element's own line width, so thin and
    // missing outlines can be hit as well.
    const GenericStroke band(
        BasicStrokeParam(OUTLINE_BAND, GenericStroke::CAP_SQUARE, GenericStroke::JOIN_MITER, outlineMiterLimit));
    return band.createStrokedShape(element.getTransformedShape().toPainterPath()).contains(QPointF(point));
}

UndoAtomPtr ActionPickPaint::dropPaint(const QPoint &point, const XComponentPtr &element)
{
    if (isGroup(*element)) {
        const XComponentList &children = element->getChildren();
        for (qsizetype i = children.size() - 1; i >= 0; --i) {
            const XComponentPtr &child = children.at(i);
            // Tested again here because mouseReleased() compares the listed elements alone, and
            // the source may be a child of a group.
            if (!child || child == source)
                continue;
            // The first child that takes the paint ends the search, so one release changes one
            // element.
            if (UndoAtomPtr atom = dropPaint(point, child))
                return atom;
        }
        return nullptr;
    }
    UndoAtomPtr atom;
    // Tested before the fill: a point inside the shape but within the band changes the outline.
    if (isOnOutline(point, *element)) {
        // The atom reads the former paint and opacity from the element, so it has to be made
        // before the setters run.
        atom = std::make_shared<UndoAtomBrushPaint>(element, element->getStrokePaint(), element->getStrokeOpacity(),
                                                    pickedPaint, pickedOpacity, getCurrentPage());
        element->setStrokePaint(pickedPaint);
        element->setStrokeOpacity(pickedOpacity);
    } else if (element->getTransformedShape().contains(QPointF(point))) {
        // The fill takes the source's fill opacity and binding with the
        // paint, as the source showed it.
        const float opacity = source ? source->getFillOpacity() : pickedOpacity;
        const bool bound = source && source->isApplyTransformAll();
        // Also keeps the former binding, because setApplyTransformAll() below changes it along
        // with the paint.
        atom = std::make_shared<UndoAtomFillPaint>(element, element->getFillPaint(), element->getFillOpacity(),
                                                   element->isApplyTransformAll(), pickedPaint, opacity, bound,
                                                   getCurrentPage());
        element->setFillPaint(pickedPaint);
        element->setFillOpacity(opacity);
        element->setApplyTransformAll(bound);
    } else {
        // A miss makes the caller try the next element.
        return nullptr;
    }
    atom->setPresentationName(editName());
    // A cached rendering would still show the former paint.
    element->invalidateRendering();
    return atom;
}
