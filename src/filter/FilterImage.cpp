#include "filter/FilterImage.h"

#include "filter/FilterBufferPool.h"
#include "util/MathUtil.h"

#include <cmath>
#include <limits>
#include <utility>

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

namespace {

// An edge this close to a grid line is taken as on it: a region read in
// single precision, or a sum of fractions of a bounding box, misses the line
// it stands for by a few millionths of a pixel, which must not add a column
// of pixels.
constexpr double gridSnap = 1.0 / 4096.0;

double snapped(double v)
{
    const double line = std::floor(v + 0.5);
    return std::abs(v - line) < gridSnap ? line : v;
}

// The grid lines enclosing lo .. hi; when snapping would leave nothing of a
// span that is not empty, the plain enclosing lines.
std::pair<double, double> enclosingSpan(double lo, double hi)
{
    const double from = std::floor(snapped(lo));
    const double to = std::ceil(snapped(hi));
    if (to <= from && hi > lo)
        return {std::floor(lo), std::ceil(hi)};
    return {from, to};
}

} // namespace

std::optional<QRect> FilterImage::enclosingRect(const QRectF &rect)
{
    constexpr double farOut = double(1 << 30);
    const auto [left, right] = enclosingSpan(rect.left(), rect.right());
    const auto [top, bottom] = enclosingSpan(rect.top(), rect.bottom());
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
