// Opens an input as a project archive the way the open command does: the
// archive is extracted into the private folder and its main document read.

#include "support/FuzzSupport.h"

#include "fileIO/DocumentArchiveIO.h"
#include "fileIO/DocumentFileReader.h"
#include "util/ErrorReporter.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString file = fuzzsupport::writeInputFile(QStringLiteral("input.zdqa"), data, size);
    const DocumentFileReader::Result result = DocumentFileReader::read(file);
    fuzzsupport::paintFirstPage(result.presentation);
    // What one input extracted and reported is gone before the next.
    DocumentArchiveIO::deleteTempFolders();
    ErrorReporter::clear();
    return 0;
}
