/*
 * Writes XML through a QXmlStreamWriter, over a device or a string, and keeps its own count of
 * open elements beside it. String values pass through XmlText::withoutForbidden first, while
 * element and attribute names go to the stream as given. Raw text goes round the stream to the
 * same output, so raw() first makes the stream finish a start tag it still holds open. Failures of
 * those direct writes are kept in m_rawError, apart from the stream's own error state.
 */
#include "format/XmlSerializer.h"

#include "format/XmlText.h"
#include "util/NumberText.h"

#include <QFileDevice>

#include <algorithm>
#include <charconv>

XmlSerializer::XmlSerializer(QIODevice *device) : m_stream(device), m_device(device) {}

XmlSerializer::XmlSerializer(QString *text) : m_stream(text), m_text(text) {}

void XmlSerializer::setIndentation(int spaces)
{
    m_stream.setAutoFormatting(spaces > 0);
    if (spaces > 0)
        m_stream.setAutoFormattingIndent(spaces);
}

int XmlSerializer::indentation() const
{
    // Qt takes a negative indent as tabs, which a caller can set through stream(); it is answered
    // as 0 here.
    return m_stream.autoFormatting() ? std::max(m_stream.autoFormattingIndent(), 0) : 0;
}

void XmlSerializer::startDocument()
{
    m_stream.writeStartDocument();
}

void XmlSerializer::startDocument(const QString &encoding)
{
    if (m_device) {
        m_stream.writeStartDocument();
        return;
    }
    // raw() escapes nothing, so the name is escaped here; a quote in it would otherwise end the
    // value early.
    raw(QStringLiteral("<?xml version=\"1.0\" encoding=\"") + XmlText::withoutForbidden(encoding).toHtmlEscaped()
        + QStringLiteral("\"?>"));
}

void XmlSerializer::endDocument()
{
    // The stream closes all elements still open, so the count drops to 0 at once.
    m_stream.writeEndDocument();
    m_depth = 0;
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
    ++m_depth;
}

void XmlSerializer::startTag(const QString &namespaceUri, const QString &name)
{
    m_stream.writeStartElement(namespaceUri, name);
    ++m_depth;
}

void XmlSerializer::endTag()
{
    m_stream.writeEndElement();
    if (m_depth > 0)
        --m_depth;
}

// Characters XML does not allow are left out of texts and attribute values:
// the stream would drop them and mark itself failed.
void XmlSerializer::attribute(const QString &name, const QString &value)
{
    m_stream.writeAttribute(name, XmlText::withoutForbidden(value));
}

void XmlSerializer::attribute(const QString &namespaceUri, const QString &name, const QString &value)
{
    m_stream.writeAttribute(namespaceUri, name, XmlText::withoutForbidden(value));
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
    m_stream.writeCharacters(XmlText::withoutForbidden(text));
}

void XmlSerializer::lineBreak()
{
    m_stream.writeCharacters(QStringLiteral("\n"));
}

void XmlSerializer::comment(const QString &text)
{
    // One pass is not enough for a run of dashes: "---" becomes "- --", then "- - -", and the
    // blank added at the end gives "- - - ".
    QString safe = XmlText::withoutForbidden(text);
    // "--" may not stand in a comment, nor "-" at its end.
    while (safe.contains(QStringLiteral("--")))
        safe.replace(QStringLiteral("--"), QStringLiteral("- -"));
    if (safe.endsWith(u'-'))
        safe += u' ';
    m_stream.writeComment(safe);
}

void XmlSerializer::cdata(const QString &text)
{
    m_stream.writeCDATA(XmlText::withoutForbidden(text));
}

void XmlSerializer::raw(const QString &text)
{
    // Writing no characters closes a pending start tag ("<g a=\"1\">").
    m_stream.writeCharacters(QString());
    if (m_text) {
        m_text->append(text);
    } else if (m_device) {
        const QByteArray bytes = text.toUtf8();
        // A short count and -1 both differ from the size, so a partial write is a failure too.
        if (m_device->write(bytes) != bytes.size())
            m_rawError = true;
    }
}

void XmlSerializer::flush()
{
    m_stream.writeCharacters(QString());
    // The cast gives null for a text output and for devices that are not files.
    if (auto *file = qobject_cast<QFileDevice *>(m_device)) {
        if (!file->flush())
            m_rawError = true;
    }
}

QString XmlSerializer::integerText(qint64 value)
{
    // The longest value, -9223372036854775808, has 20 characters, so the buffer always suffices.
    // to_chars writes no terminator, hence the explicit length below.
    char buffer[24];
    const std::to_chars_result result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return QString::fromLatin1(buffer, result.ptr - buffer);
}
