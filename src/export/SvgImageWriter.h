#pragma once

#include "export/SvgElementWriter.h"

// Images as SVG ("ximage"): the picture as an "image" element at its
// natural size (the element's transform stands on the group), written once
// per file and used again by every later image of that file; then, for an
// outlined image, its frame. The group carries no fill.
//
// The file is referred to as SvgMediaReference says: by its file URL, or
// by the name it is stored under beside the document (registered with
// DocumentArchiveIO), which the image loader script sets on load. An image
// whose file gives no picture leaves its group empty.
class SvgImageWriter : public SvgElementWriter
{
public:
    SvgImageWriter() = default;

    void writeRenderingAttributes(const XComponentPtr &element, WrittenMap &written,
                                  XmlSerializer &out) const override;
    QString getElementType() const override;
    bool hasFillAttributes() const override;
    void writeContent(const XComponentPtr &element, WrittenMap &written, XmlSerializer &out) const override;
};
