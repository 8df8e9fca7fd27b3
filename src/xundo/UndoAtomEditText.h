#pragma once

#include "xundo/AbstractTextUndoAtom.h"

#include <QString>

// The content of a text and, when it changed with it, its markup flag.
class UndoAtomEditText : public AbstractTextUndoAtom
{
public:
    // Throws std::invalid_argument when the element is not a text element.
    UndoAtomEditText(const std::shared_ptr<UndoObserver> &observer, const XComponentPtr &element,
                     const QString &newText, const QString &oldText, bool newSyntax, bool oldSyntax);

protected:
    void apply(Step step) override;

private:
    QString m_oldText;
    QString m_newText;
    bool m_oldSyntax;
    bool m_newSyntax;
};
