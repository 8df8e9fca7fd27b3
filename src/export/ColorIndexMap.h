#pragma once

#include <array>
#include <cstdint>

// From 24-bit RGB colours to their palette index: 2053 slots, open
// addressing with linear probing. A key starts at slot rgb mod 2053 and
// moves one slot on (wrapping) past occupied slots; an empty slot ends a
// search. A palette stores at most 256 colours, so the table never fills;
// a put into a full table is refused all the same.
class ColorIndexMap
{
public:
    static constexpr int SLOT_COUNT = 2053;

    ColorIndexMap();

    // Stores the index for the colour (the low 24 bits of rgb) in the first
    // empty slot of its probe run. False when every slot is taken.
    bool put(std::uint32_t rgb, int index);
    // The colour's index, or -1 when it is not stored.
    int get(std::uint32_t rgb) const;
    int size() const { return m_size; }

private:
    struct ColorIndexEntry
    {
        std::uint32_t rgb = 0;
        int index = -1; // -1: an empty slot
    };

    std::array<ColorIndexEntry, SLOT_COUNT> m_slots;
    int m_size = 0;
};
