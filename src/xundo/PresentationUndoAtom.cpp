/*
 * Passes undo and redo straight to the derived record's apply() while the presentation still
 * exists, with no flags in between.
 */
#include "xundo/PresentationUndoAtom.h"

#include "page/PresentationModel.h"

#include <utility>

PresentationUndoAtom::PresentationUndoAtom(const std::shared_ptr<PresentationModel> &presentation, QString name)
    : m_name(std::move(name)), m_presentation(presentation)
{
}

void PresentationUndoAtom::undo()
{
    run(Step::Undo);
}

void PresentationUndoAtom::redo()
{
    run(Step::Redo);
}

void PresentationUndoAtom::run(Step step)
{
    // Holding the lock keeps the presentation alive during apply(); repeating a step simply
    // applies it again.
    if (const std::shared_ptr<PresentationModel> presentation = m_presentation.lock())
        apply(step, *presentation);
}

void PresentationUndoAtom::dispose()
{
    m_presentation.reset();
    releaseState();
}

bool PresentationUndoAtom::refersTo(const UndoObserver *page)
{
    Q_UNUSED(page);
    return false;
}
