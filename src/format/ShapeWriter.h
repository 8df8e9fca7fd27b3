#pragma once

#include "format/XObjectWriter.h"

// The writer of shape elements (type "GeomShape"): the element and
// attributes of ShapeOutlineForm after the common attributes; a compound
// outline is one path data, so the content is only the "appendMarker" of
// each arrow style.
class ShapeWriter : public XObjectWriter
{
public:
    static const ShapeWriter &getInstance();

    void writeContent(const XComponentPtr &object, WrittenMap &written, XmlSerializer &out) const override;
    void writeAttributes(const XComponentPtr &object, WrittenMap &written, XmlSerializer &out) const override;
    QString elementName(const XComponent &object) const override;
};
