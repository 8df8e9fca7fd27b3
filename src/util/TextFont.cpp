/*
 * Builds and resizes the font value, and hashes the same four fields that equality compares, so
 * equal fonts find one hash entry.
 */
#include "util/TextFont.h"

#include <QHashFunctions>

TextFont::TextFont(const QString &family, bool bold, bool italic, float size)
    : m_family(family)
    , m_bold(bold)
    , m_italic(italic)
    , m_size(size)
{
}

TextFont TextFont::withSize(float size) const
{
    TextFont derived = *this;
    derived.m_size = size;
    return derived;
}

size_t qHash(const TextFont &font, size_t seed)
{
    return qHashMulti(seed, font.family(), font.isBold(), font.isItalic(), font.size());
}
