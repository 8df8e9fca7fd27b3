#pragma once

#include <QImage>
#include <QRgb>

#include <array>
#include <cstdint>
#include <memory>

// The 256 colours of an 8-bit indexed page image: the 6 x 6 x 6 cube of the
// channel levels 0, 51, 102, 153, 204, 255 (red slowest, blue fastest),
// then 40 greys 18, 24, ... 252. Every 24-bit colour maps to its nearest
// entry (squared RGB distance, the first entry on a tie) through a lookup
// table of 2^24 bytes built once, so the colours of the table map to
// themselves. No dithering. Shared by every thread, read-only once built.
class IndexedColorTable
{
public:
    static constexpr int COLOR_COUNT = 256;

    // The table, built on first use (about 16 MB).
    static const IndexedColorTable &instance();

    QRgb color(int index) const { return m_colors[std::size_t(index)]; }
    // The index of the entry nearest to the RGB of `rgb` (alpha ignored).
    int nearestIndex(QRgb rgb) const { return m_lookup[rgb & 0xFFFFFFu]; }

    // Replaces every pixel by its nearest entry, opaque. Takes ARGB32 and
    // ARGB32_Premultiplied images (translucent pixels compared by their
    // colour without alpha); any other format is converted first. The image
    // comes back as ARGB32.
    void mapImage(QImage &image) const;

private:
    IndexedColorTable();

    std::array<QRgb, COLOR_COUNT> m_colors{};
    std::unique_ptr<std::uint8_t[]> m_lookup;
};
