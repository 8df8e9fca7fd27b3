/*
 * Runs several records as one step and guards it with two flags, so undo and redo take effect only
 * in turn. When a page goes away, refersTo() also prunes that page's members, so asking the
 * question changes the compound.
 */
#include "xundo/UndoAtomCompound.h"

#include "xundo/UndoObserver.h"

#include <utility>

UndoAtomCompound::UndoAtomCompound(const QList<UndoAtomPtr> &atoms)
    : UndoAtomCompound(std::span<const UndoAtomPtr>(atoms.cbegin(), atoms.cend()))
{
}

UndoAtomCompound::UndoAtomCompound(std::span<const UndoAtomPtr> atoms)
{
    m_atoms.reserve(qsizetype(atoms.size()));
    for (const UndoAtomPtr &atom : atoms) {
        // Nulls are left out here, which lets the loops below call members unchecked.
        if (atom)
            m_atoms.append(atom);
    }
}

void UndoAtomCompound::undo()
{
    if (!m_canUndo)
        return;
    // The flags turn before the members run, so a nested undo() on this compound returns at once.
    m_canUndo = false;
    m_canRedo = true;
    // Iterate over a copy, so the loop stays valid if m_atoms changes while a member runs.
    const QList<UndoAtomPtr> atoms = m_atoms;
    for (auto it = atoms.crbegin(); it != atoms.crend(); ++it)
        (*it)->undo();
}

void UndoAtomCompound::redo()
{
    if (!m_canRedo)
        return;
    m_canUndo = true;
    m_canRedo = false;
    // Members in their order; refreshes last, so a cached rendering is rebuilt
    // from the state the other members leave behind.
    const QList<UndoAtomPtr> atoms = m_atoms;
    for (const UndoAtomPtr &atom : atoms) {
        if (!atom->isRefresh())
            atom->redo();
    }
    for (const UndoAtomPtr &atom : atoms) {
        if (atom->isRefresh())
            atom->redo();
    }
}

void UndoAtomCompound::dispose()
{
    m_atoms.clear();
}

bool UndoAtomCompound::memberRefersTo(const UndoAtomPtr &member, const UndoObserver *page)
{
    // A nested compound has no observer of its own: ask it, which prunes it.
    if (auto *nested = dynamic_cast<UndoAtomCompound *>(member.get()))
        return nested->refersTo(page);
    const std::shared_ptr<UndoObserver> observer = member->getObserver();
    return observer && observer.get() == page;
}

bool UndoAtomCompound::refersTo(const UndoObserver *page)
{
    QList<UndoAtomPtr> kept;
    kept.reserve(m_atoms.size());
    bool pruned = false;
    const QList<UndoAtomPtr> atoms = m_atoms;
    for (const UndoAtomPtr &atom : atoms) {
        // For members of pages A, B, A and a call with A, both A records are disposed, B is kept
        // and the answer is false.
        if (memberRefersTo(atom, page)) {
            atom->dispose();
            pruned = true;
        } else {
            kept.append(atom);
        }
    }
    // Also reached when the compound was empty to begin with. Clearing both flags makes later undo
    // and redo calls do nothing.
    if (kept.isEmpty()) {
        m_atoms.clear();
        m_canUndo = false;
        m_canRedo = false;
        return true;
    }
    if (pruned)
        m_atoms = std::move(kept);
    return false;
}
