// Reads an input as a zdq or SVG document (gzip-compressed when it starts
// with the gzip magic), paints its first page and writes it as zdq.

#include "support/FuzzSupport.h"

#include "util/WarningCollector.h"
#include "format/DocumentReader.h"
#include "format/ElementRegistry.h"
#include "format/XmlPullParser.h"
#include "format/ZdqDocumentWriter.h"

#include <QBuffer>

#include <exception>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    WarningCollector warnings;
    QString reason;
    PresentationModelPtr presentation;
    if (size >= 2 && data[0] == 0x1f && data[1] == 0x8b) {
        // The compressed form is measured in a first pass over a file.
        const QString file = fuzzsupport::writeInputFile(QStringLiteral("input.svgz"), data, size);
        presentation = DocumentReader::readCompressedPresentation(file, &reason, &warnings);
    } else {
        ReadContext context(ElementRegistry::standard(), &warnings);
        presentation = DocumentReader::guarded(&reason, [&] {
            XmlPullParser parser;
            DocumentReader::prepareParser(context, parser);
            parser.setInput(fuzzsupport::bytes(data, size));
            return DocumentReader::parseDocument(context, parser);
        });
    }
    if (!presentation)
        return 0;
    fuzzsupport::paintFirstPage(presentation);
    QBuffer saved;
    saved.open(QIODevice::WriteOnly);
    try {
        ZdqDocumentWriter(&saved).writePresentation(*presentation);
    } catch (const std::exception &) {
        // A document the writer refuses is reported to the user, as a save does.
    }
    return 0;
}
