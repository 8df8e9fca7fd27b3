#pragma once

#include <QString>
#include <QXmlStreamWriter>

class QIODevice;

// The writer's XML output: elements, attributes in the order they are
// written, text and line breaks, over a device or a text. Numbers are
// written in the format's number text (floats as floats).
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
    // or indentation of its own (the default).
    void setIndentation(int spaces);

    void startDocument();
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

    bool hasError() const { return m_stream.hasError(); }
    // The stream for what this class does not offer.
    QXmlStreamWriter &stream() { return m_stream; }

    // The decimal text of a whole number.
    static QString integerText(qint64 value);

private:
    QXmlStreamWriter m_stream;
};
