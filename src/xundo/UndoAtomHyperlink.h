#pragma once

#include "xundo/AbstractUndoAtom.h"

#include <QString>

// The link address of an element; its link target stays.
class UndoAtomHyperlink : public AbstractUndoAtom
{
public:
    UndoAtomHyperlink(const std::shared_ptr<UndoObserver> &observer, const QString &newValue, const QString &oldValue,
                      const XComponentPtr &element);

protected:
    void apply(Step step) override;

private:
    QString m_old;
    QString m_new;
};
