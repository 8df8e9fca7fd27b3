#pragma once

#include "action/ActionToTransform.h"

#include <QString>

// The move tool: a drag moves the target by the pointer's offset. In repeat
// mode the target stays where it is and the drag leaves a trail of moved
// copies in the repeat group, spaced as the tracer says (or at the pointer's
// offsets with its freehand trace).
class ActionMove : public ActionToTransform
{
    Q_OBJECT

public:
    static QString key();

    ActionMove();

    QString getActionName() const override { return key(); }
    DrawAction *getEditorOwner() override { return this; }
    // Registers the tracer panel on first use, then activates.
    void activate(CanvasPanel *canvas, UndoManager *undoManager) override;
    QString getDescription() const override;
    // The base's, and the totals and the preview forgotten.
    void resetAction() override;
    void mouseDragged(const CMouseEvent &event) override;
    // Records the move (named by "MoveTool"), drops the target's cached
    // rendering only where the move changes it, and resets the tool.
    void mouseReleased(const CMouseEvent &event) override;

    // The pointer's offset from the press point.
    float getTotalDx() const { return totalDx; }
    float getTotalDy() const { return totalDy; }

private:
    // Adds a copy of the target to the repeat group when the tracer accepts
    // the pointer's offset.
    void traceStep();

    float totalDx = 0.0f;
    float totalDy = 0.0f;
    bool previewShown = false;
};
