#pragma once

#include "action/ActionToTransform.h"

#include <QString>

// The rotate tool: a press on the target marks the press point, and the drag
// turns the target about it, by (dy - dx / 2) / 50 radians per step of the
// pointer. In repeat mode the target stays as it is and the drag leaves
// turned copies in the repeat group: each turned by `spacing` degrees more
// than the last, one whenever the pointer has travelled about 14 pixels (or,
// with the freehand trace, one at the angle reached whenever it has grown by
// `spacing` degrees since the last copy).
class ActionRotate : public ActionToTransform
{
    Q_OBJECT

public:
    static QString key();

    ActionRotate();

    QString getActionName() const override { return key(); }
    DrawAction *getEditorOwner() override { return this; }
    // Registers the tracer panel on first use, then activates.
    void activate(CanvasPanel *canvas, UndoManager *undoManager) override;
    QString getDescription() const override;
    // The south-east rotation cursor, wherever the pointer is.
    ToolCursor cursorFor(const QRect &bounds, int x, int y) const override;
    // The base's, and the angles and the preview forgotten.
    void resetAction() override;
    // The base's press; a press on the target marks the press point.
    void mousePressed(const CMouseEvent &event) override;
    void mouseDragged(const CMouseEvent &event) override;

    // The angle turned since the press, in radians.
    float getTotalAngle() const { return totalAngle; }
    // The angle of the last freehand copy.
    float getLastCopyAngle() const { return lastCopyAngle; }

private:
    // Adds a turned copy of the target to the repeat group when the tracer
    // accepts the step.
    void traceStep(int x, int y);

    float totalAngle = 0.0f;
    float lastCopyAngle = 0.0f;
    bool previewShown = false;
};
