#pragma once

#include "xundo/AbstractTextUndoAtom.h"

// The vertical orientation of a text: glyphs upright in columns or not.
class UndoAtomTextOrient : public AbstractTextUndoAtom
{
public:
    // Throws std::invalid_argument when the element is not a text element.
    UndoAtomTextOrient(const std::shared_ptr<UndoObserver> &observer, const XComponentPtr &element, bool oldValue, bool newValue);

protected:
    void apply(Step step) override;

private:
    bool m_old;
    bool m_new;
};
