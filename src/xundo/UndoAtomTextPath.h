#pragma once

#include "xcomponent/XText.h"
#include "xundo/AbstractTextUndoAtom.h"

// The path a text follows (null: none).
class UndoAtomTextPath : public AbstractTextUndoAtom
{
public:
    // Throws std::invalid_argument when the element is not a text element.
    UndoAtomTextPath(const std::shared_ptr<UndoObserver> &observer, const TextPathRecordPtr &newPath,
                     const TextPathRecordPtr &oldPath, const XComponentPtr &element);

protected:
    void apply(Step step) override;

private:
    TextPathRecordPtr m_old;
    TextPathRecordPtr m_new;
};
