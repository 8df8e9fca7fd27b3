#pragma once

#include "xundo/PageUndoAtom.h"

// Several elements of a page exchanged for others ("Weld All", "Merge",
// "Trim"). Lists of the same size are exchanged element by element, each new
// one at the place of its old one; otherwise the leaving elements are taken
// off and the coming ones appended, each keeping its layer.
class UndoAtomSingleExchange : public PageUndoAtom
{
public:
    UndoAtomSingleExchange(const std::shared_ptr<UndoObserver> &observer, const XComponentList &oldElements,
                           const XComponentList &newElements);

protected:
    void apply(Step step, UndoObserver &page) override;
    void releaseState() override;

private:
    XComponentList m_oldElements;
    XComponentList m_newElements;
};
