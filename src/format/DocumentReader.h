#pragma once

#include "format/DocumentReadException.h"
#include "format/PlaceholderReplacer.h"
#include "format/ReadContext.h"
#include "format/ReadValue.h"

#include <QString>

#include <memory>
#include <new>

class XmlPullParser;

// Reads a zdq or SVG document, plain or gzip-compressed, into the
// presentation its root handler builds. Each read owns its context; the
// reader keeps nothing between reads, so reads may run on several threads
// at once (each with its own warning collector where the warnings matter).
//
// Every entry point answers the presentation, or null together with a
// reason a user can read: the parser's message with line and column, the
// bound that was reached, the input that could not be opened. Warnings that
// do not stop the read go to the read's collector, which each read clears
// first.
class DocumentReader
{
public:
    enum class Compression { None, Gzip };

    DocumentReader() = delete;

    // The parse loop: each top-level start tag to the root handler of its
    // name (else the element handler of its name; neither fails the read),
    // an "xml-stylesheet" instruction to the style-sheet reader, every other
    // token passed over; then the delayed objects resolved from the last to
    // the first. Answers what the root handler stored under
    // ReadContext::RESULT_PRESENTATION_KEY (nothing when none did). Throws a
    // DocumentReadException (or the exception a handler raised) on failure.
    static ReadValue parseDocument(ReadContext &context, XmlPullParser &parser);

    // Opens name (see DocumentName) and parses it: clears the context's
    // warning collector, stores the document base under
    // ReadContext::DOCUMENT_BASE_KEY, refuses network names, reads a file
    // (with Gzip: a gzip file inflated within the read's limit, any other
    // file as it is). Throws as parseDocument does.
    static ReadValue readDocument(ReadContext &context, const QString &name,
                                  Compression compression);

    // readDocument, then the presentation of type Deck taken from the result
    // with every element placeholder replaced or removed in its pages (and
    // the groups inside them). Deck needs getPages() giving pointers to
    // pages whose getElements() is their live element list. Null with
    // *reason set on any failure.
    template <typename Deck>
    static std::shared_ptr<Deck> readDeck(ReadContext &context, const QString &name,
                                          Compression compression, QString *reason)
    {
        return guarded<Deck>(reason, [&] {
            return takeDeck<Deck>(readDocument(context, name, compression));
        });
    }

    // The presentation of type Deck in a parse result, its pages freed of
    // placeholders; throws when the result is not one.
    template <typename Deck>
    static std::shared_ptr<Deck> takeDeck(const ReadValue &result)
    {
        const std::shared_ptr<Deck> *deck = result.get<std::shared_ptr<Deck>>();
        if (!deck || !*deck)
            throw DocumentReadException(QStringLiteral("The document holds no presentation."));
        for (const auto &page : (*deck)->getPages()) {
            if (page)
                PlaceholderReplacer::replacePlaceholders(page->getElements());
        }
        return *deck;
    }

    // Runs read, turning every failure into null and a reason.
    template <typename Deck, typename Read>
    static std::shared_ptr<Deck> guarded(QString *reason, Read &&read)
    {
        try {
            return read();
        } catch (const std::bad_alloc &) {
            setReason(reason, QStringLiteral("There is not enough memory to read the document."));
        } catch (const StellarcException &failure) {
            setReason(reason, failure.message());
        } catch (const std::exception &failure) {
            setReason(reason, QString::fromLocal8Bit(failure.what()));
        }
        return nullptr;
    }

private:
    static void setReason(QString *reason, const QString &text);
    static void dispatchTopLevel(ReadContext &context, XmlPullParser &parser);
    static void resolveDelayed(ReadContext &context);
};
