#include "page/PrintBook.h"

#include "page/RecordedPrintable.h"

void PrintBook::append(const PrintablePtr &printable, const PageFormat &format)
{
    m_entries.append(Entry{printable, format});
}

void PrintBook::setFormat(const PageFormat &format)
{
    for (Entry &entry : m_entries)
        entry.format = format;
}

PrintBook PrintBook::snapshot() const
{
    PrintBook recorded;
    for (qsizetype i = 0; i < m_entries.size(); ++i) {
        const Entry &entry = m_entries.at(i);
        PrintablePtr picture;
        if (entry.printable)
            picture = RecordedPrintable::record(*entry.printable, entry.format, int(i));
        recorded.append(picture, entry.format);
    }
    return recorded;
}
