/*
 * Puts a slide's background painter and its position back as a pair, on undo the old ones and on
 * redo the new ones. The painters are shared pointers, which releaseState() lets go of.
 */
#include "xundo/UndoAtomBackgroundTheme.h"

#include "page/SlideModel.h"

UndoAtomBackgroundTheme::UndoAtomBackgroundTheme(int newPosition, int oldPosition,
                                                 const PageBackgroundPainterPtr &newBackground,
                                                 const PageBackgroundPainterPtr &oldBackground,
                                                 const std::shared_ptr<SlideModel> &page)
    : PageUndoAtom(page, QStringLiteral("Background Theme")), m_newPosition(newPosition),
      m_oldPosition(oldPosition), m_newBackground(newBackground), m_oldBackground(oldBackground)
{
}

void UndoAtomBackgroundTheme::apply(Step step, UndoObserver &observer)
{
    // The setters used here belong to SlideModel, not to the observer interface; an observer of
    // another kind is left unchanged.
    auto *page = dynamic_cast<SlideModel *>(&observer);
    if (!page)
        return;
    page->setBackgroundPosition(pick(step, m_oldPosition, m_newPosition));
    page->setBackground(pick(step, m_oldBackground, m_newBackground));
}

void UndoAtomBackgroundTheme::releaseState()
{
    m_newBackground.reset();
    m_oldBackground.reset();
}
