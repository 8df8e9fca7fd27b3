#pragma once

#include "xundo/AbstractTextUndoAtom.h"

// The alignment of a text (0 left, 1 centre, 2 right).
class UndoAtomAlignText : public AbstractTextUndoAtom
{
public:
    // Throws std::invalid_argument when the element is not a text element.
    UndoAtomAlignText(const std::shared_ptr<UndoObserver> &observer, const XComponentPtr &element, int oldValue, int newValue);

protected:
    void apply(Step step) override;

private:
    int m_old;
    int m_new;
};
