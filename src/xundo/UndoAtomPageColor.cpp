/*
 * Sets one of two colours on the page and refreshes its views. The page arrives as an UndoObserver
 * and is cast to SlideModel to reach the colour; another kind of observer is left as it is.
 */
#include "xundo/UndoAtomPageColor.h"

#include "page/SlideModel.h"

UndoAtomPageColor::UndoAtomPageColor(const QColor &newColor, const QColor &oldColor,
                                     const std::shared_ptr<SlideModel> &page)
    : PageUndoAtom(page, QStringLiteral("Page Background")), m_newColor(newColor), m_oldColor(oldColor)
{
}

void UndoAtomPageColor::apply(Step step, UndoObserver &observer)
{
    auto *page = dynamic_cast<SlideModel *>(&observer);
    if (!page)
        return;
    page->setBackgroundColor(pick(step, m_oldColor, m_newColor));
    page->refreshViews();
}
