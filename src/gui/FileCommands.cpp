/*
 * Asks the user for a document file and passes it to the main window; without a window nothing is
 * asked.
 */
#include "gui/FileCommands.h"

#include "gui/FileOperations.h"
#include "gui/Test.h"

const QString FileCommands::READING_TITLE = QStringLiteral("Reading in progress...");

bool FileCommands::openDocument(Test *frame)
{
    if (frame == nullptr)
        return false;
    const QString file = FileOperations::openFile();
    if (file.isEmpty())
        return false;
    frame->openFile(file, false);
    return true;
}
