/*
 * Parses document text into a model, from which the second helper takes the first page's elements.
 */
#include "DocumentTextRead.h"

#include "format/DocumentReader.h"
#include "format/XmlPullParser.h"
#include "page/SlideModel.h"

PresentationModelPtr readDocumentText(ReadContext &context, const QString &xml, QString *reason)
{
    // Set-up and parsing both run inside the guard, so a failure in either ends in the reason.
    return DocumentReader::guarded(reason, [&] {
        XmlPullParser parser;
        DocumentReader::prepareParser(context, parser);
        parser.setInput(xml);
        return DocumentReader::parseDocument(context, parser);
    });
}

XComponentList readFirstPageElements(ReadContext &context, const QString &xml, QString *reason)
{
    const PresentationModelPtr presentation = readDocumentText(context, xml, reason);
    // first() needs a page to exist.
    if (!presentation || presentation->getPages().isEmpty())
        return {};
    return presentation->getPages().first()->getElements();
}
