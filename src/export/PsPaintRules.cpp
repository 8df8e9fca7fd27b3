/*
 * Sorts brushes, colours and images by two separate questions: how a paint's alpha covers its
 * area, and which way of writing a brush can reproduce it. The coverage functions reduce their
 * input to three flags (some alpha above 0, some strictly between, some 0) and let one helper rank
 * them, so a colour, a gradient and an image are judged on the same scale. Nothing is stored
 * between calls; each result depends on the arguments alone.
 */
#include "export/PsPaintRules.h"

#include <QGradient>
#include <QLineF>

namespace {

// The order of the tests matters: without anything visible the other flags are ignored, so a
// caller that sets `anyPartial` must set `anyVisible` too. Partial alpha outranks hidden pixels:
// alphas 255, 128 and 0 together give Translucent, 255 and 0 give Binary.
PsPaintRules::Coverage coverageOfAlphas(bool anyVisible, bool anyPartial, bool anyHidden)
{
    if (!anyVisible)
        return PsPaintRules::Coverage::Invisible;
    if (anyPartial)
        return PsPaintRules::Coverage::Translucent;
    return anyHidden ? PsPaintRules::Coverage::Binary : PsPaintRules::Coverage::Opaque;
}

// A linear gradient of no length or a radial one of no radius: Qt paints
// the last stop's colour.
bool isDegenerate(const QGradient &gradient)
{
    if (gradient.type() == QGradient::LinearGradient) {
        const auto &linear = static_cast<const QLinearGradient &>(gradient);
        return QLineF(linear.start(), linear.finalStop()).length() <= 0.0;
    }
    if (gradient.type() == QGradient::RadialGradient)
        return static_cast<const QRadialGradient &>(gradient).radius() <= 0.0;
    return false;
}

} // namespace

PsPaintRules::BrushKind PsPaintRules::brushKind(const QBrush &brush)
{
    switch (brush.style()) {
    case Qt::NoBrush:
        return BrushKind::None;
    case Qt::SolidPattern:
        return brush.color().alpha() == 0 ? BrushKind::None : BrushKind::Solid;
    case Qt::LinearGradientPattern:
    case Qt::RadialGradientPattern: {
        const QGradient *gradient = brush.gradient();
        if (!gradient || gradient->stops().isEmpty())
            return BrushKind::None;
        // Tested before the spread, so a repeating gradient from red to red is still Solid and
        // needs no raster.
        if (isSingleColorGradient(*gradient) || isDegenerate(*gradient))
            return BrushKind::Solid;
        return gradient->spread() == QGradient::PadSpread ? BrushKind::Shading : BrushKind::Raster;
    }
    // Conical gradients land here even when all their stops share one colour.
    default:
        return BrushKind::Raster;
    }
}

PsPaintRules::Coverage PsPaintRules::colorCoverage(const QColor &color)
{
    const int alpha = color.isValid() ? color.alpha() : 0;
    return coverageOfAlphas(alpha > 0, alpha > 0 && alpha < 255, alpha == 0);
}

PsPaintRules::Coverage PsPaintRules::brushCoverage(const QBrush &brush)
{
    switch (brush.style()) {
    case Qt::NoBrush:
        return Coverage::Invisible;
    case Qt::SolidPattern:
        return colorCoverage(brush.color());
    case Qt::LinearGradientPattern:
    case Qt::RadialGradientPattern:
    case Qt::ConicalGradientPattern: {
        const QGradient *gradient = brush.gradient();
        if (!gradient)
            return Coverage::Invisible;
        bool visible = false;
        bool partial = false;
        bool hidden = false;
        for (const QGradientStop &stop : gradient->stops()) {
            const int alpha = stop.second.alpha();
            visible = visible || alpha > 0;
            partial = partial || (alpha > 0 && alpha < 255);
            hidden = hidden || alpha == 0;
        }
        // Between a visible and a hidden stop the alpha runs through every
        // value.
        return coverageOfAlphas(visible, partial || (visible && hidden), false);
    }
    case Qt::TexturePattern: {
        const QImage texture = brush.textureImage();
        return imageCoverage(texture, texture.rect());
    }
    default: {
        // A pattern paints its colour in some pixels and nothing between.
        const Coverage color = colorCoverage(brush.color());
        // The gaps only matter for an opaque colour; a translucent or invisible one keeps its own
        // coverage.
        return color == Coverage::Opaque ? Coverage::Binary : color;
    }
    }
}

PsPaintRules::Coverage PsPaintRules::imageCoverage(const QImage &image, const QRect &area)
{
    const QRect inside = area.intersected(image.rect());
    if (image.isNull() || inside.isEmpty())
        return Coverage::Invisible;
    if (!image.hasAlphaChannel())
        return Coverage::Opaque;
    bool visible = false;
    bool partial = false;
    bool hidden = false;
    const auto scan = [&](const QImage &rows, const QRect &part) {
        for (int y = part.top(); y <= part.bottom(); ++y) {
            const auto *line = reinterpret_cast<const QRgb *>(rows.constScanLine(y));
            for (int x = part.left(); x <= part.right(); ++x) {
                const int alpha = qAlpha(line[x]);
                if (alpha == 255) {
                    visible = true;
                } else if (alpha == 0) {
                    hidden = true;
                } else {
                    partial = true;
                    // One partial alpha settles the result, so the rest is skipped; `visible` may
                    // still be false at this point.
                    return;
                }
            }
        }
    };
    // The alpha reads the same in straight and premultiplied pixels.
    const QImage::Format format = image.format();
    // The scan reads 32-bit pixels, so other formats are converted first. Only the wanted part is
    // copied, which moves its origin: a 5 by 5 area at (10, 10) is then scanned from 0 to 4.
    if (format == QImage::Format_ARGB32 || format == QImage::Format_ARGB32_Premultiplied)
        scan(image, inside);
    else
        scan(image.copy(inside).convertToFormat(QImage::Format_ARGB32), QRect(QPoint(0, 0), inside.size()));
    return coverageOfAlphas(visible || partial, partial, hidden);
}

// An opacity of 0 gives false as well, so callers have to handle that case themselves.
bool PsPaintRules::isPlainComposition(qreal opacity, QPainter::CompositionMode mode)
{
    return opacity >= 1.0 && mode == QPainter::CompositionMode_SourceOver;
}

QColor PsPaintRules::solidColor(const QBrush &brush)
{
    const QGradient *gradient = brush.gradient();
    if (!gradient || gradient->stops().isEmpty())
        return brush.color();
    // Degenerate comes first because its stops may differ: red to blue over no length gives blue.
    // Otherwise a Solid gradient has equal stops, and the first stands for all.
    return isDegenerate(*gradient) ? gradient->stops().last().second : gradient->stops().first().second;
}

// True also for an empty stop list, which `brushKind` rules out beforehand. Alpha is part of the
// comparison, so two reds of different alpha count as different.
bool PsPaintRules::isSingleColorGradient(const QGradient &gradient)
{
    const QGradientStops stops = gradient.stops();
    for (const QGradientStop &stop : stops) {
        if (stop.second != stops.first().second)
            return false;
    }
    return true;
}
