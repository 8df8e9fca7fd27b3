#pragma once

#include "page/PageBackgroundPainter.h"
#include "xundo/PageUndoAtom.h"

class SlideModel;

// A page's background theme changed ("Background Theme"): the background and
// its position. Undo (redo) sets the old (new) position and background; the
// page repaints. The page colour that comes with a theme has a record of its
// own.
class UndoAtomBackgroundTheme : public PageUndoAtom
{
public:
    UndoAtomBackgroundTheme(int newPosition, int oldPosition, const PageBackgroundPainterPtr &newBackground,
                            const PageBackgroundPainterPtr &oldBackground, const std::shared_ptr<SlideModel> &page);

protected:
    void apply(Step step, UndoObserver &page) override;
    void releaseState() override;

private:
    int m_newPosition;
    int m_oldPosition;
    PageBackgroundPainterPtr m_newBackground;
    PageBackgroundPainterPtr m_oldBackground;
};
