#pragma once

#include "page/PageBackground.h"
#include "page/SlideModel.h"
#include "paint/ColorPaintAgent.h"
#include "util/ShapeBuilder.h"
#include "xcomponent/XCompound.h"
#include "xcomponent/XShape.h"

#include <QColor>
#include <QImage>
#include <QRectF>
#include <QSize>

#include <memory>

// A rectangle filled with `fill`, without outline.
inline std::shared_ptr<XShape> makeBox(double x, double y, double w, double h, const QColor &fill = Qt::red)
{
    auto box = std::make_shared<XShape>();
    box->setShape(ShapeBuilder::rectangle(x, y, w, h));
    box->setFillPaint(std::make_shared<ColorPaintAgent>(fill));
    box->setStrokePaint(nullptr);
    return box;
}

inline std::shared_ptr<XCompound> makeGroup(const XComponentList &members)
{
    auto group = std::make_shared<XCompound>();
    group->setChildren(members);
    return group;
}

// A background of `element` made for a page of `dimension`.
inline PageBackgroundPtr makeBackground(const XComponentPtr &element, const QSize &dimension)
{
    auto background = std::make_shared<PageBackground>(element);
    background->setDimension(dimension);
    return background;
}

inline SlideModelPtr makePage(int width, int height)
{
    return std::make_shared<SlideModel>(QSize(width, height));
}

// The bounds of the element's page outline (without the stroke).
inline QRectF outlineBounds(const XComponentPtr &element)
{
    return element->getTransformedShape().getBounds2D();
}

inline QImage transparentImage(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    return image;
}

inline bool isRed(const QImage &image, int x, int y)
{
    return image.pixel(x, y) == qRgba(255, 0, 0, 255);
}

inline int countRed(const QImage &image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += isRed(image, x, y) ? 1 : 0;
    return count;
}
