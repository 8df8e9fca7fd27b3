#include "export/IndexedColorTable.h"

#include <algorithm>

namespace {

constexpr int CUBE_LEVELS = 6;
constexpr int CUBE_STEP = 51;
constexpr int CUBE_SIZE = CUBE_LEVELS * CUBE_LEVELS * CUBE_LEVELS; // 216
constexpr int GREY_FIRST = 18;
constexpr int GREY_STEP = 6;
constexpr int GREY_COUNT = 40;

int square(int v)
{
    return v * v;
}

} // namespace

const IndexedColorTable &IndexedColorTable::instance()
{
    static const IndexedColorTable table;
    return table;
}

IndexedColorTable::IndexedColorTable() : m_lookup(new std::uint8_t[std::size_t(1) << 24])
{
    int index = 0;
    for (int r = 0; r < CUBE_LEVELS; ++r)
        for (int g = 0; g < CUBE_LEVELS; ++g)
            for (int b = 0; b < CUBE_LEVELS; ++b)
                m_colors[std::size_t(index++)] = qRgb(r * CUBE_STEP, g * CUBE_STEP, b * CUBE_STEP);
    for (int k = 0; k < GREY_COUNT; ++k) {
        const int grey = GREY_FIRST + k * GREY_STEP;
        m_colors[std::size_t(index++)] = qRgb(grey, grey, grey);
    }

    // The nearest cube colour is nearest level per channel (51 is odd, so a
    // channel never lies halfway between two levels); the nearest grey is
    // the grey level nearest to the channels' mean, the lower one halfway.
    // The cube comes first in the table, so it wins a tie with a grey.
    std::array<int, 256> level{};
    std::array<int, 256> levelDistance{};
    for (int v = 0; v < 256; ++v) {
        level[std::size_t(v)] = (v + CUBE_STEP / 2) / CUBE_STEP;
        levelDistance[std::size_t(v)] = square(v - level[std::size_t(v)] * CUBE_STEP);
    }
    std::uint8_t *out = m_lookup.get();
    for (int r = 0; r < 256; ++r) {
        for (int g = 0; g < 256; ++g) {
            const int cubeRg = (level[std::size_t(r)] * CUBE_LEVELS + level[std::size_t(g)]) * CUBE_LEVELS;
            const int distanceRg = levelDistance[std::size_t(r)] + levelDistance[std::size_t(g)];
            for (int b = 0; b < 256; ++b) {
                const int cubeDistance = distanceRg + levelDistance[std::size_t(b)];
                // s / 3 nearest to 18 + 6k: k = round((s - 54) / 18), down when halfway.
                const int sum = r + g + b;
                const int k = std::clamp((sum - GREY_FIRST * 3 + 8) / (GREY_STEP * 3), 0, GREY_COUNT - 1);
                const int grey = GREY_FIRST + k * GREY_STEP;
                const int greyDistance = square(r - grey) + square(g - grey) + square(b - grey);
                *out++ = std::uint8_t(greyDistance < cubeDistance ? CUBE_SIZE + k
                                                                  : cubeRg + level[std::size_t(b)]);
            }
        }
    }
}

void IndexedColorTable::mapImage(QImage &image) const
{
    if (image.isNull())
        return;
    const bool premultiplied = image.format() == QImage::Format_ARGB32_Premultiplied;
    if (!premultiplied && image.format() != QImage::Format_ARGB32)
        image.convertTo(QImage::Format_ARGB32);
    const int width = image.width();
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const QRgb pixel = line[x];
            const QRgb straight = premultiplied && qAlpha(pixel) != 255 ? qUnpremultiply(pixel) : pixel;
            line[x] = m_colors[m_lookup[straight & 0xFFFFFFu]];
        }
    }
    if (premultiplied)
        image.reinterpretAsFormat(QImage::Format_ARGB32);
}
