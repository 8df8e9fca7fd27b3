/*
 * Writes an arrowhead as a path of its own, already in its placed position, rather than as an SVG
 * marker. Fill and outline are each painted by a mode that names the element's outline paint, its
 * fill paint, a colour of the arrowhead's own or nothing. Attributes that would repeat the
 * surrounding group's are left off, so the result depends on SVG inheritance and the path must
 * stand inside the element's group.
 */
#include "export/SvgMarkerWriter.h"

#include "export/SvgAttributeWriter.h"
#include "export/SvgNumberFormat.h"
#include "export/SvgStrokeWriter.h"
#include "format/DocumentNamespaces.h"
#include "format/WrittenMap.h"
#include "format/XmlSerializer.h"
#include "util/NumberText.h"
#include "xcomponent/ArrowStyle.h"
#include "xcomponent/XComponent.h"

namespace {

// A colour's paint attributes: "rgb(r,g,b)" and its opacity in the number
// format (the opacity itself for an opaque colour).
void writeColour(const QColor &colour, float opacity, const QString &paintName, const QString &opacityName,
                 XmlSerializer &out)
{
    out.attribute(paintName, SvgAttributeWriter::toRgbText(colour));
    const double decimal = SvgNumberFormat::toDecimal(opacity);
    // The colour's alpha and the element's opacity multiply: alpha 51 with opacity 0.5 gives 51 /
    // 255 * 0.5 = 0.1.
    out.attribute(opacityName, SvgNumberFormat::format(colour.alpha() == 255 ? decimal
                                                                             : colour.alpha() / 255.0 * decimal));
}

// One of the element's paints, "none" without one.
void writeElementPaint(const PaintAgentPtr &paint, float opacity, const QString &paintName,
                       const QString &opacityName, const WrittenMap &written, XmlSerializer &out)
{
    if (!paint) {
        out.attribute(paintName, QStringLiteral("none"));
        return;
    }
    // Three outcomes: a valid colour is written directly, an invalid one counts as no paint, and
    // no colour at all means a paint that needs a definition to refer to.
    if (const std::optional<QColor> colour = SvgAttributeWriter::solidColorOf(*paint)) {
        if (colour->isValid())
            writeColour(*colour, opacity, paintName, opacityName, out);
        else
            out.attribute(paintName, QStringLiteral("none"));
        return;
    }
    // Only a reference is written here, so the paint's definition has to come from the definitions
    // pass.
    out.attribute(paintName, QStringLiteral("url(#") + written.referenceId(paint) + u')');
    out.attribute(opacityName, NumberText::toString(opacity));
}

// What one of the arrowhead's modes paints its fill or its outline with.
// Where the mode names the paint the group gives that side already, the
// path inherits it.
void writeMode(int mode, const QColor &own, bool outline, const XComponent &element, const WrittenMap &written,
               XmlSerializer &out)
{
    const QString paintName = outline ? QStringLiteral("stroke") : QStringLiteral("fill");
    const QString opacityName = outline ? QStringLiteral("stroke-opacity") : QStringLiteral("fill-opacity");
    const float opacity = element.getStrokeOpacity();
    // With PAINT_OUTLINE the fill side gets the element's stroke paint, while the outline side
    // writes nothing and inherits the group's stroke. PAINT_FILL is the mirror image: the outline
    // gets the fill paint and the fill is inherited.
    switch (mode) {
    case Arrowhead::PAINT_OUTLINE:
        if (!outline)
            writeElementPaint(element.getStrokePaint(), opacity, paintName, opacityName, written, out);
        break;
    case Arrowhead::PAINT_FILL:
        if (outline)
            writeElementPaint(element.getFillPaint(), opacity, paintName, opacityName, written, out);
        break;
    case Arrowhead::PAINT_OWN:
        // An invalid own colour writes no attribute, so this side is inherited too, unlike the
        // default case, which turns it off with "none".
        if (own.isValid())
            writeColour(own, opacity, paintName, opacityName, out);
        break;
    default: out.attribute(paintName, QStringLiteral("none")); break;
    }
}

void writeOwnStroke(const GenericStroke &stroke, XmlSerializer &out)
{
    // Each of these overrides the line style the path would inherit from the group.
    out.attribute(QStringLiteral("stroke-width"), NumberText::toString(stroke.getLineWidth()));
    SvgStrokeWriter::writeJoin(stroke.getLineJoin(), out);
    SvgStrokeWriter::writeCap(stroke.getEndCap(), out);
    out.attribute(QStringLiteral("stroke-miterlimit"), NumberText::toString(stroke.getMiterLimit()));
    SvgStrokeWriter::writeDashes(stroke.getDashPhase(), stroke.getDashArray(), out);
}

} // namespace

void SvgMarkerWriter::writeArrowhead(const XComponentPtr &element, const ArrowStyle &arrow,
                                     const WrittenMap &written, XmlSerializer &out)
{
    const ArrowheadPtr &arrowhead = arrow.getArrowhead();
    const GeneralPathD &placed = arrow.getPlacedShape();
    // Nothing is written without an arrowhead or with an empty placed shape, so no path without
    // data appears. The element itself must not be null, as it is used unchecked below.
    if (!arrowhead || placed.segmentCount() == 0)
        return;
    out.startTag(QStringLiteral("path"));
    out.attribute(DocumentNamespaces::ZDQ, QStringLiteral("element-type"), QStringLiteral("marker"));
    writeMode(arrowhead->getFillMode(), arrowhead->getFillPaint(), false, *element, written, out);
    writeMode(arrowhead->getDrawMode(), arrowhead->getDrawPaint(), true, *element, written, out);
    // Otherwise no line style is written and the arrowhead's outline follows the element's own
    // line.
    if (!arrowhead->isUseOutlineStroke() && arrowhead->getStroke())
        writeOwnStroke(*arrowhead->getStroke(), out);
    // With a stroke paint the coordinates go through the element's stroke control, as for an
    // image's frame; without one they are written as placed.
    out.attribute(QStringLiteral("d"), element->getStrokePaint()
                                           ? SvgAttributeWriter::toPathData(element->getStrokeControl(), placed)
                                           : SvgAttributeWriter::toPathData(placed));
    // Non-zero winding is the initial value in SVG, so only the even-odd rule has to be named.
    if (placed.getWindingRule() == GeneralPathD::WIND_EVEN_ODD)
        out.attribute(QStringLiteral("fill-rule"), QStringLiteral("evenodd"));
    out.endTag();
}
