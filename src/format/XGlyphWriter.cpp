/*
 * Changes two answers of the text writer, the element's name and whether the line style is
 * written, and offers one shared instance.
 */
#include "format/XGlyphWriter.h"

const XGlyphWriter &XGlyphWriter::getInstance()
{
    static const XGlyphWriter instance;
    return instance;
}

bool XGlyphWriter::writesLineStyle(const XComponent &object) const
{
    Q_UNUSED(object);
    return true;
}

QString XGlyphWriter::elementName(const XComponent &object) const
{
    Q_UNUSED(object);
    return QStringLiteral("xglyph");
}
