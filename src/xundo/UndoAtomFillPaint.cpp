/*
 * Writes paint and opacity to an element together, so that one undo step restores both. create()
 * builds such records from an edited element and its earlier copy: it hands a lambda to
 * UndoAtomGroupFactory::build, which calls it once for a plain element or once for each pair of
 * leaves of a group.
 */
#include "xundo/UndoAtomFillPaint.h"

#include "xcomponent/XComponent.h"
#include "xundo/UndoAtomGroupFactory.h"

UndoAtomFillPaint::UndoAtomFillPaint(const XComponentPtr &element, const PaintAgentPtr &oldPaint, float oldOpacity,
                                     const PaintAgentPtr &newPaint, float newOpacity,
                                     const std::shared_ptr<UndoObserver> &observer)
    : AbstractUndoAtom(element, observer, QStringLiteral("Fill Paint"), Repaint::After),
      m_oldPaint(oldPaint), m_newPaint(newPaint), m_oldOpacity(oldOpacity), m_newOpacity(newOpacity)
{
}

UndoAtomFillPaint::UndoAtomFillPaint(const XComponentPtr &element, const PaintAgentPtr &oldPaint, float oldOpacity,
                                     bool oldBound, const PaintAgentPtr &newPaint, float newOpacity, bool newBound,
                                     const std::shared_ptr<UndoObserver> &observer)
    : UndoAtomFillPaint(element, oldPaint, oldOpacity, newPaint, newOpacity, observer)
{
    // The two flags are filled only by this constructor and stay empty after the other, which is
    // how apply() knows whether the binding was recorded.
    m_oldBound = oldBound;
    m_newBound = newBound;
}

UndoAtomPtr UndoAtomFillPaint::create(const std::shared_ptr<UndoObserver> &observer,
                                      const XComponentPtr &beforeCopy, const XComponentPtr &element)
{
    return UndoAtomGroupFactory::build(
        observer, beforeCopy, element, QStringLiteral("Fill Paint"),
        [&observer](const XComponentPtr &before, const XComponentPtr &live) {
            // Old values come from the copy and new ones from the live element, so create() must
            // run after the change is made.
            return UndoAtomPtr(std::make_shared<UndoAtomFillPaint>(live, before->getFillPaint(),
                                                                   before->getFillOpacity(), live->getFillPaint(),
                                                                   live->getFillOpacity(), observer));
        });
}

void UndoAtomFillPaint::dispose()
{
    AbstractUndoAtom::dispose();
    m_oldPaint.reset();
    m_newPaint.reset();
}

void UndoAtomFillPaint::apply(Step step)
{
    XComponent &element = *getElement();
    element.setFillPaint(pick(step, m_oldPaint, m_newPaint));
    element.setFillOpacity(pick(step, m_oldOpacity, m_newOpacity));
    // Tests whether the flags are present, not whether they are true: a recorded false is still
    // written, while without flags the element's present binding stays.
    if (m_oldBound && m_newBound)
        element.setApplyTransformAll(pick(step, *m_oldBound, *m_newBound));
}
