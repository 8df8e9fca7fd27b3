/*
 * Turns what the SVG writers produce into plain strings that a test can search or compare. A
 * caller passes a function to attributesOf or fragment, which opens a root element, lets the
 * function write into it and returns the finished text. writePage fits inside such a function: it
 * sends one WrittenMap first through the definitions of the elements and then through the elements
 * themselves.
 */
#include "SvgValuesSupport.h"

#include "export/SvgAttributeWriter.h"
#include "export/SvgPaintWriter.h"
#include "format/DocumentNamespaces.h"
#include "format/WrittenMap.h"
#include "format/XmlSerializer.h"
#include "util/ShapeBuilder.h"

namespace svgvalues {

void RectOutput::writeElement(const XComponentPtr &element, WrittenMap &written, XmlSerializer &out) const
{
    // An element of another class than XShape still gets its "rect" with an id, only without
    // position and paint.
    const auto *shape = dynamic_cast<const XShape *>(element.get());
    out.startTag(QStringLiteral("rect"));
    out.attribute(QStringLiteral("id"), written.assignId(element));
    if (shape) {
        SvgAttributeWriter::writeRect(2, shape->getShapeOrigin(), out);
        SvgAttributeWriter::writePaint(true, 1.0f, shape->getFillPaint(), QStringLiteral("fill-opacity"),
                                       QStringLiteral("fill"), written, out);
    }
    out.endTag();
}

void RectOutput::writeDefs(const XComponentPtr &element, WrittenMap &written, XmlSerializer &out) const
{
    if (element)
        SvgPaintWriter::writeDefinition(element->getFillPaint(), *this, written, out);
}

void writePage(const XComponentList &elements, WrittenMap &written, XmlSerializer &out)
{
    const RectOutput output;
    out.startTag(QStringLiteral("defs"));
    for (const XComponentPtr &element : elements)
        output.writeDefs(element, written, out);
    out.endTag();
    for (const XComponentPtr &element : elements)
        output.writeElement(element, written, out);
}

QString attributesOf(const std::function<void(XmlSerializer &)> &write)
{
    QString text;
    {
        // The inner block destroys the serializer before text is read, so nothing writes to the
        // string any more.
        XmlSerializer out(&text);
        out.startTag(QStringLiteral("e"));
        write(out);
        out.endTag();
        out.endDocument();
    }
    return text.trimmed();
}

QString fragment(const std::function<void(XmlSerializer &)> &write)
{
    QString text;
    {
        XmlSerializer out(&text);
        out.startTag(QStringLiteral("svg"));
        // This must come before write, since a namespace declaration belongs to the start tag,
        // which the first content closes.
        out.namespaceDeclaration(DocumentNamespaces::XLINK, QStringLiteral("xlink"));
        write(out);
        out.endTag();
        out.endDocument();
    }
    return text.trimmed();
}

int occurrences(const QString &text, const QString &needle)
{
    // Overlapping matches count too: "aa" is found twice in "aaa".
    return int(text.count(needle));
}

std::shared_ptr<XShape> filledRect(float x, float y, float w, float h, const PaintAgentPtr &fill)
{
    auto shape = std::make_shared<XShape>();
    shape->setShape(ShapeBuilder::rectangle(x, y, w, h), ShapeOrigin::rectangle(x, y, w, h));
    shape->setFillPaint(fill);
    shape->setStrokePaint(nullptr);
    return shape;
}

} // namespace svgvalues
