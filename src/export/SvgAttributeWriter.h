#pragma once

#include <QColor>
#include <QString>

class XmlSerializer;

// Colour attributes of SVG export and of the filter writers.
class SvgAttributeWriter
{
public:
    SvgAttributeWriter() = delete;

    // Nothing for no colour (an invalid QColor). Else colourName = the
    // colour's keyword when one names exactly that colour (alpha included),
    // else toHexText; then, when opacity, times alpha / 255 for a colour
    // that is not opaque, is below 0.99, opacityName = that value in
    // SvgNumberFormat.
    static void writeColor(double opacity, const QColor &colour, const QString &opacityName,
                           const QString &colourName, XmlSerializer &out);

    // "#" and two lower-case hexadecimal digits each of red, green and blue
    // ("#ff6600"); "none" for no colour.
    static QString toHexText(const QColor &colour);
    // "rgb(r,g,b)" with decimal components 0..255; "none" for no colour.
    static QString toRgbText(const QColor &colour);
};
