#pragma once

#include "xundo/AbstractUndoAtom.h"

class XText;

// Base of the records that change a layout property of a text element. The
// text is laid out again by its setter; the repaint covers the text as it
// stood before and after the change.
class AbstractTextUndoAtom : public AbstractUndoAtom
{
protected:
    // Throws std::invalid_argument when the element is not a text element.
    AbstractTextUndoAtom(const XComponentPtr &element, const std::shared_ptr<UndoObserver> &observer, QString name);

    XText &text() const;

    // Where the layout would be told the canvas it is measured for. Layout is
    // device independent, so there is nothing to tell.
    void afterApply(Step step) override;
};
