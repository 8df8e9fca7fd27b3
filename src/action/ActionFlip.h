#pragma once

#include "action/ActionToTransform.h"

#include <QString>

// What the two flip tools share: a left press on the target mirrors it about
// the line through the press point at once and records the flip as one undo
// step; drags and releases do nothing, and the cursor is the tool's flip
// cursor wherever the pointer is.
class ActionFlip : public ActionToTransform
{
    Q_OBJECT

public:
    ToolCursor cursorFor(const QRect &bounds, int x, int y) const override;
    void mousePressed(const CMouseEvent &event) override;
    void mouseDragged(const CMouseEvent &event) override;
    void mouseReleased(const CMouseEvent &event) override;

protected:
    ActionFlip() = default;

    // Mirrors the element about the line through (x, y).
    virtual void mirror(XComponent &element, int x, int y) const = 0;
    // The message line's text after a flip at (x, y).
    virtual QString flippedText(int x, int y) const = 0;
    virtual ToolCursor flipCursor() const = 0;

private:
    // Whether a mirror makes the element's cached rendering stale: a filter
    // effect always does, and paints that stay on the page do when the
    // outline paint is missing or one of them is more than a plain colour.
    static bool renderingChangesWithMirror(XComponent &element);
};
