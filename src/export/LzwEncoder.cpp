/*
 * Compresses index bytes into the LZW data of a GIF frame. compress() walks the pixels in row
 * order, extends the current string while the hash table knows it, and otherwise emits the
 * string's code and assigns a new one. output() packs the codes into bits and adjusts the code
 * width; addByte() and flushBlock() form length-prefixed sub-blocks. The free code, code width and
 * clear flag must stay in step, as a decoder works out the widths from the codes alone.
 */
#include "export/LzwEncoder.h"

#include "export/GifByteWriter.h"

#include <algorithm>

namespace {

// (1 << n) - 1 for n = 0 ... 16.
constexpr std::array<std::uint32_t, 17> MASKS = {0x0000, 0x0001, 0x0003, 0x0007, 0x000F, 0x001F,
                                                 0x003F, 0x007F, 0x00FF, 0x01FF, 0x03FF, 0x07FF,
                                                 0x0FFF, 0x1FFF, 0x3FFF, 0x7FFF, 0xFFFF};

// The four row passes of an interlaced frame: first row and step.
constexpr int PASS_START[4] = {0, 4, 2, 1};
constexpr int PASS_STEP[4] = {8, 8, 4, 2};

} // namespace

// GIF needs a code size of at least 2, so depth 1 is raised: clear code 4, end code 5, first free
// code 6.
LzwEncoder::LzwEncoder(int width, int height, const std::uint8_t *pixels, int depth, bool interlaced)
    : m_width(std::max(width, 0)), m_height(std::max(height, 0)), m_pixels(pixels), m_interlaced(interlaced),
      m_initialCodeSize(std::max(depth, 2))
{
}

void LzwEncoder::encode(GifByteWriter &out)
{
    out.writeByte(m_initialCodeSize);
    compress(out);
}

std::vector<int> LzwEncoder::rowOrder() const
{
    std::vector<int> rows;
    rows.reserve(std::size_t(m_height));
    if (!m_interlaced) {
        for (int row = 0; row < m_height; ++row)
            rows.push_back(row);
        return rows;
    }
    for (int pass = 0; pass < 4; ++pass)
        for (int row = PASS_START[pass]; row < m_height; row += PASS_STEP[pass])
            rows.push_back(row);
    return rows;
}

void LzwEncoder::compress(GifByteWriter &out)
{
    m_initialWidth = m_initialCodeSize + 1;
    m_clearCode = 1 << m_initialCodeSize;
    m_endCode = m_clearCode + 1;
    m_freeCode = m_clearCode + 2;
    m_codeWidth = m_initialWidth;
    m_largestCode = largestCode(m_codeWidth);
    m_clearFlag = false;
    m_blockCount = 0;
    m_accumulator = 0;
    m_bitCount = 0;

    clearHash();
    if (m_width == 0 || m_height == 0) {
        // No pixels: the clear code and the end code alone.
        output(m_clearCode, out);
        output(m_endCode, out);
        return;
    }

    std::int32_t *const keys = m_keys.data();
    std::uint16_t *const codes = m_codes.data();
    const std::vector<int> rows = rowOrder();
    // The prefix is the first pixel.
    int prefix = m_pixels[std::size_t(rows.front()) * std::size_t(m_width)];
    output(m_clearCode, out);
    bool first = true;
    for (const int row : rows) {
        const std::uint8_t *line = m_pixels + std::size_t(row) * std::size_t(m_width);
        // The first pixel is the prefix already, so only the first row starts at column 1.
        for (int column = first ? 1 : 0; column < m_width; ++column) {
            const int pixel = line[column];
            // A prefix stays below 4096, so each pair has its own key: pixel 3 after prefix 10
            // gives key 12298 and slot 48 ^ 10 = 58.
            const std::int32_t key = (std::int32_t(pixel) << MAX_BITS) + prefix;
            int slot = (pixel << HASH_SHIFT) ^ prefix;
            if (keys[slot] == key) {
                prefix = codes[slot];
                continue;
            }
            if (keys[slot] >= 0) {
                // 5003 is prime, so a fixed displacement reaches all slots, and at most 4090 are
                // taken, so the probe ends. Slot 58 steps by 4945 and goes on to slot 116.
                const int displacement = slot == 0 ? 1 : HASH_SIZE - slot;
                bool found = false;
                do {
                    slot -= displacement;
                    if (slot < 0)
                        slot += HASH_SIZE;
                    if (keys[slot] == key) {
                        found = true;
                        break;
                    }
                } while (keys[slot] >= 0);
                if (found) {
                    prefix = codes[slot];
                    continue;
                }
            }
            output(prefix, out);
            prefix = pixel;
            // The slot is the empty one where the search ended. With the codes used up, the table
            // starts over instead, and the pixel is carried on as the prefix.
            if (m_freeCode < MAX_CODE_COUNT) {
                codes[slot] = std::uint16_t(m_freeCode++);
                keys[slot] = key;
            } else {
                clearBlock(out);
            }
        }
        first = false;
    }
    output(prefix, out);
    output(m_endCode, out);
}

void LzwEncoder::output(int code, GifByteWriter &out)
{
    m_accumulator &= MASKS[std::size_t(m_bitCount)];
    if (m_bitCount > 0)
        m_accumulator |= std::uint32_t(code) << m_bitCount;
    else
        m_accumulator = std::uint32_t(code);
    m_bitCount += m_codeWidth;
    while (m_bitCount >= 8) {
        addByte(std::uint8_t(m_accumulator & 0xFF), out);
        m_accumulator >>= 8;
        m_bitCount -= 8;
    }

    // The width changes only after the code is packed: with 9-bit codes, the output that sees free
    // code 512 still writes 9 bits, and the next writes 10.
    if (m_freeCode > m_largestCode || m_clearFlag) {
        if (m_clearFlag) {
            m_codeWidth = m_initialWidth;
            m_largestCode = largestCode(m_codeWidth);
            m_clearFlag = false;
        } else {
            ++m_codeWidth;
            // At 12 bits the limit is 4096, not 4095, so the free code can't pass it and force a
            // 13th bit.
            m_largestCode = m_codeWidth == MAX_BITS ? MAX_CODE_COUNT : largestCode(m_codeWidth);
        }
    }

    if (code == m_endCode) {
        // The last partial byte goes out padded with zero bits.
        while (m_bitCount > 0) {
            addByte(std::uint8_t(m_accumulator & 0xFF), out);
            m_accumulator >>= 8;
            m_bitCount -= 8;
        }
        flushBlock(out);
    }
}

void LzwEncoder::clearBlock(GifByteWriter &out)
{
    clearHash();
    m_freeCode = m_clearCode + 2;
    // Set before output(), which writes the clear code in the old width and only then returns to
    // the initial one.
    m_clearFlag = true;
    output(m_clearCode, out);
}

void LzwEncoder::clearHash()
{
    // Keys are never negative, so -1 marks an empty slot; stale codes are not read without their
    // key.
    m_keys.fill(-1);
}

void LzwEncoder::addByte(std::uint8_t byte, GifByteWriter &out)
{
    m_block[std::size_t(m_blockCount++)] = byte;
    if (m_blockCount >= BLOCK_LIMIT)
        flushBlock(out);
}

void LzwEncoder::flushBlock(GifByteWriter &out)
{
    // A block of length zero would end the image data.
    if (m_blockCount <= 0)
        return;
    out.writeByte(m_blockCount);
    out.writeBytes(m_block.data(), std::size_t(m_blockCount));
    m_blockCount = 0;
}
