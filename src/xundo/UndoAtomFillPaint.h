#pragma once

#include "paint/PaintAgent.h"
#include "xundo/AbstractUndoAtom.h"

#include <optional>

// The fill paint of an element and its fill opacity, and with the second
// constructor also whether the paint is bound to the shape.
class UndoAtomFillPaint : public AbstractUndoAtom
{
public:
    UndoAtomFillPaint(const XComponentPtr &element, const PaintAgentPtr &oldPaint, float oldOpacity,
                      const PaintAgentPtr &newPaint, float newOpacity, const std::shared_ptr<UndoObserver> &observer);
    UndoAtomFillPaint(const XComponentPtr &element, const PaintAgentPtr &oldPaint, float oldOpacity, bool oldBound,
                      const PaintAgentPtr &newPaint, float newOpacity, bool newBound,
                      const std::shared_ptr<UndoObserver> &observer);

    // The record of a change of paint and opacity from beforeCopy to element;
    // for a group a compound "Fill Paint" of one record per leaf.
    static UndoAtomPtr create(const std::shared_ptr<UndoObserver> &observer, const XComponentPtr &beforeCopy,
                              const XComponentPtr &element);

    // Drops the paints too.
    void dispose() override;

protected:
    void apply(Step step) override;

private:
    PaintAgentPtr m_oldPaint;
    PaintAgentPtr m_newPaint;
    float m_oldOpacity;
    float m_newOpacity;
    std::optional<bool> m_oldBound;
    std::optional<bool> m_newBound;
};
