/*
 * Turns an area of a page, in points, into a painted image. rasterSize picks a pixel size within
 * the limit; render allocates that image, fills it and hands the caller's function a painter
 * working in page points. Failure shows as an empty size or a null image.
 */
#include "export/PsRasterPatch.h"

#include "page/PointDeviceMetrics.h"

#include <QPainter>
#include <QtDebug>

#include <algorithm>
#include <climits>
#include <cmath>

QSize PsRasterPatch::rasterSize(const QSizeF &area, double dpi)
{
    const double width = area.width();
    const double height = area.height();
    // Written as !(dpi > 0.0) so that a NaN resolution is refused along with zero and negative
    // ones.
    if (!std::isfinite(width) || !std::isfinite(height) || width <= 0.0 || height <= 0.0 || !(dpi > 0.0))
        return {};
    const double asked = dpi / PointDeviceMetrics::RESOLUTION;
    const auto pixels = [width, height](double scale) {
        return std::max(1.0, std::ceil(width * scale)) * std::max(1.0, std::ceil(height * scale));
    };
    double scale = asked;
    // Compared in doubles before anything is cast, so that no document
    // size can overflow the arithmetic.
    if (pixels(scale) > double(MAX_PIXELS)) {
        // Solves width x height x scale² = MAX_PIXELS; rounding the sides up can still exceed the
        // limit, hence the loop.
        scale = std::sqrt(double(MAX_PIXELS) / (width * height));
        // A side held at one pixel leaves more to the other.
        for (int i = 0; i < 200 && pixels(scale) > double(MAX_PIXELS); ++i)
            scale *= 0.9;
        qWarning("PostScript output: a raster of %.0f x %.0f points is written at %.3g instead of %.0f dots an inch",
                 width, height, scale * PointDeviceMetrics::RESOLUTION, dpi);
    }
    const double columns = std::max(1.0, std::ceil(width * scale));
    const double rows = std::max(1.0, std::ceil(height * scale));
    if (columns * rows > double(MAX_PIXELS) || columns > double(INT_MAX) || rows > double(INT_MAX))
        return {};
    return QSize(int(columns), int(rows));
}

QImage PsRasterPatch::render(const QRectF &area, double dpi, const QColor &background,
                             const std::function<void(QPainter &)> &paint)
{
    const QSize size = rasterSize(area.size(), dpi);
    if (size.isEmpty())
        return {};
    const bool opaque = background.isValid() && background.alpha() == 255;
    QImage raster(size, opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    if (raster.isNull())
        return {};
    // Taken from the rounded size, not from dpi, so that the area fills the raster exactly: 100.2
    // points at 72 dpi give 101 columns and a scale of about 1.008.
    const double scaleX = size.width() / area.width();
    const double scaleY = size.height() / area.height();
    raster.setDotsPerMeterX(int(std::lround(scaleX * PointDeviceMetrics::RESOLUTION / 0.0254)));
    raster.setDotsPerMeterY(int(std::lround(scaleY * PointDeviceMetrics::RESOLUTION / 0.0254)));
    raster.fill(background.isValid() ? background : QColor(Qt::transparent));
    QPainter graphics(&raster);
    // The later call acts on a point first: the area's corner moves to the origin, then points
    // become pixels.
    graphics.scale(scaleX, scaleY);
    graphics.translate(-area.x(), -area.y());
    paint(graphics);
    graphics.end();
    return raster;
}
