#pragma once

#include "xundo/AbstractTextUndoAtom.h"

// The line spacing of a text.
class UndoAtomLineSpacing : public AbstractTextUndoAtom
{
public:
    // Throws std::invalid_argument when the element is not a text element.
    UndoAtomLineSpacing(const std::shared_ptr<UndoObserver> &observer, const XComponentPtr &element, float oldValue, float newValue);

protected:
    void apply(Step step) override;

private:
    float m_old;
    float m_new;
};
