#pragma once

#include "xundo/AbstractUndoAtom.h"

#include <QTransform>

// The transform of an element; the old one is read from a copy taken before
// the change, the new one from the element (std::invalid_argument when either
// is null).
class UndoAtomTransform : public AbstractUndoAtom
{
public:
    UndoAtomTransform(const std::shared_ptr<UndoObserver> &observer, const XComponentPtr &beforeCopy,
                      const XComponentPtr &element);

    // The record of a change from beforeCopy to element; for a group a
    // compound "Transform" of one record per leaf.
    static UndoAtomPtr create(const std::shared_ptr<UndoObserver> &observer, const XComponentPtr &beforeCopy,
                              const XComponentPtr &element);

protected:
    void apply(Step step) override;

private:
    QTransform m_old;
    QTransform m_new;
};
