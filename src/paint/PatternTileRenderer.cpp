/*
 * Sizes and paints the image that a pattern repeats. plan turns tile units and resolution into a
 * pixel size and a content scale, or into an empty plan; render paints the content by that plan,
 * and imageToTile gives the map that lays the finished image back over the tile. The size limits
 * are applied in plan alone, so an image size should come from there.
 */
#include "paint/PatternTileRenderer.h"

#include "util/MathUtil.h"
#include "xcomponent/XComponent.h"

#include <QPainter>

#include <cmath>

namespace {

// The pixels along one side, 0 when the side makes no tile, -1 above the limit.
int pixelsAlong(double side, double resolution)
{
    const double scaled = side * resolution;
    if (!std::isfinite(scaled) || !(side > 0.0) || !(resolution > 0.0))
        return 0;
    // Checked before the conversion to int; exactly 16384 pixels still passes.
    if (scaled > PatternTileRenderer::MAX_SIDE)
        return -1;
    return std::max(1, MathUtil::toInt(scaled));
}

// The scale along one side: the whole side onto the image when the side is
// longer than a pixel, else the resolution itself.
double scaleAlong(double side, double resolution, int pixels)
{
    // At resolution 1, a side of 10.5 units gets 10 pixels and the scale 10 / 10.5, about 0.952; a
    // side of 0.5 gets one pixel and keeps scale 1.
    return side * resolution > 1.0 ? pixels / side : resolution;
}

} // namespace

PatternTileRenderer::Plan PatternTileRenderer::plan(const QSizeF &tile, double resolutionX, double resolutionY)
{
    Plan result;
    const int width = pixelsAlong(tile.width(), resolutionX);
    const int height = pixelsAlong(tile.height(), resolutionY);
    // Tested before the zero case, so a tile with one side over the limit and the other degenerate
    // reports tooLarge.
    if (width < 0 || height < 0) {
        result.tooLarge = true;
        return result;
    }
    if (width == 0 || height == 0)
        return result;
    if (qint64(width) * qint64(height) > MAX_PIXELS) {
        result.tooLarge = true;
        return result;
    }
    result.imageSize = QSize(width, height);
    result.contentScale = QTransform::fromScale(scaleAlong(tile.width(), resolutionX, width),
                                                scaleAlong(tile.height(), resolutionY, height));
    return result;
}

QTransform PatternTileRenderer::imageToTile(const QSizeF &tile, const QSize &imageSize)
{
    return QTransform::fromScale(tile.width() / imageSize.width(), tile.height() / imageSize.height());
}

std::shared_ptr<const QImage> PatternTileRenderer::render(XComponent &content, const Plan &plan,
                                                           const QColor &background)
{
    if (plan.isEmpty())
        return nullptr;
    QImage image(plan.imageSize, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return nullptr;
    image.fill(background.isValid() ? background : QColor(Qt::transparent));
    {
        // The enclosing block ends the painter before the image it paints on is moved away below.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
        painter.setRenderHint(QPainter::TextAntialiasing, true);
        painter.setTransform(plan.contentScale);
        XComponent::paintElement(content, painter, false);
    }
    return std::make_shared<const QImage>(std::move(image));
}
