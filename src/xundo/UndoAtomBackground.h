#pragma once

#include "xundo/PresentationUndoAtom.h"

#include <QColor>

// The template's page colour changed ("background"). Undo (redo) sets the
// old (new) colour; an invalid colour is none.
class UndoAtomBackground : public PresentationUndoAtom
{
public:
    UndoAtomBackground(const std::shared_ptr<PresentationModel> &presentation, const QColor &oldColor,
                       const QColor &newColor);

protected:
    void apply(Step step, PresentationModel &presentation) override;

private:
    QColor m_oldColor;
    QColor m_newColor;
};
