#pragma once

#include "xundo/PresentationUndoAtom.h"

#include <QList>

// The template margins changed ("margins"). Margins are given left, top,
// right, bottom; undo (redo) writes each old (new) value that is present.
class UndoAtomMargins : public PresentationUndoAtom
{
public:
    UndoAtomMargins(const std::shared_ptr<PresentationModel> &presentation, const QList<float> &oldMargins,
                    const QList<float> &newMargins);

protected:
    void apply(Step step, PresentationModel &presentation) override;

private:
    QList<float> m_oldMargins;
    QList<float> m_newMargins;
};
