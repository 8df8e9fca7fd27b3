#pragma once

#include "export/ColorIndexMap.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

class GifFrame;

// The one colour table of a GIF file, shared by all its frames: up to 256
// ARGB colours in the order they were met (alpha kept as met), the number in
// use, the depth in bits the table is written with, and the transparent
// index (-1 for none). Image frames are mapped onto it through a colour map
// from RGB to index; index frames only raise the colour count.
class GifPalette
{
public:
    static constexpr int MAX_COLORS = 256;
    static inline constexpr char TOO_MANY_COLORS[] = "can't encode as GIF (> 256 colors)";

    // With the colour map that image frames need; without one (false) only
    // index frames can be tracked.
    explicit GifPalette(bool autodetect = true);

    // The bits a table of `count` colours is written with: 1 below 3
    // colours, 2 below 5, 4 up to 16, else 8 (never 3).
    static int depthFor(int count);

    // Runs the frame's pixels through the palette: image frames get their
    // indices (mapPixels), index frames raise the count (trackIndexFrame).
    void trackFrame(GifFrame &frame);

    // Fills `indices` with the palette index of each ARGB pixel, adding the
    // colours not met yet. A pixel with alpha below 128 becomes the
    // transparent colour: the first one makes the transparent index the
    // current colour count and is then looked up as any pixel (so when its
    // RGB is known already it keeps that colour's index, and the next new
    // colour takes the transparent index); a later one whose full ARGB value
    // differs from the colour stored at the transparent index takes the
    // transparent index. Raises "can't encode as GIF (> 256 colors)" for
    // the 257th colour.
    void mapPixels(const std::uint32_t *argb, std::uint8_t *indices, std::size_t count);

    // Raises the colour count to the largest index + 1, the bytes compared
    // as signed values (so 128 ... 255 never raise it).
    void trackIndexFrame(const std::vector<std::uint8_t> &indices);

    // The colour's index (RGB compared), -1 when it is not in the table.
    int indexOf(std::uint32_t rgb) const;

    int getColorCount() const { return m_count; }
    // The colour stored at the index; 0 (black, transparent) beyond the count.
    std::uint32_t getColor(int index) const;

    int getTransparentIndex() const { return m_transparentIndex; }
    void setTransparentIndex(int index) { m_transparentIndex = index; }

    // The depth fixed by the last fixDepth() (1 before).
    int getDepth() const { return m_depth; }
    // Fixes the depth from the colour count, as the header is written.
    void fixDepth() { m_depth = depthFor(m_count); }

private:
    // Stores the pixel as a new colour and answers its index.
    int addColor(std::uint32_t argb);

    std::array<std::uint32_t, MAX_COLORS> m_colors{};
    int m_count = 0;
    int m_depth = 1;
    int m_transparentIndex = -1;
    std::unique_ptr<ColorIndexMap> m_map;
};
