#pragma once

#include "export/GifFrame.h"

#include <QImage>

#include <cstddef>
#include <cstdint>
#include <span>

// A frame made from an image: the image's pixels grabbed as 32-bit ARGB
// values (not premultiplied; an ARGB32 image is shared, not copied) and a
// zeroed index array of the same size, filled in when the palette maps the
// pixels.
class ImageGifFrame : public GifFrame
{
public:
    // Raises "can't grab pixels from image (ImageGifFrame)" for an image
    // without pixels.
    explicit ImageGifFrame(const QImage &image);

    // Row by row, width x height values.
    std::span<const std::uint32_t> getArgbPixels() const;

    QString kindName() const override { return QStringLiteral("ImageGifFrame"); }
    void trackColors(GifPalette &palette) override;

private:
    QImage m_argb;
};
