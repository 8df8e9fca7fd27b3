/*
 * Opens a document, feeds it to a pull parser and returns the presentation its handlers leave in
 * the context. The public entry points go through read, which wraps openAndParse in guarded so
 * that failures become null and a reason. openAndParse picks a plain or inflating input, and
 * parseDocument dispatches the top-level elements and then does the finishing passes. The context
 * carries all state between these steps: the handlers store their results and delayed objects
 * there, and the passes after the loop pick them up in a fixed order.
 */
#include "format/DocumentReader.h"

#include "util/WarningCollector.h"
#include "format/filters/FeImageResolution.h"
#include "format/DocumentName.h"
#include "format/DocumentReadException.h"
#include "format/ElementRegistry.h"
#include "format/GzipInflater.h"
#include "format/PaintLoopBreaker.h"
#include "format/PlaceholderReplacer.h"
#include "format/StyleSheetInstruction.h"
#include "format/TagHandler.h"
#include "format/XmlPullParser.h"

#include <QFile>
#include <QFileInfo>

#include <new>

namespace {

// The most one callback takes from an uncompressed file, so a large file is not loaded by a single
// read.
constexpr qint64 READ_CHUNK = 64 * 1024;

// Checks existence and kind first, so that each failure gets its own message. The file is shared
// because the parser's input callback keeps it open after this returns.
std::shared_ptr<QFile> openDocumentFile(const QString &path)
{
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists())
        throw DocumentReadException(QStringLiteral("The file \"%1\" does not exist.").arg(path));
    if (info.isDir())
        throw DocumentReadException(QStringLiteral("\"%1\" is a directory.").arg(path));
    auto file = std::make_shared<QFile>(path);
    if (!file->open(QIODevice::ReadOnly))
        throw DocumentReadException(
            QStringLiteral("The file \"%1\" cannot be read: %2").arg(path, file->errorString()));
    return file;
}

} // namespace

PresentationModelPtr DocumentReader::readPresentation(const QString &name, QString *reason,
                                                      WarningCollector *reporter)
{
    ReadContext context(ElementRegistry::standard(), reporter);
    return read(context, name, Compression::None, reason);
}

PresentationModelPtr DocumentReader::readCompressedPresentation(const QString &name,
                                                                QString *reason,
                                                                WarningCollector *reporter)
{
    ReadContext context(ElementRegistry::standard(), reporter);
    return read(context, name, Compression::Gzip, reason);
}

PresentationModelPtr DocumentReader::readWithContext(ReadContext &context, const QString &name,
                                                     QString *reason)
{
    return read(context, name, Compression::None, reason);
}

PresentationModelPtr DocumentReader::readCompressedWithContext(ReadContext &context,
                                                               const QString &name,
                                                               QString *reason)
{
    return read(context, name, Compression::Gzip, reason);
}

PresentationModelPtr DocumentReader::read(ReadContext &context, const QString &name,
                                          Compression compression, QString *reason)
{
    // Capturing by reference is fine here, as guarded runs the lambda before it returns.
    return guarded(reason, [&] { return openAndParse(context, name, compression); });
}

// The bad_alloc handler must stand before the one for std::exception, its base class, or its
// message would never be used. On success reason is left untouched, so callers must test the
// returned pointer and not the text.
PresentationModelPtr DocumentReader::guarded(QString *reason,
                                             const std::function<PresentationModelPtr()> &read)
{
    QString failure;
    try {
        if (PresentationModelPtr presentation = read())
            return presentation;
        failure = QStringLiteral("The document holds no presentation.");
    } catch (const std::bad_alloc &) {
        failure = QStringLiteral("There is not enough memory to read the document.");
    } catch (const StellarcException &error) {
        failure = error.message();
    } catch (const std::exception &error) {
        failure = QString::fromLocal8Bit(error.what());
    }
    if (reason)
        *reason = failure;
    return nullptr;
}

// The parser receives pointers to the context's reporter and budget, so the context must outlive
// it.
void DocumentReader::prepareParser(ReadContext &context, XmlPullParser &parser)
{
    parser.setReporter(&context.reporter());
    parser.setBudget(&context.budget());
    parser.setMaxDepth(context.limits().maxDepth);
}

PresentationModelPtr DocumentReader::openAndParse(ReadContext &context, const QString &name,
                                                  Compression compression)
{
    // Cleared before the name is examined, so that warnings of an earlier read do not mix with
    // this one's.
    context.reporter().clear();
    const DocumentName location = DocumentName::parse(name);
    // The base is stored before parsing starts, because handlers may resolve relative references
    // while the document is being read.
    if (!location.base().isEmpty())
        context.insert(ReadContext::DOCUMENT_BASE_KEY, location.base());
    if (location.isNetwork())
        throw DocumentReadException(
            QStringLiteral("Documents are not read from the network: %1").arg(location.text()));

    const std::shared_ptr<QFile> file = openDocumentFile(location.localPath());
    XmlPullParser parser;
    prepareParser(context, parser);
    // A file without gzip data falls through to the plain branch, even when Gzip was asked for.
    if (compression == Compression::Gzip && GzipInflater::isGzip(*file)) {
        // A first pass measures the inflated size, so that a stream beyond
        // the limit is refused before any of it is parsed; the second pass
        // inflates chunk by chunk into the parser.
        const qint64 limit = context.limits().maxInflatedBytes;
        GzipInflater::measure(*file, limit);
        // Measuring has consumed the stream, so the second pass needs the file back at its start.
        if (!file->seek(0))
            throw DocumentReadException(
                QStringLiteral("The file \"%1\" cannot be read again.").arg(location.localPath()));
        // The inflater reads from the file it was built on; the callback captures both pointers so
        // that the file lives as long as the inflater.
        auto inflater = std::make_shared<GzipInflater>(*file, limit);
        parser.setInput([file, inflater] { return inflater->read(); });
    } else {
        parser.setInput([file] { return file->read(READ_CHUNK); });
    }
    return parseDocument(context, parser);
}

PresentationModelPtr DocumentReader::parseDocument(ReadContext &context, XmlPullParser &parser)
{
    XmlPullParser::EventType event = parser.getEventType();
    do {
        if (event == XmlPullParser::START_TAG)
            dispatchTopLevel(context, parser);
        else if (event == XmlPullParser::PROCESSING_INSTRUCTION
                 && parser.getText().startsWith(QStringLiteral("xml-stylesheet")))
            StyleSheetInstruction::apply(context, parser.getText());
        // Handlers advance the same parser, so this continues from wherever the last one stopped.
        // A handler that returns with the depth above 1 ends the loop, and the rest of the input
        // is not read.
        event = parser.nextToken();
    } while (parser.getDepth() <= 1 && event != XmlPullParser::END_DOCUMENT);

    // Comes before the page passes, since a placeholder can only be replaced by its copy once it
    // is resolved.
    resolveDelayed(context);
    const PresentationModelPtr presentation =
        context.value(ReadContext::RESULT_PRESENTATION_KEY).presentation();
    if (!presentation) {
        // The paint pass is finished even without a presentation, which is why it accepts null.
        PaintLoopBreaker::finishRead(context, nullptr);
        return nullptr;
    }
    FeImageResolution::finishRead(context, *presentation);
    // Every page and group is walked: copies made while resolving may have
    // brought placeholders of their own, and none may stay in a document.
    for (const SlideModelPtr &page : presentation->getPages()) {
        if (page)
            PlaceholderReplacer::replacePlaceholders(page->getElements());
    }
    // Runs last, when delayed paints have been handed out and the placeholders in the pages are
    // gone.
    PaintLoopBreaker::finishRead(context, presentation.get());
    return presentation;
}

void DocumentReader::dispatchTopLevel(ReadContext &context, XmlPullParser &parser)
{
    const QString name = parser.getName();
    const TagHandler *handler = context.registry().getRootHandler(name);
    if (!handler)
        handler = context.registry().getHandler(name);
    if (!handler)
        throw DocumentReadException(
            QStringLiteral("The element \"%1\" at line %2 cannot start a document.")
                .arg(name)
                .arg(parser.getLineNumber()));
    handler->handle(context, parser);
}

void DocumentReader::resolveDelayed(ReadContext &context)
{
    const ValueListPtr delayed = context.delayedObjects();
    if (!delayed)
        return;
    // Three entries are resolved in the order 2, 1, 0. Access by index stays valid if a resolve
    // appends to the list, though an entry appended that way is not visited by this loop.
    for (qsizetype i = delayed->size() - 1; i >= 0; --i) {
        if (const DelayablePtr entry = delayed->at(i).delayable())
            entry->resolve(context);
    }
}
