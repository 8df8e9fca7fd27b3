#pragma once

#include "paint/XPatternPaintParam.h"
#include "stroke/BasicStrokeParam.h"

// An object pattern of generated lines (hatchings, grids, a wave, bricks):
// a style (0 to 7, others draw 0), a spacing (12 when made, below 1 taken as
// 1) and the line style, width 0.666667, butt caps, miter joins, miter
// limit 2.0, solid. Its content is a shape ("GeomShape") whose outline is
// the generated lines (see PredefinedPatternGeometry), stroked with the line
// style in black and not filled; the anchor bounds are the generated tile.
//
// Changing the style, the spacing or the line style gives the record a new
// content shape (a paint made from the record keeps the old one); asking for
// the content regenerates its lines for the shape's current stroke width,
// so an editor may restroke the shape itself.
class PredefinedXPatternPaintParam : public XPatternPaintParam
{
public:
    static constexpr int DEFAULT_SPACING = 12;
    // 0x3F2AAAB0 as a float.
    static constexpr float DEFAULT_LINE_WIDTH = 0.666667f;

    explicit PredefinedXPatternPaintParam(int style, int spacing = DEFAULT_SPACING);
    PredefinedXPatternPaintParam(int style, int spacing, const BasicStrokeParam &lineStyle);
    PredefinedXPatternPaintParam(const PredefinedXPatternPaintParam &) = default;
    PredefinedXPatternPaintParam &operator=(const PredefinedXPatternPaintParam &) = default;

    std::unique_ptr<XPatternPaintParam> clone() const override;
    XComponentPtr getContent() const override;

    // The style drawn (0 for a value outside 0..7).
    int getStyle() const { return m_style; }
    void setStyle(int style);
    // At least 1.
    int getSpacing() const { return m_spacing; }
    void setSpacing(int spacing);
    const BasicStrokeParam &getLineStyle() const { return m_lineStyle; }
    void setLineStyle(const BasicStrokeParam &lineStyle);

    // The line style of a new record.
    static BasicStrokeParam defaultLineStyle();

private:
    // A new content shape for the current values, its outline paint and
    // outline opacity taken over from the old one.
    void regenerate();

    int m_style;
    int m_spacing;
    BasicStrokeParam m_lineStyle;
};
