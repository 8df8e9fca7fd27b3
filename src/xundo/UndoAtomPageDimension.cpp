/*
 * Resizes a page and, if the edit did so, scales its elements by the ratio of target to current
 * size. One static rule decides on the scaling for undo and redo alike.
 */
#include "xundo/UndoAtomPageDimension.h"

#include "page/PageCanvas.h"
#include "page/SlideModel.h"
#include "xcomponent/XComponent.h"

#include <cmath>

UndoAtomPageDimension::UndoAtomPageDimension(bool resizeObjects, const QSize &newDimension,
                                             const QSize &oldDimension, const std::shared_ptr<SlideModel> &page)
    : PageUndoAtom(page, QStringLiteral("Page Dimension")), m_resizeObjects(resizeObjects),
      m_newDimension(newDimension), m_oldDimension(oldDimension)
{
}

bool UndoAtomPageDimension::scalesElements() const
{
    // Asks about the edit from old to new even on undo, so both directions agree. From 1990 to
    // 2010 the factor is 1.01005 and scales; asked backwards it would be 0.99005, inside the
    // tolerance, and undo would leave the elements enlarged.
    return scalesElements(m_resizeObjects, m_newDimension, m_oldDimension);
}

bool UndoAtomPageDimension::scalesElements(bool resizeObjects, const QSize &newDimension, const QSize &oldDimension)
{
    if (!resizeObjects)
        return false;
    // Also protects the divisions in apply(), where either dimension can be the divisor.
    if (oldDimension.width() < 1 || oldDimension.height() < 1 || newDimension.width() < 1
        || newDimension.height() < 1)
        return false;
    const double sx = double(newDimension.width()) / oldDimension.width();
    const double sy = double(newDimension.height()) / oldDimension.height();
    // One axis is enough: 1000x500 to 1000x600 gives 1.0 and 1.2, so the elements are scaled.
    return std::abs(sx - 1.0) >= 0.01 || std::abs(sy - 1.0) >= 0.01;
}

void UndoAtomPageDimension::apply(Step step, UndoObserver &observer)
{
    auto *page = dynamic_cast<SlideModel *>(&observer);
    if (!page)
        return;
    const QSize &target = pick(step, m_oldDimension, m_newDimension);
    const QSize &current = pick(step, m_newDimension, m_oldDimension);
    if (scalesElements()) {
        // A change from 800 to 1600 wide gives 2 on redo and 0.5 on undo.
        const double sx = double(target.width()) / current.width();
        const double sy = double(target.height()) / current.height();
        const XComponentList elements = page->getElements();
        for (const XComponentPtr &element : elements) {
            element->scaleAbout(sx, sy, 0.0, 0.0);
            element->invalidateRendering();
        }
    }
    page->setDimension(target);
    // A page without a canvas still gets its dimension.
    if (PageCanvas *canvas = page->getCanvas())
        canvas->takePageDimension(target);
    page->refreshViews();
}
