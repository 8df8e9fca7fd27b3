#pragma once

#include "action/DrawAction.h"
#include "xcomponent/XComponentPtr.h"

#include <QString>

// The ungroup tool: the unlocked group under the pointer is framed, and a
// left click (a release where the press was, without a drag) replaces it on
// the page by its members, at its place in the stacking order, as one undo
// step. Another button's click opens the context menu of the object under
// the pointer.
class UngroupTool : public DrawAction
{
    Q_OBJECT

public:
    static QString key();
    // Moves of the pointer up to this far in x (and less than one more in y)
    // do not pick again.
    static constexpr int HOVER_JITTER = 4;

    UngroupTool();

    QString getActionName() const override { return key(); }
    DrawAction *getEditorOwner() override { return this; }
    QString getDescription() const override;
    // No frame, no target, the hover forgotten.
    void resetAction() override;
    void mouseMoved(const CMouseEvent &event) override;
    void mouseClicked(const CMouseEvent &event) override;

    const XComponentPtr &getTarget() const { return target; }

private:
    // The topmost unlocked group under (x, y) that may become the target:
    // while there is a target, a group under a point inside the target's
    // bounds only when the target's bounds hold it wholly. Null when none.
    XComponentPtr pickGroup(int x, int y) const;
    void ungroupTarget();

    int hoverX = 0;
    int hoverY = 0;
    XComponentPtr target;
};
