#pragma once

#include "xundo/PageUndoAtom.h"

#include <QList>

// Elements made into a new group. Undo takes the group off the page and puts
// the members back, each keeping its layer: at the indices they had before
// the grouping when the record knows them, else appended. Redo takes the
// members off and appends the group, keeping its layer.
class UndoAtomGroup : public PageUndoAtom
{
public:
    // memberIndices: where each member stood in the page's list before it
    // was grouped, in the members' order; a list of another length is not
    // used.
    UndoAtomGroup(const std::shared_ptr<UndoObserver> &observer, const XComponentPtr &group,
                  const XComponentList &members, const QList<int> &memberIndices = {});

protected:
    void apply(Step step, UndoObserver &page) override;
    void releaseState() override;

private:
    // Puts the members back at their former indices, the lowest first, so
    // that each lands where it stood.
    void restoreMembers(UndoObserver &page) const;

    XComponentPtr m_group;
    XComponentList m_members;
    QList<int> m_memberIndices;
};
