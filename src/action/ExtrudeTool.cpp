#include "action/ExtrudeTool.h"

#include "action/OrderPopupMenu.h"
#include "action/configurer/ExtrudeEditorPanel.h"
#include "action/configurer/ToolEditorRegistry.h"
#include "config/UIResources.h"
#include "gui/CMouseEvent.h"
#include "gui/CanvasPanel.h"
#include "gui/LayerBrowser.h"
#include "page/LayerComparator.h"
#include "util/PathFlattener.h"
#include "util/TransformUtil.h"
#include "util/UnitFormatter.h"
#include "xcomponent/XCompound.h"
#include "xcomponent/XShape.h"
#include "xundo/UndoAtomOrder.h"

#include <QPainterPath>
#include <QPoint>
#include <QRectF>

#include <algorithm>

namespace {

// translate(-a), the scale, translate(a), applied in that order.
QTransform scalingAbout(double sx, double sy, double ax, double ay)
{
    QTransform m = TransformUtil::translation(-ax, -ay);
    TransformUtil::preConcatenate(m, TransformUtil::scaling(sx, sy));
    TransformUtil::preConcatenate(m, TransformUtil::translation(ax, ay));
    return m;
}

// Gives every element of the far face the transform of its counterpart in
// the source followed by m (a group holds no transform of its own).
void placeAfresh(XComponent &farFace, const XComponent &source, const QTransform &m)
{
    const XComponentList &members = farFace.getChildren();
    const XComponentList &sourceMembers = source.getChildren();
    if (!members.isEmpty() || !sourceMembers.isEmpty()) {
        for (qsizetype i = 0; i < members.size() && i < sourceMembers.size(); ++i)
            placeAfresh(*members[i], *sourceMembers[i], m);
        return;
    }
    QTransform t = source.getTransform();
    TransformUtil::preConcatenate(t, m);
    farFace.setTransform(t);
}

} // namespace

QString ExtrudeTool::key()
{
    return QStringLiteral("ExtrudeTool");
}

ExtrudeTool::ExtrudeTool() = default;

QString ExtrudeTool::getDescription() const
{
    return UIResources::getActionDescription(key()).value_or(key());
}

void ExtrudeTool::activate(CanvasPanel *canvas, UndoManager *undoManager)
{
    if (!ToolEditorRegistry::getEditor(key()))
        ToolEditorRegistry::registerEditor(ExtrudeEditorPanel::getInstance(), key());
    ActionToTransform::activate(canvas, undoManager);
}

void ExtrudeTool::resetAction()
{
    ActionToTransform::resetAction();
    totalSx = 1.0f;
    totalSy = 1.0f;
    prevF = 0.0f;
    startBounds.reset();
    previewShown = false;
}

void ExtrudeTool::takeSigns(const QRect &bounds, int x, int y)
{
    constexpr int half = GRIP / 2;
    const int left = bounds.x();
    const int top = bounds.y();
    const QPoint point(x, y);
    const auto onCorner = [&](int cornerX, int cornerY) {
        return QRect(cornerX - half, cornerY - half, GRIP, GRIP).contains(point);
    };
    xSign = 1;
    ySign = 1;
    if (onCorner(left, top)) {
        xSign = -1;
        ySign = -1;
    }
    if (onCorner(left + bounds.width(), top))
        ySign = -1;
    if (onCorner(left, top + bounds.height()))
        xSign = -1;
    if (QRect(left - half, top - half, bounds.width(), GRIP).contains(point))
        ySign = -1;
    if (QRect(left - half, top - half, GRIP, bounds.height()).contains(point))
        xSign = -1;
    const int centreX = left + bounds.width() / 2;
    const int centreY = top + bounds.height() / 2;
    if (x < centreX && y < centreY) {
        xSign = -1;
        ySign = -1;
    } else if (x < centreX && y > centreY) {
        xSign = -1;
    } else if (x > centreX && y < centreY) {
        ySign = -1;
    }
}

void ExtrudeTool::takeAnchor(const QRect &bounds, int x, int y)
{
    anchorX = 2 * (bounds.x() + bounds.width() / 2) - x;
    anchorY = 2 * (bounds.y() + bounds.height() / 2) - y;
}

void ExtrudeTool::drawCircleMarker(double x, double y)
{
    CanvasPanel *canvas = getCanvas();
    if (!canvas)
        return;
    constexpr double half = MARKER_SIDE / 2.0;
    QPainterPath circle;
    circle.addEllipse(QRectF(x - half, y - half, MARKER_SIDE, MARKER_SIDE));
    canvas->drawXorShape(circle);
}

void ExtrudeTool::mouseMoved(const CMouseEvent &event)
{
    ActionToTransform::mouseMoved(event);
    if (!target || !getCanvas())
        return;
    if (const OrderPopupMenu *menu = getContextMenu(); menu && menu->isVisible())
        return;
    const QRect bounds = target->getHitBounds();
    startBounds = bounds;
    erasePreview();
    takeAnchor(bounds, event.getX(), event.getY());
    if (fixedKind)
        drawCircleMarker(event.getX(), event.getY());
    else
        drawCircleMarker(anchorX, anchorY);
}

void ExtrudeTool::mousePressed(const CMouseEvent &event)
{
    CanvasPanel *canvas = getCanvas();
    if (!canvas)
        return;
    if (!isFirstButton(event)) {
        showObjectMenu(event);
        return;
    }
    if (pressed)
        resetAction();
    storePressPoint(event);
    if (!target)
        return;
    snapshot = target->clone();
    pressed = true;
    if (!startBounds)
        startBounds = target->getHitBounds();
    takeSigns(*startBounds, pressX, pressY);
    const QRect bounds = target->getHitBounds();
    if (!canvas->getXorRects().contains(bounds))
        canvas->drawXorFrame(bounds);
    takeAnchor(*startBounds, pressX, pressY);
    erasePreview();
    if (fixedKind) {
        snapshot->scaleAbout(double(fixedSx), double(fixedSy), anchorX, anchorY);
        drawCircleMarker(pressX, pressY);
    } else {
        drawCircleMarker(anchorX, anchorY);
    }
}

void ExtrudeTool::mouseDragged(const CMouseEvent &event)
{
    if (!pressed || !target || !snapshot || !startBounds || !getCanvas())
        return;
    const int x = event.getX();
    const int y = event.getY();
    if (fixedKind) {
        if (previewShown)
            erasePreview();
        snapshot->translate(x - lastX, y - lastY);
        drawPreview(*snapshot);
        prevF = 0.0f;
    } else {
        const float fx = float((x - pressX) * xSign) / float(startBounds->width() + 1);
        const float fy = float((y - pressY) * ySign) / float(startBounds->height() + 1);
        const float c = std::min(fx, fy);
        const float k = (c + 1.0f) / (prevF + 1.0f);
        // A factor of 0 would flatten the far face: the step is dropped.
        if (k == 0.0f)
            return;
        if (previewShown)
            erasePreview();
        totalSx *= k;
        totalSy *= k;
        snapshot->scaleAbout(double(k), double(k), anchorX, anchorY);
        drawPreview(*snapshot);
        prevF = c;
        const UnitFormatter &units = UnitFormatter::getInstance();
        status = QStringLiteral("object scaled by x'=x*") + units.formatNumber(double(totalSx))
                 + QStringLiteral(",y'=y*") + units.formatNumber(double(totalSy));
        LayerBrowser::showMessage(status);
    }
    lastX = x;
    lastY = y;
    lastXf = float(x);
    lastYf = float(y);
    previewShown = true;
}

QTransform ExtrudeTool::farFaceTransform(int x, int y) const
{
    if (!fixedKind)
        return scalingAbout(double(totalSx), double(totalSy), anchorX, anchorY);
    QTransform m = scalingAbout(double(fixedSx), double(fixedSy), anchorX, anchorY);
    TransformUtil::preConcatenate(m, TransformUtil::translation(x - pressX, y - pressY));
    return m;
}

XComponentPtr ExtrudeTool::sideLinesOf(XComponent &element, const QTransform &m, double flatness)
{
    const XComponentList &members = element.getChildren();
    if (element.getTypeName() == XCompound::typeName()) {
        auto group = std::make_shared<XCompound>();
        group->setDepth(element.getDepth());
        XComponentList sides;
        sides.reserve(members.size());
        for (const XComponentPtr &member : members)
            sides.append(sideLinesOf(*member, m, flatness));
        // One sort once every side element is there.
        LayerComparator::sortElements(sides);
        group->setChildren(sides);
        return group;
    }
    GeneralPath lines;
    for (const QPointF &vertex : PathFlattener::vertices(element.getTransformedShape(), flatness)) {
        lines.moveTo(vertex);
        lines.lineTo(m.map(vertex));
    }
    auto side = std::make_shared<XShape>();
    side->setDepth(element.getDepth());
    side->setFillPaint(nullptr);
    const PaintAgentPtr outline = element.getStrokePaint();
    side->setStrokePaint(outline ? outline : element.getFillPaint());
    side->setShape(lines);
    return side;
}

void ExtrudeTool::mouseReleased(const CMouseEvent &event)
{
    if (!isFirstButton(event))
        return;
    if (event.getX() == pressX && event.getY() == pressY) {
        resetAction();
        return;
    }
    CanvasPanel *canvas = getCanvas();
    if (!pressed || !canvas || !target || !snapshot)
        return;
    const QTransform m = farFaceTransform(event.getX(), event.getY());
    placeAfresh(*snapshot, *target, m);
    const XComponentPtr sides = sideLinesOf(*target, m, double(flatness));

    auto result = std::make_shared<XCompound>();
    result->setDepth(target->getDepth());
    if (farFaceBelow)
        result->setChildren({snapshot, sides, target});
    else
        result->setChildren({target, sides, snapshot});
    const int index = canvas->removeObject(target);
    if (index >= 0) {
        canvas->addObjectAt(result, index);
        auto record = std::make_shared<UndoAtomOrder>(getCurrentPage(), target, result);
        record->setPresentationName(getDescription());
        recordEdit(record);
    }
    target->invalidateRendering();
    repaintBounds(result->getRepaintBounds());
    // Recorded: nothing to take back.
    pressed = false;
    resetAction();
}
