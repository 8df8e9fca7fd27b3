#pragma once

#include "filter/FilterDefinition.h"
#include "xundo/AbstractUndoAtom.h"

// The filter of an element (null for none); the has-filter flag follows and
// the cached filtered rendering is dropped. Filters are edited copy-on-write,
// so keeping the pointer keeps the value.
class UndoAtomFilter : public AbstractUndoAtom
{
public:
    UndoAtomFilter(const std::shared_ptr<UndoObserver> &observer, const FilterDefinitionPtr &oldValue,
                   const FilterDefinitionPtr &newValue, const XComponentPtr &element);

protected:
    void apply(Step step) override;

private:
    FilterDefinitionPtr m_old;
    FilterDefinitionPtr m_new;
};
