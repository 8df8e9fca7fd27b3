/*
 * Parses the fragment with QXmlStreamReader and replays its events into a serializer that indents.
 * A wrapping root lets several top-level elements parse as one document and declares the prefixes;
 * a depth count keeps that root out of the result. Failures of reading and of writing are both
 * gathered in the reader's error state, which decides the result at the end.
 */
#include "format/XmlIndenter.h"

#include "format/DocumentNamespaces.h"
#include "format/XmlSerializer.h"

#include <QXmlStreamReader>

namespace {

// The root the fragment is read inside; it is not written out.
QString wrapped(const QString &fragment)
{
    // The fragment is appended after the placeholders are filled, so a "%1" inside it stays as it
    // is.
    return QStringLiteral("<indent xmlns=\"%1\" xmlns:xlink=\"%2\" xmlns:a=\"%3\" xmlns:zdq=\"%4\">")
               .arg(DocumentNamespaces::SVG, DocumentNamespaces::XLINK, DocumentNamespaces::EXTENSIONS,
                    DocumentNamespaces::ZDQ)
           + fragment + QStringLiteral("</indent>");
}

void copyStartElement(const QXmlStreamReader &in, XmlSerializer &out)
{
    out.startTag(in.qualifiedName().toString());
    // With namespace processing on, the reader does not list declarations among the attributes, so
    // they are copied separately or they would be lost.
    for (const QXmlStreamNamespaceDeclaration &declaration : in.namespaceDeclarations()) {
        const QString name = declaration.prefix().isEmpty()
                                 ? QStringLiteral("xmlns")
                                 : QStringLiteral("xmlns:") + declaration.prefix().toString();
        out.attribute(name, declaration.namespaceUri().toString());
    }
    for (const QXmlStreamAttribute &attribute : in.attributes())
        out.attribute(attribute.qualifiedName().toString(), attribute.value().toString());
}

} // namespace

std::optional<QString> XmlIndenter::indent(const QString &fragment, QString *error)
{
    QXmlStreamReader in(wrapped(fragment));
    in.setNamespaceProcessing(true);
    QString text;
    {
        XmlSerializer out(&text);
        out.setIndentation(2);
        int depth = 0;
        while (!in.atEnd()) {
            switch (in.readNext()) {
            case QXmlStreamReader::StartElement:
                // The wrapping root arrives at depth 0 and is not copied. For <a><b/></a> the root
                // is met at 0, a at 1 and b at 2.
                if (depth++ > 0)
                    copyStartElement(in, out);
                break;
            case QXmlStreamReader::EndElement:
                // The mirror of the start test: the root's end brings the depth to 0 and writes
                // nothing, so start and end tags stay paired.
                if (--depth > 0)
                    out.endTag();
                break;
            case QXmlStreamReader::Characters:
                // CDATA is kept even when it holds only blanks; other blank text is dropped, and
                // text with any visible character is copied with its blanks.
                if (in.isCDATA())
                    out.cdata(in.text().toString());
                else if (!in.isWhitespace() && depth > 0)
                    out.text(in.text().toString());
                break;
            case QXmlStreamReader::Comment:
                out.comment(in.text().toString());
                break;
            case QXmlStreamReader::DTD:
            case QXmlStreamReader::EntityReference:
                // Raising an error makes atEnd() true, which ends the loop.
                in.raiseError(QStringLiteral("Document type declarations and entities are not supported."));
                break;
            default:
                break;
            }
        }
        out.flush();
        // An error the reader already has is kept, since it is the earlier cause.
        if (!in.hasError() && out.hasError())
            in.raiseError(QStringLiteral("The indented text could not be written."));
    }
    if (in.hasError()) {
        // The wrapping root adds no line break, so the line number fits the fragment as given.
        if (error != nullptr)
            *error = QStringLiteral("%1 (line %2)").arg(in.errorString()).arg(in.lineNumber());
        return std::nullopt;
    }
    // The writer starts its first element on a line of its own.
    qsizetype start = 0;
    while (start < text.size() && text.at(start).isSpace())
        ++start;
    return text.mid(start);
}
