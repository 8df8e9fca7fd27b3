/*
 * Builds the colour table that the frames of a GIF share. trackFrame() lets the frame call back
 * with its pixels: mapPixels() turns ARGB values into indices and adds new colours, while
 * trackIndexFrame() only raises the count. m_colors gives the colour for an index and m_map the
 * index for an RGB value; addColor() keeps the two in step.
 */
#include "export/GifPalette.h"

#include "export/GifFrame.h"
#include "util/StellarcException.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr std::uint32_t COLOR_BITS = 0xFFFFFFu;
constexpr std::uint32_t ALPHA_TOP_BIT = 0x80000000u;

} // namespace

GifPalette::GifPalette(bool autodetect)
{
    if (autodetect)
        m_map = std::make_unique<ColorIndexMap>();
}

int GifPalette::depthFor(int count)
{
    if (count < 3)
        return 1;
    if (count < 5)
        return 2;
    if (count <= 16)
        return 4;
    return 8;
}

void GifPalette::trackFrame(GifFrame &frame)
{
    frame.trackColors(*this);
}

void GifPalette::mapPixels(const std::uint32_t *argb, std::uint8_t *indices, std::size_t count)
{
    if (!m_map)
        throw StellarcException(QStringLiteral("RGB frames require palette autodetection"));
    // The index of the last opaque pixel: runs of one colour are common and
    // a stored colour keeps its index, so the lookup can be skipped for them.
    std::uint32_t lastOpaque = 0;
    // -1 until an opaque pixel was met; without it, a pixel of value 0 would match the initial
    // lastOpaque.
    int lastIndex = -1;
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint32_t pixel = argb[i];
        // lastOpaque is opaque: an equal pixel is too, and so is the run
        // that follows it.
        if (pixel == lastOpaque && lastIndex >= 0) {
            std::size_t end = i + 1;
            while (end < count && argb[end] == pixel)
                ++end;
            std::memset(indices + i, lastIndex, end - i);
            // The loop's own increment then moves on to the first pixel after the run.
            i = end - 1;
            continue;
        }
        // Alpha 127 leaves the top bit clear and counts as transparent; alpha 128 sets it.
        if ((pixel & ALPHA_TOP_BIT) == 0) {
            if (m_transparentIndex == -1) {
                // The transparent colour needs an entry of its own.
                if (m_count >= MAX_COLORS)
                    throw StellarcException(QString::fromLatin1(TOO_MANY_COLORS));
                // This slot is still empty. The lookup below fills it when the pixel's RGB is new:
                // with 3 colours stored, both the transparent index and the new entry are 3.
                m_transparentIndex = m_count;
            } else if (pixel != getColor(m_transparentIndex)) {
                indices[i] = std::uint8_t(m_transparentIndex);
                continue;
            }
        }
        int index = m_map->get(pixel & COLOR_BITS);
        if (index < 0)
            index = addColor(pixel);
        indices[i] = std::uint8_t(index);
        // Only opaque pixels are remembered, since a transparent one has to pass the checks above
        // each time.
        if (pixel & ALPHA_TOP_BIT) {
            lastOpaque = pixel;
            lastIndex = index;
        }
    }
}

int GifPalette::addColor(std::uint32_t argb)
{
    if (m_count >= MAX_COLORS)
        throw StellarcException(QString::fromLatin1(TOO_MANY_COLORS));
    const int index = m_count;
    // Alpha is kept here but left out of the map's key, so 0xFF112233 and 0x80112233 share one
    // index.
    m_colors[std::size_t(index)] = argb;
    m_map->put(argb & COLOR_BITS, index);
    ++m_count;
    return index;
}

void GifPalette::trackIndexFrame(const std::vector<std::uint8_t> &indices)
{
    // Stays -1 for an empty list, which leaves the count alone. Bytes 0, 5 and 200 give 5, as 200
    // reads as -56, so the count becomes at least 6.
    int largest = -1;
    for (const std::uint8_t byte : indices)
        largest = std::max(largest, int(std::int8_t(byte)));
    m_count = std::max(m_count, largest + 1);
}

int GifPalette::indexOf(std::uint32_t rgb) const
{
    return m_map ? m_map->get(rgb & COLOR_BITS) : -1;
}

std::uint32_t GifPalette::getColor(int index) const
{
    return index >= 0 && index < MAX_COLORS ? m_colors[std::size_t(index)] : 0u;
}
