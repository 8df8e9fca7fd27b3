#pragma once

#include "xundo/UndoAtom.h"

#include <QList>
#include <QString>

#include <span>

// Several records undone and redone as one. Undo runs the members last to
// first; redo runs them first to last, with refresh members (isRefresh())
// after all others. The name is empty unless the creator sets one; a compound
// has no observer of its own.
class UndoAtomCompound : public UndoAtom
{
public:
    explicit UndoAtomCompound(const QList<UndoAtomPtr> &atoms);
    explicit UndoAtomCompound(std::span<const UndoAtomPtr> atoms);

    void undo() override;
    void redo() override;
    // Drops the members without disposing them.
    void dispose() override;
    // Disposes and leaves out the members that belong to the page (a nested
    // compound is pruned in turn and left out when nothing of it is left).
    // True when no member is left.
    bool refersTo(const UndoObserver *page) override;
    void setPresentationName(const QString &name) override { m_name = name; }
    std::shared_ptr<UndoObserver> getObserver() const override { return {}; }
    QString getPresentationName() const override { return m_name; }

    const QList<UndoAtomPtr> &getAtoms() const { return m_atoms; }

private:
    static bool memberRefersTo(const UndoAtomPtr &member, const UndoObserver *page);

    QList<UndoAtomPtr> m_atoms;
    QString m_name = QStringLiteral("");
    bool m_canUndo = true;
    bool m_canRedo = false;
};
