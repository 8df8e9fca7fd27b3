#include "format/XmlSerializer.h"

#include "util/NumberText.h"

#include <charconv>

XmlSerializer::XmlSerializer(QIODevice *device) : m_stream(device) {}

XmlSerializer::XmlSerializer(QString *text) : m_stream(text) {}

void XmlSerializer::setIndentation(int spaces)
{
    m_stream.setAutoFormatting(spaces > 0);
    if (spaces > 0)
        m_stream.setAutoFormattingIndent(spaces);
}

void XmlSerializer::startDocument()
{
    m_stream.writeStartDocument();
}

void XmlSerializer::endDocument()
{
    m_stream.writeEndDocument();
}

void XmlSerializer::namespaceDeclaration(const QString &namespaceUri, const QString &prefix)
{
    m_stream.writeNamespace(namespaceUri, prefix);
}

void XmlSerializer::defaultNamespace(const QString &namespaceUri)
{
    m_stream.writeDefaultNamespace(namespaceUri);
}

void XmlSerializer::startTag(const QString &name)
{
    m_stream.writeStartElement(name);
}

void XmlSerializer::startTag(const QString &namespaceUri, const QString &name)
{
    m_stream.writeStartElement(namespaceUri, name);
}

void XmlSerializer::endTag()
{
    m_stream.writeEndElement();
}

void XmlSerializer::attribute(const QString &name, const QString &value)
{
    m_stream.writeAttribute(name, value);
}

void XmlSerializer::attribute(const QString &namespaceUri, const QString &name, const QString &value)
{
    m_stream.writeAttribute(namespaceUri, name, value);
}

void XmlSerializer::numberAttribute(const QString &name, float value)
{
    m_stream.writeAttribute(name, NumberText::toString(value));
}

void XmlSerializer::numberAttribute(const QString &name, double value)
{
    m_stream.writeAttribute(name, NumberText::toString(value));
}

void XmlSerializer::integerAttribute(const QString &name, qint64 value)
{
    m_stream.writeAttribute(name, integerText(value));
}

void XmlSerializer::text(const QString &text)
{
    m_stream.writeCharacters(text);
}

void XmlSerializer::lineBreak()
{
    m_stream.writeCharacters(QStringLiteral("\n"));
}

QString XmlSerializer::integerText(qint64 value)
{
    char buffer[24];
    const std::to_chars_result result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return QString::fromLatin1(buffer, result.ptr - buffer);
}
