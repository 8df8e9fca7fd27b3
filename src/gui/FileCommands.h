#pragma once

#include <QString>

class Test;

// The main window's file commands up to the work they start: each asks for
// its file with the shared chooser and hands the file on.
class FileCommands
{
public:
    FileCommands() = delete;

    // The title of the progress dialog of every reading.
    static const QString READING_TITLE; // "Reading in progress..."

    // "Open vector graphics": the shared chooser for opening ("Open
    // File..."); the chosen file goes to frame->openFile(file, false), which
    // reads it behind READING_TITLE. False when nothing was chosen.
    static bool openDocument(Test *frame);
};
