/*
 * Converts the image to 32-bit pixels on construction; later trackColors has the palette turn
 * those pixels into index bytes.
 */
#include "export/ImageGifFrame.h"

#include "export/GifPalette.h"
#include "util/StellarcException.h"

ImageGifFrame::ImageGifFrame(const QImage &image)
{
    if (!image.isNull())
        m_argb = image.convertToFormat(QImage::Format_ARGB32);
    // 32-bit rows are never padded, so the pixels are one run.
    if (m_argb.isNull() || m_argb.bytesPerLine() != qsizetype(m_argb.width()) * 4)
        throw StellarcException(QStringLiteral("can't grab pixels from image (%1)").arg(kindName()));
    setSize(m_argb.width(), m_argb.height());
}

std::span<const std::uint32_t> ImageGifFrame::getArgbPixels() const
{
    return {reinterpret_cast<const std::uint32_t *>(m_argb.constBits()),
            std::size_t(m_argb.width()) * std::size_t(m_argb.height())};
}

void ImageGifFrame::trackColors(GifPalette &palette)
{
    const std::span<const std::uint32_t> pixels = getArgbPixels();
    // The count is taken from the ARGB pixels, so the index array must still have the size that
    // setSize gave it in the constructor.
    palette.mapPixels(pixels.data(), indexPixels().data(), pixels.size());
}
