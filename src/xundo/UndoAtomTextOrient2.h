#pragma once

#include "xundo/AbstractTextUndoAtom.h"

// The direction of the columns of vertical text: left to right or not.
class UndoAtomTextOrient2 : public AbstractTextUndoAtom
{
public:
    // Throws std::invalid_argument when the element is not a text element.
    UndoAtomTextOrient2(const std::shared_ptr<UndoObserver> &observer, const XComponentPtr &element, bool oldValue, bool newValue);

protected:
    void apply(Step step) override;

private:
    bool m_old;
    bool m_new;
};
