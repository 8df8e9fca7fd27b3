#pragma once

#include "xundo/PageUndoAtom.h"

#include <QColor>

class SlideModel;

// A page's background colour changed ("Page Background"). Undo (redo) sets
// the old (new) colour and refreshes the page.
class UndoAtomPageColor : public PageUndoAtom
{
public:
    UndoAtomPageColor(const QColor &newColor, const QColor &oldColor, const std::shared_ptr<SlideModel> &page);

protected:
    void apply(Step step, UndoObserver &page) override;

private:
    QColor m_newColor;
    QColor m_oldColor;
};
