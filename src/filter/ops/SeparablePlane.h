#pragma once

#include "filter/FilterImage.h"
#include "filter/FilterImageBuilder.h"

#include <QRect>

#include <algorithm>
#include <cstring>

// The pixels a separable kernel reads, from a finished image or one still
// being built (a pass that works in place), with the two ways its passes read
// them: a row of the output region, or a strip of columns. Whatever the image
// does not cover reads as transparent black.
class SeparablePlane
{
public:
    static constexpr int pixelFloats = FilterImage::channels;

    explicit SeparablePlane(const FilterImage &image) : m_bits(image.bits()), m_rect(image.rect()) {}
    SeparablePlane(FilterImageBuilder &builder) : m_bits(builder.bits()), m_rect(builder.rect()) {}

    int x() const { return m_rect.x(); }
    int y() const { return m_rect.y(); }
    int width() const { return m_rect.width(); }
    int height() const { return m_rect.height(); }
    const float *row(int y) const { return m_bits + qsizetype(y) * m_rect.width() * pixelFloats; }

    // Row y of the region into out (region width pixels).
    void readRow(const QRect &region, int y, float *out) const
    {
        const int width = region.width();
        const int gridY = region.y() + y;
        const int from = std::clamp(x(), region.x(), region.x() + width);
        const int to = std::clamp(x() + this->width(), from, region.x() + width);
        if (gridY < this->y() || gridY >= this->y() + height() || from == to) {
            std::memset(out, 0, std::size_t(width) * FilterImage::bytesPerPixel);
            return;
        }
        const int left = from - region.x();
        const int count = to - from;
        std::memset(out, 0, std::size_t(left) * FilterImage::bytesPerPixel);
        std::memcpy(out + qsizetype(left) * pixelFloats, row(gridY - this->y()) + qsizetype(from - x()) * pixelFloats,
                    std::size_t(count) * FilterImage::bytesPerPixel);
        std::memset(out + qsizetype(left + count) * pixelFloats, 0,
                    std::size_t(width - left - count) * FilterImage::bytesPerPixel);
    }

    // Columns x0 .. x0 + pixels - 1 of the region into region-height lines
    // of L floats each (the lanes past the columns are 0).
    template <int L>
    void readStrip(const QRect &region, int x0, int pixels, float *strip) const
    {
        const int gridX0 = region.x() + x0;
        const int from = std::clamp(x(), gridX0, gridX0 + pixels);
        const int to = std::clamp(x() + width(), from, gridX0 + pixels);
        for (int line = 0; line < region.height(); ++line) {
            float *out = strip + qsizetype(line) * L;
            std::memset(out, 0, sizeof(float) * L);
            const int gridY = region.y() + line;
            if (from == to || gridY < y() || gridY >= y() + height())
                continue;
            std::memcpy(out + qsizetype(from - gridX0) * pixelFloats,
                        row(gridY - y()) + qsizetype(from - x()) * pixelFloats,
                        std::size_t(to - from) * FilterImage::bytesPerPixel);
        }
    }

private:
    const float *m_bits;
    QRect m_rect;
};
