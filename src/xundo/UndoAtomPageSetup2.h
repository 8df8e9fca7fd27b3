#pragma once

#include "xundo/PageUndoAtom.h"

#include <QList>

class SlideModel;

// A page's margins changed ("Page Margins"). Margins are given left, top,
// right, bottom; undo (redo) writes each old (new) value that is present and
// refreshes the page.
class UndoAtomPageSetup2 : public PageUndoAtom
{
public:
    UndoAtomPageSetup2(const QList<float> &newMargins, const QList<float> &oldMargins,
                       const std::shared_ptr<SlideModel> &page);

protected:
    void apply(Step step, UndoObserver &page) override;

private:
    QList<float> m_newMargins;
    QList<float> m_oldMargins;
};
