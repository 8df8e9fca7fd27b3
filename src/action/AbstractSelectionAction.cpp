#include "action/AbstractSelectionAction.h"

#include "action/AutoScroll.h"
#include "action/configurer/ObjectConfigurerRegistry.h"
#include "action/configurer/ToolEditorRegistry.h"
#include "gui/CMouseEvent.h"
#include "gui/CanvasPanel.h"
#include "gui/LayerBrowser.h"
#include "gui/OutlineBatch.h"
#include "xcomponent/XComponent.h"
#include "xcomponent/XCompound.h"

#include <QRectF>
#include <QSet>

#include <cstdlib>

namespace {

// How far inside its edges the band is tested, in page units: far below
// anything the outlines can tell apart, so that only touching is left out.
constexpr double bandEdge = 1e-9;

bool isGroup(const XComponent &element)
{
    return dynamic_cast<const XCompound *>(&element) != nullptr;
}

} // namespace

AbstractSelectionAction::AbstractSelectionAction() = default;

QPainterPath AbstractSelectionAction::bandFigure(const QRect &region)
{
    const float x = float(region.x());
    const float y = float(region.y());
    const float width = float(region.width());
    const float height = float(region.height());
    const float midX = x + width / 2.0f;
    const float midY = y + height / 2.0f;
    QPainterPath figure;
    figure.moveTo(x, y);
    figure.lineTo(x + width, y);
    figure.lineTo(x + width, y + height);
    figure.lineTo(x, y + height);
    figure.closeSubpath();
    figure.moveTo(midX, y);
    figure.lineTo(midX, y + height);
    figure.moveTo(x, midY);
    figure.lineTo(x + width, midY);
    return figure;
}

void AbstractSelectionAction::activate(CanvasPanel *canvas, UndoManager *undoManager)
{
    DrawAction::activate(canvas, undoManager);
    ObjectConfigurerRegistry::hide();
}

void AbstractSelectionAction::selectionChanged() {}

void AbstractSelectionAction::startRegion(const CMouseEvent &event)
{
    startX = event.getX();
    startY = event.getY();
    if (CanvasPanel *canvas = getCanvas())
        candidates = canvas->getPaintList();
}

void AbstractSelectionAction::mousePressed(const CMouseEvent &event)
{
    startRegion(event);
}

QRect AbstractSelectionAction::makeBand(int x, int y) const
{
    return QRect(std::min(x, startX), std::min(y, startY), std::abs(x - startX), std::abs(y - startY));
}

bool AbstractSelectionAction::isSelectable(XComponent &element) const
{
    // A band without area meets nothing.
    if (element.isLocked() || !band || band->width() <= 0 || band->height() <= 0)
        return false;
    // The cached hit bounds hold the outline: only an object whose bounds
    // meet the band needs the test on its outline.
    if (!QRectF(element.getHitBounds()).intersects(QRectF(*band)))
        return false;
    // The outline has to reach into the band: one that only touches its
    // edge (a neighbour's side on the band's side) does not count, while
    // the path test takes the edge itself as part of the rectangle.
    const QRectF inside = QRectF(*band).adjusted(bandEdge, bandEdge, -bandEdge, -bandEdge);
    return element.getTransformedShape().intersects(inside);
}

bool AbstractSelectionAction::rebuildSelection()
{
    previousSelection = selection;
    selection.clear();
    selectionChangedFlag = false;
    QSet<const XComponent *> before;
    before.reserve(previousSelection.size());
    for (const XComponentPtr &object : std::as_const(previousSelection))
        before.insert(object.get());
    for (const XComponentPtr &object : std::as_const(*candidates)) {
        if (!object || !isSelectable(*object))
            continue;
        if (isGroup(*object))
            containsGroup = true;
        selection.append(object);
        if (!before.contains(object.get()))
            selectionChangedFlag = true;
    }
    if (previousSelection.size() > selection.size())
        selectionChangedFlag = true;
    return selectionChangedFlag;
}

void AbstractSelectionAction::mouseDragged(const CMouseEvent &event)
{
    CanvasPanel *canvas = getCanvas();
    if (!isFirstButton(event) || !candidates || !canvas)
        return;
    // What stays of the band from the last step is not painted again.
    const OutlineBatch batch(canvas->getOverlay());
    if (band) {
        eraseBand();
        autoScroll(event.getCanvasX(), event.getCanvasY());
    }
    band = makeBand(event.getX(), event.getY());
    if (rebuildSelection()) {
        // The canvas keeps the band's selection for the editors that act on
        // it after the tool has let go.
        canvas->setSelectedElements(selection);
        selectionChanged();
    }
    drawBand();
    showRegionMessage();
}

void AbstractSelectionAction::showRegionMessage()
{
    QString text;
    if (!selection.isEmpty())
        text = QString::number(selection.size()) + QStringLiteral(" objects is selected. ");
    text += QStringLiteral("Region: x=") + QString::number(band->x()) + QStringLiteral(", y=")
        + QString::number(band->y()) + QStringLiteral(", width=") + QString::number(band->width())
        + QStringLiteral(", height=") + QString::number(band->height());
    LayerBrowser::showMessage(text);
}

void AbstractSelectionAction::drawBand()
{
    CanvasPanel *canvas = getCanvas();
    if (canvas && band)
        canvas->drawXorShape(bandFigure(*band));
}

void AbstractSelectionAction::eraseBand()
{
    if (CanvasPanel *canvas = getCanvas())
        canvas->eraseLastXorShape();
}

void AbstractSelectionAction::autoScroll(float x, float y)
{
    CanvasPanel *canvas = getCanvas();
    if (canvas && AutoScroll::scroll(*canvas, x, y, lastScrollX, lastScrollY))
        AutoScroll::layOutAgain(*canvas);
}

void AbstractSelectionAction::mouseReleased(const CMouseEvent &event)
{
    if (isFirstButton(event)) {
        if (selection.isEmpty()) {
            resetAction();
            return;
        }
        ToolEditorRegistry::suspendCurrentEditor();
        if (event.getClickCount() > 1)
            finishAction();
        return;
    }
    if (selection.isEmpty()) {
        pickTopmost(event, true);
        return;
    }
    resetAction();
    if (CanvasPanel *canvas = getCanvas())
        canvas->update();
}

void AbstractSelectionAction::resetAction()
{
    if (CanvasPanel *canvas = getCanvas()) {
        canvas->clearXor();
        canvas->update();
    }
    selectionChangedFlag = false;
    band.reset();
    selection.clear();
    previousSelection.clear();
    containsGroup = false;
    candidates.reset();
    LayerBrowser::showMessage(QString());
    ToolEditorRegistry::resumeCurrentEditor();
}

void AbstractSelectionAction::eraseSelectionFrames()
{
    CanvasPanel *canvas = getCanvas();
    if (!canvas)
        return;
    for (const XComponentPtr &object : std::as_const(previousSelection)) {
        if (object && !object->isLocked())
            canvas->eraseXorFrame(object->getHitBounds());
    }
}
