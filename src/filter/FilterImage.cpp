#include "filter/FilterImage.h"

#include "filter/FilterBufferPool.h"
#include "util/MathUtil.h"

#include <cmath>
#include <limits>

FilterImage::FilterImage(const QRect &rect, FilterBuffer buffer, std::weak_ptr<FilterBufferPool> pool)
    : m_rect(rect), m_buffer(std::move(buffer)), m_pool(std::move(pool))
{
}

FilterImage::~FilterImage()
{
    if (auto pool = m_pool.lock())
        pool->recycle(std::move(m_buffer));
}

bool FilterImage::fitsLimits(qint64 width, qint64 height)
{
    return width > 0 && height > 0 && width <= maxSide && height <= maxSide && width * height <= maxPixels;
}

bool FilterImage::fitsLimits(const QRect &rect)
{
    if (!fitsLimits(rect.width(), rect.height()))
        return false;
    constexpr qint64 intMax = std::numeric_limits<int>::max();
    return qint64(rect.x()) + rect.width() <= intMax && qint64(rect.y()) + rect.height() <= intMax;
}

std::optional<QRect> FilterImage::enclosingRect(const QRectF &rect)
{
    constexpr double farOut = double(1 << 30);
    const double left = std::floor(rect.left());
    const double top = std::floor(rect.top());
    const double right = std::ceil(rect.right());
    const double bottom = std::ceil(rect.bottom());
    for (double v : {left, top, right, bottom}) {
        if (!std::isfinite(v) || std::abs(v) > farOut)
            return std::nullopt;
    }
    const int x = MathUtil::toInt(left);
    const int y = MathUtil::toInt(top);
    const int w = std::max(0, MathUtil::toInt(right) - x);
    const int h = std::max(0, MathUtil::toInt(bottom) - y);
    return QRect(x, y, w, h);
}

FilterPixel FilterImage::pixel(int gridX, int gridY) const
{
    if (!m_rect.contains(gridX, gridY))
        return {};
    const float *p = row(gridY - m_rect.y()) + qsizetype(gridX - m_rect.x()) * channels;
    return {p[0], p[1], p[2], p[3]};
}
