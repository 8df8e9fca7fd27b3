#pragma once

#include "xcomponent/ArrowStyle.h"
#include "xundo/AbstractUndoAtom.h"

#include <QList>

// The arrowheads of an element (the element fits copies to its outline).
class UndoAtomArrowhead : public AbstractUndoAtom
{
public:
    UndoAtomArrowhead(const std::shared_ptr<UndoObserver> &observer, const XComponentPtr &element,
                      const QList<ArrowStyle> &oldValue, const QList<ArrowStyle> &newValue);

    // The record of a change from beforeCopy to element; for a group a
    // compound "Arrowhead" of one record per leaf.
    static UndoAtomPtr create(const std::shared_ptr<UndoObserver> &observer, const XComponentPtr &beforeCopy,
                              const XComponentPtr &element);

protected:
    void apply(Step step) override;

private:
    QList<ArrowStyle> m_old;
    QList<ArrowStyle> m_new;
};
