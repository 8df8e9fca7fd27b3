#pragma once

#include "paint/PaintAgent.h"
#include "xundo/AbstractUndoAtom.h"

// The outline (brush) paint of an element and its opacity. Paints are shared
// and never changed in place, so keeping the pointer keeps the value.
class UndoAtomBrushPaint : public AbstractUndoAtom
{
public:
    UndoAtomBrushPaint(const XComponentPtr &element, const PaintAgentPtr &oldPaint, float oldOpacity,
                       const PaintAgentPtr &newPaint, float newOpacity, const std::shared_ptr<UndoObserver> &observer);

    // The record of a change from beforeCopy to element; for a group a
    // compound "Brush Paint" of one record per leaf.
    static UndoAtomPtr create(const std::shared_ptr<UndoObserver> &observer, const XComponentPtr &beforeCopy,
                              const XComponentPtr &element);

protected:
    void apply(Step step) override;

private:
    PaintAgentPtr m_oldPaint;
    PaintAgentPtr m_newPaint;
    float m_oldOpacity;
    float m_newOpacity;
};
