/*
 * Drags a ghost of an object over the page and, on release, cuts the ghost's area out of the
 * unlocked objects it overlaps. mouseReleased collects those targets, cutterArea reduces the ghost
 * to one path, and trimOne replaces each target by its cut result and adds the pieces that are
 * kept. The ghost supplies paints and transform along the way, so resetAction comes last. trimAll
 * does a similar cut on a list it is given, without a drag, canvas or undo record.
 */
#include "action/ActionSubstract.h"

#include "action/ReferenceSpace.h"
#include "action/configurer/ToolEditorRegistry.h"
#include "action/configurer/TrimActionEditorPanel.h"
#include "config/UIResources.h"
#include "gui/CMouseEvent.h"
#include "gui/CanvasPanel.h"
#include "stroke/GenericStroke.h"
#include "util/AreaPath.h"
#include "util/AreaUtil.h"
#include "xcomponent/XComponent.h"
#include "xcomponent/XCompound.h"
#include "xcomponent/XGenerator.h"
#include "xcomponent/XShape.h"
#include "xundo/UndoAtomCompound.h"
#include "xundo/UndoAtomCreate.h"
#include "xundo/UndoAtomDelete.h"
#include "xundo/UndoAtomOrder.h"
#include "xundo/UndoManager.h"

#include <QList>

namespace {

const QString &trimMaskName()
{
    static const QString name = QStringLiteral("Trim/Mask");
    return name;
}

UndoAtomPtr named(UndoAtomPtr record)
{
    // Hands back the record it was given, so that it can wrap a construction in place.
    record->setPresentationName(trimMaskName());
    return record;
}

} // namespace

QString ActionSubstract::key()
{
    return QStringLiteral("TrimTool");
}

ActionSubstract::ActionSubstract() = default;

QString ActionSubstract::getDescription() const
{
    return UIResources::getActionDescription(key()).value_or(QStringLiteral("Trim"));
}

void ActionSubstract::setCutOption(int code, float newOpacity, const PaintAgentPtr &newParamB,
                                   const PaintAgentPtr &newParamA)
{
    ActionAbstractEraser::setCutOption(code, newOpacity, newParamB, newParamA);
    optionCode = code;
    opacityMask = code == OPACITY_MASK;
    // These codes need the cut-off parts, so they switch keepParts on. Other codes leave it as the
    // base call set it.
    if (code >= MASK_OUTLINE && code <= OPACITY_MASK)
        keepParts = true;
}

void ActionSubstract::activate(CanvasPanel *canvas, UndoManager *undoManager)
{
    if (!ToolEditorRegistry::getEditor(key()))
        ToolEditorRegistry::registerEditor(TrimActionEditorPanel::getInstance(), key());
    ActionAbstractEraser::activate(canvas, undoManager);
}

void ActionSubstract::resetAction()
{
    drag.reset(getCanvas());
}

void ActionSubstract::mouseMoved(const CMouseEvent &event)
{
    if (CanvasPanel *canvas = getCanvas())
        drag.hover(*canvas, event.getX(), event.getY());
}

void ActionSubstract::mousePressed(const CMouseEvent &event)
{
    if (!getCanvas())
        return;
    if (!isFirstButton(event)) {
        pickTopmost(event, true);
        return;
    }
    drag.press(event.getX(), event.getY());
}

void ActionSubstract::mouseDragged(const CMouseEvent &event)
{
    CanvasPanel *canvas = getCanvas();
    if (canvas && isFirstButton(event))
        drag.drag(*canvas, event.getX(), event.getY());
}

void ActionSubstract::mouseReleased(const CMouseEvent &event)
{
    CanvasPanel *canvas = getCanvas();
    if (!canvas)
        return;
    if (drag.ghost && isFirstButton(event)) {
        // Gathered before any cutting, since trimOne removes and adds page objects and would
        // change the list during the walk.
        XComponentList targets;
        for (const XComponentPtr &object : canvas->getPaintList()) {
            if (object && !object->isLocked() && object != drag.source
                && GhostDrag::overlapsGhost(*object, *drag.ghost))
                targets.append(object);
        }
        if (!targets.isEmpty()) {
            // Worked out once and shared, so every target is cut by the same area.
            const QPainterPath cutter = cutterArea(*drag.ghost);
            QList<UndoAtomPtr> records;
            for (const XComponentPtr &target : std::as_const(targets)) {
                // A target that was not changed gives null and leaves no trace in the undo record.
                if (UndoAtomPtr record = trimOne(target, cutter))
                    records.append(record);
            }
            // With nothing cut there is neither an undo record nor a change of state.
            if (!records.isEmpty()) {
                if (UndoManager *undoManager = getUndoManager())
                    undoManager->addEdit(named(std::make_shared<UndoAtomCompound>(records)));
                canvas->fireStateChanged(true);
            }
        }
        canvas->update();
    }
    // Ends the gesture after a release of any button, whether or not something was cut.
    resetAction();
}

QPainterPath ActionSubstract::cutterArea(XComponent &element)
{
    // A group cuts with the union of its members, nested groups included.
    if (element.getTypeName() == XCompound::typeName()) {
        QList<QPainterPath> areas;
        for (const XComponentPtr &member : element.getChildren()) {
            if (member)
                areas.append(cutterArea(*member));
        }
        return AreaPath::uniteAll(areas);
    }
    QPainterPath outline = element.getTransformedShape().toPainterPath();
    const GenericStrokePtr &style = element.getLineStyle();
    // A painted stroke belongs to the cutter, so the cut follows the visible edge and not only the
    // geometric outline.
    if (element.getStrokePaint() && style && style->getLineWidth() > 0.0f)
        outline = AreaUtil::unite(outline, style->createStrokedShape(outline));
    return outline;
}

void ActionSubstract::placePieces(XComponentList &pieces) const
{
    // Applies to the mask codes alone, and only when the ghost asks for its transform to be used.
    // The ghost has to exist here.
    if (optionCode < MASK_OUTLINE || optionCode > MASK_BOTH || !drag.ghost->isApplyTransformAll())
        return;
    bool invertible = false;
    const QTransform inverse = drag.ghost->getTransform().inverted(&invertible);
    // A transform that flattens the shape has no inverse; the pieces then keep their own
    // transforms.
    if (!invertible)
        return;
    for (const XComponentPtr &piece : std::as_const(pieces)) {
        // The move from shape to transform leaves the piece where it is on the page. With
        // translations of 30 for the piece and 10 for the ghost, the shape shifts by 20 and the
        // transform by 10, again 30 together.
        const QTransform intoGhost = piece->getTransform() * inverse;
        piece->setShape(piece->getShape().transformed(intoGhost));
        piece->setTransform(drag.ghost->getTransform());
    }
}

UndoAtomPtr ActionSubstract::trimOne(const XComponentPtr &target, const QPainterPath &cutter)
{
    CanvasPanel *canvas = getCanvas();
    // Mask codes paint the pieces like the ghost; the others use the paints set with the cut
    // option.
    const bool maskCode = optionCode >= MASK_OUTLINE && optionCode <= MASK_BOTH;
    const PaintAgentPtr fillPaint = maskCode ? drag.ghost->getFillPaint() : paramA;
    const PaintAgentPtr outlinePaint = maskCode ? drag.ghost->getStrokePaint() : paramB;
    XComponentList pieces;
    const XComponentPtr result = cutObject(target, cutter, getCutMode(), keepParts ? &pieces : nullptr, fillPaint,
                                           outlinePaint, mask, opacity);
    // The same object back and no pieces means that the cutter changed nothing.
    if (result == target && pieces.isEmpty())
        return nullptr;
    // The index serves twice: the result goes in at the target's place in the stacking order, and
    // a deletion records where the target was.
    const int index = canvas->removeObject(target);
    if (index < 0)
        return nullptr;
    QList<UndoAtomPtr> records;
    if (result) {
        canvas->addObjectAt(result, index);
        records.append(named(std::make_shared<UndoAtomOrder>(canvas->getPage(), target, result)));
    } else {
        // A null result means that nothing of the target is left, so its removal is recorded
        // instead of an exchange.
        records.append(named(std::make_shared<UndoAtomDelete>(index, canvas->getPage(), target)));
    }
    if (!pieces.isEmpty()) {
        // Done while the pieces are still single shapes, before they are grouped.
        placePieces(pieces);
        XComponentPtr added = pieces.first();
        // Several pieces go onto the page as one group at the target's depth, so that one creation
        // record covers them.
        if (pieces.size() > 1) {
            added = XGenerator::findGenerator(XCompound::typeName());
            if (!added)
                added = std::make_shared<XCompound>();
            added->setDepth(target->getDepth());
            added->setChildren(pieces);
        }
        canvas->addObject(added, true);
        records.append(named(std::make_shared<UndoAtomCreate>(canvas->getPage(), added)));
    }
    return named(std::make_shared<UndoAtomCompound>(records));
}

XComponentPtr ActionSubstract::trimAll(XComponentList &resultList, const XComponentList &list)
{
    if (list.isEmpty() || !list.first())
        return nullptr;
    // A single object has nothing to cut it and is returned itself, not as a copy.
    if (list.size() == 1)
        return list.first();
    const XComponent &reference = *list.first();
    // All the work is done in the first object's own coordinates, without its transform; the other
    // shapes are converted into them.
    QPainterPath area = reference.getShape().toPainterPath();
    for (qsizetype i = 1; i < list.size(); ++i) {
        const XComponentPtr &object = list.at(i);
        if (!object)
            continue;
        const QPainterPath p = ReferenceSpace::shapeIn(*object, reference).toPainterPath();
        // Intersected with what is still left and not with the full first shape. Where the second
        // and third objects overlap, the shared part goes to the second only.
        const QPainterPath piece = AreaUtil::intersect(area, p);
        if (auto shape = ReferenceSpace::newShapeLike(*object, AreaPath::toGeneralPath(piece))) {
            // The piece is in the reference's coordinates, so it needs the reference's transform
            // to land in the right place.
            shape->setTransform(reference.getTransform());
            resultList.append(shape);
        }
        area = AreaUtil::subtract(area, p);
    }
    // The remainder is the return value; the pieces cut from it are in resultList.
    return ReferenceSpace::newShapeLike(reference, AreaPath::toGeneralPath(area));
}
