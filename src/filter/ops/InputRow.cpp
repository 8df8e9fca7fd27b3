/*
 * Gives kernels a full-width row whatever rectangle the image covers, copying only when it must.
 * read() asks covers() first and hands out image memory directly; otherwise it assembles the row
 * in scratch as zeros, copied pixels, zeros.
 */
#include "filter/ops/InputRow.h"

#include "filter/FilterImage.h"

#include <algorithm>
#include <cstring>

bool InputRow::covers(const FilterImage &image, int gridY, int left, int width)
{
    // Widened to 64 bits because left + width can exceed the int range.
    const qint64 right = qint64(left) + width;
    return gridY >= image.y() && gridY < qint64(image.y()) + image.height() && left >= image.x()
           && right <= qint64(image.x()) + image.width();
}

const float *InputRow::read(const FilterImage &image, int gridY, int left, int width, float *scratch)
{
    // This pointer is valid only as long as the image's pixels are.
    if (covers(image, gridY, left, width))
        return image.row(gridY - image.y()) + qsizetype(left - image.x()) * FilterImage::channels;

    const qint64 imageRight = qint64(image.x()) + image.width();
    const qint64 from = std::max<qint64>(left, image.x());
    const qint64 to = std::min<qint64>(qint64(left) + width, imageRight);
    const bool rowInside = gridY >= image.y() && gridY < qint64(image.y()) + image.height();
    if (!rowInside || from >= to) {
        std::memset(scratch, 0, std::size_t(width) * FilterImage::bytesPerPixel);
        return scratch;
    }
    // For an image over columns 10 to 19, left 5 and width 10 give from 10 and to 15: 5 zero
    // pixels, 5 copied, none after.
    const std::size_t before = std::size_t(from - left);
    const std::size_t inside = std::size_t(to - from);
    const std::size_t after = std::size_t(width) - before - inside;
    std::memset(scratch, 0, before * FilterImage::bytesPerPixel);
    std::memcpy(scratch + before * FilterImage::channels,
                image.row(gridY - image.y()) + qsizetype(from - image.x()) * FilterImage::channels,
                inside * FilterImage::bytesPerPixel);
    std::memset(scratch + (before + inside) * FilterImage::channels, 0, after * FilterImage::bytesPerPixel);
    return scratch;
}
