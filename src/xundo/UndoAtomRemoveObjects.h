#pragma once

#include "xundo/PageUndoAtom.h"

// Elements taken off a page. Undo appends them again, each keeping its
// layer (so each goes to the end of its layer); redo takes them off.
class UndoAtomRemoveObjects : public PageUndoAtom
{
public:
    UndoAtomRemoveObjects(const std::shared_ptr<UndoObserver> &observer, const XComponentList &elements);

    const XComponentList &getElements() const { return m_elements; }

protected:
    void apply(Step step, UndoObserver &page) override;
    void releaseState() override { m_elements.clear(); }

private:
    XComponentList m_elements;
};
