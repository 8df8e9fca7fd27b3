#pragma once

#include "action/DrawAction.h"
#include "paint/PaintAgent.h"
#include "stroke/BasicStrokeParam.h"
#include "xcomponent/XComponentPtr.h"

#include <QPainterPath>

// The base of the tools that cut the objects of the page with a cutter
// shape (the eraser, the trim tool). The cut mode and the cutter's stroke
// are shared by all of them and outlive tool switches; the option panels
// set them with setCutOption, setCutterWidth and setCutterEnd.
//
// Option codes: 0 to 2 cut the outline, the area or both (mode = code,
// no mask); 3 to 5 mask them (mode = code - 3) with the two paints given;
// 6 is an opacity mask over both; any other code is taken as the mode
// itself, without a mask. GUI thread only.
class ActionAbstractEraser : public DrawAction
{
    Q_OBJECT

public:
    static constexpr int CUT_OUTLINE = 0;
    static constexpr int CUT_AREA = 1;
    static constexpr int CUT_BOTH = 2;
    static constexpr int MASK_OUTLINE = 3;
    static constexpr int MASK_AREA = 4;
    static constexpr int MASK_BOTH = 5;
    static constexpr int OPACITY_MASK = 6;

    // The shared cut mode (0 outline, 1 area, 2 both); 2 at first.
    static int getCutMode();
    // The shared stroke of the cutter's line: width 36, round ends and
    // joins at first.
    static const BasicStrokeParam &getCutterStroke();
    // Widths below 1 are taken as 1.
    static void setCutterWidth(float width);
    // A GenericStroke cap (round or flat).
    static void setCutterEnd(int style);

    // paramB is the paint of the outline's removed pieces, paramA that of
    // the fill's (either may be null: the piece keeps its own).
    virtual void setCutOption(int code, float opacity, const PaintAgentPtr &paramB, const PaintAgentPtr &paramA);
    // The option panels' entry point: setCutOption(mode, opacity, brushMask, fillMask).
    void setCutOptions(float opacity, const PaintAgentPtr &brushMask, const PaintAgentPtr &fillMask, int mode);

    void setKeepParts(bool keep) { keepParts = keep; }
    bool isKeepParts() const { return keepParts; }
    // 1 a straight line, any other a freehand line.
    void setCutterKind(int kind) { cutterKind = kind; }
    int getCutterKind() const { return cutterKind; }
    bool isMask() const { return mask; }
    float getOpacity() const { return opacity; }
    const PaintAgentPtr &getParamA() const { return paramA; }
    const PaintAgentPtr &getParamB() const { return paramB; }

    // Cuts every unlocked object of the page that the band of the cutter's
    // line (its outline stroked with the cutter stroke) touches, replaces
    // each in its place and records one exchange named with the tool's
    // description; then the tool resets.
    void cutWith(XComponent &cutter);

    // The base's activation, then the object property panel is hidden.
    void activate(CanvasPanel *canvas, UndoManager *undoManager) override;
    // Another button than the left: the context menu of the topmost object
    // under the pointer, locked ones included.
    void mouseClicked(const CMouseEvent &event) override;

    // The element operation of the mode on one object: none when nothing
    // is left, the object itself when the cut does not apply. With a
    // collector the removed parts are collected, given the mask paints
    // (fillPaint for the fill's, outlinePaint for the outline's) and, with
    // setOpacity, the opacity.
    static XComponentPtr cutObject(const XComponentPtr &object, const QPainterPath &cutter, int mode,
                                   XComponentList *collector, const PaintAgentPtr &fillPaint,
                                   const PaintAgentPtr &outlinePaint, bool setOpacity, float opacity);

protected:
    ActionAbstractEraser();

    // The object's replacement after a cut of the current mode and mask
    // settings: the remainder and the removed pieces combined.
    XComponentPtr replacementOf(const XComponentPtr &object, const QPainterPath &cutter) const;

    bool mask = true;
    bool keepParts = false;
    PaintAgentPtr paramA;
    PaintAgentPtr paramB;
    float opacity = 0.5f;
    int cutterKind = 1;
};
