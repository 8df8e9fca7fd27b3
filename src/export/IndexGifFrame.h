#pragma once

#include "export/GifFrame.h"

#include <cstdint>
#include <vector>

// A frame whose bytes are palette indices already.
class IndexGifFrame : public GifFrame
{
public:
    // Raises when the bytes are not width x height.
    IndexGifFrame(int width, int height, std::vector<std::uint8_t> indices);

    QString kindName() const override { return QStringLiteral("IndexGifFrame"); }
    void trackColors(GifPalette &palette) override;
};
