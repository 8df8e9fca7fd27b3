#pragma once

#include "export/SvgElementWriter.h"

// Shapes as SVG ("xshape"): the basic shape their outline was built as
// ("rect", "ellipse", "line") while that describes the geometry written,
// else a "path"; then their arrowheads. Also the writer of kinds that have
// none of their own.
//
// Normalised strokes (stroke control 0 and 1) are drawn on pixel centres on
// the canvas; the written coordinates are moved by half a pixel alike.
class SvgShapeWriter : public SvgElementWriter
{
public:
    SvgShapeWriter() = default;

    // "shape-rendering" "optimizeSpeed" when the element is drawn without
    // anti-aliasing.
    void writeRenderingAttributes(const XComponentPtr &element, WrittenMap &written,
                                  XmlSerializer &out) const override;
    QString getElementType() const override;
    // The geometry (in the element's own coordinates when its transform
    // stands on the group, else on the page), then every arrowhead. A
    // shape with a tooltip but no fill is filled invisibly, so that the
    // pointer over it shows the tooltip.
    void writeContent(const XComponentPtr &element, WrittenMap &written, XmlSerializer &out) const override;
};
