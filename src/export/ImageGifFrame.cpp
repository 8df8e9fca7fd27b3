#include "export/ImageGifFrame.h"

#include "export/GifPalette.h"
#include "util/StellarcException.h"

#include <cstring>

ImageGifFrame::ImageGifFrame(const QImage &image)
{
    if (image.isNull())
        throw StellarcException(QStringLiteral("can't grab pixels from image (%1)").arg(kindName()));
    setSize(image.width(), image.height());
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    if (argb.isNull())
        throw StellarcException(QStringLiteral("can't grab pixels from image (%1)").arg(kindName()));
    const auto width = std::size_t(argb.width());
    m_argb.resize(width * std::size_t(argb.height()));
    for (int y = 0; y < argb.height(); ++y)
        std::memcpy(m_argb.data() + std::size_t(y) * width, argb.constScanLine(y), width * sizeof(std::uint32_t));
}

void ImageGifFrame::trackColors(GifPalette &palette)
{
    palette.mapPixels(m_argb.data(), indexPixels().data(), m_argb.size());
}
