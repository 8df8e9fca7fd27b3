#pragma once

#include "export/SvgElementWriter.h"

// Groups as SVG ("xgroup"): the members' groups inside the group's own. The
// group carries neither fill nor line style (its members carry theirs); its
// definitions are its own and every member's.
class SvgGroupWriter : public SvgElementWriter
{
public:
    SvgGroupWriter() = default;

    void writeRenderingAttributes(const XComponentPtr &element, WrittenMap &written,
                                  XmlSerializer &out) const override;
    QString getElementType() const override;
    void writeDefs(const XComponentPtr &element, WrittenMap &written, XmlSerializer &out) const override;
    bool hasFillAttributes() const override;
    void writeContent(const XComponentPtr &element, WrittenMap &written, XmlSerializer &out) const override;
    bool hasStrokeAttributes() const override;
};
