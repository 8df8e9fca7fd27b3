#pragma once

#include "xundo/PageUndoAtom.h"

// A member of a group replaced by another ("Weld", "Edit XML"), or removed
// when the new member is null. Undo takes the new member out of the group and
// puts the old one back at its index; redo takes the old one out and puts the
// new one at its index.
class UndoAtomBounds : public PageUndoAtom
{
public:
    UndoAtomBounds(const std::shared_ptr<UndoObserver> &observer, int newIndex, int oldIndex,
                   const XComponentPtr &newElement, const XComponentPtr &oldElement, const XComponentPtr &group);

protected:
    void apply(Step step, UndoObserver &page) override;
    void releaseState() override;

private:
    int m_newIndex;
    int m_oldIndex;
    XComponentPtr m_newElement;
    XComponentPtr m_oldElement;
    XComponentPtr m_group;
};
