#pragma once

#include <QString>
#include <QXmlStreamWriter>

class QIODevice;

// The writer's XML output: elements, attributes in the order they are
// written, text, comments, CDATA sections and line breaks, over a device or
// a text. Numbers are written in the format's number text (floats as
// floats).
class XmlSerializer
{
public:
    // Writes UTF-8 to device (which must stay open while writing); the
    // stream writes through to the device as it goes.
    explicit XmlSerializer(QIODevice *device);
    // Appends to text.
    explicit XmlSerializer(QString *text);
    XmlSerializer(const XmlSerializer &) = delete;
    XmlSerializer &operator=(const XmlSerializer &) = delete;

    // Indentation by that many blanks per level; 0 writes no line breaks
    // or indentation of its own (the default). May change at any point of
    // the document: what follows is indented the new way.
    void setIndentation(int spaces);
    // The blanks per level now in force; 0 when not indenting.
    int indentation() const;
    // The elements started and not yet ended.
    int depth() const { return m_depth; }

    // The XML declaration: version 1.0 and, over a device, the encoding
    // UTF-8.
    void startDocument();
    // The XML declaration naming the encoding, over a device and a text
    // alike (bytes written to a device are UTF-8 whatever it says).
    void startDocument(const QString &encoding);
    void endDocument();
    void namespaceDeclaration(const QString &namespaceUri, const QString &prefix);
    void defaultNamespace(const QString &namespaceUri);

    void startTag(const QString &name);
    void startTag(const QString &namespaceUri, const QString &name);
    // Ends the innermost open element (as "<name/>" when it has no content).
    void endTag();

    void attribute(const QString &name, const QString &value);
    void attribute(const QString &namespaceUri, const QString &name, const QString &value);
    void numberAttribute(const QString &name, float value);
    void numberAttribute(const QString &name, double value);
    void integerAttribute(const QString &name, qint64 value);

    void text(const QString &text);
    void lineBreak();
    // "<!--text-->"; a text that would end the comment early ("--") has
    // blanks put between its dashes.
    void comment(const QString &text);
    // "<![CDATA[text]]>" ("]]>" in the text is split over two sections).
    void cdata(const QString &text);
    // text as it stands, unescaped, into the same output: a start tag still
    // open is closed first. For script texts that are already markup.
    void raw(const QString &text);
    // Closes a start tag still open and flushes a file device, so that what
    // was written so far is in the file.
    void flush();

    // True once writing failed: the device refused bytes or a write broke
    // the document's structure.
    bool hasError() const { return m_stream.hasError() || m_rawError; }
    // The stream for what this class does not offer.
    QXmlStreamWriter &stream() { return m_stream; }

    // The decimal text of a whole number.
    static QString integerText(qint64 value);

private:
    QXmlStreamWriter m_stream;
    // The output the stream writes to, for raw texts (one of them is null).
    QIODevice *m_device = nullptr;
    QString *m_text = nullptr;
    bool m_rawError = false;
    int m_depth = 0;
};
