/*
 * Writes arrowheads in two passes that share a WrittenMap. writeDefinitions writes the markers and
 * gives them ids; writeAppendMarkers looks those ids up and places the markers on the element. The
 * definitions therefore have to be written first and with the same map, or the second pass leaves
 * the arrowheads out.
 */
#include "format/MarkerWriter.h"

#include "format/ColorText.h"
#include "format/DefinitionWriters.h"
#include "format/OrientText.h"
#include "format/PathDataWriter.h"
#include "format/ReferenceText.h"
#include "format/WrittenMap.h"
#include "format/XmlSerializer.h"
#include "util/NumberText.h"
#include "xcomponent/ArrowStyle.h"
#include "xcomponent/XComponent.h"

namespace {

// The arrowhead strokes with a line style of its own.
bool hasOwnLineStyle(const Arrowhead &arrowhead)
{
    // Decides both whether the line style is defined and whether the marker refers to it, so the
    // two tests in writeMarker have to stay the same.
    return arrowhead.getStroke() && !arrowhead.isUseOutlineStroke();
}

void writeMarker(const ArrowheadPtr &arrowhead, WrittenMap &written, XmlSerializer &out)
{
    // Comes before the marker's start tag so that the line style is not nested in the marker, and
    // so that its id exists when "line-style" is written below.
    if (hasOwnLineStyle(*arrowhead))
        written.definitionWriters().writeLineStyle(arrowhead->getStroke(), written, out);
    out.startTag(MarkerWriter::MARKER_ELEMENT);
    // Assigning the id is what makes isWritten skip this arrowhead when a later arrow style uses
    // it.
    out.attribute(QStringLiteral("id"), written.assignId(arrowhead));
    const GeneralPath &shape = arrowhead->getShape();
    out.attribute(QStringLiteral("d"), PathDataWriter::pathData(shape));
    // Another winding rule is not written, so a reader has to take non-zero as the default.
    if (shape.getWindingRule() == GeneralPath::WIND_EVEN_ODD)
        out.attribute(QStringLiteral("fill-rule"), QStringLiteral("evenodd"));
    const QPointF anchor = arrowhead->getAnchor();
    out.attribute(QStringLiteral("anchor-point"),
                  NumberText::toString(anchor.x()) + u' ' + NumberText::toString(anchor.y()));
    out.integerAttribute(QStringLiteral("fill-mode"), arrowhead->getFillMode());
    out.integerAttribute(QStringLiteral("stroke-mode"), arrowhead->getDrawMode());
    if (arrowhead->getFillPaint().isValid())
        out.attribute(QStringLiteral("fill"), ColorText::format(arrowhead->getFillPaint()));
    if (arrowhead->getDrawPaint().isValid())
        out.attribute(QStringLiteral("stroke"), ColorText::format(arrowhead->getDrawPaint()));
    if (hasOwnLineStyle(*arrowhead))
        out.attribute(QStringLiteral("line-style"),
                      ReferenceText::format(written.referenceId(arrowhead->getStroke())));
    out.endTag();
}

} // namespace

void MarkerWriter::writeDefinitions(const XComponentPtr &element, WrittenMap &written, XmlSerializer &out)
{
    if (!element)
        return;
    for (const ArrowStyle &style : element->getArrowStyles()) {
        const ArrowheadPtr &arrowhead = style.getArrowhead();
        // Tested for each style in turn, so two styles that share an arrowhead give one marker.
        if (arrowhead && !written.isWritten(arrowhead))
            writeMarker(arrowhead, written, out);
    }
}

void MarkerWriter::writeAppendMarkers(const XComponent &element, const WrittenMap &written, XmlSerializer &out)
{
    for (const ArrowStyle &style : element.getArrowStyles()) {
        const QString id = written.writtenId(style.getArrowhead());
        // An arrowhead whose definition is not in this output cannot be
        // referred to.
        if (id.isNull())
            continue;
        out.startTag(APPEND_ELEMENT);
        out.attribute(QStringLiteral("src"), ReferenceText::format(id));
        // Position and rotation belong to the arrow style, not to the arrowhead, which lets one
        // marker definition serve several placements.
        out.attribute(QStringLiteral("fracPos"), NumberText::toString(style.getPosition()));
        out.attribute(QStringLiteral("orient"), OrientText::format(style.getRotation()));
        out.endTag();
    }
}
