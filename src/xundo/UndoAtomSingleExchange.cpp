/*
 * Swaps one stored list of elements on a page for another, with undo and redo differing only in
 * which list leaves and which comes.
 */
#include "xundo/UndoAtomSingleExchange.h"

#include "xundo/UndoObserver.h"

UndoAtomSingleExchange::UndoAtomSingleExchange(const std::shared_ptr<UndoObserver> &observer,
                                               const XComponentList &oldElements,
                                               const XComponentList &newElements)
    : PageUndoAtom(observer, QStringLiteral("change")), m_oldElements(oldElements), m_newElements(newElements)
{
}

void UndoAtomSingleExchange::apply(Step step, UndoObserver &page)
{
    const XComponentList &leaving = pick(step, m_newElements, m_oldElements);
    const XComponentList &coming = pick(step, m_oldElements, m_newElements);
    // With three shapes welded into one, redo sees sizes 3 and 1, so it removes three and appends
    // one; exchangeObjects() would refuse lists of unequal length.
    if (leaving.size() == coming.size()) {
        page.exchangeObjects(leaving, coming);
    } else {
        page.removeObjects(leaving);
        page.addObjects(coming, true);
    }
    // Both areas are needed, as the old outlines must vanish and the new ones appear.
    page.repaintArea(areaOf(leaving).united(areaOf(coming)));
}

void UndoAtomSingleExchange::releaseState()
{
    m_oldElements.clear();
    m_newElements.clear();
}
