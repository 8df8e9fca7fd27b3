#pragma once

#include "xundo/PageUndoAtom.h"

#include <QSize>

class SlideModel;

// A page's dimension changed ("Page Dimension"), with its elements scaled
// along when `resizeObjects` is set. Undo (redo) scales the elements about
// the page origin back to the old (on to the new) dimension, gives the page
// that dimension, has the page's canvas take it and refreshes the page.
//
// The elements are scaled only when every width and height is at least 1 and
// the change was one the page setup scales for: when both factors lie within
// 0.01 of 1 it left the elements as they were, and so does the record.
class UndoAtomPageDimension : public PageUndoAtom
{
public:
    UndoAtomPageDimension(bool resizeObjects, const QSize &newDimension, const QSize &oldDimension,
                          const std::shared_ptr<SlideModel> &page);

    // Whether a change of a page from the old to the new dimension scales
    // its elements; the page setup and the record decide alike.
    static bool scalesElements(bool resizeObjects, const QSize &newDimension, const QSize &oldDimension);

protected:
    void apply(Step step, UndoObserver &page) override;

private:
    bool scalesElements() const;

    bool m_resizeObjects;
    QSize m_newDimension;
    QSize m_oldDimension;
};
