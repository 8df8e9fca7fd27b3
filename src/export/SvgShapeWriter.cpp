/*
 * Writes an element's geometry as one SVG tag, followed by its arrowheads. writeContent first
 * settles whether the coordinates are the element's own or the page's; originOf uses that to
 * decide between a basic shape and a path. The tag name and the geometry attributes both follow
 * from the same origin kind, so elementNameOf and the switch in writeContent have to stay in step.
 */
#include "export/SvgShapeWriter.h"

#include "export/SvgAttributeWriter.h"
#include "export/SvgMarkerWriter.h"
#include "format/XmlSerializer.h"
#include "xcomponent/XShape.h"

namespace {

// What the written geometry was built as: the shape's origin while it
// describes that geometry (the own outline, or the page outline under an
// identity transform); a general path otherwise.
ShapeOrigin originOf(XComponent &element, bool ownCoordinates)
{
    const auto *shape = dynamic_cast<const XShape *>(&element);
    // The origin describes the outline before the transform, so it no longer holds for page
    // coordinates once a transform applies: a rotated rectangle written that way has to be a path.
    // An element that is not an XShape has no origin and becomes a path as well.
    if (!shape || (!ownCoordinates && !element.getTransform().isIdentity()))
        return ShapeOrigin();
    return shape->getShapeOrigin();
}

QString elementNameOf(ShapeOrigin::Kind kind)
{
    // SVG rounds corners by attributes of "rect" itself, so both rectangle kinds share the tag.
    switch (kind) {
    case ShapeOrigin::Kind::Rectangle:
    case ShapeOrigin::Kind::RoundRectangle: return QStringLiteral("rect");
    case ShapeOrigin::Kind::Ellipse: return QStringLiteral("ellipse");
    case ShapeOrigin::Kind::Line: return QStringLiteral("line");
    default: return QStringLiteral("path");
    }
}

template <typename Path>
void writePathData(const Path &path, const XComponent &element, XmlSerializer &out)
{
    // Nonzero is SVG's default fill rule and needs no attribute.
    if (path.getWindingRule() == Path::WIND_EVEN_ODD)
        out.attribute(QStringLiteral("fill-rule"), QStringLiteral("evenodd"));
    // Only a stroke is drawn on pixel centres.
    out.attribute(QStringLiteral("d"), element.getStrokePaint()
                                           ? SvgAttributeWriter::toPathData(element.getStrokeControl(), path)
                                           : SvgAttributeWriter::toPathData(path));
}

} // namespace

void SvgShapeWriter::writeRenderingAttributes(const XComponentPtr &element, WrittenMap &written,
                                              XmlSerializer &out) const
{
    Q_UNUSED(written);
    if (!element->isAntiAliasing())
        out.attribute(QStringLiteral("shape-rendering"), QStringLiteral("optimizeSpeed"));
}

QString SvgShapeWriter::getElementType() const
{
    return QStringLiteral("xshape");
}

void SvgShapeWriter::writeContent(const XComponentPtr &element, WrittenMap &written, XmlSerializer &out) const
{
    const bool own = isTransformOnGroup(*element);
    const ShapeOrigin origin = originOf(*element, own);
    out.startTag(elementNameOf(origin.kind()));
    // By default an SVG shape reacts to the pointer only where it is painted. A fill of opacity 0
    // counts as painted, while no fill does not.
    if (!element->getTooltip().isEmpty() && !element->getFillPaint()) {
        out.attribute(QStringLiteral("fill"), QStringLiteral("white"));
        out.attribute(QStringLiteral("fill-opacity"), QStringLiteral("0"));
    }
    const int strokeMode = element->getStrokeControl();
    switch (origin.kind()) {
    case ShapeOrigin::Kind::Rectangle: SvgAttributeWriter::writeRect(strokeMode, origin, out); break;
    case ShapeOrigin::Kind::RoundRectangle: SvgAttributeWriter::writeRoundRect(strokeMode, origin, out); break;
    case ShapeOrigin::Kind::Ellipse: SvgAttributeWriter::writeEllipse(strokeMode, origin, out); break;
    case ShapeOrigin::Kind::Line: SvgAttributeWriter::writeLine(strokeMode, origin, out); break;
    default:
        if (own)
            writePathData(element->getShape(), *element, out);
        else
            writePathData(element->getTransformedShape(), *element, out);
        break;
    }
    // The shape is closed first, so the arrowheads become its siblings and are painted over it.
    out.endTag();
    for (const ArrowStyle &arrow : element->getArrowStyles())
        SvgMarkerWriter::writeArrowhead(element, arrow, written, out);
}
