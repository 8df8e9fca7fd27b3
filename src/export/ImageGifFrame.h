#pragma once

#include "export/GifFrame.h"

#include <QImage>

#include <cstdint>
#include <vector>

// A frame made from an image: the image's pixels grabbed as 32-bit ARGB
// values (not premultiplied) and a zeroed index array of the same size,
// filled in when the palette maps the pixels.
class ImageGifFrame : public GifFrame
{
public:
    // Raises "can't grab pixels from image (ImageGifFrame)" for an image
    // without pixels.
    explicit ImageGifFrame(const QImage &image);

    const std::vector<std::uint32_t> &getArgbPixels() const { return m_argb; }

    QString kindName() const override { return QStringLiteral("ImageGifFrame"); }
    void trackColors(GifPalette &palette) override;

private:
    std::vector<std::uint32_t> m_argb;
};
