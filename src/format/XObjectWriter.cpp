/*
 * Writes an element as XML in two passes that share a WrittenMap, which hands out the ids.
 * writeDefinitions puts out the paints, line style, markers, filter and clip path the element
 * uses, and writeElement then writes its tag, with attributes that refer to them by id.
 * writeWithDefinitions runs both in that order. Subclasses steer the result through objectToWrite,
 * the questions about fill, stroke and line style, and the hooks for the element's name, own
 * attributes and content.
 */
#include "format/XObjectWriter.h"

#include "format/ColorText.h"
#include "format/DefinitionWriters.h"
#include "format/ReferenceText.h"
#include "format/TransformFormatter.h"
#include "format/WrittenMap.h"
#include "format/XmlSerializer.h"
#include "xcomponent/XComponent.h"

namespace {

// Opacities from this value on are written as opaque (no attribute).
constexpr float OPAQUE_FROM = 0.99f;

} // namespace

bool XObjectWriter::writesLineStyle(const XComponent &object) const
{
    Q_UNUSED(object);
    return true;
}

// A false answer keeps the fill out of both passes: no paint definition, no fill or fill-opacity
// attribute, and no apply-transform of "all".
bool XObjectWriter::writesFill(const XComponent &object) const
{
    Q_UNUSED(object);
    return true;
}

// A false answer still writes a stroke of "none", whereas a false writesFill leaves its attribute
// out.
bool XObjectWriter::writesStrokePaint(const XComponent &object) const
{
    Q_UNUSED(object);
    return true;
}

// An override may answer another object to write in the element's place, or null to write nothing.
// Both passes ask, and ids are looked up by the object answered, so the answer must be the same
// object each time.
XComponentPtr XObjectWriter::objectToWrite(const XComponentPtr &element) const
{
    return element;
}

void XObjectWriter::writeDefinitions(const XComponentPtr &element, WrittenMap &written, XmlSerializer &out) const
{
    const XComponentPtr object = objectToWrite(element);
    if (!object)
        return;
    // The guard needs a name to live until the method returns; a temporary would end on this line,
    // before any definition is written.
    const WrittenMap::UnderWay underWay(written, object);
    const DefinitionWriters &writers = written.definitionWriters();
    if (writesFill(*object) && object->getFillPaint())
        writers.writePaint(object->getFillPaint(), written, out);
    if (object->getStrokePaint())
        writers.writePaint(object->getStrokePaint(), written, out);
    if (object->getLineStyle())
        writers.writeLineStyle(object->getLineStyle(), written, out);
    writers.writeMarkers(object, written, out);
    if (object->hasFilterEffect())
        writers.writeFilter(object->getFilter(), written, out);
    if (object->getClip()) {
        // The clip path takes the id the element is written under.
        writers.writeClipPath(object, written.reserveId(object) + CLIP_ID_SUFFIX, written, out);
    }
}

void XObjectWriter::writeTooltipAndContent(const XComponentPtr &object, WrittenMap &written,
                                           XmlSerializer &out) const
{
    if (!object->getTooltip().isEmpty()) {
        out.startTag(TOOLTIP_ELEMENT);
        out.text(object->getTooltip());
        out.endTag();
    }
    writeContent(object, written, out);
}

void XObjectWriter::writeWithDefinitions(const XComponentPtr &element, WrittenMap &written,
                                         XmlSerializer &out) const
{
    // Definitions come ahead of the element that refers to them. The define element is written
    // even when objectToWrite answers null and it stays empty.
    out.startTag(DEFINE_ELEMENT);
    writeDefinitions(element, written, out);
    out.endTag();
    out.lineBreak();
    writeElement(element, written, out);
}

void XObjectWriter::writeElement(const XComponentPtr &element, WrittenMap &written, XmlSerializer &out) const
{
    const XComponentPtr object = objectToWrite(element);
    if (!object)
        return;
    // A repeated object becomes a bare reference, without its attributes or content.
    if (written.isWritten(object)) {
        out.startTag(USE_OBJECT_ELEMENT);
        out.attribute(QStringLiteral("src"), ReferenceText::format(written.writtenId(object)));
        out.endTag();
        return;
    }
    // The id is taken before the content is written, so that nothing inside
    // the element can be written under it.
    const QString id = written.assignId(object);
    out.startTag(elementName(*object));
    // Attributes belong to the start tag, so both attribute steps must run before the tooltip and
    // content add children.
    writeCommonAttributes(*object, id, written, out);
    writeAttributes(object, written, out);
    writeTooltipAndContent(object, written, out);
    out.endTag();
}

void XObjectWriter::writeCommonAttributes(const XComponent &object, const QString &id, WrittenMap &written,
                                          XmlSerializer &out) const
{
    out.attribute(QStringLiteral("id"), id);
    out.integerAttribute(QStringLiteral("depth"), object.getDepth());
    // Has to match the id writeDefinitions built from reserveId and the same suffix, or the
    // reference would name no clip path.
    if (object.getClip())
        out.attribute(QStringLiteral("clip-path"), ReferenceText::format(id + CLIP_ID_SUFFIX));
    const QString transform = TransformFormatter::format(object.getTransform());
    if (!transform.isEmpty())
        out.attribute(QStringLiteral("transform"), transform);
    if (object.getLineStyle() && writesLineStyle(object))
        out.attribute(QStringLiteral("line-style"),
                      ReferenceText::format(written.referenceId(object.getLineStyle())));
    const bool fill = writesFill(object);
    if (fill) {
        if (const PaintAgentPtr &paint = object.getFillPaint()) {
            out.attribute(QStringLiteral("fill"), ReferenceText::format(written.referenceId(paint)));
            // Opacity is written only beside a paint: 0.5 gives an attribute, 0.995 gives none.
            if (object.getFillOpacity() < OPAQUE_FROM)
                out.numberAttribute(QStringLiteral("fill-opacity"), object.getFillOpacity());
        } else {
            // The reader leaves the paint alone when "fill" is absent and clears it on "none", so
            // a missing paint must be spelled out.
            out.attribute(QStringLiteral("fill"), QStringLiteral("none"));
        }
    }
    if (writesStrokePaint(object) && object.getStrokePaint()) {
        out.attribute(QStringLiteral("stroke"), ReferenceText::format(written.referenceId(object.getStrokePaint())));
        if (object.getStrokeOpacity() < OPAQUE_FROM)
            out.numberAttribute(QStringLiteral("stroke-opacity"), object.getStrokeOpacity());
    } else {
        out.attribute(QStringLiteral("stroke"), QStringLiteral("none"));
    }
    if (object.hasFilterEffect())
        out.attribute(QStringLiteral("filter"), ReferenceText::format(written.referenceId(object.getFilter())));
    const bool precise = object.getStrokeControl() == XComponent::STROKE_PRECISE;
    if (!object.isAntiAliasing() || precise) {
        // Both conditions together give "antiAliasingOff;strokePrecise"; a precise stroke alone
        // gives "strokePrecise".
        QString hints = object.isAntiAliasing() ? QString() : QStringLiteral("antiAliasingOff;");
        if (precise)
            hints += QStringLiteral("strokePrecise");
        out.attribute(QStringLiteral("rendering-hints"), hints);
    }
    if (object.isLocked() || object.isLazyArea()) {
        // A locked element gives "lock;", and one that is also a lazy area gives "lock;lazyArea".
        QString flags = object.isLocked() ? QStringLiteral("lock;") : QString();
        if (object.isLazyArea())
            flags += QStringLiteral("lazyArea");
        out.attribute(QStringLiteral("edit-control"), flags);
    }
    if (object.hasBackgroundFill())
        out.attribute(QStringLiteral("background-fill"), ColorText::format(object.getBackgroundFill()));
    // "all" needs a fill that is written. An element that applies its transform to everything but
    // writes no fill falls to the second branch, and gets "pathOnly" when the older dialect option
    // is set.
    if (object.isApplyTransformAll() && fill)
        out.attribute(QStringLiteral("apply-transform"), QStringLiteral("all"));
    else if (written.hasOption(WrittenMap::OLDER_DIALECT_KEY))
        out.attribute(QStringLiteral("apply-transform"), QStringLiteral("pathOnly"));
    if (!object.getLink().isEmpty()) {
        out.attribute(QStringLiteral("link-to"), object.getLink());
        const QString target = object.getLinkTarget();
        if (!target.isEmpty())
            out.attribute(QStringLiteral("link-target"), target);
    }
    // Hidden elements stay hidden when the document is read back.
    if (!object.isVisible())
        out.attribute(QStringLiteral("visible"), QStringLiteral("false"));
}
