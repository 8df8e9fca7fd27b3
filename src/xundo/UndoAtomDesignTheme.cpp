/*
 * Puts the presentation's default background painter and its position back as a pair, the old ones
 * on undo and the new ones on redo.
 */
#include "xundo/UndoAtomDesignTheme.h"

#include "page/PresentationModel.h"

UndoAtomDesignTheme::UndoAtomDesignTheme(int newPosition, int oldPosition,
                                         const PageBackgroundPainterPtr &newBackground,
                                         const PageBackgroundPainterPtr &oldBackground,
                                         const std::shared_ptr<PresentationModel> &presentation)
    : PresentationUndoAtom(presentation, QStringLiteral("Design theme")), m_newPosition(newPosition),
      m_oldPosition(oldPosition), m_newBackground(newBackground), m_oldBackground(oldBackground)
{
}

void UndoAtomDesignTheme::apply(Step step, PresentationModel &presentation)
{
    presentation.setDefaultBackgroundPosition(pick(step, m_oldPosition, m_newPosition));
    // This call also brings the background's colour with it, so a template colour set earlier may
    // be replaced.
    presentation.setDefaultBackground(pick(step, m_oldBackground, m_newBackground));
}

void UndoAtomDesignTheme::releaseState()
{
    // Lets go of the shared painters, so the record no longer keeps them alive.
    m_newBackground.reset();
    m_oldBackground.reset();
}
