/*
 * Stores and finds palette indices by walking the same slot sequence in put and get, which works
 * because entries are never removed.
 */
#include "export/ColorIndexMap.h"

namespace {

constexpr std::uint32_t COLOR_BITS = 0xFFFFFFu;

} // namespace

ColorIndexMap::ColorIndexMap() = default;

bool ColorIndexMap::put(std::uint32_t rgb, int index)
{
    // Past this check a free slot is certain, so the probe loop ends.
    if (m_size == SLOT_COUNT)
        return false;
    rgb &= COLOR_BITS;
    // Colour 2054 starts at slot 1.
    int slot = int(rgb % SLOT_COUNT);
    while (m_slots[std::size_t(slot)].index >= 0)
        slot = slot + 1 == SLOT_COUNT ? 0 : slot + 1;
    m_slots[std::size_t(slot)] = {rgb, index};
    ++m_size;
    return true;
}

int ColorIndexMap::get(std::uint32_t rgb) const
{
    rgb &= COLOR_BITS;
    int slot = int(rgb % SLOT_COUNT);
    // The bound ends the search in a full table.
    for (int probed = 0; probed < SLOT_COUNT; ++probed) {
        const ColorIndexEntry &entry = m_slots[std::size_t(slot)];
        if (entry.index < 0)
            return -1;
        if (entry.rgb == rgb)
            return entry.index;
        slot = slot + 1 == SLOT_COUNT ? 0 : slot + 1;
    }
    return -1;
}
