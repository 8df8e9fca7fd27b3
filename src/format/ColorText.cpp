/*
 * Converts to RGB first, so a colour held in another model, such as HSV, is written by its red,
 * green and blue.
 */
#include "format/ColorText.h"

#include "format/XmlSerializer.h"

QString ColorText::format(const QColor &color)
{
    const QColor rgb = color.toRgb();
    const QString components = XmlSerializer::integerText(rgb.red()) + u',' + XmlSerializer::integerText(rgb.green())
                               + u',' + XmlSerializer::integerText(rgb.blue());
    if (rgb.alpha() == 255)
        return QStringLiteral("rgb(") + components + u')';
    // Alpha keeps the 0 to 255 scale: half-opaque red gives "rgba(255,0,0,128)".
    return QStringLiteral("rgba(") + components + u',' + XmlSerializer::integerText(rgb.alpha()) + u')';
}
