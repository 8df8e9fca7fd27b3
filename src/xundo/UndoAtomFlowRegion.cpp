/*
 * Sets the whole list of regions on the text in either direction rather than adding or removing
 * single ones, so nothing of the other list remains.
 */
#include "xundo/UndoAtomFlowRegion.h"

#include "xcomponent/XText.h"

UndoAtomFlowRegion::UndoAtomFlowRegion(const std::shared_ptr<UndoObserver> &observer, const QList<QRect> &newRegions,
                                       const QList<QRect> &oldRegions, const XComponentPtr &element)
    : AbstractTextUndoAtom(element, observer, QStringLiteral("Text Flow Region")),
      m_old(oldRegions),
      m_new(newRegions)
{
}

void UndoAtomFlowRegion::apply(Step step)
{
    text().setFlowRegions(pick(step, m_old, m_new));
}
