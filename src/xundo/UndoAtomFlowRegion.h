#pragma once

#include "xundo/AbstractTextUndoAtom.h"

#include <QList>
#include <QRect>

// The regions a marked-up text flows into (none: an empty list).
class UndoAtomFlowRegion : public AbstractTextUndoAtom
{
public:
    // Throws std::invalid_argument when the element is not a text element.
    UndoAtomFlowRegion(const std::shared_ptr<UndoObserver> &observer, const QList<QRect> &newRegions,
                       const QList<QRect> &oldRegions, const XComponentPtr &element);

protected:
    void apply(Step step) override;

private:
    QList<QRect> m_old;
    QList<QRect> m_new;
};
