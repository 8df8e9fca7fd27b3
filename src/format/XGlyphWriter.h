#pragma once

#include "format/XTextWriter.h"

// The writer of text art elements (type "TextArt", element "xglyph"): as
// the text writer, and with the line style.
class XGlyphWriter : public XTextWriter
{
public:
    static const XGlyphWriter &getInstance();

    bool writesLineStyle(const XComponent &object) const override;
    QString elementName(const XComponent &object) const override;
};
