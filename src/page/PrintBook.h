#pragma once

#include "page/PageFormat.h"
#include "page/Printable.h"

#include <QList>

// The pages of a print job in order, each a printable with its page format.
class PrintBook
{
public:
    struct Entry {
        PrintablePtr printable;
        PageFormat format;
    };

    void append(const PrintablePtr &printable, const PageFormat &format);
    qsizetype size() const { return m_entries.size(); }
    bool isEmpty() const { return m_entries.isEmpty(); }
    const Entry &at(qsizetype index) const { return m_entries.at(index); }
    const QList<Entry> &getEntries() const { return m_entries; }
    // Gives every entry the format, keeping its printable.
    void setFormat(const PageFormat &format);

    // The book with every page recorded as it paints now (RecordedPrintable),
    // for printing on another thread while the document stays editable.
    // Paints the printables on the calling thread: the GUI thread for the
    // pages of a document. An entry without a printable stays without one.
    PrintBook snapshot() const;

private:
    QList<Entry> m_entries;
};
