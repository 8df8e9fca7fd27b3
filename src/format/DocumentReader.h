#pragma once

#include "format/ReadContext.h"
#include "page/PresentationModel.h"

#include <QString>

#include <functional>

class WarningCollector;
class XmlPullParser;

// Reads a zdq or SVG document, plain or gzip-compressed, into the
// presentation its root handler builds. Each read owns its context; the
// reader keeps nothing between reads, so reads may run on several threads
// at once (each with its own warning collector where the warnings matter).
//
// Every entry point answers the presentation, or null together with a
// reason a user can read: the parser's message with line and column, the
// bound that was reached, the input that could not be opened. Warnings that
// do not stop the read go to the read's collector (the process-wide one of
// ErrorReporter unless the caller gives its own), which each read clears
// first.
class DocumentReader
{
public:
    DocumentReader() = delete;

    // A plain document.
    static PresentationModelPtr readPresentation(const QString &name, QString *reason = nullptr,
                                                 WarningCollector *reporter = nullptr);
    // A gzip-compressed document; a file that is not compressed is read as
    // it is.
    static PresentationModelPtr readCompressedPresentation(const QString &name,
                                                           QString *reason = nullptr,
                                                           WarningCollector *reporter = nullptr);
    // A plain document into the caller's context (its tables, collector and
    // bounds; entries it holds stay, and it receives the document base and
    // everything the handlers store). The compressed form reads as
    // readCompressedPresentation does.
    static PresentationModelPtr readWithContext(ReadContext &context, const QString &name,
                                                QString *reason = nullptr);
    static PresentationModelPtr readCompressedWithContext(ReadContext &context, const QString &name,
                                                          QString *reason = nullptr);

    // The parse loop: each top-level start tag to the root handler of its
    // name (else the element handler of its name; neither fails the read),
    // an "xml-stylesheet" instruction to the style-sheet reader, every other
    // token passed over; then the delayed objects resolved from the last to
    // the first (renderings made before an image primitive was bound
    // dropped), and every element placeholder in the pages (and the groups
    // inside them) replaced by its copy or removed. Answers the presentation
    // the root handler stored under ReadContext::RESULT_PRESENTATION_KEY, or
    // null when none did. Throws a DocumentReadException (or the exception a
    // handler raised) on failure.
    static PresentationModelPtr parseDocument(ReadContext &context, XmlPullParser &parser);

    // A parser set up for a read in context: its collector, element budget
    // and nesting bound.
    static void prepareParser(ReadContext &context, XmlPullParser &parser);

    // Runs read, turning every failure, and a read without a presentation,
    // into null and a reason.
    static PresentationModelPtr guarded(QString *reason,
                                        const std::function<PresentationModelPtr()> &read);

private:
    enum class Compression { None, Gzip };

    static PresentationModelPtr read(ReadContext &context, const QString &name,
                                     Compression compression, QString *reason);
    static PresentationModelPtr openAndParse(ReadContext &context, const QString &name,
                                             Compression compression);
    static void dispatchTopLevel(ReadContext &context, XmlPullParser &parser);
    static void resolveDelayed(ReadContext &context);
};
