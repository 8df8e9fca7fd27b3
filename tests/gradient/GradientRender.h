/*
 * Supplies a ready two-stop ramp and a render() helper that fills a rectangle, by default the
 * whole image, on a white background.
 */
#pragma once

#include "paint/PaintAgent.h"

#include <QImage>
#include <QList>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>

namespace gradienttest {

inline const QList<QColor> &blackToWhite()
{
    static const QList<QColor> colors{QColor(0, 0, 0), QColor(255, 255, 255)};
    return colors;
}

inline const QList<float> &zeroToOne()
{
    static const QList<float> fractions{0.0f, 1.0f};
    return fractions;
}

// A white image of the given size with `rect` filled by `paint`.
inline QImage render(const PaintAgentPtr &paint, int width, int height, const QRectF &rect)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(Qt::white);
    if (paint) {
        // The painter lives in this block so that it is destroyed, and has finished drawing,
        // before the image is returned. A null paint leaves the image white.
        QPainter painter(&image);
        QPainterPath path;
        path.addRect(rect);
        paint->fill(painter, path, 1.0);
    }
    return image;
}

inline QImage render(const PaintAgentPtr &paint, int width, int height)
{
    return render(paint, width, height, QRectF(0, 0, width, height));
}

} // namespace gradienttest
