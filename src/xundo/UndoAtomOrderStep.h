#pragma once

#include "xundo/AbstractUndoAtom.h"

// An element moved to another index of its page's object list.
class UndoAtomOrderStep : public AbstractUndoAtom
{
public:
    UndoAtomOrderStep(const std::shared_ptr<UndoObserver> &observer, int newIndex, int oldIndex,
                      const XComponentPtr &element);

protected:
    void apply(Step step) override;

private:
    int m_newIndex;
    int m_oldIndex;
};
