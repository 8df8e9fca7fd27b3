#include "page/PrintBook.h"

void PrintBook::append(const SlideModelPrintablePtr &printable, const PageFormat &format)
{
    m_entries.append(Entry{printable, format});
}
