#pragma once

#include "page/PageFormat.h"
#include "page/SlideModelPrintable.h"

#include <QList>

// The pages of a print job in order, each a printable with its page format.
class PrintBook
{
public:
    struct Entry {
        SlideModelPrintablePtr printable;
        PageFormat format;
    };

    void append(const SlideModelPrintablePtr &printable, const PageFormat &format);
    qsizetype size() const { return m_entries.size(); }
    bool isEmpty() const { return m_entries.isEmpty(); }
    const Entry &at(qsizetype index) const { return m_entries.at(index); }
    const QList<Entry> &getEntries() const { return m_entries; }

private:
    QList<Entry> m_entries;
};
