#pragma once

#include "fileIO/MyProgressable.h"
#include "page/PrintBook.h"

#include <QString>

#include <atomic>

// The PostScript export's task: writes a book to a file with
// PrintJob::writePostScript on the thread that runs it, then reports 100
// (with the failure when it failed), so that the progress dialog closes on
// every path. The book's printables are painted on that thread: give it a
// recorded book (PrintBook::snapshot) for the pages of a document.
class PrintWorker : public MyProgressable
{
public:
    PrintWorker(PrintBook book, QString path);

    void run() override;

    // True once run() wrote the file.
    bool succeeded() const { return m_succeeded.load(); }

private:
    PrintBook m_book;
    QString m_path;
    std::atomic_bool m_succeeded{false};
};
