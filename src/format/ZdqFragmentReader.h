#pragma once

#include "fileIO/WarningCollector.h"
#include "format/DocumentReader.h"
#include "format/XmlPullParser.h"
#include "xcomponent/XComponentPtr.h"

#include <QString>

class ElementRegistry;
class WarningCollector;

// Reads a piece of zdq text that is not a whole document (elements from the
// clipboard, the text of the object XML editor) into the elements it
// describes. A text that does not start with "<?xml" is wrapped in an XML
// declaration and a zdq root that declares the namespaces the program
// writes; the text is read with an empty context (no document base) under
// the same rules as a document.
class ZdqFragmentReader
{
public:
    ZdqFragmentReader() = delete;

    // The text the reader parses for fragment.
    static QString wrap(const QString &fragment);

    // The elements of the current page of the presentation (of type Deck,
    // which needs getPages() and getCurrentPage()) that fragment gives; an
    // empty list when there are none or the text cannot be read (then
    // *reason says why).
    template <typename Deck>
    static XComponentList readFragmentAs(const QString &fragment, const ElementRegistry &registry,
                                         QString *reason = nullptr,
                                         WarningCollector *reporter = nullptr)
    {
        ReadContext context(registry, reporter);
        const std::shared_ptr<Deck> deck =
            DocumentReader::guarded<Deck>(reason, [&] {
                context.reporter().clear();
                XmlPullParser parser;
                parser.setReporter(&context.reporter());
                parser.setBudget(&context.budget());
                parser.setMaxDepth(context.limits().maxDepth);
                parser.setInput(wrap(fragment));
                return DocumentReader::takeDeck<Deck>(DocumentReader::parseDocument(context, parser));
            });
        if (!deck)
            return {};
        const auto page = deck->getCurrentPage();
        if (!page)
            return {};
        return page->getElements();
    }
};
