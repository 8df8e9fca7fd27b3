#pragma once

#include "xundo/PageUndoAtom.h"

// The elements that "Clear All" took off a page. Undo appends them again,
// each keeping its layer; redo takes them off; both repaint the whole page.
class UndoAtomEditor : public PageUndoAtom
{
public:
    UndoAtomEditor(const std::shared_ptr<UndoObserver> &observer, const XComponentList &elements);

    const XComponentList &getElements() const { return m_elements; }

protected:
    void apply(Step step, UndoObserver &page) override;
    void releaseState() override { m_elements.clear(); }

private:
    XComponentList m_elements;
};
