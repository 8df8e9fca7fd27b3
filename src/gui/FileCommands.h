#pragma once

#include "gui/FileCommandRunner.h"
#include "gui/FileOperations.h"

#include <QString>

#include <functional>

class Test;

// The main window's file commands up to the work they start: each asks for
// its file with the shared chooser and hands the file on; a reading runs
// behind "Reading in progress..." through FileCommandRunner.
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

    // A reading: `read` on a worker behind READING_TITLE, recorded as the
    // main window's progress dialog; `finish` on the GUI thread afterwards.
    template <typename Result>
    static void readInBackground(std::function<Result()> read, std::function<void(FileCommandOutcome<Result>)> finish)
    {
        FileCommandRunner::run<Result>({READING_TITLE, true}, std::move(read), std::move(finish));
    }

    // "Import bitmap file as slide": the shared chooser for images ("Import
    // Image..."); the chosen file is read by `read` in the background and
    // `finish` gets it with the outcome. False when nothing was chosen.
    template <typename Result>
    static bool importImage(std::function<Result(const QString &)> read,
                            std::function<void(const QString &, FileCommandOutcome<Result>)> finish)
    {
        const QString file = FileOperations::importImage();
        if (file.isEmpty())
            return false;
        readInBackground<Result>([read = std::move(read), file] { return read(file); },
                                 [finish = std::move(finish), file](FileCommandOutcome<Result> outcome) {
                                     if (finish)
                                         finish(file, std::move(outcome));
                                 });
        return true;
    }
};
