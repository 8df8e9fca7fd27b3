#pragma once

#include "xundo/AbstractUndoAtom.h"

// An element put onto a page. Undo takes it off and remembers where it stood;
// redo puts it back there.
class UndoAtomCreate : public AbstractUndoAtom
{
public:
    UndoAtomCreate(const std::shared_ptr<UndoObserver> &observer, const XComponentPtr &element);

protected:
    void apply(Step step) override;
    bool changesObjectList() const override { return true; }

private:
    // Where undo found the element; -2 when it was not on the page.
    int m_index = -2;
};
