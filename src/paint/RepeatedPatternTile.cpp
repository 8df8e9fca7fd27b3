/*
 * Fills an area by repeating one cached image of a pattern tile. It first checks that the painter
 * only scales and moves and that a tile covers whole device pixels, then looks for an image made
 * at the same scale and sub-pixel phase, and renders one if there is none. The fill itself runs in
 * device pixels, so the image is not resampled. A false result comes before anything is drawn,
 * which leaves the caller free to draw the tiles another way.
 */
#include "paint/RepeatedPatternTile.h"

#include "util/GraphicUtilities.h"
#include "util/ImageRegistry.h"
#include "util/MathUtil.h"
#include "util/TransformUtil.h"
#include "xcomponent/XComponent.h"

#include <QPainter>
#include <QTransform>

#include <cmath>

namespace {

// How far a tile period may lie from a whole number of device pixels.
constexpr double kPeriodTolerance = 1e-6;

// The whole number of pixels period is, or 0 when it is none.
int wholePixels(double period)
{
    // The finite and range tests come first, so the rounding below works on a value that fits an
    // int.
    if (!std::isfinite(period) || period < 1.0 || period > 16384.0)
        return 0;
    const int whole = MathUtil::roundToInt(period);
    return std::abs(period - double(whole)) <= kPeriodTolerance ? whole : 0;
}

} // namespace

bool RepeatedPatternTile::paint(QPainter &painter, XComponent &content, const QSizeF &tileSize,
                                const QPointF &origin, const QRectF &area)
{
    const QTransform device = painter.deviceTransform();
    // Rotation, shear and perspective rank above TxScale. The negated comparisons also turn away
    // mirrored axes, zero scales and NaN.
    if (device.type() > QTransform::TxScale || !(device.m11() > 0.0) || !(device.m22() > 0.0))
        return false;
    // A tile 8 wide at scale 1.5 covers 12 pixels and passes; at scale 1.3 it covers 10.4, gives 0
    // and is refused.
    const int columns = wholePixels(tileSize.width() * device.m11());
    const int rows = wholePixels(tileSize.height() * device.m22());
    if (columns == 0 || rows == 0 || qint64(columns) * rows > MAX_PIXELS)
        return false;

    // Where the first tile's corner falls: a whole pixel and a phase.
    const QPointF corner = device.map(origin);
    if (!std::isfinite(corner.x()) || !std::isfinite(corner.y()))
        return false;
    const double anchorX = std::floor(corner.x());
    const double anchorY = std::floor(corner.y());
    // Only the fractional part of the corner enters the key: corners at 10.25 and 37.25 share an
    // image, as they differ by whole pixels.
    const Key key{device.m11(), device.m22(), corner.x() - anchorX, corner.y() - anchorY};

    std::shared_ptr<const QImage> image = key == m_key ? m_image.get() : nullptr;
    if (!image) {
        image = render(content, tileSize, QSize(columns, rows), key, painter.renderHints());
        if (!image)
            return false;
        // Key and image are stored together and only after a successful render, so a failed one
        // leaves the earlier pair intact.
        m_key = key;
        m_image.set(image, ImageRegistry::costOf(*image));
    }

    QBrush brush(*image);
    // Moves by whole pixels only; the fractional phase is already drawn into the image.
    brush.setTransform(TransformUtil::translation(anchorX, anchorY));
    const QRect pixels = GraphicUtilities::integerBounds(device.mapRect(area));
    painter.save();
    // Logical units become device pixels; the clip stays where it is.
    QTransform toPixels = device.inverted();
    // Undoes the full device mapping and then reapplies the world part, so that what the painter
    // adds after the world transform cancels out.
    TransformUtil::preConcatenate(toPixels, painter.worldTransform());
    painter.setWorldTransform(toPixels);
    painter.fillRect(pixels, brush);
    painter.restore();
    return true;
}

void RepeatedPatternTile::invalidate()
{
    m_image.reset();
    m_key = Key();
}

std::shared_ptr<const QImage> RepeatedPatternTile::render(XComponent &content, const QSizeF &tileSize,
                                                          const QSize &pixels, const Key &key,
                                                          QPainter::RenderHints hints) const
{
    auto image = std::make_shared<QImage>(pixels, QImage::Format_ARGB32_Premultiplied);
    if (image->isNull())
        return nullptr;
    image->fill(Qt::transparent);
    QPainter painter(image.get());
    painter.setRenderHints(hints);
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QRectF tile(QPointF(0.0, 0.0), tileSize);
    // The tile at the phase, and the tiles before it whose parts reach into
    // the image when the phase is not 0.
    for (const int row : {-1, 0}) {
        // At phase 0 the previous tile ends exactly at the image's edge. At phase 0.25 in a 10
        // pixel image, the tile spans 0.25 to 10.25 and the one before it supplies 0 to 0.25.
        if (row < 0 && key.phaseY == 0.0)
            continue;
        for (const int column : {-1, 0}) {
            if (column < 0 && key.phaseX == 0.0)
                continue;
            painter.save();
            painter.setTransform(QTransform(key.scaleX, 0.0, 0.0, key.scaleY,
                                            key.phaseX + double(column) * pixels.width(),
                                            key.phaseY + double(row) * pixels.height()));
            // Set after the transform, so the rectangle is read in tile coordinates.
            painter.setClipRect(tile, Qt::IntersectClip);
            XComponent::paintElement(content, painter, false);
            painter.restore();
        }
    }
    return image;
}
