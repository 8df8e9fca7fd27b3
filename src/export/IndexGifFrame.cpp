/*
 * Takes over ready-made index bytes once their count fits the frame, then shows them to the
 * palette.
 */
#include "export/IndexGifFrame.h"

#include "export/GifPalette.h"
#include "util/StellarcException.h"

IndexGifFrame::IndexGifFrame(int width, int height, std::vector<std::uint8_t> indices)
{
    setSize(width, height);
    // setSize comes first because the length of the index array is the expected count.
    if (indices.size() != getIndexPixels().size())
        throw StellarcException(QStringLiteral("can't encode as GIF (%1 index bytes for %2 x %3 pixels)")
                                    .arg(indices.size())
                                    .arg(width)
                                    .arg(height));
    indexPixels() = std::move(indices);
}

void IndexGifFrame::trackColors(GifPalette &palette)
{
    palette.trackIndexFrame(getIndexPixels());
}
