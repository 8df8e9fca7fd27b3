#pragma once

#include "util/GeneralPath.h"
#include "xundo/AbstractUndoAtom.h"

// The outline of an element (own coordinates); its node list is rebuilt.
class UndoAtomEditPath : public AbstractUndoAtom
{
public:
    UndoAtomEditPath(const std::shared_ptr<UndoObserver> &observer, const XComponentPtr &element,
                     const GeneralPath &oldValue, const GeneralPath &newValue);

protected:
    void apply(Step step) override;

private:
    GeneralPath m_old;
    GeneralPath m_new;
};
