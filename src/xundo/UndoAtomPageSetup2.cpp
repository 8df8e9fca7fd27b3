/*
 * Lays the recorded margins over the page's present ones, sets all four at once and refreshes the
 * views.
 */
#include "xundo/UndoAtomPageSetup2.h"

#include "page/SlideModel.h"

#include <array>

UndoAtomPageSetup2::UndoAtomPageSetup2(const QList<float> &newMargins, const QList<float> &oldMargins,
                                       const std::shared_ptr<SlideModel> &page)
    : PageUndoAtom(page, QStringLiteral("Page Margins")), m_newMargins(newMargins), m_oldMargins(oldMargins)
{
}

void UndoAtomPageSetup2::apply(Step step, UndoObserver &observer)
{
    auto *page = dynamic_cast<SlideModel *>(&observer);
    if (!page)
        return;
    const QList<float> &values = pick(step, m_oldMargins, m_newMargins);
    // The order must match both the recorded lists and the arguments of setMargins below.
    std::array<float, 4> margins{page->getLeftMargin(), page->getTopMargin(), page->getRightMargin(),
                                 page->getBottomMargin()};
    // Bounded by both sizes: an empty list writes the present margins back, and values past the
    // fourth are ignored.
    for (qsizetype i = 0; i < values.size() && i < qsizetype(margins.size()); ++i)
        margins[std::size_t(i)] = values.at(i);
    page->setMargins(margins[0], margins[1], margins[2], margins[3]);
    page->refreshViews();
}
