#pragma once

#include "util/SoftCleanupReference.h"

#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

class QPainter;
class XComponent;

// The fast form of a tile-by-tile pattern fill. When the painter maps the
// tile onto a whole number of device pixels along each side (no rotation or
// shear), every tile falls on the same sub-pixel phase, so drawing the
// content once per tile gives the same pixels over and over (up to the
// rasteriser's rounding): the content is
// drawn once, as vectors at device resolution, into an image of one tile
// period (with the parts of the neighbouring tiles that reach into it), and
// that image is repeated over the tiles without any scaling.
//
// The image is kept under the cache budget for the painter's scale and
// phase, so a repaint of an unchanged pattern draws no content; the pattern
// drops it when its content changes.
class RepeatedPatternTile
{
public:
    // Tile images above this many pixels are not made (drawing the tiles
    // one by one is then as cheap).
    static constexpr qint64 MAX_PIXELS = qint64(1024) * 1024;

    RepeatedPatternTile() = default;
    RepeatedPatternTile(const RepeatedPatternTile &) = delete;
    RepeatedPatternTile &operator=(const RepeatedPatternTile &) = delete;

    // Fills the painter's clip within `area` (pattern coordinates, the
    // painter's current ones) with tiles of `tileSize` whose first one has
    // its top left corner at `origin`, each showing `content` clipped to the
    // tile. False, drawing nothing, when the painter's transform does not
    // allow it.
    bool paint(QPainter &painter, XComponent &content, const QSizeF &tileSize, const QPointF &origin,
               const QRectF &area);
    // Forgets the image.
    void invalidate();

private:
    struct Key
    {
        double scaleX = 0.0;
        double scaleY = 0.0;
        double phaseX = 0.0;
        double phaseY = 0.0;
        bool operator==(const Key &) const = default;
    };

    std::shared_ptr<const QImage> render(XComponent &content, const QSizeF &tileSize, const QSize &pixels,
                                         const Key &key, QPainter::RenderHints hints) const;

    Key m_key;
    SoftCleanupReference<const QImage> m_image;
};
