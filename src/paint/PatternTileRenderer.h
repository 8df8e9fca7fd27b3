#pragma once

#include <QColor>
#include <QImage>
#include <QSize>
#include <QSizeF>
#include <QTransform>

#include <memory>

class XComponent;

// Renders the tile of an object pattern: the content's region (0, 0, width,
// height) in its own coordinates, into a premultiplied ARGB image at a given
// resolution (device pixels per unit along each side of the tile).
//
// The image is max(1, (int) (side x resolution)) pixels per side; along a
// side longer than one pixel the content is scaled so that the whole side
// fits the image, along a shorter one it is drawn at the resolution as it
// is. Tile images are sized from document geometry, so they are bounded:
// a side above MAX_SIDE pixels or an image above MAX_PIXELS is not made.
class PatternTileRenderer
{
public:
    PatternTileRenderer() = delete;

    static constexpr int MAX_SIDE = 16384;
    static constexpr qint64 MAX_PIXELS = qint64(64) * 1024 * 1024;

    struct Plan
    {
        // The image size; empty when no tile is made.
        QSize imageSize;
        // Content coordinates to image pixels.
        QTransform contentScale;
        // True when the tile would pass the size limits (else an empty plan
        // means a degenerate tile: a side not above 0, or not finite).
        bool tooLarge = false;

        bool isEmpty() const { return imageSize.isEmpty(); }
    };

    // The plan of a tile of `tile` units at the resolution.
    static Plan plan(const QSizeF &tile, double resolutionX = 1.0, double resolutionY = 1.0);

    // Image pixels to tile units: the map of the image onto (0, 0, width,
    // height) of the tile.
    static QTransform imageToTile(const QSizeF &tile, const QSize &imageSize);

    // The tile image of `plan` (which must not be empty): filled with the
    // background (when valid), then the content painted through its clip
    // and filter, antialiased.
    static std::shared_ptr<const QImage> render(XComponent &content, const Plan &plan, const QColor &background);
};
