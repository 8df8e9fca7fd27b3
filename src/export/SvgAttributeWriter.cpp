/*
 * Turns colours, paints, fonts and shape geometry into SVG attributes on the element the
 * serializer has open, or into attribute texts. Paints split into solid colours, written in place,
 * and other kinds, written as a reference to a definition that has to be written separately. The
 * shape and path methods share one rule for the stroke mode's offset, and the path overloads all
 * run through one template.
 */
#include "export/SvgAttributeWriter.h"

#include "config/UIResources.h"
#include "export/SvgNumberFormat.h"
#include "format/DelayedPaintAgent.h"
#include "format/WrittenMap.h"
#include "format/XmlSerializer.h"
#include "paint/ColorPaintAgent.h"
#include "paint/ImagePaintAgent.h"
#include "util/GeneralPath.h"
#include "util/GeneralPathD.h"
#include "util/NamedColorTable.h"
#include "util/NumberText.h"
#include "util/TextFont.h"
#include "xcomponent/ShapeOrigin.h"

namespace {

// Opacities from this value on are written as opaque.
constexpr double OPAQUE_FROM = 0.99;
constexpr double NORMALISED_OFFSET = 0.5;

// Masks to the low four bits, so a caller can pass a whole component for its second digit.
QChar hexDigit(int value)
{
    return QLatin1Char("0123456789abcdef"[value & 15]);
}

// Modes other than 0 and 1 get no offset, not just mode 2.
double offsetOf(int strokeMode)
{
    return strokeMode == 0 || strokeMode == 1 ? NORMALISED_OFFSET : 0.0;
}

// The double text of a kept float moved by offset.
QString coordinateText(float value, double offset)
{
    return NumberText::toString(SvgNumberFormat::toDecimal(value) + offset);
}

// This overload and the next let pathData serve both path classes: single-precision values are
// first brought back to their decimals, doubles go through unchanged.
double pathCoordinate(float value)
{
    return SvgNumberFormat::toDecimal(value);
}

double pathCoordinate(double value)
{
    return value;
}

template <typename Path>
QString pathData(const Path &shape, double offset)
{
    QString data;
    // Only a guess at the length to spare reallocations; a longer text still grows.
    data.reserve(shape.segmentCount() * 20);
    for (qsizetype i = 0; i < shape.segmentCount(); ++i) {
        const int type = shape.segmentType(i);
        // A segment of an unknown type is left out whole, coordinates included.
        switch (type) {
        case Path::SEG_MOVETO: data += u'M'; break;
        case Path::SEG_LINETO: data += u'L'; break;
        case Path::SEG_QUADTO: data += u'Q'; break;
        case Path::SEG_CUBICTO: data += u'C'; break;
        case Path::SEG_CLOSE: data += u'Z'; break;
        default: continue;
        }
        const auto *coords = shape.segmentCoords(i);
        // Two numbers for each point, control points included, and the offset goes to x and y
        // alike. With 0.5, a line from 0,0 to 10,0 that is then closed becomes "M 0.5 0.5 L 10.5
        // 0.5 Z ".
        for (int k = 0; k < 2 * Path::pointCount(type); ++k) {
            data += u' ';
            data += SvgNumberFormat::format(pathCoordinate(coords[k]) + offset);
        }
        data += u' ';
    }
    return data;
}

bool isTextureWithoutFile(const PaintAgent &paint)
{
    const auto *texture = dynamic_cast<const ImagePaintAgent *>(&paint);
    return texture && texture->getImageFile().isEmpty();
}

QString componentsText(const QColor &colour, bool withAlpha)
{
    QString text = (withAlpha ? QStringLiteral("rgba(") : QStringLiteral("rgb(")) + XmlSerializer::integerText(colour.red())
                   + u',' + XmlSerializer::integerText(colour.green()) + u','
                   + XmlSerializer::integerText(colour.blue());
    if (withAlpha)
        text += u',' + XmlSerializer::integerText(colour.alpha());
    return text + u')';
}

} // namespace

void SvgAttributeWriter::writeColor(double opacity, const QColor &colour, const QString &opacityName,
                                    const QString &colourName, XmlSerializer &out)
{
    if (!colour.isValid())
        return;
    // The hexadecimal form carries no alpha, so the colour's transparency has to go into the
    // opacity attribute below.
    out.attribute(colourName, NamedColorTable::getName(colour).value_or(toHexText(colour)));
    const int alpha = colour.alpha();
    // An opaque colour leaves the opacity untouched by any arithmetic. Opacity 0.5 with alpha 128
    // gives 0.5 x 128 / 255, about 0.251.
    const double effective = alpha == 255 ? opacity : opacity * alpha / 255.0;
    if (effective < OPAQUE_FROM)
        out.attribute(opacityName, SvgNumberFormat::format(effective));
}

void SvgAttributeWriter::writePaint(bool writeNone, float opacity, const PaintAgentPtr &paint,
                                    const QString &opacityName, const QString &paintName, const WrittenMap &written,
                                    XmlSerializer &out)
{
    const QString none = QStringLiteral("none");
    if (!paint) {
        if (writeNone)
            out.attribute(paintName, none);
        return;
    }
    // Two kinds of absence matter here: no value means the paint is not a solid one and goes on to
    // the cases below, while an invalid colour means a solid paint that shows nothing.
    if (const std::optional<QColor> colour = solidColorOf(*paint)) {
        if (colour->isValid())
            writeColor(SvgNumberFormat::toDecimal(opacity), *colour, opacityName, paintName, out);
        else
            out.attribute(paintName, none);
        return;
    }
    // Has to come before the reference, which would otherwise be written for a texture that paints
    // nothing.
    if (isTextureWithoutFile(*paint)) {
        out.attribute(paintName, none);
        return;
    }
    out.attribute(paintName, QStringLiteral("url(#") + written.referenceId(paint) + u')');
    // The float is widened for the comparison: 0.99f is slightly above 0.99, so it counts as
    // opaque and nothing is written.
    if (opacity < OPAQUE_FROM)
        out.attribute(opacityName, NumberText::toString(opacity));
}

std::optional<QColor> SvgAttributeWriter::solidColorOf(const PaintAgent &paint)
{
    const QString kind = paint.getKind();
    // Both tests must pass: the kind has to be one of the two solid ones and the object has to be
    // a ColorPaintAgent, or the paint is treated as not solid.
    if (kind != ColorPaintAgent::kind() && kind != DelayedPaintAgent::kind())
        return std::nullopt;
    const auto *solid = dynamic_cast<const ColorPaintAgent *>(&paint);
    if (!solid)
        return std::nullopt;
    return solid->getColor();
}

QString SvgAttributeWriter::toHexText(const QColor &colour)
{
    if (!colour.isValid())
        return QStringLiteral("none");
    // Starts as seven "#" characters; the first stays and the loop overwrites the other six.
    QString text(7, u'#');
    const int components[3] = {colour.red(), colour.green(), colour.blue()};
    for (int i = 0; i < 3; ++i) {
        // The high digit goes first: 102 is 6 x 16 + 6 and gives "66".
        text[1 + 2 * i] = hexDigit(components[i] >> 4);
        text[2 + 2 * i] = hexDigit(components[i]);
    }
    return text;
}

QString SvgAttributeWriter::toRgbText(const QColor &colour)
{
    if (!colour.isValid())
        return QStringLiteral("none");
    return componentsText(colour, false);
}

QString SvgAttributeWriter::toRgbaText(const QColor &colour)
{
    if (!colour.isValid())
        return QStringLiteral("none");
    return componentsText(colour, true);
}

void SvgAttributeWriter::writeFont(const QString &unit, const TextFont &font, XmlSerializer &out)
{
    out.attribute(QStringLiteral("font-family"), UIResources::getFontName(font.family()));
    out.attribute(QStringLiteral("font-size"), NumberText::toString(font.size()) + unit);
    // Upright and regular faces get no attribute, so such a text takes whatever style and weight
    // it inherits.
    if (font.isItalic())
        out.attribute(QStringLiteral("font-style"), QStringLiteral("italic"));
    if (font.isBold())
        out.attribute(QStringLiteral("font-weight"), QStringLiteral("bold"));
}

void SvgAttributeWriter::writeEllipse(int strokeMode, const ShapeOrigin &shape, XmlSerializer &out)
{
    const double offset = offsetOf(strokeMode);
    out.attribute(QStringLiteral("cx"), coordinateText(shape.centerX(), offset));
    out.attribute(QStringLiteral("cy"), coordinateText(shape.centerY(), offset));
    // The radii pass an offset of zero, because moving a shape by half a pixel must not change its
    // size.
    out.attribute(QStringLiteral("rx"), coordinateText(shape.rx(), 0.0));
    out.attribute(QStringLiteral("ry"), coordinateText(shape.ry(), 0.0));
}

void SvgAttributeWriter::writeLine(int strokeMode, const ShapeOrigin &shape, XmlSerializer &out)
{
    const double offset = offsetOf(strokeMode);
    out.attribute(QStringLiteral("x1"), coordinateText(shape.x1(), offset));
    out.attribute(QStringLiteral("y1"), coordinateText(shape.y1(), offset));
    out.attribute(QStringLiteral("x2"), coordinateText(shape.x2(), offset));
    out.attribute(QStringLiteral("y2"), coordinateText(shape.y2(), offset));
}

void SvgAttributeWriter::writeRect(int strokeMode, const ShapeOrigin &shape, XmlSerializer &out)
{
    const double offset = offsetOf(strokeMode);
    out.attribute(QStringLiteral("x"), coordinateText(shape.x(), offset));
    out.attribute(QStringLiteral("y"), coordinateText(shape.y(), offset));
    out.attribute(QStringLiteral("width"), coordinateText(shape.width(), 0.0));
    out.attribute(QStringLiteral("height"), coordinateText(shape.height(), 0.0));
}

void SvgAttributeWriter::writeRoundRect(int strokeMode, const ShapeOrigin &shape, XmlSerializer &out)
{
    // The corner radii go onto the same open element, so nothing may start a child tag before they
    // are written.
    writeRect(strokeMode, shape, out);
    out.attribute(QStringLiteral("rx"), coordinateText(shape.rx(), 0.0));
    out.attribute(QStringLiteral("ry"), coordinateText(shape.ry(), 0.0));
}

QString SvgAttributeWriter::toPathData(const GeneralPath &shape)
{
    return pathData(shape, 0.0);
}

QString SvgAttributeWriter::toPathData(const GeneralPathD &shape)
{
    return pathData(shape, 0.0);
}

QString SvgAttributeWriter::toPathData(int strokeMode, const GeneralPath &shape)
{
    return pathData(shape, offsetOf(strokeMode));
}

QString SvgAttributeWriter::toPathData(int strokeMode, const GeneralPathD &shape)
{
    return pathData(shape, offsetOf(strokeMode));
}
