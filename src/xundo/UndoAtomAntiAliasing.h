#pragma once

#include "xundo/AbstractUndoAtom.h"

// The anti-aliasing flag of an element.
class UndoAtomAntiAliasing : public AbstractUndoAtom
{
public:
    UndoAtomAntiAliasing(const std::shared_ptr<UndoObserver> &observer, bool newValue, bool oldValue,
                         const XComponentPtr &element);

    // The record of a change from beforeCopy to element; for a group a
    // compound "Anti-Aliasing" of one record per leaf.
    static UndoAtomPtr create(const std::shared_ptr<UndoObserver> &observer, const XComponentPtr &beforeCopy,
                              const XComponentPtr &element);

protected:
    void apply(Step step) override;

private:
    bool m_old;
    bool m_new;
};
