/*
 * Supplies the benchmarks with one scene in two forms: a gradient raster drawn directly, and an
 * element whose filter is run through the full rendering. The raster repeats the colours and
 * opacity the element paints, so the two must change together.
 */
#include "FilterBenchScene.h"

#include "FilterBenchElement.h"
#include "filter/FilterDefinition.h"

#include <QLinearGradient>
#include <QPainter>

QImage FilterBenchScene::renderSource(int n)
{
    QImage image(n, n, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels, and the half-opaque fill blends with whatever is
    // already there.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform
                           | QPainter::LosslessImageRendering);
    QLinearGradient gradient(0, 0, n, 0);
    gradient.setColorAt(0, QColor(0x20, 0x80, 0x40));
    gradient.setColorAt(1, QColor(0xe0, 0xc0, 0x20));
    painter.setOpacity(0.5);
    painter.fillRect(QRectF(0, 0, n, n), gradient);
    painter.end();
    return image;
}

XComponentPtr FilterBenchScene::makeElement(int n, const FilterParamPtr &primitive)
{
    auto element = std::make_shared<FilterBenchElement>(n);
    auto filter = std::make_shared<FilterDefinition>();
    filter->setFilterRegion(QRectF(0, 0, 1, 1));
    filter->getPrimitives().append(primitive);
    element->setFilter(filter);
    return element;
}

bool FilterBenchScene::renderFiltered(XComponent &element)
{
    const FilterRendering rendering =
        element.getFilter()->renderFilteredObject(element, FilterContext::exportDeadlineMs);
    return rendering.isRendered();
}
