#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

class GifByteWriter;

// The GIF variant of LZW for one frame: variable code widths from the
// initial code size + 1 up to 12 bits, a clear code once 4096 codes are
// assigned, codes packed least significant bit first into sub-blocks of at
// most 254 bytes. Strings are found through an open hash table of 5003
// entries keyed (pixel << 12) + prefix, probed from (pixel << 4) ^ prefix
// with the displacement 5003 - slot. An interlaced frame is read in the four
// row passes of the GIF format.
class LzwEncoder
{
public:
    // `pixels` holds width x height index bytes and must outlive encode().
    LzwEncoder(int width, int height, const std::uint8_t *pixels, int depth, bool interlaced);

    // Writes the initial code size and the data sub-blocks (not the
    // terminating empty block).
    void encode(GifByteWriter &out);

private:
    static constexpr int MAX_BITS = 12;
    static constexpr int MAX_CODE_COUNT = 1 << MAX_BITS; // 4096
    static constexpr int HASH_SIZE = 5003;
    static constexpr int HASH_SHIFT = 4;
    static constexpr int BLOCK_LIMIT = 254;

    // The rows in the order they are compressed: top to bottom, or the four
    // passes of an interlaced frame (rows 0, 8, 16 ...; 4, 12 ...; 2, 6 ...;
    // 1, 3 ...).
    std::vector<int> rowOrder() const;
    void compress(GifByteWriter &out);
    void output(int code, GifByteWriter &out);
    void clearBlock(GifByteWriter &out);
    void clearHash();
    void addByte(std::uint8_t byte, GifByteWriter &out);
    void flushBlock(GifByteWriter &out);
    int largestCode(int width) const { return (1 << width) - 1; }

    const int m_width;
    const int m_height;
    const std::uint8_t *const m_pixels;
    const bool m_interlaced;
    const int m_initialCodeSize;

    std::array<std::int32_t, HASH_SIZE> m_keys{};
    std::array<std::uint16_t, HASH_SIZE> m_codes{};
    std::array<std::uint8_t, 256> m_block{};
    int m_blockCount = 0;

    std::uint32_t m_accumulator = 0;
    int m_bitCount = 0;

    int m_initialWidth = 0;
    int m_codeWidth = 0;
    int m_largestCode = 0;
    int m_clearCode = 0;
    int m_endCode = 0;
    int m_freeCode = 0;
    bool m_clearFlag = false;
};
