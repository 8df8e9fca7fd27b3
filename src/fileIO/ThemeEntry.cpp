/*
 * Builds the two kinds of theme entry; a background pointer that is set marks a background entry,
 * a null one a file entry.
 */
#include "fileIO/ThemeEntry.h"

ThemeEntryPtr ThemeEntry::forFile(const QString &file)
{
    ThemeEntryPtr entry(new ThemeEntry);
    entry->m_file = file;
    return entry;
}

ThemeEntryPtr ThemeEntry::forBackground(const PageBackgroundPtr &background)
{
    ThemeEntryPtr entry(new ThemeEntry);
    entry->m_background = background;
    return entry;
}

QSize ThemeEntry::getDimension() const
{
    return m_background ? m_background->getDimension() : m_dimension;
}
