/*
 * Merges entry by entry, so keys that other lacks keep their values.
 */
#include "format/PropertyMap.h"

void PropertyMap::insertAll(const PropertyMap &other)
{
    for (auto it = other.m_entries.cbegin(); it != other.m_entries.cend(); ++it)
        m_entries.insert(it.key(), it.value());
}
