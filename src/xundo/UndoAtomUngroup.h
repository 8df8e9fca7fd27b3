#pragma once

#include "xundo/PageUndoAtom.h"

// A group replaced on its page by its members. Undo takes the members off
// and puts the group back where the first member stands; redo takes the group
// off and puts the members at its index. Layers are kept.
class UndoAtomUngroup : public PageUndoAtom
{
public:
    UndoAtomUngroup(const std::shared_ptr<UndoObserver> &observer, const XComponentPtr &group,
                    const XComponentList &members);

protected:
    void apply(Step step, UndoObserver &page) override;
    void releaseState() override;

private:
    XComponentPtr m_group;
    XComponentList m_members;
};
