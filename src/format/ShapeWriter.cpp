/*
 * Writes a shape by taking its element name and attributes from ShapeOutlineForm and its content
 * from MarkerWriter. Name and attributes are asked for in separate calls but derive from the same
 * origin, so the shape must not change in between.
 */
#include "format/ShapeWriter.h"

#include "format/MarkerWriter.h"
#include "format/ShapeOutlineForm.h"
#include "format/XmlSerializer.h"
#include "xcomponent/XComponent.h"

const ShapeWriter &ShapeWriter::getInstance()
{
    static const ShapeWriter instance;
    return instance;
}

void ShapeWriter::writeContent(const XComponentPtr &object, WrittenMap &written, XmlSerializer &out) const
{
    if (object)
        MarkerWriter::writeAppendMarkers(*object, written, out);
}

void ShapeWriter::writeAttributes(const XComponentPtr &object, WrittenMap &written, XmlSerializer &out) const
{
    Q_UNUSED(written);
    // The object must not be null here, unlike in writeContent.
    const ShapeOutlineForm form = ShapeOutlineForm::of(*object);
    for (const ShapeOutlineForm::Attribute &attribute : form.attributes())
        out.attribute(attribute.first, attribute.second);
}

QString ShapeWriter::elementName(const XComponent &object) const
{
    return ShapeOutlineForm::elementNameOf(object);
}
