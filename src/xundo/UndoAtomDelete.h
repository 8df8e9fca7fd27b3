#pragma once

#include "xundo/AbstractUndoAtom.h"

// An element taken off a page; the record keeps it alive and puts it back at
// the index it had.
class UndoAtomDelete : public AbstractUndoAtom
{
public:
    UndoAtomDelete(int index, const std::shared_ptr<UndoObserver> &observer, const XComponentPtr &element);

protected:
    void apply(Step step) override;
    bool changesObjectList() const override { return true; }

private:
    int m_index;
};
