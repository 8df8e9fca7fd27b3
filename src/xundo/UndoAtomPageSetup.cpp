/*
 * Hands one of two recorded sizes to the presentation as its default dimension. The size is not
 * tested here, and this code itself resizes no page and scales no element.
 */
#include "xundo/UndoAtomPageSetup.h"

#include "page/PresentationModel.h"

UndoAtomPageSetup::UndoAtomPageSetup(const std::shared_ptr<PresentationModel> &presentation,
                                     const QSize &oldDimension, const QSize &newDimension)
    : PresentationUndoAtom(presentation, QStringLiteral("dimension")), m_oldDimension(oldDimension),
      m_newDimension(newDimension)
{
}

void UndoAtomPageSetup::apply(Step step, PresentationModel &presentation)
{
    // setDefaultDimension ignores an invalid size.
    presentation.setDefaultDimension(pick(step, m_oldDimension, m_newDimension));
}
