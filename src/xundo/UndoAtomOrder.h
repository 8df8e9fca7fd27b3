#pragma once

#include "xundo/PageUndoAtom.h"

// One element put in the place of another on a page ("Convert to Shape",
// "Weld"). Undo takes the new element off and inserts the old one at its
// index; redo the reverse.
class UndoAtomOrder : public PageUndoAtom
{
public:
    UndoAtomOrder(const std::shared_ptr<UndoObserver> &observer, const XComponentPtr &oldElement,
                  const XComponentPtr &newElement);

protected:
    void apply(Step step, UndoObserver &page) override;
    void releaseState() override;

private:
    XComponentPtr m_oldElement;
    XComponentPtr m_newElement;
};
