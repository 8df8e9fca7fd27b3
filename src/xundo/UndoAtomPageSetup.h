#pragma once

#include "xundo/PresentationUndoAtom.h"

#include <QSize>

// The template's page dimension changed ("dimension"). Undo (redo) sets the
// old (new) dimension unless it is invalid.
class UndoAtomPageSetup : public PresentationUndoAtom
{
public:
    UndoAtomPageSetup(const std::shared_ptr<PresentationModel> &presentation, const QSize &oldDimension,
                      const QSize &newDimension);

protected:
    void apply(Step step, PresentationModel &presentation) override;

private:
    QSize m_oldDimension;
    QSize m_newDimension;
};
