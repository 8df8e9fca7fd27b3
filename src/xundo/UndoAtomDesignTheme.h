#pragma once

#include "page/PageBackgroundPainter.h"
#include "xundo/PresentationUndoAtom.h"

// The template's background theme changed ("Design theme"): its background
// and position. Undo (redo) sets the old (new) position and background; the
// template takes the colour of the background as setDefaultBackground does.
// The template colour has a record of its own (UndoAtomBackground).
class UndoAtomDesignTheme : public PresentationUndoAtom
{
public:
    UndoAtomDesignTheme(int newPosition, int oldPosition, const PageBackgroundPainterPtr &newBackground,
                        const PageBackgroundPainterPtr &oldBackground,
                        const std::shared_ptr<PresentationModel> &presentation);

protected:
    void apply(Step step, PresentationModel &presentation) override;
    void releaseState() override;

private:
    int m_newPosition;
    int m_oldPosition;
    PageBackgroundPainterPtr m_newBackground;
    PageBackgroundPainterPtr m_oldBackground;
};
