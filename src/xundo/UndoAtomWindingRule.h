#pragma once

#include "xundo/AbstractUndoAtom.h"

// The winding rule of an element's outline: 0 even-odd, 1 non-zero.
class UndoAtomWindingRule : public AbstractUndoAtom
{
public:
    // Throws std::invalid_argument for a rule other than 0 or 1.
    UndoAtomWindingRule(const std::shared_ptr<UndoObserver> &observer, const XComponentPtr &element, int oldRule,
                        int newRule);

protected:
    void apply(Step step) override;

private:
    int m_old;
    int m_new;
};
