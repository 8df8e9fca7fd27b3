#pragma once

#include "xundo/AbstractTextUndoAtom.h"

// Word wrapping of a text: the flag and the width it wraps at.
class UndoAtomAutoWrap : public AbstractTextUndoAtom
{
public:
    // Throws std::invalid_argument when the element is not a text element.
    UndoAtomAutoWrap(const std::shared_ptr<UndoObserver> &observer, bool newFlag, float newWidth, bool oldFlag,
                     float oldWidth, const XComponentPtr &element);

protected:
    void apply(Step step) override;

private:
    bool m_oldFlag;
    bool m_newFlag;
    float m_oldWidth;
    float m_newWidth;
};
