#pragma once

#include <QColor>
#include <QImage>
#include <QRectF>

#include <functional>

class QPainter;

// A part of a PostScript page painted by Qt into a raster: a page that
// needs alpha, a fill that PostScript has no vector form for. The raster
// covers an area of the page (in points) at a resolution of at most the
// asked dots an inch and at most MAX_PIXELS pixels; a larger area is
// rastered at a lower resolution, with a warning. Sizes are computed in
// 64 bits, so no document size can overflow them.
class PsRasterPatch
{
public:
    PsRasterPatch() = delete;

    static constexpr qint64 MAX_PIXELS = qint64(64) * 1024 * 1024;
    // The resolution of fills without a vector form.
    static constexpr double FILL_DPI = 300.0;
    // The resolution of pages written as one raster.
    static constexpr double PAGE_DPI = 150.0;

    // The raster's size for the area: ceil(side x dpi / 72) pixels a side,
    // at least 1, scaled down until it holds at most MAX_PIXELS. Empty for
    // an empty or non-finite area.
    static QSize rasterSize(const QSizeF &area, double dpi);

    // The raster of the area: filled with `background`, then painted by
    // `paint` with a painter whose transform maps page points into it.
    // Opaque backgrounds give an RGB32 raster, others a premultiplied ARGB
    // one. Null when the area is empty or the raster cannot be allocated.
    static QImage render(const QRectF &area, double dpi, const QColor &background,
                         const std::function<void(QPainter &)> &paint);
};
