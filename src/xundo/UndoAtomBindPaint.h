#pragma once

#include "xundo/AbstractUndoAtom.h"

// Whether an element's paint is bound to its shape (applyTransformAll).
class UndoAtomBindPaint : public AbstractUndoAtom
{
public:
    UndoAtomBindPaint(const std::shared_ptr<UndoObserver> &observer, bool newFlag, bool oldFlag,
                      const XComponentPtr &element);

    // Sets the flag to newFlag and answers the record of that change: for a
    // group each leaf's, in a compound "Paint Binding"; the old flag of each
    // element is the one it had. Throws std::invalid_argument for null.
    static UndoAtomPtr create(const std::shared_ptr<UndoObserver> &observer, const XComponentPtr &element,
                              bool newFlag);

protected:
    void apply(Step step) override;

private:
    bool m_old;
    bool m_new;
};
