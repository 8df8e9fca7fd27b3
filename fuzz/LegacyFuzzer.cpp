// Reads an input as a document of the older dialect and paints its first
// page.

#include "support/FuzzSupport.h"

#include "fileIO/LegacyDocumentReader.h"
#include "util/WarningCollector.h"

#include <exception>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    WarningCollector warnings;
    PresentationModelPtr presentation;
    try {
        // Decoded as the file reader decodes a whole file.
        presentation = LegacyDocumentReader::readText(QString::fromUtf8(fuzzsupport::bytes(data, size)), &warnings);
    } catch (const std::exception &) {
        return 0;
    }
    fuzzsupport::paintFirstPage(presentation);
    return 0;
}
