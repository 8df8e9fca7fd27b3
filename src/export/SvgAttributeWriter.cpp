#include "export/SvgAttributeWriter.h"

#include "export/SvgNumberFormat.h"
#include "format/XmlSerializer.h"
#include "util/NamedColorTable.h"

namespace {

// Opacities from this value on are written as opaque.
constexpr double OPAQUE_FROM = 0.99;

QChar hexDigit(int value)
{
    return QLatin1Char("0123456789abcdef"[value & 15]);
}

} // namespace

void SvgAttributeWriter::writeColor(double opacity, const QColor &colour, const QString &opacityName,
                                    const QString &colourName, XmlSerializer &out)
{
    if (!colour.isValid())
        return;
    out.attribute(colourName, NamedColorTable::getName(colour).value_or(toHexText(colour)));
    const int alpha = colour.alpha();
    const double effective = alpha == 255 ? opacity : opacity * alpha / 255.0;
    if (effective < OPAQUE_FROM)
        out.attribute(opacityName, SvgNumberFormat::format(effective));
}

QString SvgAttributeWriter::toHexText(const QColor &colour)
{
    if (!colour.isValid())
        return QStringLiteral("none");
    QString text(7, u'#');
    const int components[3] = {colour.red(), colour.green(), colour.blue()};
    for (int i = 0; i < 3; ++i) {
        text[1 + 2 * i] = hexDigit(components[i] >> 4);
        text[2 + 2 * i] = hexDigit(components[i]);
    }
    return text;
}

QString SvgAttributeWriter::toRgbText(const QColor &colour)
{
    if (!colour.isValid())
        return QStringLiteral("none");
    return QStringLiteral("rgb(") + XmlSerializer::integerText(colour.red()) + u','
           + XmlSerializer::integerText(colour.green()) + u',' + XmlSerializer::integerText(colour.blue()) + u')';
}
