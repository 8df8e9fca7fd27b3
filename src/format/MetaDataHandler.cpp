/*
 * Collects the document's metadata by walking the parser's events until the element closes. Titles
 * and abstracts go straight into the metadata object, while authors gather in a list that is set
 * after the loop. The finished value is both stored in the context and returned.
 */
#include "format/MetaDataHandler.h"

#include "format/ReadContext.h"
#include "format/StructureKeys.h"
#include "format/XmlPullParser.h"
#include "page/PresentationMetaData.h"

namespace {

// The element's text; an empty element gives an empty text, not none.
QString textOf(XmlPullParser &parser)
{
    const QString text = parser.readElementText();
    return text.isNull() ? QStringLiteral("") : text;
}

} // namespace

ReadValue MetaDataHandler::handle(ReadContext &context, XmlPullParser &parser) const
{
    auto metaData = std::make_shared<PresentationMetaData>();
    QList<PresentationMetaData::Author> authors;
    const QString name = parser.getName();
    // Name and depth together identify the closing tag, so a nested element of the same name does
    // not end the loop early.
    const int depth = parser.getDepth();
    for (;;) {
        const XmlPullParser::EventType event = parser.next();
        // A document that ends early still yields what was gathered so far.
        if (event == XmlPullParser::END_DOCUMENT)
            break;
        if (event == XmlPullParser::END_TAG && parser.getDepth() == depth && parser.getName() == name)
            break;
        if (event != XmlPullParser::START_TAG)
            continue;
        // Other start tags, such as the list around the authors, are passed over without being
        // skipped, so their children are still seen here.
        const QString child = parser.getName();
        if (child == u"document-title") {
            metaData->setTitle(textOf(parser));
        } else if (child == u"document-abstract") {
            metaData->setAbstractText(textOf(parser));
        } else if (child == u"author") {
            PresentationMetaData::Author author;
            author.name = parser.getAttributeValue(QStringLiteral("author-name"));
            author.title = parser.getAttributeValue(QStringLiteral("author-title"));
            author.organization = parser.getAttributeValue(QStringLiteral("organization"));
            if (!author.name.isEmpty())
                authors.append(author);
        }
    }
    metaData->setAuthors(authors);
    const ReadValue result = ReadValue::of(metaData);
    context.insert(StructureKeys::METADATA_KEY, result);
    return result;
}
