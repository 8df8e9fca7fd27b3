#pragma once

#include "xundo/AbstractUndoAtom.h"

// An element moved to another index and another layer (its depth).
class UndoAtomOrderStep2 : public AbstractUndoAtom
{
public:
    UndoAtomOrderStep2(const std::shared_ptr<UndoObserver> &observer, int newIndex, int oldIndex, int newLayer,
                       int oldLayer, const XComponentPtr &element);

protected:
    void apply(Step step) override;

private:
    int m_newIndex;
    int m_oldIndex;
    int m_newLayer;
    int m_oldLayer;
};
