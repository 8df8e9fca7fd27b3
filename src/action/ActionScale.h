#pragma once

#include "action/ActionToTransform.h"

#include <QRect>
#include <QString>

#include <optional>

// The scale tool: the target is scaled about the mirror image of the pointer
// through the target's centre (the anchor, marked on the canvas while the
// pointer hovers and from the press on). Where the press lands decides how:
// on a corner both axes grow by the smaller of the two pulls, on a side only
// that side's axis, and anywhere else both by the smaller pull, outwards
// into the quadrant about the centre that the press lies in. The scale
// reached is always 1 + (pointer offset) / (start size + 1). In repeat mode
// the target stays as it is and the drag leaves copies scaled by steps of
// spacing about the anchor, stacked below the target's copy while the
// pointer comes back and above it while it goes out (or, with the freehand
// trace, copies at the scale reached).
class ActionScale : public ActionToTransform
{
    Q_OBJECT

public:
    // The gesture's modes.
    static constexpr int UNIFORM = 0;
    static constexpr int HORIZONTAL = 1;
    static constexpr int VERTICAL = 2;
    // The side of the corner squares and the width of the side strips.
    static constexpr int GRIP = 12;

    // How a press at a point scales a target: the mode, the direction of
    // growth along each axis and the cursor that tells it.
    struct Pull
    {
        int mode = UNIFORM;
        int xSign = 1;
        int ySign = 1;
        ToolCursor cursor = ToolCursor::SizeFDiag;
    };

    static QString key();
    // The pull at (x, y) for a target with the bounds: the corner squares
    // first, then the side strips, then the quadrants about the centre (a
    // point level with the centre is neither left of it nor above it).
    static Pull pullAt(const QRect &bounds, int x, int y);

    ActionScale();

    QString getActionName() const override { return key(); }
    DrawAction *getEditorOwner() override { return this; }
    // Registers the tracer panel on first use, then activates.
    void activate(CanvasPanel *canvas, UndoManager *undoManager) override;
    QString getDescription() const override;
    // The cursor of pullAt; the pull's mode and signs become the tool's, as
    // the hover and the press ask.
    ToolCursor cursorFor(const QRect &bounds, int x, int y) const override;
    // The base's, and the scale, the bounds and the copy counts forgotten.
    void resetAction() override;
    // The base's hover, then the anchor for the pointer is marked.
    void mouseMoved(const CMouseEvent &event) override;
    // A left press on the target takes the pull and the anchor from the
    // press point; another press opens the context menu.
    void mousePressed(const CMouseEvent &event) override;
    void mouseDragged(const CMouseEvent &event) override;

    float getTotalSx() const { return totalSx; }
    float getTotalSy() const { return totalSy; }
    int getMode() const { return mode; }
    int getXSign() const { return xSign; }
    int getYSign() const { return ySign; }
    double getAnchorX() const { return anchorX; }
    double getAnchorY() const { return anchorY; }
    const std::optional<QRect> &getStartBounds() const { return startBounds; }
    int getCopiesUp() const { return copiesUp; }
    int getCopiesDown() const { return copiesDown; }

private:
    // Takes the target's bounds and the anchor for the pointer at (x, y),
    // and marks the anchor in place of the previous mark.
    void markAnchor(int x, int y);
    // Adds a scaled copy of the target to the repeat group when the tracer
    // accepts the offset (dx, dy); kx is the step's factor along x.
    void traceStep(int x, int y, int dx, int dy, float kx);

    float totalSx = 1.0f;
    float totalSy = 1.0f;
    float prevFx = 0.0f;
    float prevFy = 0.0f;
    // Set by cursorFor, which the base declares const; the hover and the
    // press call it.
    mutable int mode = UNIFORM;
    mutable int xSign = 1;
    mutable int ySign = 1;
    double anchorX = 0.0;
    double anchorY = 0.0;
    std::optional<QRect> startBounds;
    int copiesUp = 0;
    int copiesDown = 0;
    bool previewShown = false;
};
