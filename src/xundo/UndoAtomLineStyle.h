#pragma once

#include "stroke/GenericStroke.h"
#include "xundo/AbstractUndoAtom.h"

// The line style of an element. Strokes are shared and never changed in
// place, so keeping the pointer keeps the value.
class UndoAtomLineStyle : public AbstractUndoAtom
{
public:
    UndoAtomLineStyle(const std::shared_ptr<UndoObserver> &observer, const XComponentPtr &element,
                      const GenericStrokePtr &oldValue, const GenericStrokePtr &newValue);

    // The record of a change from beforeCopy to element; for a group a
    // compound "Line Style" of one record per leaf.
    static UndoAtomPtr create(const std::shared_ptr<UndoObserver> &observer, const XComponentPtr &beforeCopy,
                              const XComponentPtr &element);

protected:
    void apply(Step step) override;

private:
    GenericStrokePtr m_old;
    GenericStrokePtr m_new;
};
