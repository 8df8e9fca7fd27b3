/*
 * Restores the stroke paint of an element together with its opacity. create() takes the old pair
 * from the copy made before the change and the new pair from the live element, so it must run
 * after the change; for a group the factory calls the lambda with matching leaves.
 */
#include "xundo/UndoAtomBrushPaint.h"

#include "xcomponent/XComponent.h"
#include "xundo/UndoAtomGroupFactory.h"

// The element comes first and the observer last, unlike in create(); each paint is followed by its
// own opacity.
UndoAtomBrushPaint::UndoAtomBrushPaint(const XComponentPtr &element, const PaintAgentPtr &oldPaint,
                                       float oldOpacity, const PaintAgentPtr &newPaint, float newOpacity,
                                       const std::shared_ptr<UndoObserver> &observer)
    : AbstractUndoAtom(element, observer, QStringLiteral("Brush Paint"), Repaint::After),
      m_oldPaint(oldPaint), m_newPaint(newPaint), m_oldOpacity(oldOpacity), m_newOpacity(newOpacity)
{
}

UndoAtomPtr UndoAtomBrushPaint::create(const std::shared_ptr<UndoObserver> &observer,
                                       const XComponentPtr &beforeCopy, const XComponentPtr &element)
{
    return UndoAtomGroupFactory::build(
        observer, beforeCopy, element, QStringLiteral("Brush Paint"),
        [&observer](const XComponentPtr &before, const XComponentPtr &live) {
            // Only pointers to the paints are stored, so a paint edited in place would change the
            // recorded value too.
            return UndoAtomPtr(std::make_shared<UndoAtomBrushPaint>(live, before->getStrokePaint(),
                                                                    before->getStrokeOpacity(),
                                                                    live->getStrokePaint(),
                                                                    live->getStrokeOpacity(), observer));
        });
}

void UndoAtomBrushPaint::apply(Step step)
{
    XComponent &element = *getElement();
    element.setStrokePaint(pick(step, m_oldPaint, m_newPaint));
    element.setStrokeOpacity(pick(step, m_oldOpacity, m_newOpacity));
}
