/*
 * Cuts a stroked path out of the unlocked objects on the page and records the whole stroke as one
 * edit. cutWith widens the cutter's outline into a band, asks replacementOf what becomes of each
 * object the band may meet, then exchanges old objects for new ones on the canvas. The options
 * decide whether the removed parts vanish or stay as pieces with another paint or opacity. Cut
 * mode and cutter stroke are held once for the whole file, so they carry over between tools.
 */
#include "action/ActionAbstractEraser.h"

#include "action/configurer/ObjectConfigurerRegistry.h"
#include "gui/CMouseEvent.h"
#include "gui/CanvasPanel.h"
#include "stroke/GenericStroke.h"
#include "stroke/StrokeFactory.h"
#include "xcomponent/XComponent.h"
#include "xcomponent/XCompound.h"
#include "xcomponent/XGenerator.h"
#include "xundo/UndoAtomSingleExchange.h"

#include <QRectF>

#include <algorithm>

namespace {

int s_cutMode = ActionAbstractEraser::CUT_BOTH;

// Answers a reference to the one stroke, so the setters below change it in place for the next cut.
BasicStrokeParam &sharedCutterStroke()
{
    // Set in full: the stroker's defaults are not the cutter's.
    static BasicStrokeParam stroke(36.0f, GenericStroke::CAP_ROUND, GenericStroke::JOIN_ROUND, 10.0f);
    return stroke;
}

// The remainder r and the removed pieces as one replacement: r alone, the
// one piece, or a group of the pieces in layer order with r first.
XComponentPtr combine(const XComponentPtr &rest, XComponentList pieces, const XComponent &object)
{
    // The remainder may be null here too: nothing is left of the object, and cutWith then adds no
    // replacement.
    if (pieces.isEmpty())
        return rest;
    if (pieces.size() == 1 && !rest)
        return pieces.first();
    // The sort is stable so that pieces of equal depth keep the order in which they were
    // collected.
    std::stable_sort(pieces.begin(), pieces.end(),
                     [](const XComponentPtr &a, const XComponentPtr &b) { return a->getDepth() < b->getDepth(); });
    if (rest)
        pieces.prepend(rest);
    XComponentPtr group = XGenerator::findGenerator(XCompound::typeName());
    if (!group)
        group = std::make_shared<XCompound>();
    // The group takes over the depth of the object it stands for, so that the exchange does not
    // change its layer.
    group->setDepth(object.getDepth());
    group->setChildren(pieces);
    return group;
}

} // namespace

ActionAbstractEraser::ActionAbstractEraser() = default;

int ActionAbstractEraser::getCutMode()
{
    return s_cutMode;
}

const BasicStrokeParam &ActionAbstractEraser::getCutterStroke()
{
    return sharedCutterStroke();
}

void ActionAbstractEraser::setCutterWidth(float width)
{
    sharedCutterStroke().setWidth(std::max(width, 1.0f));
}

void ActionAbstractEraser::setCutterEnd(int style)
{
    sharedCutterStroke().setCap(style);
}

void ActionAbstractEraser::setCutOption(int code, float newOpacity, const PaintAgentPtr &newParamB,
                                        const PaintAgentPtr &newParamA)
{
    opacity = newOpacity;
    // Both paints are dropped first, so that an opacity mask or a plain cut does not inherit those
    // of an earlier paint mask.
    paramA.reset();
    paramB.reset();
    if (code >= MASK_OUTLINE && code <= MASK_BOTH) {
        // The mask codes must run in the same order as the plain modes, which count from 0:
        // MASK_OUTLINE becomes 0, the next code 1.
        s_cutMode = code - MASK_OUTLINE;
        mask = true;
        paramA = newParamA;
        paramB = newParamB;
    } else if (code == OPACITY_MASK) {
        s_cutMode = CUT_BOTH;
        mask = true;
    } else {
        s_cutMode = code;
        mask = false;
    }
}

void ActionAbstractEraser::setCutOptions(float newOpacity, const PaintAgentPtr &brushMask,
                                         const PaintAgentPtr &fillMask, int mode)
{
    // The argument order matters: the brush paint ends in paramB, used for outlines, and the fill
    // paint in paramA, used for areas.
    setCutOption(mode, newOpacity, brushMask, fillMask);
}

void ActionAbstractEraser::activate(CanvasPanel *canvas, UndoManager *undoManager)
{
    DrawAction::activate(canvas, undoManager);
    ObjectConfigurerRegistry::hide();
}

void ActionAbstractEraser::mouseClicked(const CMouseEvent &event)
{
    if (getCanvas() && !isFirstButton(event))
        pickTopmost(event, true);
}

XComponentPtr ActionAbstractEraser::cutObject(const XComponentPtr &object, const QPainterPath &cutter, int mode,
                                              XComponentList *collector, const PaintAgentPtr &fillPaint,
                                              const PaintAgentPtr &outlinePaint, bool setOpacity, float opacity)
{
    // Each part is cut unless the mode names only the other one, so any mode besides CUT_OUTLINE
    // and CUT_AREA cuts both.
    const bool cutFill = mode != CUT_OUTLINE;
    const bool cutOutline = mode != CUT_AREA;
    return XComponent::cutElementDeep(object, cutter, collector, fillPaint, setOpacity, opacity, cutFill,
                                      cutOutline, outlinePaint);
}

XComponentPtr ActionAbstractEraser::replacementOf(const XComponentPtr &object, const QPainterPath &cutter) const
{
    // With no mask and no paint there is no collector for the removed parts, and the remainder
    // alone is the answer.
    if (!mask && !paramA && !paramB)
        return cutObject(object, cutter, s_cutMode, nullptr, nullptr, nullptr, false, opacity);
    XComponentList pieces;
    const XComponentPtr rest = cutObject(object, cutter, s_cutMode, &pieces, paramA, paramB, mask, opacity);
    return combine(rest, pieces, *object);
}

void ActionAbstractEraser::cutWith(XComponent &cutter)
{
    CanvasPanel *canvas = getCanvas();
    if (!canvas)
        return;
    const QPainterPath band =
        StrokeFactory::createStroke(getCutterStroke())->createStrokedShape(cutter.getTransformedShape().toPainterPath());
    // Rounded outwards to whole units, the box still holds the entire band, so the test against it
    // cannot miss an object the band meets.
    const QRectF bandBounds(band.boundingRect().toAlignedRect());

    XComponentList oldObjects;
    XComponentList newObjects;
    // The canvas is changed only after the loop, so the objects are all tested against the page as
    // it was before the stroke.
    const XComponentList painted = canvas->getPaintList();
    for (const XComponentPtr &object : painted) {
        if (!object || object->isLocked())
            continue;
        // Two cheaper tests come before the cut. Passing them does not prove that the band reaches
        // the object; the comparison after the cut settles that.
        if (!band.intersects(QRectF(object->getHitBounds()))
            || !object->getTransformedShape().intersects(bandBounds))
            continue;
        const XComponentPtr replacement = replacementOf(object, band);
        // An object the cut leaves as it was stays where it is, out of the
        // exchange: taking it off and adding it again would move it up.
        if (replacement == object)
            continue;
        // The old bounds are repainted as well as the new ones, since the remainder may cover less
        // than the object did.
        canvas->repaintObject(QRectF(object->getRepaintBounds()));
        oldObjects.append(object);
        if (replacement) {
            newObjects.append(replacement);
            canvas->repaintObject(QRectF(replacement->getRepaintBounds()));
        }
    }
    if (!oldObjects.isEmpty()) {
        // An object adds at most one replacement, so equal counts mean that the lists pair up
        // index by index. If three objects are cut and one disappears, the counts are 3 and 2, and
        // the objects are removed and added instead.
        if (oldObjects.size() == newObjects.size()) {
            canvas->replaceObjects(oldObjects, newObjects);
        } else {
            canvas->removeObjects(oldObjects);
            canvas->addObjects(newObjects, true);
        }
        // One record holds both lists, so a single undo step covers every object the stroke
        // changed.
        auto record = std::make_shared<UndoAtomSingleExchange>(canvas->getPage(), oldObjects, newObjects);
        record->setPresentationName(getDescription());
        recordEdit(record);
    }
    // This also runs when nothing was cut, so the band's area is repainted and the tool reset
    // after each stroke.
    canvas->repaintObject(band);
    resetAction();
}
