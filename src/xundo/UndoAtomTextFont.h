#pragma once

#include "util/TextFont.h"
#include "xundo/AbstractTextUndoAtom.h"

// The font of a text, as its point font.
class UndoAtomTextFont : public AbstractTextUndoAtom
{
public:
    // Throws std::invalid_argument when the element is not a text element.
    UndoAtomTextFont(const std::shared_ptr<UndoObserver> &observer, const XComponentPtr &element,
                     const TextFont &oldValue, const TextFont &newValue);

protected:
    void apply(Step step) override;

private:
    TextFont m_old;
    TextFont m_new;
};
