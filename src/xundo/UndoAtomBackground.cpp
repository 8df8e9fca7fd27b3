/*
 * Sets the presentation's default background colour to the old or the new value. Both colours are
 * held by value, so there is no shared state to release.
 */
#include "xundo/UndoAtomBackground.h"

#include "page/PresentationModel.h"

UndoAtomBackground::UndoAtomBackground(const std::shared_ptr<PresentationModel> &presentation,
                                       const QColor &oldColor, const QColor &newColor)
    : PresentationUndoAtom(presentation, QStringLiteral("background")), m_oldColor(oldColor), m_newColor(newColor)
{
}

void UndoAtomBackground::apply(Step step, PresentationModel &presentation)
{
    presentation.setDefaultBackgroundColor(pick(step, m_oldColor, m_newColor));
}
