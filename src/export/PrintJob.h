#pragma once

#include "export/PrintAttributes.h"
#include "page/PrintBook.h"

#include <QString>

class PrintThread;

// The program's print path: print attributes derived from a book of pages
// and applied back to it, the book written as a PostScript file, and (with
// the program's windows) the PostScript export behind a progress dialog and
// printing on a thread of its own.
//
// attributesForBook, applyPrintAttributes and writePostScript belong to the
// core library; exportPostScript and printInThread need the windows and are
// defined by the GUI library (gui/PrintJob.cpp).
class PrintJob
{
public:
    PrintJob() = delete;

    static inline const QString JOB_NAME = QStringLiteral("Stellarc Printing");

    // Which media the attributes of a book may name.
    enum class MediaRule {
        // The page's own standard medium where Qt knows one (A4, A5, Legal,
        // ...), Letter otherwise.
        StandardMedia,
        // Letter or Legal only, Letter for any other size: for printers that
        // have only those.
        LetterOrLegal
    };

    // The attributes of the book's first page: its size in inches looked up
    // as a standard medium (QPageSize, fuzzy), turned to portrait first with
    // the landscape orientation added when it is wider than high; the
    // printable area the whole medium. Letter for an empty book.
    static PrintAttributes attributesForBook(const PrintBook &book, MediaRule rule = MediaRule::StandardMedia);

    // Gives every page of the book one page format: the paper of the
    // attributes' medium (the default Letter paper without one), the
    // orientation (landscape, reverse landscape, else portrait) and, where
    // they name one, the printable area as the imageable area.
    static void applyPrintAttributes(const PrintAttributes &attributes, PrintBook &book);

    // Writes the book as plain PostScript (PsBookWriter) with the book's
    // attributes, the file's name as its title, through QSaveFile: a
    // failure leaves no file or the previous one, gives false and writes the
    // reason to the diagnostic output (and into `error` when given). The
    // printables are painted on the calling thread.
    static bool writePostScript(const QString &path, const PrintBook &book, QString *error = nullptr);

    // GUI: asks for the file ("Export to PS..."), then writes the book
    // there on a PrintWorker behind the modal progress dialog "Writing in
    // progress...". The pages are recorded on the GUI thread first. False
    // without pages, without a chosen file or when the file could not be
    // written; the dialog is closed on every path.
    static bool exportPostScript(const PrintBook &book);

    // GUI: prints the book with the job name "Stellarc Printing": the print
    // dialog (through the prompt service) on the attributes, then the
    // chosen attributes applied to the book, its pages recorded on the GUI
    // thread and printed on a PrintThread, whose failures are shown as
    // "Printing Error. " and the reason. Returns the thread, or null when
    // the dialog was cancelled or nothing could start (then reported).
    static PrintThread *printInThread(PrintAttributes attributes, const PrintBook &book);
};
