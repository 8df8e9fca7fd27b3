#pragma once

#include "paint/PaintAgent.h"

#include <QColor>
#include <QString>

#include <optional>

class GeneralPath;
class GeneralPathD;
class ShapeOrigin;
class TextFont;
class WrittenMap;
class XmlSerializer;

// Presentation attributes of SVG export and of the filter writers: colours,
// paints, fonts, the geometry of the basic shapes and path data.
//
// Geometry takes the element's stroke mode (its stroke control): for 0 and 1
// (normalised strokes) every coordinate is moved by half a pixel, so that a
// one-pixel line on a whole coordinate covers one pixel row as on the
// canvas; 2 (pure) writes the geometry as it is. Coordinates kept in single
// precision are written as the decimals they were given in
// (SvgNumberFormat::toDecimal).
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
    // A paint as paintName and opacityName. A solid colour ("color", "DM")
    // through writeColor, "none" when it has no colour (it paints nothing);
    // another kind as "url(#id)" with the id written gives the paint
    // (WrittenMap::referenceId), and the float text of opacity when below
    // 0.99; a texture without a file paints nothing and is "none". No paint
    // gives "none" only with writeNone.
    static void writePaint(bool writeNone, float opacity, const PaintAgentPtr &paint, const QString &opacityName,
                           const QString &paintName, const WrittenMap &written, XmlSerializer &out);

    // The colour of a paint of a solid kind ("color", "DM"; an invalid
    // colour for one that paints nothing); none for the other kinds.
    static std::optional<QColor> solidColorOf(const PaintAgent &paint);

    // "#" and two lower-case hexadecimal digits each of red, green and blue
    // ("#ff6600"); "none" for no colour.
    static QString toHexText(const QColor &colour);
    // "rgb(r,g,b)" with decimal components 0..255; "none" for no colour.
    static QString toRgbText(const QColor &colour);
    // "rgba(r,g,b,a)" with decimal components 0..255; "none" for no colour.
    static QString toRgbaText(const QColor &colour);

    // "font-family" (the family the font-name bundle gives for the font's
    // family, else the family itself), "font-size" (the float text of the
    // size followed by unit: "12.0pt"), "font-style" "italic" and
    // "font-weight" "bold" where the font has them.
    static void writeFont(const QString &unit, const TextFont &font, XmlSerializer &out);

    // The basic shapes as ShapeOrigin keeps them, in double texts: "cx",
    // "cy", "rx", "ry" (the radii as kept); "x1", "y1", "x2", "y2"; "x",
    // "y", "width", "height"; a rounded rectangle adds "rx" and "ry" (half
    // its arc sizes, as kept). The stroke mode moves the points, never the
    // sizes.
    static void writeEllipse(int strokeMode, const ShapeOrigin &shape, XmlSerializer &out);
    static void writeLine(int strokeMode, const ShapeOrigin &shape, XmlSerializer &out);
    static void writeRect(int strokeMode, const ShapeOrigin &shape, XmlSerializer &out);
    static void writeRoundRect(int strokeMode, const ShapeOrigin &shape, XmlSerializer &out);

    // The path data of shape's segments: "M x y ", "L x y ", "Q x1 y1 x y ",
    // "C x1 y1 x2 y2 x y " and "Z ", every coordinate in SvgNumberFormat and
    // preceded by a blank ("M 0.0 0.0 L 10.0 0.0 Z "); "" for an empty path.
    static QString toPathData(const GeneralPath &shape);
    static QString toPathData(const GeneralPathD &shape);
    // The same with every coordinate moved as the stroke mode says.
    static QString toPathData(int strokeMode, const GeneralPath &shape);
    static QString toPathData(int strokeMode, const GeneralPathD &shape);
};
