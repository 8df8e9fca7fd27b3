/*
 * Declares the record that keeps an element's tooltip from before and after a change, so that
 * either can be set again.
 */
#pragma once

#include "xundo/AbstractUndoAtom.h"

#include <QString>

// The description (tooltip) of an element.
class UndoAtomDescription : public AbstractUndoAtom
{
public:
    UndoAtomDescription(const std::shared_ptr<UndoObserver> &observer, const QString &newValue, const QString &oldValue,
                        const XComponentPtr &element);

protected:
    void apply(Step step) override;

private:
    QString m_old;
    QString m_new;
};
