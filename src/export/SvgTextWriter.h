#pragma once

#include "export/SvgElementWriter.h"

// Text and text art as SVG ("xtext"). For now the element's whole text in
// one "text" element in the element's own coordinates, with its font.
class SvgTextWriter : public SvgElementWriter
{
public:
    SvgTextWriter() = default;

    // The element's font ("font-family", "font-size" in pixels, style).
    void writeRenderingAttributes(const XComponentPtr &element, WrittenMap &written,
                                  XmlSerializer &out) const override;
    QString getElementType() const override;
    void writeContent(const XComponentPtr &element, WrittenMap &written, XmlSerializer &out) const override;
};
