#include "filter/FilterDefinition.h"

#include "util/IdGenerator.h"
#include "util/MathUtil.h"
#include "xcomponent/XComponent.h"

#include <QPainter>

#include <cmath>

FilterDefinition::FilterDefinition()
    : region(defaultRegion()), id(IdGenerator::newId())
{
}

QRectF FilterDefinition::defaultRegion()
{
    return QRectF(-0.1, -0.1, 1.2, 1.2);
}

void FilterDefinition::setFilterRegion(const std::optional<QRectF> &rect)
{
    if (rect) {
        region = *rect;
    } else {
        region = defaultRegion();
        objectBoundingBoxUnits = true;
    }
}

void FilterDefinition::setId(const QString &newId)
{
    if (!newId.isEmpty())
        id = newId;
}

QString FilterDefinition::getDisplayName() const
{
    return desc.isEmpty() ? id : desc;
}

std::shared_ptr<FilterDefinition> FilterDefinition::copy() const
{
    auto result = std::make_shared<FilterDefinition>();
    result->primitives = primitives;
    result->filterResX = filterResX;
    result->filterResY = filterResY;
    result->objectBoundingBoxUnits = objectBoundingBoxUnits;
    result->region = region;
    return result;
}

QRectF FilterDefinition::getFilterRegion(bool useLocalBounds, XComponent &element) const
{
    if (!objectBoundingBoxUnits)
        return region;
    const QRectF bounds = useLocalBounds ? element.getLocalBounds2D()
                                         : element.getTransformedShape().getTightBounds();
    return QRectF(bounds.x() + region.x() * bounds.width(),
                  bounds.y() + region.y() * bounds.height(),
                  region.width() * bounds.width(),
                  region.height() * bounds.height());
}

QImage FilterDefinition::renderFilteredObject(XComponent &element) const
{
    const QRectF area = element.getPaintedFilterRegion();
    const std::optional<QSize> size = renderingSize(area);
    if (!size)
        return {};
    QImage image(*size, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return {};
    image.fill(Qt::transparent);
    try {
        QPainter graphics(&image);
        graphics.setRenderHint(QPainter::Antialiasing);
        graphics.setRenderHint(QPainter::SmoothPixmapTransform);
        graphics.setRenderHint(QPainter::LosslessImageRendering);
        graphics.translate(-area.x(), -area.y());
        if (element.getClip()) {
            const QPainterPath clip = element.getClip()->toPainterPath();
            graphics.setClipPath(element.getTransform().map(clip), Qt::IntersectClip);
        }
        element.paintContent(graphics, false);
    } catch (...) {
        return {};
    }
    return image;
}

bool FilterDefinition::isTranslationInvariant() const
{
    return std::all_of(primitives.cbegin(), primitives.cend(), [](const FilterParamPtr &p) {
        return !p || p->isTranslationInvariant();
    });
}

std::optional<QSize> FilterDefinition::renderingSize(const QRectF &rect)
{
    const double w = rect.width();
    const double h = rect.height();
    if (!std::isfinite(rect.x()) || !std::isfinite(rect.y()) || !std::isfinite(w)
        || !std::isfinite(h) || !(w > 0) || !(h > 0))
        return std::nullopt;
    const double pixelsWide = std::ceil(w);
    const double pixelsHigh = std::ceil(h);
    if (pixelsWide > MAX_RENDER_SIDE || pixelsHigh > MAX_RENDER_SIDE)
        return std::nullopt;
    const int width = MathUtil::toInt(pixelsWide);
    const int height = MathUtil::toInt(pixelsHigh);
    if (qint64(width) * qint64(height) > MAX_RENDER_PIXELS)
        return std::nullopt;
    return QSize(width, height);
}
