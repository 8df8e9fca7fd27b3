/*
 * Turns the tokens of QXmlStreamReader into events whose name, namespace, text and attributes stay
 * in members until the next event begins. readToken fetches a token and feeds in more input when
 * the reader runs short; takeToken first gives back a token that next() held back. On top of
 * these, nextToken reports comments, declarations and the like one by one, while next joins text
 * and passes over them. Input must be set before the first event is asked for, and malformed input
 * ends in a DocumentReadException with its position.
 */
#include "format/XmlPullParser.h"

#include "util/WarningCollector.h"
#include "format/DocumentReadException.h"
#include "format/ReadBudget.h"

#include <QXmlStreamEntityDeclaration>

XmlPullParser::XmlPullParser()
{
    m_reader.setNamespaceProcessing(true);
}

void XmlPullParser::setInput(const QString &text)
{
    m_reader.clear();
    // Without a source, input that ends too early is a final error instead of a request for more.
    m_source = nullptr;
    m_reader.addData(text);
}

void XmlPullParser::setInput(const QByteArray &bytes)
{
    m_reader.clear();
    m_source = nullptr;
    m_reader.addData(bytes);
}

void XmlPullParser::setInput(ChunkSource source)
{
    m_reader.clear();
    // Nothing is fetched yet; the source is called when the reader first runs out of data.
    m_source = std::move(source);
}

QXmlStreamReader::TokenType XmlPullParser::readToken()
{
    for (;;) {
        const QXmlStreamReader::TokenType token = m_reader.readNext();
        // The start of the document has no event of its own.
        if (token == QXmlStreamReader::StartDocument)
            continue;
        // QXmlStreamReader takes a document type declaration inside an
        // element; it is not well-formed there, and a fragment must not
        // bring one in under the wrapping root.
        if (token == QXmlStreamReader::DTD && m_depth > 0) {
            updatePosition();
            fail(QStringLiteral("A document type declaration is allowed only before the root element"));
        }
        if (token != QXmlStreamReader::Invalid)
            return token;
        // A premature end is the one error QXmlStreamReader recovers from once data is added. An
        // empty chunk means the source is used up: it is dropped, so that the same error on the
        // next pass is final.
        if (m_reader.error() == QXmlStreamReader::PrematureEndOfDocumentError && m_source) {
            const QByteArray chunk = m_source();
            if (chunk.isEmpty())
                m_source = nullptr;
            else
                m_reader.addData(chunk);
            continue;
        }
        updatePosition();
        fail(m_reader.errorString());
    }
}

QXmlStreamReader::TokenType XmlPullParser::takeToken()
{
    // The reader has not moved since the token was held back, so its type, name and attributes can
    // still be read from it.
    if (m_tokenPending) {
        m_tokenPending = false;
        return m_reader.tokenType();
    }
    return readToken();
}

void XmlPullParser::beginEvent()
{
    // The depth drops when the event after an end tag begins, not at the end tag itself. A root
    // element is thus at depth 1 for both its tags, and readElementText relies on the two being
    // equal.
    if (m_endTagPending) {
        --m_depth;
        m_endTagPending = false;
    }
    m_name.clear();
    m_namespace.clear();
    m_text.clear();
    m_attributes.clear();
}

void XmlPullParser::updatePosition()
{
    // fail() puts these into its message, so they must be refreshed before it is called.
    m_line = m_reader.lineNumber();
    m_column = m_reader.columnNumber();
}

XmlPullParser::EventType XmlPullParser::reportStartTag()
{
    beginEvent();
    updatePosition();
    // Tested after beginEvent, which settles a pending end tag; otherwise a sibling would count as
    // one level too deep. With a limit of 2, the third open element throws, before it is charged
    // to the budget.
    if (m_depth >= m_maxDepth)
        fail(QStringLiteral("Elements are nested more than %1 levels deep").arg(m_maxDepth));
    if (m_budget)
        m_budget->addElements(1);
    ++m_depth;
    m_name = m_reader.name().toString();
    m_namespace = m_reader.namespaceUri().toString();
    m_attributes = m_reader.attributes();
    return m_event = START_TAG;
}

XmlPullParser::EventType XmlPullParser::reportEndTag()
{
    beginEvent();
    updatePosition();
    m_name = m_reader.name().toString();
    m_namespace = m_reader.namespaceUri().toString();
    // Leaves the lowering of the depth to the next beginEvent.
    m_endTagPending = true;
    return m_event = END_TAG;
}

void XmlPullParser::noteEntityDeclarations()
{
    const QXmlStreamEntityDeclarations declarations = m_reader.entityDeclarations();
    for (const QXmlStreamEntityDeclaration &declaration : declarations) {
        // Entities with a system or public id lie outside the document and are not loaded by the
        // reader. Their names are kept so that a reference to one is not reported as undeclared.
        if (!declaration.systemId().isEmpty() || !declaration.publicId().isEmpty())
            m_externalEntities.insert(declaration.name().toString());
    }
}

void XmlPullParser::entityReference()
{
    const QString name = m_reader.name().toString();
    // The reference adds no text in either case; this decides just whether a warning is given,
    // which also needs a collector.
    if (m_externalEntities.contains(name) || !m_reporter)
        return;
    m_reporter->warn(QStringLiteral("The entity \"&%1;\" at line %2 is not declared and is left out.")
                         .arg(name)
                         .arg(m_reader.lineNumber()));
}

XmlPullParser::EventType XmlPullParser::nextToken()
{
    const QXmlStreamReader::TokenType token = takeToken();
    // Tags leave here because their report methods begin the event themselves; the other tokens
    // share the steps below.
    switch (token) {
    case QXmlStreamReader::StartElement:
        return reportStartTag();
    case QXmlStreamReader::EndElement:
        return reportEndTag();
    default:
        break;
    }
    beginEvent();
    updatePosition();
    switch (token) {
    case QXmlStreamReader::EndDocument:
        return m_event = END_DOCUMENT;
    case QXmlStreamReader::Characters:
        m_text = m_reader.text().toString();
        return m_event = TEXT;
    case QXmlStreamReader::Comment:
        m_text = m_reader.text().toString();
        return m_event = COMMENT;
    case QXmlStreamReader::DTD:
        noteEntityDeclarations();
        m_text = m_reader.text().toString();
        return m_event = DOCDECL;
    case QXmlStreamReader::EntityReference:
        entityReference();
        m_name = m_reader.name().toString();
        return m_event = ENTITY_REF;
    case QXmlStreamReader::ProcessingInstruction: {
        m_text = m_reader.processingInstructionTarget().toString();
        const QStringView data = m_reader.processingInstructionData();
        // Target and data are joined by one blank: <?a b?> gives "a b", and <?a?> gives "a".
        if (!data.isEmpty())
            m_text += u' ' + data.toString();
        return m_event = PROCESSING_INSTRUCTION;
    }
    default:
        // No other token reaches here (the start of the document is passed
        // over, errors throw); report it as an empty comment.
        return m_event = COMMENT;
    }
}

// Joins the text around comments, processing instructions and entity references into one event:
// a<!-- x -->b gives a single TEXT "ab". The text is gathered in a local because beginEvent clears
// the member.
XmlPullParser::EventType XmlPullParser::next()
{
    QString text;
    bool haveText = false;
    for (;;) {
        const QXmlStreamReader::TokenType token = takeToken();
        switch (token) {
        case QXmlStreamReader::Characters:
            text += m_reader.text();
            haveText = true;
            continue;
        case QXmlStreamReader::EntityReference:
            entityReference();
            continue;
        case QXmlStreamReader::DTD:
            noteEntityDeclarations();
            continue;
        case QXmlStreamReader::Comment:
        case QXmlStreamReader::ProcessingInstruction:
            continue;
        default:
            break;
        }
        if (haveText) {
            // The tag (or the end) that ended the text is reported next.
            m_tokenPending = true;
            // Also lowers the depth when the text follows an end tag. The position is not
            // refreshed, since the reader already stands on the token after the text.
            beginEvent();
            m_text = text;
            return m_event = TEXT;
        }
        switch (token) {
        case QXmlStreamReader::StartElement:
            return reportStartTag();
        case QXmlStreamReader::EndElement:
            return reportEndTag();
        // The end of the document is the one token left here, as errors have thrown in readToken.
        default:
            beginEvent();
            updatePosition();
            return m_event = END_DOCUMENT;
        }
    }
}

QString XmlPullParser::getAttributeName(int index) const
{
    // An index out of range gives a null string and does not throw.
    if (index < 0 || index >= m_attributes.size())
        return QString();
    return m_attributes.at(index).name().toString();
}

QString XmlPullParser::getAttributeNamespace(int index) const
{
    if (index < 0 || index >= m_attributes.size())
        return QString();
    return m_attributes.at(index).namespaceUri().toString();
}

QString XmlPullParser::getAttributeValue(int index) const
{
    if (index < 0 || index >= m_attributes.size())
        return QString();
    return m_attributes.at(index).value().toString();
}

QString XmlPullParser::getAttributeValue(const QString &localName) const
{
    // Compares local names whatever the namespace; the first match in document order wins.
    for (const QXmlStreamAttribute &attribute : m_attributes) {
        if (attribute.name() == localName)
            return attribute.value().toString();
    }
    return QString();
}

QString XmlPullParser::readElementText()
{
    // To be called on a start tag. Name and depth are copied because next() overwrites them.
    const QString name = m_name;
    const int depth = m_depth;
    QString text;
    for (;;) {
        const EventType event = next();
        if (event == END_DOCUMENT)
            return text;
        // Text of nested elements is included: <a>x<b>y</b>z</a> gives "xyz". The depth keeps an
        // inner element of the same name from ending the loop. The parser is left on the matching
        // end tag.
        if (event == TEXT)
            text += m_text;
        else if (event == END_TAG && m_depth == depth && m_name == name)
            return text;
    }
}

void XmlPullParser::fail(const QString &message) const
{
    // Does not return, so callers go on only when their check has passed. The position is the one
    // last noted by updatePosition.
    throw DocumentReadException(
        QStringLiteral("%1 (line %2, column %3)").arg(message).arg(m_line).arg(m_column));
}
