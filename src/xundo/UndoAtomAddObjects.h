#pragma once

#include "xundo/PageUndoAtom.h"

// Elements added to a page. Undo takes them off again; redo appends them
// again, each keeping its layer.
class UndoAtomAddObjects : public PageUndoAtom
{
public:
    UndoAtomAddObjects(const std::shared_ptr<UndoObserver> &observer, const XComponentList &elements);

    const XComponentList &getElements() const { return m_elements; }

protected:
    void apply(Step step, UndoObserver &page) override;
    void releaseState() override { m_elements.clear(); }

private:
    XComponentList m_elements;
};
