#pragma once

#include <QByteArray>
#include <QSet>
#include <QString>
#include <QXmlStreamAttributes>
#include <QXmlStreamReader>

#include <functional>

class ReadBudget;
class WarningCollector;

// A pull parser over QXmlStreamReader with the two steps the handlers are
// written for:
// - nextToken(), for the top level of a document, reports every token
//   (comments, processing instructions and the document type too);
// - next(), for the content of an element, reports start tags, end tags,
//   text and the end of the document only: comments and processing
//   instructions are passed over, and adjacent text, character-data sections
//   and entity text are merged into one text event.
//
// Names of elements and attributes are local names, whatever their
// namespace ("xlink:href" is "href"); attributes come in document order. The
// depth is that of the element a start or end tag belongs to (the root is
// 1), and 0 outside the root.
//
// External entities and DTDs are never loaded (they read as empty text); an
// undeclared entity is reported once as a warning and left out. Malformed
// XML, an element nested deeper than the limit and an element beyond the
// read's element budget end the read with a DocumentReadException whose
// message is the reason (with the line and column).
class XmlPullParser
{
public:
    enum EventType {
        START_DOCUMENT,
        END_DOCUMENT,
        START_TAG,
        END_TAG,
        TEXT,
        ENTITY_REF,
        PROCESSING_INSTRUCTION,
        COMMENT,
        DOCDECL,
    };

    // Gives the next bytes of the input, an empty array at its end; may
    // throw a DocumentReadException (a bound of the input was reached).
    using ChunkSource = std::function<QByteArray()>;

    XmlPullParser();
    XmlPullParser(const XmlPullParser &) = delete;
    XmlPullParser &operator=(const XmlPullParser &) = delete;

    // The input: the whole document as text, all its bytes, or its bytes in
    // chunks. Bytes are decoded by their byte-order mark, else by the
    // encoding the XML declaration names, else as UTF-8.
    void setInput(const QString &text);
    void setInput(const QByteArray &bytes);
    void setInput(ChunkSource source);

    // Where undeclared entities are reported (nowhere when null).
    void setReporter(WarningCollector *reporter) { m_reporter = reporter; }
    // The budget each start tag is counted against (none when null), and
    // the deepest nesting allowed.
    void setBudget(ReadBudget *budget) { m_budget = budget; }
    void setMaxDepth(int maxDepth) { m_maxDepth = maxDepth; }

    EventType nextToken();
    EventType next();

    EventType getEventType() const { return m_event; }
    int getDepth() const { return m_depth; }
    // The local name of the element at a start or end tag.
    const QString &getName() const { return m_name; }
    const QString &getNamespace() const { return m_namespace; }
    // The text of a text event, a comment or a document type; for a
    // processing instruction its target, a blank and its data.
    const QString &getText() const { return m_text; }
    // Where the reader stands (1-based line, 0-based column).
    qint64 getLineNumber() const { return m_line; }
    qint64 getColumnNumber() const { return m_column; }

    // Attributes of the current start tag, in document order.
    int getAttributeCount() const { return int(m_attributes.size()); }
    QString getAttributeName(int index) const;
    QString getAttributeNamespace(int index) const;
    QString getAttributeValue(int index) const;
    // The value of the first attribute with that local name, or a null text.
    QString getAttributeValue(const QString &localName) const;

    // Reads on from a start tag up to its end tag and answers all text
    // inside it (text and character data, also that of nested elements).
    QString readElementText();

private:
    QXmlStreamReader::TokenType takeToken();
    QXmlStreamReader::TokenType readToken();
    void beginEvent();
    EventType reportStartTag();
    EventType reportEndTag();
    void noteEntityDeclarations();
    void entityReference();
    void updatePosition();
    [[noreturn]] void fail(const QString &message) const;

    QXmlStreamReader m_reader;
    ChunkSource m_source;
    WarningCollector *m_reporter = nullptr;
    ReadBudget *m_budget = nullptr;
    int m_maxDepth = 256;

    EventType m_event = START_DOCUMENT;
    int m_depth = 0;
    bool m_endTagPending = false;
    // The reader stands on a token that has not been reported yet.
    bool m_tokenPending = false;
    QString m_name;
    QString m_namespace;
    QString m_text;
    QXmlStreamAttributes m_attributes;
    qint64 m_line = 1;
    qint64 m_column = 0;
    // Entities declared with a system or public identifier: they read as
    // empty text without a warning.
    QSet<QString> m_externalEntities;
};
