/*
 * Refuses to write an element: each override hands its object to fail, which throws before the
 * written map or the serializer is touched.
 */
#include "format/UnknownKindWriter.h"

#include "format/DocumentWriteException.h"
#include "xcomponent/XComponent.h"

void UnknownKindWriter::fail(const XComponent *object)
{
    // A null object is allowed here and is named "(none)" in the message.
    const QString kind = object ? object->getTypeName() : QStringLiteral("(none)");
    throw DocumentWriteException(
        QStringLiteral("Elements of the kind \"%1\" cannot be written to a document.").arg(kind));
}

void UnknownKindWriter::writeContent(const XComponentPtr &object, WrittenMap &, XmlSerializer &) const
{
    fail(object.get());
}

void UnknownKindWriter::writeAttributes(const XComponentPtr &object, WrittenMap &, XmlSerializer &) const
{
    fail(object.get());
}

void UnknownKindWriter::writeDefinitions(const XComponentPtr &object, WrittenMap &, XmlSerializer &) const
{
    fail(object.get());
}

QString UnknownKindWriter::elementName(const XComponent &object) const
{
    // No return value is needed, because fail is declared never to return.
    fail(&object);
}

void UnknownKindWriter::writeElement(const XComponentPtr &object, WrittenMap &, XmlSerializer &) const
{
    fail(object.get());
}
