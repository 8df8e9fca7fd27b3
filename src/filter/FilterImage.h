#pragma once

#include "filter/FilterBuffer.h"
#include "filter/FilterPixel.h"

#include <QRect>
#include <QRectF>

#include <memory>
#include <optional>

class FilterBufferPool;
class FilterImage;

// Results are immutable, so kernels on several threads may share their inputs.
using FilterImagePtr = std::shared_ptr<const FilterImage>;

// The image every filter primitive reads and writes: RGBA floats, colour
// premultiplied by alpha, in linear RGB, 16 bytes a pixel, rows contiguous in
// one aligned block. It covers a rectangle of grid pixels: the integer origin
// is the grid position of its first pixel. Everything outside the rectangle is
// transparent black. Made through FilterImageBuilder, then never changed.
class FilterImage
{
public:
    static constexpr int channels = 4;
    static constexpr int bytesPerPixel = channels * int(sizeof(float));
    // Limits of one buffer: 16384 pixels a side, 16 Mpx (256 MiB) in all.
    static constexpr int maxSide = 16384;
    static constexpr qint64 maxPixels = qint64(16) * 1024 * 1024;

    ~FilterImage();
    FilterImage(const FilterImage &) = delete;
    FilterImage &operator=(const FilterImage &) = delete;

    // True when a buffer of width x height pixels is not empty and within the
    // limits; checked in 64 bits, so any sizes may be asked.
    static bool fitsLimits(qint64 width, qint64 height);
    // True when the rectangle is within the limits and its right and bottom
    // edges are representable.
    static bool fitsLimits(const QRect &rect);
    // The enclosing rectangle of integer coordinates (floor left and top,
    // ceil right and bottom; an edge within 1/4096 of a grid line counts as
    // on it, unless that leaves nothing of a rectangle that is not empty).
    // None when a coordinate is NaN, infinite or too far out to be a grid
    // position (beyond +-2^30). The result may be empty
    // or beyond the limits: callers check fitsLimits, so that they can name
    // the size.
    static std::optional<QRect> enclosingRect(const QRectF &rect);

    QRect rect() const { return m_rect; }
    QPoint origin() const { return m_rect.topLeft(); }
    int x() const { return m_rect.x(); }
    int y() const { return m_rect.y(); }
    int width() const { return m_rect.width(); }
    int height() const { return m_rect.height(); }
    // Floats in one row (4 a pixel); rows follow each other without a gap.
    qsizetype floatsPerRow() const { return qsizetype(m_rect.width()) * channels; }

    const float *bits() const { return m_buffer.data(); }
    // Row `row` counted from the image's top (0 .. height-1).
    const float *row(int row) const { return m_buffer.data() + row * floatsPerRow(); }
    // The pixel at grid position (gridX, gridY); transparent outside.
    FilterPixel pixel(int gridX, int gridY) const;

private:
    friend class FilterImageBuilder;
    FilterImage(const QRect &rect, FilterBuffer buffer, std::weak_ptr<FilterBufferPool> pool);

    QRect m_rect;
    FilterBuffer m_buffer;
    std::weak_ptr<FilterBufferPool> m_pool;
};
