#pragma once

#include "xundo/PageUndoAtom.h"

// Elements made into a new group. Undo takes the group off the page and puts
// the members back, each keeping its layer; redo takes the members off and
// appends the group, keeping its layer.
class UndoAtomGroup : public PageUndoAtom
{
public:
    UndoAtomGroup(const std::shared_ptr<UndoObserver> &observer, const XComponentPtr &group,
                  const XComponentList &members);

protected:
    void apply(Step step, UndoObserver &page) override;
    void releaseState() override;

private:
    XComponentPtr m_group;
    XComponentList m_members;
};
