#pragma once

#include "format/XObjectWriter.h"

// The writer of text elements (type "Text", element "xtext"): the font,
// orientation, wrapping, alignment, spacing and syntax attributes after the
// common ones; the text, the text path and the flow regions as content. No
// line style is written.
class XTextWriter : public XObjectWriter
{
public:
    static const XTextWriter &getInstance();

    void writeContent(const XComponentPtr &object, WrittenMap &written, XmlSerializer &out) const override;
    void writeAttributes(const XComponentPtr &object, WrittenMap &written, XmlSerializer &out) const override;
    bool writesLineStyle(const XComponent &object) const override;
    QString elementName(const XComponent &object) const override;
};
